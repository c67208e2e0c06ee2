#pragma once
// Answers every modal window that comes up while it lives, each showing once: a form in
// ShowModal or a message box, once its nested loop runs. For long runs in which a click
// may or may not bring up a dialog.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class QWidget;

namespace stress {

class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget* window)> answer);
    ~ModalAnswerer() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerShownModal();

    std::function<void(QWidget*)> answer_;
    // Windows shown and not yet answered: the same dialog shown twice running is two showings.
    std::vector<QPointer<QWidget>> shown_;
    QTimer poll_;
};

} // namespace stress
