/*
 * Runs the sliding puzzle on Board, where 0 marks the blank. A click is stored as a row and
 * column, ChecaBoton slides the tile if it touches the blank, and Redibuja then shows the board
 * and looks for a finished arrangement. A deal and the solver load the board through LoadCells and
 * join the same path, so they can end in a win too.
 */
#include "puzzle/puzzlegame.h"

namespace {

// No draw produces it, so an unfilled slot never counts as a tile already dealt.
constexpr std::int32_t kUnfilled = 999;

// Cell 7 gives 6 / 4 + 1 = row 2, and ColOf gives 6 % 4 + 1 = column 3.
int RowOf(int cell)
{
    return (cell - 1) / 4 + 1;
}

int ColOf(int cell)
{
    return (cell - 1) % 4 + 1;
}

} // namespace

PuzzleGame::PuzzleGame(PuzzleView& view, RandomSource& random)
    : view_(view)
    , random_(random)
{
}

std::string Entero(std::int32_t n)
{
    return n == 0 ? std::string() : std::to_string(n);
}

void PuzzleGame::SpeedButton17Click()
{
    // Runs before the question, so a cancelled deal has reseeded as well; the board and counters
    // stay as they were.
    random_.ReseedFromClock();
    if (view_.AskConfirmation() == PuzzleView::Cancelled)
        return;

    // The labels are left alone: the clock tick and the next slide rewrite them.
    SecondsCount = 0;
    MoveCount = 0;
    view_.PlayEffect("left.wav");

    CellList deal;
    deal.fill(kUnfilled);
    deal[15] = 0;
    // i advances only when a draw is accepted, so the loop repeats until fifteen different
    // non-zero values are placed. Zero needs its own test because encontrado looks at the first 15
    // slots and does not see the blank in the last.
    for (int i = 1; i < 16;) {
        const std::int32_t a = random_.Next16();
        if (a != 0 && !encontrado(deal, a, 15)) {
            deal[static_cast<std::size_t>(i - 1)] = a;
            ++i;
        }
    }
    LoadCells(deal);
    Redibuja();
}

void PuzzleGame::CellClick(int cell)
{
    ClickedRow = RowOf(cell);
    ClickedCol = ColOf(cell);
    ChecaBoton();
}

// On entry row and col are the search limits; on success they become the position found, and on
// failure they stay unchanged. Since they also bound the loops, the search returns as soon as it
// writes them.
bool PuzzleGame::encontradox(std::int32_t value, std::int32_t& row, std::int32_t& col) const
{
    for (std::int32_t r = 1; r <= row && r <= 4; ++r) {
        for (std::int32_t c = 1; c <= col && c <= 4; ++c) {
            if (Board[r][c] == value) {
                row = r;
                col = c;
                return true;
            }
        }
    }
    return false;
}

void PuzzleGame::ChecaBoton()
{
    std::int32_t r = 4;
    std::int32_t c = 4;
    if (encontradox(0, r, c)) {
        // Row and column must match exactly on one axis and differ by one on the other, so
        // diagonal neighbours are refused.
        const bool aboveOrBelow = ClickedCol == c && (ClickedRow == r + 1 || ClickedRow == r - 1);
        const bool besideIt = ClickedRow == r && (ClickedCol == c + 1 || ClickedCol == c - 1);
        if (aboveOrBelow || besideIt) {
            Board[r][c] = Board[ClickedRow][ClickedCol];
            Board[ClickedRow][ClickedCol] = 0;
            ++MoveCount;
            view_.ShowMoves("Moves :" + std::to_string(MoveCount));
            view_.PlayEffect("ok.wav");
        } else {
            view_.PlayEffect("uhoh.wav");
        }
    }
    // Runs after a refused click too, so the patterns are checked again even when nothing moved.
    Redibuja();
}

void PuzzleGame::Redibuja()
{
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            view_.ShowCell(r, c, Entero(Board[r][c]));
    }
    CheckPatterns();
}

void PuzzleGame::CheckPatterns()
{
    const CellList cells = Cells();
    for (int k = 1; k <= PatternCount; ++k) {
        if (SameCells(Pattern(k), cells, 15)) {
            // The tag must be set before the win is announced, because the winner dialog reads it
            // to find the name.
            view_.SetTag(k);
            AnnounceWin();
            return;
        }
    }
}

void PuzzleGame::AnnounceWin()
{
    view_.PlayEffect("applause.wav");
    view_.ShowWinner();
}

// The selection must be 1..14, or Pattern throws. With entry 2 the blank is at row 4, column 4: a
// last click on row 4, column 3 slides the 15 right, while one on row 1, column 1 leaves the
// pattern whole and it is announced.
void PuzzleGame::OvalButton3Click()
{
    LoadCells(Pattern(view_.SelectedPattern()));
    ChecaBoton();
}

CellList PuzzleGame::Cells() const
{
    CellList cells{};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            cells[static_cast<std::size_t>(4 * (r - 1) + c - 1)] = Board[r][c];
    }
    return cells;
}

// Uses the same index as Cells, so the two undo each other: row 2, column 3 is 4 * 1 + 3 - 1 = 6.
void PuzzleGame::LoadCells(const CellList& cells)
{
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 4; ++c)
            Board[r][c] = cells[static_cast<std::size_t>(4 * (r - 1) + c - 1)];
    }
}
