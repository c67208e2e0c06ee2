#pragma once
// A form's timer: ticks at its interval (1000 ms unless set) from its creation on,
// whether its form is shown or hidden and under modal windows too. Ticks that fall due
// while the program is busy merge into one. Connect timeout() with tk::on.

#include <QTimer>

namespace tk {

class Timer : public QTimer {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr, int intervalMs = 1000);
    // A form's timer as the form names it, so that it can be found by its name.
    Timer(QObject* form, const char* name, int intervalMs = 1000);
};

} // namespace tk
