/*
 * Builds the program's windows for a test and drives them with clicks, key events and answers to
 * modal dialogs. The two answer helpers only arm a callback, so they have to be called before the
 * click that opens the dialog. Results are read from the widgets, or from the counters and texts
 * that the callbacks fill.
 */
#include "tests/puzzle/tilorafixture.h"

#include "puzzle/tiloraprogram.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/ovalbutton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTest>

TiloraWindows::TiloraWindows()
{
    assembleTilora(app);
    Main->show();
    Main->activateWindow();
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(QTest::qWaitForWindowActive(Main));
}

QString TiloraWindows::caption(QWidget* form, const char* labelName)
{
    const tk::Label* label = control<tk::Label>(form, labelName);
    return label ? label->caption() : QString();
}

void TiloraWindows::clickTile(int cell)
{
    click(control<QAbstractButton>(Main, QStringLiteral("SpeedButton%1").arg(cell).toLatin1().constData()));
}

void TiloraWindows::clickMain(const char* buttonName)
{
    click(control<QAbstractButton>(Main, buttonName));
}

void TiloraWindows::keyDown(KeyStroke stroke)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : Main;
    // A local is enough, since sendEvent takes no ownership and returns after the event is
    // handled.
    QKeyEvent event(QEvent::KeyPress, stroke.key, stroke.modifiers);
    QApplication::sendEvent(target, &event);
}

void TiloraWindows::typeWithAlt(const char* letters)
{
    keyDown({Qt::Key_Alt, Qt::AltModifier});
    // 'T' - 'A' is 19 and Key_A plus 19 is Key_T, so the letters must be capitals.
    for (const char* letter = letters; *letter; ++letter)
        keyDown({static_cast<Qt::Key>(Qt::Key_A + (*letter - 'A')), Qt::AltModifier});
}

// Loading an entry can bring up the winner dialog, so the caller arms answerWinner first when it
// expects a win.
void TiloraWindows::loadPattern(int entry)
{
    typeWithAlt("TENH");
    auto* selector = control<QSpinBox>(Main, "RxSpinEdit1");
    ASSERT_TRUE(selector->isVisible());
    // At most one of the two loops runs. Both end on an exact match, so the entry has to be within
    // the selector's range.
    while (selector->value() > entry)
        QTest::keyClick(selector, Qt::Key_Down);
    while (selector->value() < entry)
        QTest::keyClick(selector, Qt::Key_Up);
    clickMain("OvalButton3");
}

void TiloraWindows::answerConfirmation(Answer answer)
{
    // The answer is captured by value, as the callback runs after this function has returned.
    tk::test::whenModal([this, answer](QWidget* active) {
        ++questions;
        EXPECT_EQ(active, OKBottomDlg);
        switch (answer) {
        case Answer::Ok:
            click(control<QAbstractButton>(OKBottomDlg, "OvalButton1"));
            break;
        case Answer::Cancel:
            click(control<QAbstractButton>(OKBottomDlg, "OvalButton2"));
            break;
        case Answer::CloseBox:
            OKBottomDlg->close();
            break;
        }
    });
}

void TiloraWindows::answerWinner()
{
    tk::test::whenModal([this](QWidget* active) {
        ++winners;
        EXPECT_EQ(active, Ganador);
        winnerTimeLine = caption(Ganador, "RxLabel2");
        winnerModeName = caption(Ganador, "RxLabel3");
        click(control<QAbstractButton>(Ganador, "OvalButton1"));
    });
}

QStringList TiloraWindows::tileCaptions() const
{
    QStringList captions;
    // Tile n ends up at index n - 1 of the list.
    for (int cell = 1; cell <= 16; ++cell)
        captions << Main->findChild<QAbstractButton*>(QStringLiteral("SpeedButton%1").arg(cell))->text();
    return captions;
}
