// The puzzle's main window: the sixteen tiles, Start and Exit, the Time box, the fold-out
// Games box, the Options menu with the sound switch, and the solver the key code reveals.
#pragma once

#include "puzzle/altkeycode.h"
#include "puzzle/puzzlegame.h"
#include "puzzle/puzzleview.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/timer.h"
#include "ui_tmain.h"

#include <array>

// The puzzle's fields and methods (the board, the counters, ChecaBoton...) are the
// window's own, through its PuzzleGame base.
class TMain : public tk::Form, private Ui::TMain, private PuzzleView, public PuzzleGame {
    Q_OBJECT
public:
    TMain();

    bool ExitConfirmed = false;
    // Filled by Alt+T, E, N and H; "TENTH" reveals the solver.
    AltKeyCode KeyCode;

    // Exit, from the button and from the menu.
    void SpeedButton18Click();
    // Games unfolds the window, Back folds it.
    void SpeedButton19Click();
    void SpeedButton20Click();
    void Credits1Click();
    void Timer1Timer();

    // PuzzleView, the window side of the board logic.
    void ShowCell(int row, int col, const std::string& text) override;
    void ShowMoves(const std::string& text) override;
    void PlayEffect(const std::string& fileName) override;
    int AskConfirmation() override;
    void SetTag(int k) override;
    void ShowWinner() override;
    int SelectedPattern() override;

protected:
    void FormCreate() override;
    void FormClose(tk::CloseAction& action) override;
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers) override;

private:
    void ShowSolver(bool visible);

    tk::Timer Timer1{this, "Timer1"};
    std::array<tk::SpeedButton*, 16> Tiles{};
};

extern TMain* Main;
