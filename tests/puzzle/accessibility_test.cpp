// Tilora as a screen reader reads it through Qt's accessibility interfaces: every tile,
// label and button of the main window, the dialogs, a game played with the Press action,
// and the announcements of what changes.
#include "tests/support/accessibility.h"

#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"

#include <QAction>
#include <QTest>

using namespace tk::test;

namespace {

using TiloraScreenReader = TiloraWindows;

// Drives the main window and its dialogs only through what Qt's accessibility layer offers, then
// compares roles, names and descriptions with what the game shows. Tiles are looked up by cell
// number, 1 to 16, row by row. Modal dialogs stop the test's own flow, so the code that reads and
// answers one is handed over before the action that opens it. The game starts all blank, and
// loading an arrangement announces a winner at once, so an answer has to be ready before each
// load.
QAbstractButton* tile(int cell)
{
    return control<QAbstractButton>(Main, QStringLiteral("SpeedButton%1").arg(cell).toLatin1().constData());
}

// Keeps the event loop running while it polls, for at most two seconds, and returns false on a
// timeout. Callers wrap it in ASSERT_TRUE so that a change that never comes ends the test there.
bool waitFor(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 2000);
}

TEST_F(TiloraScreenReader, ReadsEveryTileByItsNumberOrBlankAndItsPlace)
{
    EXPECT_EQ(accessibleName(tile(1)), QStringLiteral("blank")) << "before the first deal every tile is blank";
    // The answer must be set up before the load: the loaded board is already a finished
    // arrangement, so the winner dialog opens inside loadPattern.
    answerWinner();
    loadPattern(2); // Horizontal: 1 to 15 in rows, the blank last
    clickTile(15);  // tile 15 slides right

    for (int cell = 1; cell <= 16; ++cell) {
        SCOPED_TRACE(cell);
        // After the slide just two cells differ from their own number: cell 15 is blank and cell
        // 16 holds 15. Cells 1 to 14 read as their cell number.
        const QString number = cell == 15 ? QStringLiteral("blank") : QString::number(cell == 16 ? 15 : cell);
        EXPECT_EQ(accessibleRole(tile(cell)), QAccessible::Button);
        EXPECT_EQ(accessibleName(tile(cell)), number);
        // Places count from 1, four cells to a row: cell 7 gives (7 - 1) / 4 + 1 = 2 and (7 - 1) %
        // 4 + 1 = 3, so "row 2, column 3".
        EXPECT_EQ(accessibleDescription(tile(cell)),
                  QStringLiteral("row %1, column %2").arg((cell - 1) / 4 + 1).arg((cell - 1) % 4 + 1));
    }
}

TEST_F(TiloraScreenReader, ReadsTheLabelsAsShownAndTheButtonsByTheirCaptions)
{
    clickTile(2); // the all-blank board counts a move
    // The tick adds one second before it writes the label, so 41 here is read as 42 below. Calling
    // the handler directly spares the test a wait for the real timer.
    Main->SecondsCount = 41;
    Main->Timer1Timer();
    // The bytes are kept in a named variable because the table below stores bare pointers into
    // them. A temporary would be gone before the table is read.
    const QByteArray clock = caption(Main, "RxLabel2").toUtf8();
    // The caption breaks its lines with a carriage return and a line feed, while the accessible
    // name has the line feed alone, so the expected text is converted first.
    const QByteArray copyright =
        caption(Main, "RxLabel3").replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    // The expected clock text comes from the label itself, so an empty caption would match an
    // empty name and prove nothing.
    ASSERT_FALSE(clock.isEmpty());
    expectReadings(Main, {
                             {"Main", QAccessible::Window, "Tilora", ""},
                             {"RxLabel1", QAccessible::StaticText, "Secons :42", ""},
                             {"RxLabel2", QAccessible::StaticText, clock.constData(), ""},
                             {"RxLabel4", QAccessible::StaticText, "Moves :1", ""},
                             {"RxLabel3", QAccessible::StaticText, copyright.constData(), ""},
                             {"RxLabel5", QAccessible::StaticText, "Horizontal", ""},
                             {"RxLabel6", QAccessible::StaticText, "Vertical", ""},
                             {"RxLabel7", QAccessible::StaticText, "Caracol", ""},
                             {"RxLabel8", QAccessible::StaticText, "Escalonada", ""},
                             {"RxLabel9", QAccessible::StaticText, "and\nmore..", "And continue.."},
                             {"OvalButton1", QAccessible::Button, "Start", "Start Game"},
                             {"OvalButton2", QAccessible::Button, "Exit", "Game Over"},
                             {"OvalButton3", QAccessible::Button, "Resolver", ""},
                             {"SpeedButton19", QAccessible::Button, "Games", ""},
                             {"SpeedButton20", QAccessible::Button, "Back", ""},
                             {"Bevel1", QAccessible::Separator, "", ""},
                         });
    // A drawing is named by its arrangement and read, as text, as drawn.
    EXPECT_EQ(accessibleContent(control<QObject>(Main, "RxLabel7")),
              QStringLiteral("1    2    3     4\n12  13  14   5\n11        15   6\n10    9   8    7\nCaracol"));
}

TEST_F(TiloraScreenReader, HearsTheClockAndTheSecondsAtEveryTick)
{
    // The log is opened before the tick so that it catches the events the tick sends.
    tk::test::AccessibleEventLog log;
    Main->SecondsCount = 7;
    Main->Timer1Timer();
    auto* seconds = control<QObject>(Main, "RxLabel1");
    auto* clock = control<QObject>(Main, "RxLabel2");
    // Exactly one event is expected for one tick: a second would make a screen reader say the same
    // text twice.
    EXPECT_EQ(log.count(seconds, QAccessible::NameChanged), 1);
    EXPECT_EQ(log.lastInserted(seconds), QStringLiteral("Secons :8"));
    EXPECT_EQ(log.count(clock, QAccessible::NameChanged), 1);
    // The clock text depends on the time of day, so it is compared with the caption the tick has
    // just written and not with a fixed string.
    EXPECT_EQ(log.lastInserted(clock), caption(Main, "RxLabel2"));
}

// A game played as a screen reader plays it: tiles pressed through their action, the
// slide and the move count heard, the winner dialog read and closed through its OK.
TEST_F(TiloraScreenReader, PlaysWithThePressActionAndHearsEveryChange)
{
    answerWinner();
    loadPattern(2);
    // Loading the arrangement has already played sounds of its own. They are dropped so that the
    // list below holds just what the presses cause.
    sound.played.clear();
    // Opened after the load, so the name changes of the loaded board are not counted as part of
    // the slide.
    tk::test::AccessibleEventLog log;

    ASSERT_TRUE(pressAccessibly(tile(15)));
    // The press is requested through the accessibility action, and its click may land after the
    // call returns, so the test waits for the result. Cell 16 taking over the 15 marks the slide
    // as done.
    ASSERT_TRUE(waitFor([] { return tile(16)->text() == QStringLiteral("15"); }));
    EXPECT_EQ(accessibleName(tile(15)), QStringLiteral("blank"));
    EXPECT_EQ(accessibleName(tile(16)), QStringLiteral("15"));
    EXPECT_EQ(accessibleName(control<QObject>(Main, "RxLabel4")), QStringLiteral("Moves :1"));
    // At least one event is required of each of the two tiles, since both change their name: 15
    // becomes blank and blank becomes 15.
    EXPECT_GE(log.count(tile(15), QAccessible::NameChanged), 1);
    EXPECT_GE(log.count(tile(16), QAccessible::NameChanged), 1);
    EXPECT_EQ(log.lastInserted(control<QObject>(Main, "RxLabel4")), QStringLiteral("Moves :1"));
    EXPECT_EQ(played(), std::vector<QString>{QStringLiteral("ok.wav")});

    // A press on a tile that cannot slide is a click that moves nothing.
    ASSERT_TRUE(pressAccessibly(tile(1)));
    // A refused press changes no tile and no count, so the second sound is the sign to wait for
    // that the click has been handled.
    ASSERT_TRUE(waitFor([this] { return played().size() == 2; }));
    EXPECT_EQ(played().back(), QStringLiteral("uhoh.wav"));
    EXPECT_EQ(Main->MoveCount, 1);

    // Set before the winning press because the dialog takes its time line from this count when it
    // opens.
    Main->SecondsCount = 95;
    int readings = 0;
    // Registered before the press that wins: the handler runs while the dialog is up, and its
    // press on OK is what lets the dialog end.
    tk::test::whenModal([&](QWidget* active) {
        ++readings;
        EXPECT_EQ(active, Ganador);
        expectReadings(Ganador, {
                                    {"Ganador", QAccessible::Dialog, "Good", ""},
                                    {"RxLabel1", QAccessible::StaticText, "Very good  you Win\n\nYour time is :", ""},
                                    {"RxLabel2", QAccessible::StaticText, "95 Secons  2 Moves", ""},
                                    {"RxLabel3", QAccessible::StaticText, "Horizontal...", ""},
                                    {"OvalButton1", QAccessible::Button, "OK", ""},
                                });
        EXPECT_TRUE(pressAccessibly(control<QObject>(Ganador, "OvalButton1")));
    });
    ASSERT_TRUE(pressAccessibly(tile(16))); // slides back into Horizontal
    // Both conditions are needed. The counter goes up at the start of the handler, when the dialog
    // is still open, so the count alone would let the test go on too early.
    ASSERT_TRUE(waitFor([&] { return readings == 1 && !Ganador->isVisible(); }));
    EXPECT_EQ(Main->MoveCount, 2);
}

TEST_F(TiloraScreenReader, ReadsTheQuestionAndAnswersItThroughItsButtons)
{
    int readings = 0;
    tk::test::whenModal([&](QWidget* active) {
        ++readings;
        EXPECT_EQ(active, OKBottomDlg);
        expectReadings(OKBottomDlg, {
                                        {"OKBottomDlg", QAccessible::Dialog, "Hey!", ""},
                                        {"RxLabel1", QAccessible::StaticText, "Are you\nsure...", ""},
                                        {"OvalButton1", QAccessible::Button, "OK", ""},
                                        {"OvalButton2", QAccessible::Button, "CANCEL", ""},
                                    });
        EXPECT_TRUE(pressAccessibly(control<QObject>(OKBottomDlg, "OvalButton1")));
    });
    // Start asks for confirmation before it deals, so this one press leads to the question, and
    // the OK pressed in the handler leads to the deal.
    ASSERT_TRUE(pressAccessibly(control<QObject>(Main, "OvalButton1")));
    ASSERT_TRUE(waitFor([&] { return readings == 1 && !OKBottomDlg->isVisible(); }));
    EXPECT_EQ(accessibleName(tile(16)), QStringLiteral("blank")) << "a deal leaves the blank at the bottom right";
    // On the board before the first deal cell 16 is blank too, so the check above would pass with
    // no deal at all. A number in cell 1 shows that tiles were dealt.
    EXPECT_NE(accessibleName(tile(1)), QStringLiteral("blank"));
}

TEST_F(TiloraScreenReader, ReadsTheCreditsColumnAsText)
{
    int readings = 0;
    tk::test::whenModal([&](QWidget*) {
        ++readings;
        expectReadings(OKRightDlg, {
                                       {"OKRightDlg", QAccessible::Dialog, "Credits", ""},
                                       {"Image2", QAccessible::Graphic, "Instituto\nValdelirio", ""},
                                       {"OvalButton1", QAccessible::Button, "OK", ""},
                                   });
        // The two long columns are checked by their start and by one phrase, since their full text
        // is compared line by line in the credits tests.
        EXPECT_TRUE(
            accessibleContent(control<QObject>(OKRightDlg, "RxLabel1")).startsWith(QStringLiteral("Tilora\n\n")));
        EXPECT_TRUE(
            accessibleContent(control<QObject>(OKRightDlg, "RxLabel3")).contains(QStringLiteral("Try \"Alt+TENTH\"")));
        EXPECT_TRUE(pressAccessibly(control<QObject>(OKRightDlg, "OvalButton1")));
    });
    // The trigger returns once the credits are closed, so the results can be checked at once, with
    // no wait.
    control<QAction>(Main, "Credits1")->trigger();
    EXPECT_EQ(readings, 1);
    EXPECT_FALSE(OKRightDlg->isVisible());
}

} // namespace
