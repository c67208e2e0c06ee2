// The keyboard stays with the modal window when the window system makes the window
// behind it active (a click on the main window behind a dialog).

#include "probeform.h"
#include "tests/support/modal.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/messagebox.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using tk::test::ProbeForm;

class ModalFocus : public testing::Test {
protected:
    ModalFocus()
    {
        app.createForm(main);
        main->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(main));
    }

    // As a window manager does after a click on it.
    void activateMain() { main->windowHandle()->requestActivate(); }

    // Keys go to the window the window system has made active, as a user's do.
    static void pressKey(Qt::Key key) { QTest::keyClick(QGuiApplication::focusWindow(), key); }

    tk::Application app;
    ProbeForm* main = nullptr;
};

TEST_F(ModalFocus, aClickOnTheMainWindowBehindAFormLeavesEnterWithTheForm)
{
    ProbeForm dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.setModalResult(tk::mrOk); });
    bool stuck = false;
    tk::test::whenModal([&](QWidget*) {
        activateMain();
        QTest::qWait(50);
        EXPECT_EQ(QGuiApplication::focusWindow(), dialog.windowHandle());
        pressKey(Qt::Key_Return);
        QTimer::singleShot(2000, &dialog, [&] {
            stuck = true;
            dialog.setModalResult(tk::mrCancel);
        });
    });
    EXPECT_EQ(dialog.ShowModal(), tk::mrOk);
    EXPECT_FALSE(stuck) << "Enter did not reach the dialog";
}

TEST_F(ModalFocus, aClickOnTheMainWindowBehindAMessageBoxLeavesEscapeWithTheBox)
{
    bool answered = false;
    bool stuck = false;
    tk::test::whenModal([&](QWidget* box) {
        activateMain();
        QTest::qWait(50);
        EXPECT_EQ(QGuiApplication::focusWindow(), box->windowHandle());
        pressKey(Qt::Key_Escape);
        answered = true;
        QTimer::singleShot(2000, box, [&stuck, box] {
            stuck = true;
            tk::test::clickMessageBoxOk(box);
        });
    });
    tk::ShowMessage(QStringLiteral("Hey!"));
    EXPECT_TRUE(answered);
    EXPECT_FALSE(stuck) << "Escape did not reach the box";
}

// A window manager that hands the activation straight back to the main window each
// time: the dialog asks once and gives way, rather than pull against it for ever.
TEST_F(ModalFocus, noTugOfWarWithAWindowManagerThatInsists)
{
    ProbeForm dialog;
    int dialogActivations = 0;
    tk::test::whenModal([&](QWidget*) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
        const auto insist =
            QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &dialog, [&](QWindow* active) {
                if (active == dialog.windowHandle()) {
                    ++dialogActivations;
                    QMetaObject::invokeMethod(
                        main, [this] { activateMain(); }, Qt::QueuedConnection);
                }
            });
        activateMain();
        // Long enough for a tug of war to run many rounds.
        QTest::qWait(300);
        QObject::disconnect(insist);
        dialog.setModalResult(tk::mrCancel);
    });
    dialog.ShowModal();
    EXPECT_EQ(dialogActivations, 1);
}

} // namespace
