// Enter on a focused push button presses it, in every window of Pixora that has one.
#include "camera/tcreditos.h"
#include "camera/tfoto.h"
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"
#include "toolkit/controls/gifanimator.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

namespace {

struct PushButtonCase {
    const char* name;
    tk::Form* (*form)(); // the window, once the fixture has made them
    const char* button;
};

void PrintTo(const PushButtonCase& c, std::ostream* os)
{
    *os << c.name;
}

class EnterOnPushButton : public PixoraWindows, public ::testing::WithParamInterface<PushButtonCase> {};

TEST_P(EnterOnPushButton, ReturnAndKeypadEnterPressItWhenItHasTheFocus)
{
    // OK of the shutter dialog starts the animation: give it a short one, stopped again
    // after each press.
    useQuickAnimation();
    auto* animator = control<tk::GifAnimator>(Foto, "RxGIFAnimator1");
    tk::Form* form = GetParam().form();
    auto* button = control<QPushButton>(form, GetParam().button);
    QSignalSpy clicks(button, &QPushButton::clicked);
    int expected = 0;
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        button->setEnabled(true); // "Ver fotografia" waits for the bar otherwise
        // "Ver fotografia" closes its window; the others stay up.
        if (!form->isVisible()) {
            form->show();
            form->activateWindow();
        }
        ASSERT_TRUE(processUntil([&] {
            button->setFocus();
            return QApplication::focusWidget() == button;
        }));

        QTest::keyClick(button, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_EQ(clicks.count(), ++expected);
        animator->setAnimate(false);
    }
    form->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EnterOnPushButton,
    ::testing::Values(PushButtonCase{"ShutterOk", []() -> tk::Form* { return Foto; }, "Button1"},
                      PushButtonCase{"SeePhoto", []() -> tk::Form* { return Progreso; }, "Button1"},
                      PushButtonCase{"CreditsOk", []() -> tk::Form* { return Creditos; }, "BitBtn1"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
