#pragma once
// Answering modal windows from inside their nested event loop: a form shown with
// ShowModal, a message box, the error box. A window is answered once it is the active
// modal window and its loop runs, once for each showing. Typical use: arm an answer,
// then do what shows the window, and click its button from the answer.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace tk::test {

// Answers modal showings while it lives, each showing once: the same window shown
// twice running is two showings. The window on top when it is armed counts as
// answered for the showing it is in.
class ModalAnswerer : public QObject {
public:
    enum class Showings { Next, Every };

    // `only`: answer that window's showings and no other's; null for any window.
    // After the next showing is answered, an answerer for Showings::Next does nothing
    // more.
    explicit ModalAnswerer(std::function<void(QWidget* active)> answer, Showings showings = Showings::Every,
                           QWidget* only = nullptr);
    ~ModalAnswerer() override;
    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerTopModal();

    std::function<void(QWidget*)> answer_;
    Showings showings_;
    QPointer<QWidget> only_;
    bool anyWindow_;
    // Windows whose present showing has had its answer.
    std::vector<QPointer<QWidget>> answered_;
    QTimer poll_;
};

// Runs the action once, on the next modal window to come up.
void whenModal(std::function<void(QWidget* active)> action);

// Runs the step once, at the next showing of the window as the active modal window.
void whenShowing(QWidget* window, std::function<void()> step);

// Runs the step at every showing of the window as the active modal window, for as long
// as the window lives.
void everyShowing(QWidget* window, std::function<void()> step);

// Presses the OK button of a message box or the error box.
void clickMessageBoxOk(QWidget* box);

} // namespace tk::test
