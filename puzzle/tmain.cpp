/*
 * Joins the board logic to the widgets. Clicks go to PuzzleGame's handlers or the window's own,
 * and the logic answers through the PuzzleView overrides, which set captions, play sounds and run
 * the modal dialogs. The Exit handler and FormClose share ExitConfirmed, so that leaving is
 * confirmed once. Key presses feed KeyCode, whose state decides whether the solver's controls
 * show.
 */
#include "puzzle/tmain.h"

#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/randomsource.h"
#include "toolkit/controls/accessible.h"
#include "toolkit/forms/guard.h"
#include "toolkit/forms/timetext.h"
#include "toolkit/media/sound.h"

#include <QTime>

TMain* Main = nullptr;

namespace {

constexpr int FoldedHeight = 335;
constexpr int UnfoldedHeight = 420;

// Entry i is connected to Tiles[i], so both lists must keep the same order, row by row: entry 4
// serves row 2, column 1.
constexpr std::array<void (PuzzleGame::*)(), 16> TileHandlers{
    &PuzzleGame::SpeedButton1Click,  &PuzzleGame::SpeedButton2Click,  &PuzzleGame::SpeedButton3Click,
    &PuzzleGame::SpeedButton4Click,  &PuzzleGame::SpeedButton5Click,  &PuzzleGame::SpeedButton6Click,
    &PuzzleGame::SpeedButton7Click,  &PuzzleGame::SpeedButton8Click,  &PuzzleGame::SpeedButton9Click,
    &PuzzleGame::SpeedButton10Click, &PuzzleGame::SpeedButton11Click, &PuzzleGame::SpeedButton12Click,
    &PuzzleGame::SpeedButton13Click, &PuzzleGame::SpeedButton14Click, &PuzzleGame::SpeedButton15Click,
    &PuzzleGame::SpeedButton16Click,
};

// The character on a key as Qt names the key (letters in upper case, whatever Caps Lock
// and Shift), or none.
char KeyCharacter(int key)
{
    // Qt's values in this range equal the ASCII codes, so the cast is exact: Key_T is 0x54, 'T'.
    // Key_Alt lies far above it and gives '\0'.
    return key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde ? static_cast<char>(key) : '\0';
}

// The deal's generator, one for the run: every Start reseeds it from the clock. Not a
// member, since the PuzzleGame base that keeps it is built before any member.
ClockSeededRandom& DealRandom()
{
    static ClockSeededRandom random;
    return random;
}

} // namespace

// PuzzleGame's constructor must not call the view it receives: TMain's overrides are not in effect
// yet, and no widget exists before setupUi.
TMain::TMain()
    : PuzzleGame(static_cast<PuzzleView&>(*this), DealRandom())
{
    setupUi(this);
    setupForm();

    Tiles = {SpeedButton1,  SpeedButton2,  SpeedButton3,  SpeedButton4,  SpeedButton5,  SpeedButton6,
             SpeedButton7,  SpeedButton8,  SpeedButton9,  SpeedButton10, SpeedButton11, SpeedButton12,
             SpeedButton13, SpeedButton14, SpeedButton15, SpeedButton16};
    for (std::size_t i = 0; i < Tiles.size(); ++i)
        tk::on(Tiles[i], &tk::SpeedButton::clicked, this, TileHandlers[i]);
    tk::describeBoard(Tiles, 4, QStringLiteral("blank"));

    tk::on(OvalButton1, &tk::OvalButton::clicked, this, &TMain::SpeedButton17Click);
    tk::on(OvalButton2, &tk::OvalButton::clicked, this, &TMain::SpeedButton18Click);
    tk::on(Exit1, &QAction::triggered, this, &TMain::SpeedButton18Click);
    tk::on(SpeedButton19, &tk::SpeedButton::clicked, this, &TMain::SpeedButton19Click);
    tk::on(SpeedButton20, &tk::SpeedButton::clicked, this, &TMain::SpeedButton20Click);
    tk::on(OvalButton3, &tk::OvalButton::clicked, this, &TMain::OvalButton3Click);
    tk::on(Credits1, &QAction::triggered, this, &TMain::Credits1Click);
    tk::on(RxSpinEdit1, &tk::SpinEdit::keyDown, this, &TMain::FormKeyDown);
    tk::on(&Timer1, &QTimer::timeout, this, &TMain::Timer1Timer);
}

void TMain::FormCreate()
{
    ExitConfirmed = false;
    setClientHeight(FoldedHeight);
    KeyCode.Clear();
}

void TMain::SpeedButton18Click()
{
    if (AskConfirmation() == tk::mrCancel)
        return;
    // Must be set before Close, or FormClose would ask the same question again.
    ExitConfirmed = true;
    Close();
}

void TMain::FormClose(tk::CloseAction& action)
{
    // A close that did not come through Exit is still unconfirmed and is asked about here;
    // refusing it leaves the flag false, so the next attempt asks again.
    if (ExitConfirmed)
        return;
    if (AskConfirmation() == tk::mrCancel)
        action = tk::CloseAction::None;
}

void TMain::SpeedButton19Click()
{
    setClientHeight(UnfoldedHeight);
}

void TMain::SpeedButton20Click()
{
    setClientHeight(FoldedHeight);
}

void TMain::Credits1Click()
{
    OKRightDlg->ShowModal();
}

void TMain::Timer1Timer()
{
    RxLabel2->setCaption(tk::longTimeText(QTime::currentTime()));
    ++SecondsCount;
    RxLabel1->setCaption(QStringLiteral("Secons :") + QString::number(SecondsCount));
}

void TMain::FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // The Alt key's own key-down counts as an Alt-only key wherever the platform
    // reports it without the Alt modifier.
    if (key == Qt::Key_Alt)
        modifiers |= Qt::AltModifier;
    // Masking drops the keypad flag, so it cannot spoil the comparison; Alt+T passes as Alt-only,
    // Alt+Shift+T does not.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    KeyCode.KeyDown(KeyCharacter(key), held == Qt::AltModifier);
    ShowSolver(KeyCode.Revealed());
}

void TMain::ShowSolver(bool visible)
{
    // A focused spin edit that hides hands the focus back to the window.
    RxSpinEdit1->setVisible(visible);
    OvalButton3->setVisible(visible);
}

void TMain::ShowCell(int row, int col, const std::string& text)
{
    // Rows and columns count from 1: row 3, column 2 gives 4 * 2 + 1 = 9, which is SpeedButton10.
    // The index is not range-checked.
    Tiles[static_cast<std::size_t>(4 * (row - 1) + (col - 1))]->setText(QString::fromStdString(text));
}

void TMain::ShowMoves(const std::string& text)
{
    RxLabel4->setCaption(QString::fromStdString(text));
}

void TMain::PlayEffect(const std::string& fileName)
{
    if (Sound1->isChecked())
        tk::PlaySound(QString::fromStdString(fileName));
}

int TMain::AskConfirmation()
{
    // The modal result passes through unchanged, so PuzzleView::Cancelled and tk::mrCancel must
    // stay equal.
    return OKBottomDlg->ShowModal();
}

void TMain::SetTag(int k)
{
    setTag(k);
}

void TMain::ShowWinner()
{
    Ganador->ShowModal();
}

int TMain::SelectedPattern()
{
    return RxSpinEdit1->value();
}
