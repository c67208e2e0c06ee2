// The deal's source of randomness, replaceable so that tests can deal a known board.
#pragma once

#include <cstdint>
#include <random>

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at every Start, before anything else happens.
    virtual void ReseedFromClock() = 0;
    // A uniformly drawn integer in 0..15.
    virtual int Next16() = 0;
};

// The program's generator: reseeded from the time of day, to the millisecond.
class ClockSeededRandom final : public RandomSource {
public:
    void ReseedFromClock() override;
    int Next16() override;

private:
    std::mt19937 engine_;
    std::uniform_int_distribution<int> draw_{0, 15};
};
