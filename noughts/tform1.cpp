/*
 * Links the board buttons with the rules in both directions. A click handler passes a fixed row
 * and column to game_, which may answer within the same call through the BoardView methods here;
 * these write captions and score labels, show messages and start sounds. The form decides no move
 * or win itself. Square depends on Squares holding the nine buttons in row order.
 */
#include "noughts/tform1.h"

#include "noughts/okbottomdlg.h"
#include "toolkit/controls/accessible.h"
#include "toolkit/forms/controlstyle.h"
#include "toolkit/forms/guard.h"
#include "toolkit/forms/messagebox.h"
#include "toolkit/media/sound.h"

#include <QColor>

TForm1* Form1 = nullptr;

// game_ is constructed before this body runs, while Squares still holds null pointers. That works
// because the game's constructor calls nothing on the view.
TForm1::TForm1()
{
    setupUi(this);
    setupForm();
    // The button pointers exist only after setupUi, and the array must be filled before
    // describeBoard receives it.
    Squares = {SpeedButton3, SpeedButton4, SpeedButton5,  SpeedButton6, SpeedButton7,
               SpeedButton8, SpeedButton9, SpeedButton10, SpeedButton11};
    tk::describeBoard(Squares, 3, QStringLiteral("empty"));

    tk::on(SpeedButton1, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton1Click);
    tk::on(SpeedButton2, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton2Click);
    tk::on(Exit1, &QAction::triggered, this, &TForm1::SpeedButton2Click);
    tk::on(Credits1, &QAction::triggered, this, &TForm1::Credits1Click);
    tk::on(SpeedButton3, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton3Click);
    tk::on(SpeedButton4, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton4Click);
    tk::on(SpeedButton5, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton5Click);
    tk::on(SpeedButton6, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton6Click);
    tk::on(SpeedButton7, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton7Click);
    tk::on(SpeedButton8, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton8Click);
    tk::on(SpeedButton9, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton9Click);
    tk::on(SpeedButton10, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton10Click);
    tk::on(SpeedButton11, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton11Click);
}

void TForm1::FormCreate()
{
    game_.Start();
}

tk::SpeedButton* TForm1::Square(int row, int col) const
{
    // Row 2, column 3 gives 3 * 1 + 2 = 5, which is SpeedButton8. at() throws for an index outside
    // 0..8.
    return Squares.at(static_cast<std::size_t>(3 * (row - 1) + (col - 1)));
}

void TForm1::ShowMark(int row, int col, const std::string& caption, Colour colour)
{
    tk::SpeedButton* square = Square(row, col);
    tk::setFontColor(square, QColor(colour.red, colour.green, colour.blue));
    square->setText(QString::fromStdString(caption));
}

// Only the captions go; a square keeps its font colour until ShowMark sets it for the next mark.
void TForm1::ClearMarks()
{
    for (tk::SpeedButton* square : Squares)
        square->setText(QString());
}

void TForm1::Announce(const std::string& text)
{
    tk::ShowMessage(QString::fromStdString(text));
}

void TForm1::ShowScore(Side side, const std::string& text)
{
    (side == Side::X ? RxLabel1 : RxLabel2)->setCaption(QString::fromStdString(text));
}

void TForm1::PlayWave(const std::string& fileName)
{
    tk::PlaySound(QString::fromStdString(fileName));
}

void TForm1::SpeedButton1Click()
{
    game_.StartGame();
}

// Exit, from the button and from the menu: ends the program at once.
void TForm1::SpeedButton2Click()
{
    Close();
}

void TForm1::Credits1Click()
{
    OKBottomDlg->ShowModal();
}

// This handler and the eight after it must pass the position their button has in Squares, or the
// mark would appear on another square than the one clicked.
void TForm1::SpeedButton3Click()
{
    game_.SquareClick(1, 1);
}

void TForm1::SpeedButton4Click()
{
    game_.SquareClick(1, 2);
}

void TForm1::SpeedButton5Click()
{
    game_.SquareClick(1, 3);
}

void TForm1::SpeedButton6Click()
{
    game_.SquareClick(2, 1);
}

void TForm1::SpeedButton7Click()
{
    game_.SquareClick(2, 2);
}

void TForm1::SpeedButton8Click()
{
    game_.SquareClick(2, 3);
}

void TForm1::SpeedButton9Click()
{
    game_.SquareClick(3, 1);
}

void TForm1::SpeedButton10Click()
{
    game_.SquareClick(3, 2);
}

void TForm1::SpeedButton11Click()
{
    game_.SquareClick(3, 3);
}
