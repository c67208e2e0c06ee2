#include "tests/support/modal.h"

#include "toolkit/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace tk::test {
namespace {

// The modal window on top: a message box or dialog, or a form in ShowModal (whose
// nested loop is running by the time a timer fires).
QWidget* topModalWindow()
{
    return QApplication::activeModalWidget();
}

} // namespace

void whenModal(std::function<void(QWidget* active)> action)
{
    QPointer<QWidget> before = topModalWindow();
    auto* poll = new QTimer(QCoreApplication::instance());
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, action = std::move(action)] {
        QWidget* top = topModalWindow();
        if (!top || top == before.data() || !top->isVisible())
            return;
        if (auto* form = qobject_cast<Form*>(top); form && !form->isShowingModal())
            return;
        poll->stop();
        poll->deleteLater();
        action(top);
    });
    poll->start();
}

void clickAt(QWidget* widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
}

void clickMessageBoxOk(QWidget* box)
{
    auto* messageBox = qobject_cast<QMessageBox*>(box);
    if (!messageBox)
        return;
    if (QAbstractButton* ok = messageBox->button(QMessageBox::Ok))
        ok->click();
}

} // namespace tk::test
