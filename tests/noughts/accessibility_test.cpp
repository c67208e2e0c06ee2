// Barnyx as a screen reader reads it through Qt's accessibility interfaces: the squares by
// place and mark, the scores, a game won with the Press action, and the message box.
#include "tests/support/accessibility.h"

#include "tests/noughts/barnyxfixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/speedbutton.h"

#include <QAction>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace tk::test;

namespace {

class BarnyxScreenReader : public BarnyxWindows {
protected:
    void SetUp() override
    {
        BarnyxWindows::SetUp();
        Form1->show();
    }

    // Presses the squares through their action, each once its click has come.
    static void pressSquares(std::initializer_list<Square> squares)
    {
        for (Square s : squares) {
            const QString before = square(s)->text();
            ASSERT_TRUE(pressAccessibly(square(s)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return square(s)->text() != before; }, 2000))
                << "square " << s.row << "," << s.col << " took no mark";
        }
    }
};

// The texts of the static texts inside an accessible object, depth first.
QStringList staticTexts(QAccessibleInterface* inside)
{
    QStringList texts;
    for (int i = 0; i < inside->childCount(); ++i) {
        QAccessibleInterface* child = inside->child(i);
        if (child->role() == QAccessible::StaticText)
            texts << child->text(QAccessible::Name);
        texts << staticTexts(child);
    }
    return texts;
}

TEST_F(BarnyxScreenReader, ReadsTheBoardTheScoresAndTheButtons)
{
    clickSquares({{1, 1}, {2, 3}});
    expectReadings(Form1, {
                              {"Form1", QAccessible::Window, "Barnyx...", ""},
                              {"SpeedButton3", QAccessible::Button, "X", "row 1, column 1"},
                              {"SpeedButton4", QAccessible::Button, "empty", "row 1, column 2"},
                              {"SpeedButton5", QAccessible::Button, "empty", "row 1, column 3"},
                              {"SpeedButton6", QAccessible::Button, "empty", "row 2, column 1"},
                              {"SpeedButton7", QAccessible::Button, "empty", "row 2, column 2"},
                              {"SpeedButton8", QAccessible::Button, "O", "row 2, column 3"},
                              {"SpeedButton9", QAccessible::Button, "empty", "row 3, column 1"},
                              {"SpeedButton10", QAccessible::Button, "empty", "row 3, column 2"},
                              {"SpeedButton11", QAccessible::Button, "empty", "row 3, column 3"},
                              {"SpeedButton1", QAccessible::Button, "Go!", "Start game"},
                              {"SpeedButton2", QAccessible::Button, "Exit", "Game Over"},
                              {"RxLabel1", QAccessible::StaticText, "X = ", ""},
                              {"RxLabel2", QAccessible::StaticText, "O = ", ""},
                              {"Bevel3", QAccessible::Separator, "", ""},
                          });
}

// X wins the top row with every square pressed through the bus; the winner's box is read,
// a square pressed behind it stays empty, and the box is answered through its OK; the
// score and the emptied board are heard.
TEST_F(BarnyxScreenReader, WinsWithThePressActionReadsTheBoxAndHearsTheScore)
{
    QStringList boxTexts;
    QString boxTitle;
    tk::test::whenModal([&](QWidget* active) {
        auto* box = qobject_cast<QMessageBox*>(active);
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* read = tk::test::accessible(box);
        ASSERT_NE(read, nullptr);
        boxTitle = read->text(QAccessible::Name);
        boxTexts = staticTexts(read);
        // The board takes no press while the box is up, as it takes no click.
        EXPECT_TRUE(pressAccessibly(square({3, 3})));
        QTest::qWait(150);
        EXPECT_EQ(accessibleName(square({3, 3})), QStringLiteral("empty"));
        EXPECT_TRUE(pressAccessibly(box->button(QMessageBox::Ok)));
    });
    tk::test::AccessibleEventLog log;
    pressSquares({{1, 1}, {2, 1}, {1, 2}, {2, 2}});
    EXPECT_EQ(accessibleName(square({2, 2})), QStringLiteral("O"));
    EXPECT_EQ(log.count(square({2, 2}), QAccessible::NameChanged), 1);

    ASSERT_TRUE(pressAccessibly(square({1, 3})));
    ASSERT_TRUE(QTest::qWaitFor([] { return scoreX() == QStringLiteral("X = 1"); }, 2000));
    EXPECT_EQ(boxTitle, tk::Application::title());
    EXPECT_TRUE(boxTexts.contains(QStringLiteral("Winner is X"))) << boxTexts.join(u'|').toStdString();
    auto* xScore = control<QObject>(Form1, "RxLabel1");
    EXPECT_EQ(accessibleName(xScore), QStringLiteral("X = 1"));
    EXPECT_EQ(log.lastInserted(xScore), QStringLiteral("X = 1"));
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(accessibleName(square({r, c})), QStringLiteral("empty")) << r << "," << c;
}

TEST_F(BarnyxScreenReader, ReadsTheCreditsDialog)
{
    int readings = 0;
    tk::test::whenModal([&](QWidget*) {
        ++readings;
        expectReadings(OKBottomDlg,
                       {
                           {"OKBottomDlg", QAccessible::Dialog, "Credits", ""},
                           {"Image1", QAccessible::Graphic, "Instituto Valdelirio\nEscuela de Informática", ""},
                           {"OKBtn", QAccessible::Button, "OK", ""},
                       });
        EXPECT_TRUE(accessibleContent(control<QObject>(OKBottomDlg, "RxLabel1")).contains(QStringLiteral("Barnyx")));
        EXPECT_TRUE(pressAccessibly(control<QObject>(OKBottomDlg, "OKBtn")));
    });
    control<QAction>(Form1, "Credits1")->trigger();
    EXPECT_EQ(readings, 1);
    EXPECT_FALSE(OKBottomDlg->isVisible());
}

} // namespace
