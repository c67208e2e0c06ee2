// What the noughts-and-crosses rules ask of their window. The main window implements it;
// tests use a recording fake, so whole games run with no window at all.
#pragma once

#include "noughts/colour.h"

#include <string>

enum class Side { X, O };

class BoardView {
public:
    virtual ~BoardView() = default;

    // Sets the square's font colour first, then its caption.
    virtual void ShowMark(int row, int col, const std::string& caption, Colour colour) = 0;
    // Empties all nine captions, row by row from the top left; colours stay.
    virtual void ClearMarks() = 0;
    // Shows the text modally and returns once it has been dismissed; the board takes
    // no clicks meanwhile.
    virtual void Announce(const std::string& text) = 0;
    virtual void ShowScore(Side side, const std::string& text) = 0;
    // Starts the named sound and returns at once.
    virtual void PlayWave(const std::string& fileName) = 0;
};
