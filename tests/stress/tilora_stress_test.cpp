// Tilora under stress: every hostile clip beside it, the credits scrolling for 100,000
// ticks, and long seeded runs of random clicks on the board, through the rules with a
// recording view and through the real window's buttons.
#include "tests/puzzle/logic/fakepuzzleview.h"
#include "tests/puzzle/tilorafixture.h"
#include "tests/stress/breaches.h"
#include "tests/stress/fifowatch.h"
#include "tests/stress/hostilefiles.h"
#include "tests/stress/residentmemory.h"
#include "tests/stress/workingfolder.h"
#include "tests/support/modal.h"
#include "toolkit/avi/avireader.h"
#include "toolkit/controls/animate.h"
#include "toolkit/controls/scrollbox.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

using stress::Hostile;

// --- Hostile clips -------------------------------------------------------------------

class WinnerClip : public TiloraWindows, public ::testing::WithParamInterface<stress::HostileCase> {};

// The clip is read twice: directly, to see whether and why the reader refuses it, and then by the
// winner window, to see what the player is shown. The game must take a move afterwards in either
// case.
TEST_P(WinnerClip, ABadClipBringsOnlyTheErrorBoxAndTheGameGoesOn)
{
    const Hostile kind = GetParam().kind;
    stress::WorkingFolder folder;
    const QString path = folder.path(QStringLiteral("cool.avi"));
    stress::writeHostile(kind, stress::readAll(QStringLiteral(STRESS_ASSETS_DIR "/tilora/cool.avi")), path);
    // A fatal failure inside a helper returns only from the helper, so the test has to stop itself
    // when the clip could not be written.
    if (HasFatalFailure())
        return;
    // In place before the first read, so that it covers both the direct read and the window's.
    stress::FifoWatch pipe(path, kind == Hostile::Fifo);

    std::string refusal;
    try {
        tk::avi::readFile(path.toStdString());
    } catch (const tk::avi::Error& error) {
        refusal = error.what();
    }
    // Stays empty only when the reader threw no error of its own, which must be so for the intact
    // clip and for no other.
    EXPECT_EQ(refusal.empty(), kind == Hostile::Intact) << refusal;
    if (stress::isHuge(kind)) {
        EXPECT_THAT(refusal, ::testing::HasSubstr("too large for a clip")) << "refused from its size, unread";
    }

    auto* clip = control<tk::Animate>(Ganador, "Animate1");
    std::vector<QString> shown;
    // Has to exist before the pattern is loaded, because the windows come up during that call and
    // each must be closed for it to go on. The order of the entries in shown is the order of the
    // windows.
    tk::test::ModalAnswerer answerer([&](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            shown.push_back(QStringLiteral("box: ") + box->text());
            tk::test::clickMessageBoxOk(box);
        } else if (window == Ganador) {
            // The clip's state is taken before the click below closes the window.
            shown.push_back(clip->active() ? QStringLiteral("winner, clip playing")
                                           : QStringLiteral("winner, clip still"));
            click(control<QAbstractButton>(Ganador, "OvalButton1"));
        } else {
            shown.push_back(QStringLiteral("unexpected ") + window->objectName());
            window->close();
        }
    });
    loadPattern(2); // the loaded arrangement is announced at once
    // A bad clip gives two windows in this order, the error box and then the winner window with
    // its clip still; an intact one gives the winner window alone.
    const std::vector<QString> expected = kind == Hostile::Intact
                                              ? std::vector<QString>{"winner, clip playing"}
                                              : std::vector<QString>{"box: Cannot open AVI.", "winner, clip still"};
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(pipe.readerCame()) << "the clip's pipe was opened, which waits for a writer: the program hangs";

    const int moves = Main->MoveCount;
    clickTile(15); // beside the blank
    EXPECT_EQ(Main->MoveCount, moves + 1) << "the board still answers";
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, WinnerClip, ::testing::ValuesIn(stress::hostileCases),
                         stress::hostileCaseName);

// --- Credits soak --------------------------------------------------------------------

using CreditsSoak = TiloraWindows;

// The whole soak runs inside the credits dialog's modal loop. Each tick is compared with the
// position and direction held before it, so a single wrong step is caught where it happens, and
// the turns are counted to show that the text really went up and down.
TEST_F(CreditsSoak, HundredThousandTicksBounceBetweenTheTurningPointsWithMemoryFlat)
{
    constexpr int warmUpTicks = 10'000;
    constexpr int soakTicks = 100'000;
    auto* box = control<tk::ScrollBox>(OKRightDlg, "ScrollBox1");
    stress::Breaches breaches;
    int turnPoint = 0;
    int turnsUp = 0;
    int turnsDown = 0;
    // Left at -1 unless the callback takes the readings, a value expectResidentFlat refuses.
    std::int64_t residentBefore = -1;
    std::int64_t residentAfter = -1;

    tk::test::whenModal([&](QWidget*) {
        const int range = box->range();
        // The greatest position at which the visible part still ends inside the range: 700 for a
        // range of 1000 and a visible height of 300.
        const int lowest = range - box->visibleHeight();
        turnPoint = range - 200;
        int position = box->position();
        bool down = OKRightDlg->ScrollingDown;
        long tick = 0;
        // Used for the warm-up and the soak alike; position, direction and tick number carry over
        // from one to the other, so the second run goes on where the first stopped.
        const auto run = [&](int ticks) {
            for (int i = 1; i <= ticks; ++i, ++tick) {
                OKRightDlg->Timer1Timer();
                const int now = box->position();
                const bool nowDown = OKRightDlg->ScrollingDown;
                const auto at = [&](const char* what) {
                    return "tick " + std::to_string(tick) + ": " + what + " (position " + std::to_string(position)
                           + " -> " + std::to_string(now) + ", down " + std::to_string(down) + " -> "
                           + std::to_string(nowDown) + ")";
                };
                breaches.check(now >= 0 && now <= lowest, [&] { return at("position outside 0..range-visible"); });
                // The step follows the direction held before the tick. A tick that reaches a
                // turning point still moves the old way, and the new direction shows in the next
                // one.
                breaches.check(now - position == (down ? 1 : -1), [&] { return at("not one pixel in its direction"); });
                // With a range of 1000 the turning point is 800: a step from 799 to 800 must clear
                // the flag, one from 1 to 0 must set it, and in between it stays as it was.
                const bool expectedDown = now >= turnPoint ? false : now <= 0 ? true : down;
                breaches.check(nowDown == expectedDown, [&] { return at("direction flag out of step"); });
                turnsUp += down && !nowDown;
                turnsDown += !down && nowDown;
                position = now;
                down = nowDown;
                if (i % 1000 == 0) {
                    // Let the box paint, as it does while open; its own timer may tick meanwhile.
                    QCoreApplication::processEvents();
                    // Taken afresh, since a tick during event processing would otherwise look like
                    // a wrong step in the next check. A turn made in that time is not counted.
                    position = box->position();
                    down = OKRightDlg->ScrollingDown;
                }
            }
        };
        run(warmUpTicks);
        residentBefore = stress::residentKiB();
        run(soakTicks);
        residentAfter = stress::residentKiB();
        // Closes the dialog, so that the trigger below returns and the checks after it run.
        click(control<QAbstractButton>(OKRightDlg, "OvalButton1"));
    });
    control<QAction>(Main, "Credits1")->trigger();

    EXPECT_FALSE(OKRightDlg->isVisible());
    EXPECT_EQ(breaches.count(), 0) << breaches.first();
    // Still 0 if the dialog did not come up; stopping here also keeps the division below from a
    // zero divisor.
    ASSERT_GT(turnPoint, 0);
    // Down and up again takes twice the turning point: at 800 that is 1,600 ticks, so 110,000
    // ticks give 68 bounces. One fewer is accepted each way, as the run may begin and end partway
    // through a bounce.
    const int bounces = (warmUpTicks + soakTicks) / (2 * turnPoint);
    EXPECT_GE(turnsUp, bounces - 1);
    EXPECT_GE(turnsDown, bounces - 1);
    stress::expectResidentFlat(residentBefore, residentAfter);
}

// --- Random clicks on the board ------------------------------------------------------

// The deal's draws from a fixed seed; reseeding does nothing, so a run repeats exactly.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed)
        : engine_(seed)
    {
    }
    void ReseedFromClock() override {}
    int Next16() override { return draw_(engine_); }

private:
    std::mt19937 engine_;
    // Both ends are included, so a draw is one of 16 values. The standard fixes the engine's
    // sequence but not how a distribution uses it, so a seed's deals can differ between standard
    // libraries.
    std::uniform_int_distribution<int> draw_{0, 15};
};

bool HoldsEachTileOnce(const CellList& cells)
{
    // The tiles are 0 to 15, with 0 for the blank. Being a permutation of them rules out a missing
    // and a doubled number at once.
    CellList tiles{};
    std::iota(tiles.begin(), tiles.end(), 0);
    return std::is_permutation(cells.begin(), cells.end(), tiles.begin());
}

// The board after clicking `cell` (1..16; 0 for none): a tile beside the blank swaps with it.
CellList AfterClick(CellList cells, int cell)
{
    if (cell < 1)
        return cells;
    // The board must hold a 0; its index counts from 0, while cell counts from 1.
    const auto blank = static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
    const int clicked = cell - 1;
    // Rows and columns apart must add up to 1. With the blank at index 15, cell 15 (index 14)
    // gives 0 + 1 and swaps, while cell 13 (index 12) gives 0 + 3 and does not. Indexes 3 and 4
    // are neighbours in the list but give 1 + 3, so no tile slides round an edge.
    if (std::abs(blank / 4 - clicked / 4) + std::abs(blank % 4 - clicked % 4) == 1)
        std::swap(cells[static_cast<std::size_t>(blank)], cells[static_cast<std::size_t>(clicked)]);
    return cells;
}

// The first entry of the table the board is in, 0 for none.
int ArrangementOf(const CellList& cells)
{
    for (int k = 1; k <= PatternCount; ++k) {
        if (Pattern(k) == cells)
            return k;
    }
    return 0;
}

std::string Describe(const CellList& cells)
{
    std::string text;
    for (const std::int32_t v : cells)
        text += std::to_string(v) + ' ';
    return text;
}

// Plays the rules against a small model: each step works out the expected board from the one
// before, lets the game act, then compares board, move count, captions and win. Counters kept on
// the side show that the run reached every kind of step.
TEST(TiloraRandomClicks, TenThousandSeededClicksKeepEachTileOnceAndCountEverySlide)
{
    FakePuzzleView view;
    SeededRandom random(20261215);
    PuzzleGame game(view, random);
    // The clicks have an engine apart from the deal's, so the number of draws a deal takes does
    // not shift the script.
    std::mt19937 script(1215);
    const auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(script); };
    stress::Breaches breaches;

    view.confirmation = 1;
    game.SpeedButton17Click(); // the first deal
    ASSERT_TRUE(HoldsEachTileOnce(game.Cells()));
    int slides = 0;
    int allSlides = 0;
    // 0 until a cell has been clicked; AfterClick then leaves the solver's board as it is.
    int lastClicked = 0;
    int deals = 1;
    int cancelledDeals = 0;
    int wins = 0;

    for (int step = 1; step <= 10'000; ++step) {
        const CellList before = game.Cells();
        const std::size_t callsBefore = view.calls.size();
        // Of 100 values, 0 to 3 ask for a deal, 4 to 11 run the solver and the other 88 click a
        // cell: about 400, 800 and 8,800 of the 10,000 steps.
        const int pick = roll(0, 99);
        std::string action;
        CellList expected = before;
        bool boardDrawn = true;
        if (pick < 4) {
            // 1 accepts the question and 2 cancels it, each about half the time.
            view.confirmation = roll(1, 2);
            action = view.confirmation == 1 ? "deal" : "cancelled deal";
            game.SpeedButton17Click();
            if (view.confirmation == 1) {
                ++deals;
                // Only an accepted deal sets the count back; the solver leaves it running.
                slides = 0;
            } else {
                ++cancelledDeals;
                // The expected board stays the one before, and no win is due even if that board is
                // a winning one.
                boardDrawn = false;
            }
        } else if (pick < 12) {
            view.selectedPattern = roll(1, PatternCount);
            action = "solver " + std::to_string(view.selectedPattern);
            game.OvalButton3Click();
            // The solver loads the pattern and then repeats the last click on it. If that cell
            // lies beside the pattern's blank, a tile slides, the move counts, and the board is no
            // longer the chosen pattern.
            expected = AfterClick(Pattern(view.selectedPattern), lastClicked);
        } else {
            lastClicked = roll(1, 16);
            action = "click " + std::to_string(lastClicked);
            game.CellClick(lastClicked);
            expected = AfterClick(before, lastClicked);
        }
        // Only the calls this step added, so that sounds and wins of earlier steps are not counted
        // again.
        const std::vector<std::string> asked(view.calls.begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                             view.calls.end());
        // The sound marks a slide independently of the game's own counter, which is checked
        // against it below.
        const auto slid = static_cast<int>(std::count(asked.begin(), asked.end(), "play ok.wav"));
        slides += slid;
        allSlides += slid;
        const bool announced = std::count(asked.begin(), asked.end(), "winner") > 0;
        wins += announced;

        const CellList cells = game.Cells();
        const auto at = [&](const std::string& what) {
            return "step " + std::to_string(step) + " (" + action + "): " + what + "; board " + Describe(cells);
        };
        breaches.check(HoldsEachTileOnce(cells), [&] { return at("a tile missing or doubled"); });
        breaches.check(game.MoveCount == slides, [&] {
            return at("move count " + std::to_string(game.MoveCount) + " after " + std::to_string(slides) + " slides");
        });
        // A deal's order is drawn at random, so only its fixed parts can be checked: the blank in
        // the last cell and the clock at zero. Every other action has an exact board to match.
        if (action == "deal")
            breaches.check(cells[15] == 0 && game.SecondsCount == 0, [&] { return at("a deal not reset"); });
        else
            breaches.check(cells == expected, [&] { return at("board unlike the rules' move"); });
        for (std::size_t i = 0; i < 16; ++i)
            breaches.check(view.captions[i] == Entero(cells[i]), [&] { return at("a tile shows another number"); });
        const int arrangement = ArrangementOf(cells);
        // Fails for a missing win as well as for a false one. A click that moves nothing on a
        // winning board still draws it, so the win is due again.
        breaches.check(announced == (boardDrawn && arrangement != 0), [&] { return at("win announced wrongly"); });
        if (announced)
            breaches.check(view.tag == arrangement, [&] { return at("win under another entry"); });
    }

    EXPECT_EQ(breaches.count(), 0) << breaches.first();
    // The run went everywhere it should: slides, deals both ways and wins.
    EXPECT_GT(allSlides, 1000);
    // Cancelled and accepted deals come to about 200 each, so these limits leave wide room for the
    // luck of the seed.
    EXPECT_GT(deals, 100);
    EXPECT_GT(cancelledDeals, 100);
    EXPECT_GT(wins, 100);
}

using TiloraWindowRandomClicks = TiloraWindows;

// The same idea through the real window, where the sounds played serve as the record of deals and
// slides and dialogs are answered as they come up.
TEST_F(TiloraWindowRandomClicks, AThousandSeededClicksOnTheRealButtonsKeepTheBoardSound)
{
    std::mt19937 script(4242);
    const auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(script); };
    stress::Breaches breaches;
    // Read by the answerer when the question appears, so deal sets it before clicking.
    bool confirm = true;
    int questions = 0;
    std::vector<QString> unexpected;
    tk::test::ModalAnswerer answerer([&](QWidget* window) {
        if (window == OKBottomDlg) {
            ++questions;
            click(control<QAbstractButton>(OKBottomDlg, confirm ? "OvalButton1" : "OvalButton2"));
        } else if (window == Ganador) {
            click(control<QAbstractButton>(Ganador, "OvalButton1"));
        } else {
            // Noted and closed rather than left open, so that the run can finish and report it at
            // the end.
            unexpected.push_back(window->objectName());
            window->close();
        }
    });

    int deals = 0;
    const auto deal = [&](bool ok) {
        confirm = ok;
        clickMain("OvalButton1");
        ++deals;
    };
    // Its sounds fall before the first step's mark, which is why slides can start from 0 below.
    deal(true);
    int slides = 0;
    for (int step = 1; step <= 1000; ++step) {
        const std::size_t soundsBefore = sound.played.size();
        std::string action;
        if (roll(0, 99) < 5) {
            const bool ok = roll(0, 1) == 1;
            action = ok ? "deal" : "cancelled deal";
            deal(ok);
        } else {
            const int cell = roll(1, 16);
            action = "click " + std::to_string(cell);
            clickTile(cell);
        }
        // Taken in the order played: left.wav starts the count again and each ok.wav adds one, so
        // left.wav followed by ok.wav leaves 1.
        for (std::size_t i = soundsBefore; i < sound.played.size(); ++i) {
            if (sound.played[i] == QLatin1String("left.wav"))
                slides = 0;
            else if (sound.played[i] == QLatin1String("ok.wav"))
                ++slides;
        }
        const CellList cells = Main->Cells();
        const QStringList captions = tileCaptions();
        const auto at = [&](const std::string& what) {
            return "step " + std::to_string(step) + " (" + action + "): " + what + "; board " + Describe(cells);
        };
        breaches.check(HoldsEachTileOnce(cells), [&] { return at("a tile missing or doubled"); });
        breaches.check(Main->MoveCount == slides, [&] {
            return at("move count " + std::to_string(Main->MoveCount) + " after " + std::to_string(slides) + " slides");
        });
        for (int i = 0; i < 16; ++i)
            breaches.check(captions[i] == QString::fromStdString(Entero(cells[static_cast<std::size_t>(i)])),
                           [&] { return at("a tile shows another number"); });
    }

    EXPECT_EQ(breaches.count(), 0) << breaches.first();
    // Cancelled deals and the first one count too, as each click on Start must bring up its
    // question.
    EXPECT_EQ(questions, deals) << "every Start asks once";
    EXPECT_TRUE(unexpected.empty());
    EXPECT_TRUE(Main->isVisible());
}

} // namespace
