// A PuzzleView that records every call, in order, and answers the questions the game asks
// from values the test sets.
#pragma once

#include "puzzle/puzzleview.h"
#include "puzzle/randomsource.h"

#include <array>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

class FakePuzzleView : public PuzzleView {
public:
    std::vector<std::string> calls;         // everything but ShowCell, in order
    std::array<std::string, 16> captions{}; // what each tile shows, row order
    int cellWrites = 0;
    int confirmation = 1;
    int selectedPattern = 1;
    int tag = 0;

    void ShowCell(int row, int col, const std::string& text) override
    {
        captions.at(static_cast<std::size_t>(4 * (row - 1) + col - 1)) = text;
        ++cellWrites;
    }
    void ShowMoves(const std::string& text) override { calls.push_back("moves " + text); }
    void PlayEffect(const std::string& fileName) override { calls.push_back("play " + fileName); }
    int AskConfirmation() override
    {
        calls.push_back("ask");
        return confirmation;
    }
    void SetTag(int k) override
    {
        tag = k;
        calls.push_back("tag " + std::to_string(k));
    }
    void ShowWinner() override { calls.push_back("winner"); }
    int SelectedPattern() override { return selectedPattern; }
};

// Plays back a fixed list of draws; counts the reseeds.
class ScriptedRandom : public RandomSource {
public:
    std::deque<int> draws;
    int reseeds = 0;

    void ReseedFromClock() override { ++reseeds; }
    int Next16() override
    {
        if (draws.empty())
            throw std::logic_error("the test ran out of scripted draws");
        const int v = draws.front();
        draws.pop_front();
        return v;
    }
};
