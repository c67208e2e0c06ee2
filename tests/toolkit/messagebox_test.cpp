/*
 * Opens real message boxes with tk::ShowMessage and checks their text, place, keys and size.
 * ShowMessage returns only when its box has closed, so each test first gives tk::test::whenModal a
 * callback that looks at the open box, notes what it finds in locals and gets the box answered.
 * The expectations come after the call.
 */
#include "toolkit/forms/messagebox.h"

#include "tests/support/modal.h"
#include "toolkit/forms/application.h"
#include "toolkit/rules/titlebar.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageBox, hasTheApplicationTitleOneOkButtonAndSitsInTheScreenCentre)
{
    tk::Application app;
    app.setTitle("Barnyx");
    QString title;
    QString text;
    int buttons = 0;
    QPoint centre;
    tk::test::whenModal([&](QWidget* active) {
        auto* box = qobject_cast<QMessageBox*>(active);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        centre = box->frameGeometry().center();
        tk::test::clickMessageBoxOk(box);
    });
    tk::ShowMessage("X wins!\r\nO starts.");
    EXPECT_EQ(title, "Barnyx");
    EXPECT_EQ(text, "X wins!\nO starts.");
    EXPECT_EQ(buttons, 1);
    // A centre one pixel off both across and down has a length of 2 and still passes, which leaves
    // room for rounding.
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 2);
}

TEST(MessageBox, enterAndEscBothPressOk)
{
    tk::Application app;
    // Qt tells the main Enter key, Key_Return, from the keypad's, Key_Enter, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool answered = false;
        bool stuck = false;
        tk::test::whenModal([&](QWidget* box) {
            answered = true;
            QTest::keyClick(box, key);
            // Should the key not answer it, the test fails instead of hanging.
            QTimer::singleShot(2000, box, [&stuck, box] {
                // Noted before the click, as ShowMessage then returns just as if the key had
                // worked; only this flag tells the two apart.
                stuck = true;
                tk::test::clickMessageBoxOk(box);
            });
        });
        tk::ShowMessage("O wins");
        EXPECT_TRUE(answered) << key;
        EXPECT_FALSE(stuck) << key;
    }
}

// A desktop's frame centres the title between the window's icon and its buttons: the
// box makes room for the whole title beside them, and keeps one size, so that no
// desktop offers to maximise it.
TEST(MessageBox, isWideEnoughForItsTitleOnADesktopFrameAndOfOneSize)
{
    tk::Application app;
    for (const QString& title : {QStringLiteral("Barnyx"), QStringLiteral("Tilora... the sliding tiles puzzle")}) {
        app.setTitle(title);
        int width = 0;
        bool oneSize = false;
        int titleWidth = 0;
        tk::test::whenModal([&](QWidget* box) {
            width = box->width();
            oneSize = box->minimumSize() == box->maximumSize();
            // The title is measured in bold, usually its wider form, so that a frame that draws it
            // bold has room for it too.
            QFont bold = box->font();
            bold.setBold(true);
            titleWidth = QFontMetrics(bold).horizontalAdvance(title);
            tk::test::clickMessageBoxOk(box);
        });
        tk::ShowMessage("X");
        EXPECT_GE(width, titleWidth + tk::titleBarRoom) << title.toStdString();
        EXPECT_TRUE(oneSize) << title.toStdString();
    }
}

} // namespace
