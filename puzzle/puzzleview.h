// What the puzzle logic asks of its window. The main window implements it; tests use a
// recording fake, so the board, the deal and the pattern check run with no window at all.
#pragma once

#include <string>

class PuzzleView {
public:
    virtual ~PuzzleView() = default;

    // AskConfirmation's answer for a cancelled or closed question (its modal result).
    static constexpr int Cancelled = 2;

    virtual void ShowCell(int row, int col, const std::string& text) = 0;
    virtual void ShowMoves(const std::string& text) = 0;
    // Starts the named sound (when sound is on) and returns at once.
    virtual void PlayEffect(const std::string& fileName) = 0;
    // Shows the confirmation question modally: 1 for OK, Cancelled for cancelled or closed.
    virtual int AskConfirmation() = 0;
    virtual void SetTag(int k) = 0;
    // Shows the winner dialog modally; returns when it has been closed.
    virtual void ShowWinner() = 0;
    // The solver's pattern selector, always 1..14.
    virtual int SelectedPattern() = 0;
};
