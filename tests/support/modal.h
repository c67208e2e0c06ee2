#pragma once
// Answering modal windows from inside their nested event loop.

#include <QPoint>

#include <functional>

class QWidget;

namespace tk::test {

// Runs the function on the next modal window to come up (a form shown with ShowModal,
// a message box, the error box) once it is up and its loop runs: `active` is that
// window. Typical use: arm it, then do what shows the window, and click its button
// from the function.
void whenModal(std::function<void(QWidget* active)> action);

// A left click at the point of the widget.
void clickAt(QWidget* widget, QPoint pos);

// The OK button of a message box or the error box.
void clickMessageBoxOk(QWidget* box);

} // namespace tk::test
