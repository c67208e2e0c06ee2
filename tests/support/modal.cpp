#include "tests/support/modal.h"

#include "toolkit/forms/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>

#include <algorithm>
#include <memory>

namespace tk::test {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget* active)> answer, Showings showings, QWidget* only)
    : answer_(std::move(answer))
    , showings_(showings)
    , only_(only)
    , anyWindow_(only == nullptr)
{
    if (QWidget* top = QApplication::activeModalWidget())
        answered_.emplace_back(top);
    qApp->installEventFilter(this);
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::answerTopModal);
    poll_.start();
}

ModalAnswerer::~ModalAnswerer()
{
    // One still waiting when the program ends goes with the application.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown again begins a showing of its own, which wants its own answer.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        std::erase_if(answered_, [watched](const QPointer<QWidget>& window) { return !window || window == watched; });
    }
    return false;
}

void ModalAnswerer::answerTopModal()
{
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible())
        return;
    if (!anyWindow_ && top != only_)
        return;
    // A form is up as a modal window once ShowModal runs it, not merely once shown.
    if (auto* form = qobject_cast<Form*>(top); form && !form->isShowingModal())
        return;
    if (std::find(answered_.begin(), answered_.end(), top) != answered_.end())
        return;
    answered_.emplace_back(top);
    if (showings_ == Showings::Next)
        poll_.stop();
    answer_(top);
}

namespace {

// An answerer for the next showing that deletes itself once it has answered, or with
// its owner if that showing never comes.
void answerNextShowing(std::function<void(QWidget*)> action, QWidget* only, QObject* owner)
{
    auto self = std::make_shared<QPointer<ModalAnswerer>>();
    auto* answerer = new ModalAnswerer(
        [self, action = std::move(action)](QWidget* active) {
            action(active);
            if (*self)
                (*self)->deleteLater();
        },
        ModalAnswerer::Showings::Next, only);
    answerer->setParent(owner);
    *self = answerer;
}

} // namespace

void whenModal(std::function<void(QWidget* active)> action)
{
    answerNextShowing(std::move(action), nullptr, QCoreApplication::instance());
}

void whenShowing(QWidget* window, std::function<void()> step)
{
    answerNextShowing([step = std::move(step)](QWidget*) { step(); }, window, window);
}

void everyShowing(QWidget* window, std::function<void()> step)
{
    auto* answerer =
        new ModalAnswerer([step = std::move(step)](QWidget*) { step(); }, ModalAnswerer::Showings::Every, window);
    answerer->setParent(window);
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
