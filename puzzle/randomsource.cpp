/*
 * Seeds the engine with the milliseconds since UTC midnight, then draws from it; equal times of
 * day repeat the sequence.
 */
#include "puzzle/randomsource.h"

#include <chrono>

void ClockSeededRandom::ReseedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    engine_.seed(static_cast<std::mt19937::result_type>(duration_cast<milliseconds>(sinceMidnight).count()));
    draw_.reset();
}

int ClockSeededRandom::Next16()
{
    return draw_(engine_);
}
