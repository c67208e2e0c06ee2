// Barnyx's real windows, headless: games played on the real squares with the real
// message box answered from inside its loop, the score labels, Exit and the credits.
#include "tests/noughts/barnyxfixture.h"
#include "tests/support/labelfit.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/speedbutton.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Shows the main window on top of the shared setup; the credits dialog stays hidden until a test
// opens it. A test that wins a game must call answerWinnerBox before the winning click, because
// that click does not return until the box has been answered.
class BarnyxMainWindow : public BarnyxWindows {
protected:
    void SetUp() override
    {
        BarnyxWindows::SetUp();
        Form1->show();
    }

    // What was seen while the winner's box was up. The test reads it after the winning click has
    // returned, when the board itself has already been cleared.
    struct Announcement {
        QString text;
        QString title;
        std::vector<QString> captionsUnderTheBox;
        QString clickedSquareUnderTheBox;
    };

    // Arms the answer to the winner's box: notes what it and the board show, tries a
    // click on `probe` (a free square) while it is up, then presses OK.
    void answerWinnerBox(Announcement& seen, Square probe)
    {
        // `seen` is captured by reference and filled in later, so it must outlive the box; `probe`
        // is copied because the parameter is gone by the time the box opens.
        tk::test::whenModal([&seen, probe](QWidget* active) {
            auto* box = qobject_cast<QMessageBox*>(active);
            // A failed assertion leaves this lambda, not the test that armed it.
            ASSERT_NE(box, nullptr);
            seen.text = box->text();
            seen.title = box->windowTitle();
            // Noted before the probe click, so that the list shows the board as the box found it.
            seen.captionsUnderTheBox = captions();
            click(square(probe));
            seen.clickedSquareUnderTheBox = square(probe)->text();
            tk::test::clickMessageBoxOk(box);
        });
    }
};

TEST_F(BarnyxMainWindow, WonGamesOnTheRealSquaresAreAnnouncedCountedAndCleared)
{
    // Before the first win a label ends after the equals sign; it does not show a zero.
    EXPECT_EQ(scoreX(), "X = ");
    EXPECT_EQ(scoreO(), "O = ");

    Announcement first;
    answerWinnerBox(first, {3, 3});
    // X takes the top row while O takes two squares of the middle one. The fifth click wins, so
    // clickSquares comes back after the box is closed and the board cleared.
    clickSquares({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}});

    EXPECT_EQ(first.text, "Winner is X");
    EXPECT_EQ(first.title, tk::Application::title());
    // In row order: the marks stay on screen until the box is closed, although the game has
    // already counted the win.
    EXPECT_EQ(first.captionsUnderTheBox, (std::vector<QString>{"X", "X", "X", "O", "O", "", "", "", ""}));
    EXPECT_EQ(first.clickedSquareUnderTheBox, "") << "the board must take no clicks under the box";
    // Nine null strings, which compare equal to empty captions.
    EXPECT_EQ(captions(), std::vector<QString>(9));
    EXPECT_EQ(scoreX(), "X = 1");
    EXPECT_EQ(scoreO(), "O = ");
    // Five marks and the applause. The probe click came between the last horse and the applause
    // and left no sound.
    EXPECT_EQ(sounds.played,
              (std::vector<QString>{"horse.wav", "cow.wav", "horse.wav", "cow.wav", "horse.wav", "applause.wav"}));

    // O lost, so O opens the next game, and wins it down the middle column.
    Announcement second;
    answerWinnerBox(second, {1, 1});
    // O takes (1,2), (2,2) and (3,2), X the two squares in between.
    clickSquares({{1, 2}, {1, 1}, {2, 2}, {2, 1}, {3, 2}});

    EXPECT_EQ(second.text, "Winner is O");
    EXPECT_EQ(scoreX(), "X = 1");
    EXPECT_EQ(scoreO(), "O = 1");
    // The counts in the game itself must agree with the labels, and X's win must survive O's.
    EXPECT_EQ(Form1->Game().XWins, 1);
    EXPECT_EQ(Form1->Game().OWins, 1);
}

TEST_F(BarnyxMainWindow, EveryMarkSetsItsOwnColourBeforeItsCaption)
{
    tk::SpeedButton* middle = square({2, 2});
    // What the caption was when each colour change arrived.
    struct Watcher : QObject {
        // Filled from inside the change of palette, so each entry is the caption at that moment,
        // not the one the square ends up with.
        QStringList textsAtColourChange;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::PaletteChange)
                textsAtColourChange << static_cast<QAbstractButton*>(watched)->text();
            // False lets the event go on to the button, which still has to handle its new palette.
            return false;
        }
    } watcher;
    middle->installEventFilter(&watcher);

    // X opens on the corner so that the middle square gets O and turns red.
    clickSquares({{1, 1}, {2, 2}});
    EXPECT_EQ(middle->text(), "O");
    EXPECT_EQ(middle->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    // Go empties the board and gives X the move, so the same square can now take the other mark
    // and go from red to blue.
    click(control<tk::SpeedButton>(Form1, "SpeedButton1")); // Go!
    click(middle);

    EXPECT_EQ(middle->text(), "X");
    EXPECT_EQ(middle->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    // One entry for each of the two marks, both with the caption still empty; Go adds none. Had
    // the caption been set first, the list would hold O and X.
    EXPECT_EQ(watcher.textsAtColourChange, (QStringList{"", ""}));
    EXPECT_EQ(sounds.played.back(), "horse.wav");
}

TEST_F(BarnyxMainWindow, GoEmptiesTheBoardGivesXTheMoveAndKeepsTheScores)
{
    Announcement won;
    answerWinnerBox(won, {3, 3});
    // The sixth click is made after the box has been answered, so it puts an O on the new board
    // and Go has something to clear.
    clickSquares({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {3, 1}}); // X wins, then O opens

    click(control<tk::SpeedButton>(Form1, "SpeedButton1"));

    EXPECT_EQ(captions(), std::vector<QString>(9));
    EXPECT_EQ(sounds.played.back(), "kongas.wav");
    EXPECT_EQ(scoreX(), "X = 1");
    // This square held O before Go. Taking an X now shows that the game's cell was emptied along
    // with the caption.
    click(square({3, 1}));
    EXPECT_EQ(square({3, 1})->text(), "X");
}

enum class ExitBy { Button, Menu };

// Derives from BarnyxWindows directly, so that no window is shown before app.run().
class BarnyxExit : public BarnyxWindows, public ::testing::WithParamInterface<ExitBy> {};

TEST_P(BarnyxExit, EndsTheRunAtOnceMidGame)
{
    // A timer of zero delay fires once the event loop turns, so Exit is used from inside app.run()
    // with one mark already on the board.
    QTimer::singleShot(0, Form1, [this] {
        click(square({2, 2}));
        if (GetParam() == ExitBy::Button)
            click(control<tk::SpeedButton>(Form1, "SpeedButton2"));
        else
            control<QAction>(Form1, "Exit1")->trigger();
    });
    // Ends a run that Exit failed to end, or that a question from Exit holds up.
    QTimer::singleShot(10000, Form1, [] {
        // A question would hold its own nested event loop, so it is closed before the program is
        // told to leave.
        if (QWidget* question = QApplication::activeModalWidget())
            question->close();
        ADD_FAILURE() << "Exit did not end the run at once";
        // The non-zero code makes the check on run() fail as well.
        QCoreApplication::exit(1);
    });

    EXPECT_EQ(app.run(), 0);
    EXPECT_FALSE(Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(ButtonAndMenu, BarnyxExit, ::testing::Values(ExitBy::Button, ExitBy::Menu),
                         [](const auto& info) { return info.param == ExitBy::Button ? "Button" : "Menu"; });

TEST_F(BarnyxMainWindow, CreditsLeaveTheGameAsItWas)
{
    Announcement won;
    answerWinnerBox(won, {3, 3});
    clickSquares({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}}); // X = 1, O to open
    // O opens in the middle and X answers in the corner, which leaves two marks, one win and O to
    // move: a state that a reset of the board, the score or the turn would visibly change.
    clickSquares({{2, 2}, {1, 1}});
    const std::vector<QString> board = captions();
    const std::size_t soundsBefore = sounds.played.size();

    // Shown twice, because the dialog must open again after it has been closed once.
    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        tk::test::whenModal([&shown](QWidget* active) {
            // Compares the modal window itself with the credits dialog, so another dialog in its
            // place would fail the test.
            shown = active == OKBottomDlg;
            click(control<QPushButton>(OKBottomDlg, "OKBtn"));
        });
        // The dialog is modal, so by the time trigger() returns it has been answered and `shown`
        // is set.
        control<QAction>(Form1, "Credits1")->trigger();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(OKBottomDlg->isVisible());
    }

    EXPECT_EQ(captions(), board);
    EXPECT_EQ(scoreX(), "X = 1");
    EXPECT_EQ(sounds.played.size(), soundsBefore);
    click(square({3, 3}));
    EXPECT_EQ(square({3, 3})->text(), "O") << "the turn must be kept";
}

// One way of closing the credits and the modal result it must give. `close` receives the window
// that is modal at that moment.
struct CreditsClosing {
    const char* name;
    std::function<void(QWidget*)> close;
    int modalResult;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const CreditsClosing& c, std::ostream* os)
{
    *os << c.name;
}

class BarnyxCreditsClosing : public BarnyxWindows, public ::testing::WithParamInterface<CreditsClosing> {};

TEST_P(BarnyxCreditsClosing, GivesItsModalResult)
{
    // Armed first, since ShowModal blocks until the dialog is closed.
    tk::test::whenModal(GetParam().close);
    EXPECT_EQ(OKBottomDlg->ShowModal(), GetParam().modalResult);
    EXPECT_FALSE(OKBottomDlg->isVisible());
}

// The cases are built when the tests are registered, before any form exists. The lambdas therefore
// read OKBottomDlg when they run, not when they are created.
INSTANTIATE_TEST_SUITE_P(
    Ways, BarnyxCreditsClosing,
    ::testing::Values(CreditsClosing{"OkButton", [](QWidget*) { click(OKBottomDlg->findChild<QPushButton*>("OKBtn")); },
                                     1},
                      CreditsClosing{"EnterKey",
                                     [](QWidget* dlg) {
                                         QTest::keyClick(dlg, Qt::Key_Return);
                                         // Closing the dialog gives 2 where this case expects 1,
                                         // so an Enter key without effect fails the test instead
                                         // of hanging it.
                                         if (OKBottomDlg->ModalResult() == 0)
                                             dlg->close(); // Enter did nothing: end the loop, the result tells
                                     },
                                     1},
                      CreditsClosing{"CloseBox", [](QWidget* dlg) { dlg->close(); }, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A control's object name and its place, in the coordinates of its parent widget as
// QWidget::geometry() gives them.
struct Placement {
    const char* name;
    QRect geometry;
};

// The squares are 64 by 74, set 76 apart across and 85 down, which leaves gaps of 12 and 11 pixels
// for the bevels. Bevel3 at x = 78, for instance, lies between the first column's edge at 73 and
// the second column's start at 85. The two score labels are left out, as the test checks their
// positions alone.
const Placement MainWindowControls[] = {
    {"Panel1", {0, 0, 292, 283}},         {"GroupBox1", {3, 1, 233, 266}},       {"SpeedButton3", {9, 14, 64, 74}},
    {"SpeedButton4", {85, 14, 64, 74}},   {"SpeedButton5", {161, 14, 64, 74}},   {"SpeedButton6", {9, 99, 64, 74}},
    {"SpeedButton7", {85, 99, 64, 74}},   {"SpeedButton8", {161, 99, 64, 74}},   {"SpeedButton9", {9, 184, 64, 74}},
    {"SpeedButton10", {85, 184, 64, 74}}, {"SpeedButton11", {161, 184, 64, 74}}, {"Bevel1", {3, 93, 226, 2}},
    {"Bevel2", {4, 178, 225, 2}},         {"Bevel3", {78, 8, 2, 255}},           {"Bevel4", {154, 8, 2, 255}},
    {"SpeedButton1", {242, 10, 44, 103}}, {"SpeedButton2", {242, 158, 44, 103}},
};

const Placement CreditsControls[] = {
    {"Bevel1", {7, 8, 179, 161}},       {"RxLabel1", {16, 16, 168, 117}}, {"OKBtn", {79, 180, 75, 25}},
    {"GroupBox1", {190, 19, 150, 149}}, {"Image1", {4, 26, 142, 105}},
};

// Uses the plain fixture: sizes, flags and fonts can be read while the forms are still hidden.
TEST_F(BarnyxWindows, MainWindowIsFixedWithItsControlsInPlace)
{
    EXPECT_EQ(Form1->windowTitle(), "Barnyx...");
    EXPECT_EQ(Form1->ClientWidth(), 292);
    EXPECT_EQ(Form1->ClientHeight(), 283);
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize()) << "the window cannot be resized";
    const Qt::WindowFlags flags = Form1->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    // The mask joins both hints, so the check passes when neither of them is set.
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form1->pos(), QPoint(192, 133));

    for (const Placement& p : MainWindowControls) {
        if (QWidget* widget = control<QWidget>(Form1, p.name)) {
            EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
        }
    }
    EXPECT_EQ(control<tk::Label>(Form1, "RxLabel1")->pos(), QPoint(245, 121));
    EXPECT_EQ(control<tk::Label>(Form1, "RxLabel2")->pos(), QPoint(245, 138));

    tk::SpeedButton* go = control<tk::SpeedButton>(Form1, "SpeedButton1");
    tk::SpeedButton* exit = control<tk::SpeedButton>(Form1, "SpeedButton2");
    EXPECT_EQ(go->text(), "Go!");
    EXPECT_EQ(go->toolTip(), "Start game");
    // An icon without an image gives a null pixmap, so this shows that a picture was really
    // loaded.
    EXPECT_FALSE(go->glyph().pixmap(16, 16).isNull());
    EXPECT_EQ(exit->text(), "Exit");
    EXPECT_EQ(exit->toolTip(), "Game Over");
    EXPECT_FALSE(exit->glyph().pixmap(16, 16).isNull());
    EXPECT_FALSE(exit->disabledGlyph().pixmap(16, 16).isNull());

    const QFont mark = square({2, 2})->font();
    EXPECT_TRUE(mark.bold());
    // QFont gives -1 here for a font sized in points, so the marks must be sized in pixels.
    EXPECT_EQ(mark.pixelSize(), 64);
    // An unused square already has the colour of X; it turns red when O takes it.
    EXPECT_EQ(square({2, 2})->palette().color(QPalette::ButtonText), QColor(0, 0, 255));

    auto* options = control<QMenu>(Form1, "Options1");
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), "&Options");
    QStringList entries;
    for (QAction* action : options->actions())
        entries << action->text();
    // Checks the order of the entries as well as their texts; the ampersands mark the access keys.
    EXPECT_EQ(entries, (QStringList{"&Credits", "&Exit"}));
}

TEST_F(BarnyxWindows, CreditsShowTheirTextAndTheSchool)
{
    EXPECT_EQ(OKBottomDlg->windowTitle(), "Credits");
    EXPECT_EQ(OKBottomDlg->ClientWidth(), 342);
    EXPECT_EQ(OKBottomDlg->ClientHeight(), 214);
    for (const Placement& p : CreditsControls) {
        if (QWidget* widget = control<QWidget>(OKBottomDlg, p.name)) {
            EXPECT_EQ(widget->geometry(), p.geometry) << p.name;
        }
    }

    auto* text = control<tk::Label>(OKBottomDlg, "RxLabel1");
    const QStringList lines = text->lines();
    // Stops the test here on a wrong count, because the lines are read by index below.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "      Barnyx");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[5], "");
    EXPECT_TRUE(text->caption().endsWith(" This  program  designed  in  honor \r\n"
                                         "to the programmers that in their/its \r\n"
                                         "free times believe games."))
        << text->caption().toStdString();
    const QFontMetrics metrics(text->font());
    for (const QString& line : lines) {
        QString visible = line;
        // Trailing spaces add to the measured width but draw nothing, so they are dropped first. A
        // line of nothing but spaces ends up empty, which also ends the loop.
        while (visible.endsWith(' '))
            visible.chop(1);
        EXPECT_LE(metrics.horizontalAdvance(visible), text->width()) << "cut off: " << line.toStdString();
    }
    // With nine lines in a label 117 pixels high, the font's line spacing may be 13 pixels at
    // most.
    EXPECT_LE(lines.size() * metrics.lineSpacing(), text->height());
    EXPECT_EQ(control<QGroupBox>(OKBottomDlg, "GroupBox1")->title(), "Designed in :");
    auto* logo = control<tk::Picture>(OKBottomDlg, "Image1");
    EXPECT_FALSE(logo->picture().isNull());
    EXPECT_TRUE(logo->stretch());
    EXPECT_EQ(logo->toolTip().count('\n'), 1) << "the school's name in two lines";
    auto* ok = control<QPushButton>(OKBottomDlg, "OKBtn");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->isDefault());
}

// Every line of every label shows whole in the program's fonts, the score lines with
// three-digit counts included.
TEST_F(BarnyxWindows, LabelsFitTheirText)
{
    // Written straight to the form, so the widest scores can be measured without playing 999
    // games.
    Form1->ShowScore(Side::X, "X = 999");
    Form1->ShowScore(Side::O, "O = 999");
    // The element type is spelled out to bring both form pointers to their common base.
    for (tk::Form* window : std::initializer_list<tk::Form*>{Form1, OKBottomDlg})
        EXPECT_EQ(tk::test::textThatDoesNotFit(window), std::vector<std::string>())
            << window->objectName().toStdString();
}

} // namespace
