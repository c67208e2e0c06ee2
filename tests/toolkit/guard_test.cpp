/*
 * Checks that exceptions thrown in handlers end up in a message box instead of leaving the event
 * loop, both for handlers connected with tk::on and for code run through tk::guarded. Each test
 * first creates the Application. Where a failure is due, expectErrorBox is called before the code
 * that throws, and the test reads the recorded box once that code has returned.
 */
#include "toolkit/forms/guard.h"

#include "tests/support/modal.h"
#include "toolkit/controls/spinedit.h"
#include "toolkit/forms/application.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records what the error box showed, then closes it.
struct ErrorBoxSeen {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

void expectErrorBox(ErrorBoxSeen& seen)
{
    // Holds a reference to seen, which must therefore outlive the box. Called once per expected
    // box.
    tk::test::whenModal([&seen](QWidget* active) {
        auto* box = qobject_cast<QMessageBox*>(active);
        ASSERT_NE(box, nullptr);
        // Copied before the click, while the box is still open.
        seen = {box->text(), box->windowTitle(), box->icon(), static_cast<int>(box->buttons().size())};
        tk::test::clickMessageBoxOk(box);
    });
}

class Handlers : public QObject {
public:
    int reached = 0;
    int after = 0;
    int lastKey = 0;
    Qt::KeyboardModifiers lastModifiers;

    void failing()
    {
        ++reached;
        throw tk::Failure("Cannot open AVI");
        ++after; // never reached: the failure abandons the handler
    }
    void failingStd() { throw std::out_of_range("List index out of bounds (5)"); }
    // An int carries no message and does not derive from std::exception, so a handler for that
    // class alone would let it through.
    void failingOther() { throw 42; }
    void key(int k, Qt::KeyboardModifiers m)
    {
        lastKey = k;
        lastModifiers = m;
    }
};

TEST(Guard, aFailureInAHandlerIsShownInTheErrorBoxAndTheProgramGoesOn)
{
    tk::Application app;
    app.setTitle("Tilora...");
    QPushButton button;
    Handlers handlers;
    tk::on(&button, &QPushButton::clicked, &handlers, &Handlers::failing);

    ErrorBoxSeen seen;
    expectErrorBox(seen);
    button.click();
    EXPECT_EQ(handlers.reached, 1);
    EXPECT_EQ(handlers.after, 0);
    // The box adds the full stop; the thrown message has none.
    EXPECT_EQ(seen.text, "Cannot open AVI.");
    EXPECT_EQ(seen.title, "Tilora...");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, 1);

    // The program goes on: the next click runs the handler again.
    expectErrorBox(seen);
    button.click();
    EXPECT_EQ(handlers.reached, 2);
}

TEST(Guard, anyExceptionIsCaught)
{
    tk::Application app;
    Handlers handlers;
    ErrorBoxSeen seen;
    expectErrorBox(seen);
    tk::guarded([&] { handlers.failingStd(); });
    // The text of a standard exception appears unchanged here, ending in its bracket.
    EXPECT_EQ(seen.text, "List index out of bounds (5)");

    expectErrorBox(seen);
    tk::guarded([&] { handlers.failingOther(); });
    EXPECT_FALSE(seen.text.isEmpty());
}

TEST(Guard, handlersMayTakeTheSignalsArgumentsOrNone)
{
    tk::Application app;
    tk::SpinEdit spin;
    Handlers handlers;
    tk::on(&spin, &tk::SpinEdit::keyDown, &handlers, &Handlers::key);
    int lambdaCalls = 0;
    // The signal carries a key and its modifiers, but this handler takes neither; the same emit
    // must serve both connections.
    tk::on(&spin, &tk::SpinEdit::keyDown, &handlers, [&] { ++lambdaCalls; });
    emit spin.keyDown(Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(handlers.lastKey, Qt::Key_T);
    EXPECT_EQ(handlers.lastModifiers, Qt::AltModifier);
    EXPECT_EQ(lambdaCalls, 1);
}

} // namespace
