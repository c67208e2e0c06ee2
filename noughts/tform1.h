// The main window: the board, Go! and Exit, the two score labels and the Options menu.
// It shows what the rules ask for through BoardView and turns clicks into their moves.
#pragma once

#include "noughts/boardview.h"
#include "noughts/noughtsgame.h"
#include "toolkit/forms/form.h"
#include "ui_tform1.h"

#include <array>

class TForm1 : public tk::Form, private Ui::TForm1, private BoardView {
    Q_OBJECT
public:
    TForm1();

    const NoughtsGame& Game() const { return game_; }

    // BoardView
    void ShowMark(int row, int col, const std::string& caption, Colour colour) override;
    void ClearMarks() override;
    void Announce(const std::string& text) override;
    void ShowScore(Side side, const std::string& text) override;
    void PlayWave(const std::string& fileName) override;

    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void Credits1Click();

protected:
    void FormCreate() override;

private:
    tk::SpeedButton* Square(int row, int col) const;

    // The squares in row order, from the top left.
    std::array<tk::SpeedButton*, 9> Squares{};
    NoughtsGame game_{*this};
};

extern TForm1* Form1;
