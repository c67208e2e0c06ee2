// A BoardView that records every call as a line of text, in order, and lets a test look
// at the game while the winner's box would be up.
#pragma once

#include "noughts/boardview.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class FakeBoardView : public BoardView {
public:
    std::vector<std::string> calls;
    std::array<std::string, 9> captions{}; // what each square shows, row order
    std::array<Colour, 9> colours{};       // each square's font colour
    std::function<void()> onAnnounce;

    void ShowMark(int row, int col, const std::string& caption, Colour colour) override
    {
        const auto i = static_cast<std::size_t>(3 * (row - 1) + col - 1);
        colours.at(i) = colour;
        captions.at(i) = caption;
        calls.push_back("mark " + std::to_string(row) + std::to_string(col) + " " + caption + " " + Name(colour));
    }
    void ClearMarks() override
    {
        captions.fill("");
        calls.push_back("clear");
    }
    void Announce(const std::string& text) override
    {
        calls.push_back("announce " + text);
        if (onAnnounce)
            onAnnounce();
    }
    void ShowScore(Side side, const std::string& text) override
    {
        calls.push_back(std::string(side == Side::X ? "scoreX " : "scoreO ") + text);
    }
    void PlayWave(const std::string& fileName) override { calls.push_back("play " + fileName); }

    static std::string Name(Colour c)
    {
        if (c == clBlue)
            return "blue";
        if (c == clRed)
            return "red";
        return "rgb(" + std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue) + ")";
    }
};
