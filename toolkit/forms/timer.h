#pragma once
// A form's timer: ticks at its interval (1000 ms unless set) from its creation on,
// whether its form is shown or hidden (unless told to run only while a window shows)
// and under modal windows too. Ticks that fall due while the program is busy merge into
// one. Connect timeout() with tk::on.

#include <QTimer>

class QWidget;

namespace tk {

class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 1000);
    // A form's timer as the form names it, so that it can be found by its name.
    Timer(QObject* form, const char* name, int intervalMs = 1000);

    // From now on the timer runs only while the window is shown, for a timer whose
    // ticks change nothing anyone can see while it is hidden: a hidden program then
    // wakes nobody. Each showing starts it anew, its first tick one interval later.
    // Only the program's hiding stops it: a window the user minimised runs on.
    void runWhileShown(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_ = nullptr;
};

} // namespace tk
