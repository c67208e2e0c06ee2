/*
 * Checks the modal message box from inside its own event loop. Each test arms whenModal before
 * calling ShowMessage, because that call doesn't return until the box is answered; the callback
 * inspects and answers the box, and the results are checked afterwards.
 */
#include "toolkit/forms/messagebox.h"

#include "tests/support/modal.h"
#include "toolkit/forms/application.h"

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
        // Comes last in the callback: everything wanted from the box has been copied out before
        // the click closes it.
        tk::test::clickMessageBoxOk(box);
    });
    tk::ShowMessage("X wins!\r\nO starts.");
    EXPECT_EQ(title, "Barnyx");
    EXPECT_EQ(text, "X wins!\nO starts.");
    EXPECT_EQ(buttons, 1);
    // The two pixels of slack allow for rounding when a box or screen has an even width or height.
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->availableGeometry().center()).manhattanLength(), 2);
}

TEST(MessageBox, enterAndEscBothPressOk)
{
    tk::Application app;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        bool answered = false;
        bool stuck = false;
        tk::test::whenModal([&](QWidget* box) {
            answered = true;
            QTest::keyClick(box, key);
            // Should the key not answer it, the test fails instead of hanging.
            QTimer::singleShot(2000, box, [&stuck, box] {
                // The box is the timer's context object, so a box destroyed before the two seconds
                // are up cancels this.
                stuck = true;
                tk::test::clickMessageBoxOk(box);
            });
        });
        tk::ShowMessage("O wins");
        EXPECT_TRUE(answered) << key;
        EXPECT_FALSE(stuck) << key;
    }
}

} // namespace
