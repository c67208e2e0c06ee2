#include "noughts/noughtsgame.h"

#include <string>

namespace {

struct Square {
    int row;
    int col;
};

// The eight lines in the order they are tested, each with its cells in the order compared.
constexpr std::array<std::array<Square, 3>, 8> Lines{{
    {{{1, 1}, {1, 2}, {1, 3}}}, // top row
    {{{2, 1}, {2, 2}, {2, 3}}}, // middle row
    {{{3, 1}, {3, 2}, {3, 3}}}, // bottom row
    {{{1, 1}, {2, 1}, {3, 1}}}, // left column
    {{{1, 2}, {2, 2}, {3, 2}}}, // middle column
    {{{1, 3}, {2, 3}, {3, 3}}}, // right column
    {{{1, 1}, {2, 2}, {3, 3}}}, // diagonal from the top left
    {{{3, 1}, {2, 2}, {1, 3}}}, // diagonal from the bottom left
}};

} // namespace

NoughtsGame::NoughtsGame(BoardView& view)
    : view_(view)
{
    Start();
}

void NoughtsGame::Start()
{
    ClearBoard(true);
    XWins = 0;
    OWins = 0;
}

void NoughtsGame::SquareClick(int row, int col)
{
    std::int32_t& cell = Cells.at(row).at(col);
    if (cell == Empty) {
        if (XToMove) {
            XToMove = false;
            view_.ShowMark(row, col, "X", clBlue);
            cell = MarkX;
            view_.PlayWave("horse.wav");
        } else {
            XToMove = true;
            view_.ShowMark(row, col, "O", clRed);
            cell = MarkO;
            view_.PlayWave("cow.wav");
        }
    }
    CheckWinner();
}

void NoughtsGame::StartGame()
{
    ClearBoard(true);
    view_.ClearMarks();
    view_.PlayWave("kongas.wav");
}

void NoughtsGame::ClearBoard(bool xFirst)
{
    XToMove = xFirst;
    for (auto& row : Cells)
        row.fill(Empty);
}

bool NoughtsGame::LineHolds(int line, std::int32_t mark) const
{
    for (const Square& square : Lines.at(line)) {
        if (Cells[square.row][square.col] != mark)
            return false;
    }
    return true;
}

void NoughtsGame::CheckWinner()
{
    for (int line = 0; line < static_cast<int>(Lines.size()); ++line) {
        if (LineHolds(line, MarkX))
            WinX();
    }
    for (int line = 0; line < static_cast<int>(Lines.size()); ++line) {
        if (LineHolds(line, MarkO))
            WinO();
    }
}

void NoughtsGame::WinX()
{
    Win(Side::X);
}

void NoughtsGame::WinO()
{
    Win(Side::O);
}

void NoughtsGame::Win(Side side)
{
    const bool x = side == Side::X;
    const std::string name = x ? "X" : "O";
    std::int32_t& wins = x ? XWins : OWins;
    ++wins;
    ClearBoard(!x); // the loser opens the next game
    // The marks stay on screen under the box although the cells are already empty.
    view_.Announce("Winner is " + name);
    view_.ClearMarks();
    view_.PlayWave("applause.wav");
    view_.ShowScore(side, name + " = " + std::to_string(wins));
}
