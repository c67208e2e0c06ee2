// The noughts-and-crosses rules: the board, whose turn it is and the two running scores.
// They reach the screen and the speakers only through BoardView.
#pragma once

#include "noughts/boardview.h"

#include <array>
#include <cstdint>

class NoughtsGame {
public:
    // The view must outlive the game.
    explicit NoughtsGame(BoardView& view);

    static constexpr std::int32_t Empty = -1;
    static constexpr std::int32_t MarkX = 1;
    static constexpr std::int32_t MarkO = 0;

    // Rows and columns run 1..3; index 0 of each dimension is unused so that the
    // cells are addressed as they are on the board.
    using Grid = std::array<std::array<std::int32_t, 4>, 4>;

    Grid Cells{};
    bool XToMove = true;
    std::int32_t XWins = 0;
    std::int32_t OWins = 0;

    // The start of the program: X to move on an empty board, both counts 0. The score
    // labels keep the captions the window gave them.
    void Start();

    // The player clicked the square at row, col (1..3).
    void SquareClick(int row, int col);
    // Go!: an empty board with X to move; the scores stay.
    void StartGame();

    // Sets whose move comes first and empties every cell; nothing on screen changes.
    void ClearBoard(bool xFirst);
    // Tests the eight lines for X, then the same eight for O; a win empties the board,
    // so at most one win is found in a pass.
    void CheckWinner();
    void WinX();
    void WinO();

private:
    void Win(Side side);
    bool LineHolds(int line, std::int32_t mark) const;

    BoardView& view_;
};
