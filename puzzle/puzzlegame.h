// The sliding puzzle's state and rules: the board, the deal, the moves and their counter,
// the fourteen target patterns and the hidden solver. It reaches the window only through
// PuzzleView; the main window inherits it so that its handlers keep their names.
#pragma once

#include "puzzle/patterns.h"
#include "puzzle/puzzleview.h"
#include "puzzle/randomsource.h"

#include <array>
#include <cstdint>
#include <string>

class PuzzleGame {
public:
    // Both must outlive the game.
    PuzzleGame(PuzzleView& view, RandomSource& random);

    // Rows and columns run 1..4; index 0 of each dimension is unused so that the
    // cell arithmetic reads as it does on the board.
    using Grid = std::array<std::array<std::int32_t, 5>, 5>;

    Grid Board{};
    std::int32_t ClickedRow = 0;
    std::int32_t ClickedCol = 0;
    std::int32_t SecondsCount = 0;
    std::int32_t MoveCount = 0;

    // Start: asks for confirmation, then resets the counters and deals.
    void SpeedButton17Click();

    // Cell i (1..16, row order) was clicked.
    void CellClick(int cell);
    void SpeedButton1Click() { CellClick(1); }
    void SpeedButton2Click() { CellClick(2); }
    void SpeedButton3Click() { CellClick(3); }
    void SpeedButton4Click() { CellClick(4); }
    void SpeedButton5Click() { CellClick(5); }
    void SpeedButton6Click() { CellClick(6); }
    void SpeedButton7Click() { CellClick(7); }
    void SpeedButton8Click() { CellClick(8); }
    void SpeedButton9Click() { CellClick(9); }
    void SpeedButton10Click() { CellClick(10); }
    void SpeedButton11Click() { CellClick(11); }
    void SpeedButton12Click() { CellClick(12); }
    void SpeedButton13Click() { CellClick(13); }
    void SpeedButton14Click() { CellClick(14); }
    void SpeedButton15Click() { CellClick(15); }
    void SpeedButton16Click() { CellClick(16); }

    // The solver: loads the selected pattern and treats the last clicked cell as clicked again.
    void OvalButton3Click();

    void ChecaBoton();
    void Redibuja();
    void CheckPatterns();
    void AnnounceWin();

    // Searches the first `row` rows and `col` columns, in row order, for `value`.
    bool encontradox(std::int32_t value, std::int32_t& row, std::int32_t& col) const;

    // The board as 16 values in row order.
    CellList Cells() const;
    void LoadCells(const CellList& cells);

private:
    PuzzleView& view_;
    RandomSource& random_;
};

// The decimal text of n; 0 gives the empty text (the blank tile).
std::string Entero(std::int32_t n);

// True when value equals one of the first `count` elements (positions 1..count).
template<typename List>
bool encontrado(const List& list, std::int32_t value, std::int32_t count)
{
    for (std::int32_t i = 0; i < count && i < static_cast<std::int32_t>(list.size()); ++i) {
        if (list[i] == value)
            return true;
    }
    return false;
}
