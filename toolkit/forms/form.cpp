#include "toolkit/forms/form.h"

#include "toolkit/forms/aligner.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/controlstyle.h"
#include "toolkit/forms/guard.h"
#include "toolkit/forms/opener.h"
#include "toolkit/forms/titlefont.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVariant>

namespace tk {
namespace {

int intProperty(const QObject* object, const char* name, int fallback)
{
    const QVariant value = object->property(name);
    bool ok = false;
    const int number = value.toInt(&ok);
    return value.isValid() && ok ? number : fallback;
}

Qt::WindowFlags flagsForBorderStyle(const QString& style)
{
    Qt::WindowFlags fixedHints =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
#ifdef Q_OS_WIN
    // Without it Qt gives a framed window a sizing border, whatever its least and greatest
    // sizes, and a window manager under Wine lets the user drag the window larger.
    fixedHints |= Qt::MSWindowsFixedSizeDialogHint;
#endif
    if (style == QLatin1String("single"))
        return Qt::Window | fixedHints;
    if (style == QLatin1String("dialog"))
        return Qt::Dialog | fixedHints;
    if (style == QLatin1String("none"))
        return Qt::Window | Qt::FramelessWindowHint;
    return Qt::Window;
}

} // namespace

Form::Form(QWidget* parent)
    : QMainWindow(parent)
{
}

void Form::setupForm()
{
    const QString border = property("borderStyle").toString();
    if (!border.isEmpty())
        setWindowFlags(flagsForBorderStyle(border));
    fixedSize_ =
        border == QLatin1String("single") || border == QLatin1String("dialog") || border == QLatin1String("none");

    applyControlStyle(this);

    const int outerWidth = intProperty(this, "outerWidth", 0);
    const int outerHeight = intProperty(this, "outerHeight", 0);
    const int clientWidth = intProperty(this, "clientWidth", 0);
    const int clientHeight = intProperty(this, "clientHeight", 0);
    if (clientWidth > 0 && clientHeight > 0)
        resizeToClient(widthForFrameTitle(clientWidth), clientHeight);
    else if (outerWidth > 0 && outerHeight > 0) {
        // Until the window manager has framed the window, the frame is not known: the
        // window takes the whole size for now and gives the frame its share once mapped.
        resize(outerWidth, outerHeight);
        outerSize_ = QSize(outerWidth, outerHeight);
        outerSizePending_ = true;
    }

    const QVariant left = property("left");
    const QVariant top = property("top");
    if (left.isValid() && top.isValid()) {
        designedPlace_ = QPoint(left.toInt(), top.toInt());
        move(*designedPlace_);
    }
    centered_ = property("centered").toBool();

    Aligner::installAll(this);
    settingUp_ = false;
}

int Form::widthForFrameTitle(int clientWidth) const
{
    // Where the desktop's frame is not known, the laid-out width stands: the title bars
    // of the platform the forms were laid out for show their titles there.
    const TitleBarKind frame = currentTitleBar();
    if (frame == TitleBarKind::Other || windowFlags().testFlag(Qt::FramelessWindowHint))
        return clientWidth;
    return widthForWindowTitle(this, clientWidth, frame, !fixedSize_);
}

int Form::menuHeight(int width) const
{
    const QWidget* menu = menuWidget();
    if (!menu || (menu->isHidden() && menu->testAttribute(Qt::WA_WState_ExplicitShowHide)))
        return 0;
    // The style's metrics only apply once the menu bar is polished; then the height is
    // worked out as the main window's layout works it out.
    menu->ensurePolished();
    int height = menu->heightForWidth(width);
    if (height < 0)
        height = menu->sizeHint().height();
    const int least =
        menu->minimumSize().height() > 0 ? menu->minimumSize().height() : menu->minimumSizeHint().height();
    return std::min(std::max(height, least), menu->maximumSize().height());
}

void Form::resizeToClient(int width, int height)
{
    const QSize outer(width, height + menuHeight(width));
    if (fixedSize_)
        setFixedSize(outer);
    else
        resize(outer);
}

int Form::ClientWidth() const
{
    return width();
}

int Form::ClientHeight() const
{
    return height() - menuHeight(width());
}

void Form::setClientHeight(int height)
{
    resizeToClient(width(), height);
}

void Form::fitOuterSize()
{
    if (!outerSizePending_ || !isVisible())
        return;
    const QMargins margins = learnFrame(this);
    const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
    if (frame.width() <= 0 && frame.height() <= 0)
        return;
    outerSizePending_ = false;
    resize(outerSize_ - frame);
}

void Form::Maximize()
{
    maximized_ = true;
    // A form of fixed size must be free to grow to the screen; without a title bar the
    // user still cannot resize it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    applyMaximized();
}

void Form::applyMaximized()
{
    const bool borderless = windowFlags().testFlag(Qt::FramelessWindowHint);
    const Qt::WindowState state = borderless ? Qt::WindowFullScreen : Qt::WindowMaximized;
    if (windowState().testFlag(state))
        return;
    // Where no window manager acts on the state (a bare X server), the window still
    // covers its area.
    if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen())
        setGeometry(borderless ? where->geometry() : where->availableGeometry());
    setWindowState((windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) | state);
}

void Form::setModalResult(int result)
{
    modalResult_ = result;
    if (result != mrNone && loop_)
        loop_->quit();
}

int Form::ShowModal()
{
    if (isVisible() || isShowingModal())
        throw Failure("Cannot make a visible window modal");
    modalResult_ = mrNone;
    const ModalShowing showing(this);
    setWindowModality(Qt::ApplicationModal);
    // Not show(), which in a page would show the window full screen.
    setVisible(true);
    announceOpener(this);
    raise();
    activateWindow();
    activating_ = true;
    runActivate();
    activating_ = false;
    // A form its activation closed (2) or hid is no longer up: no loop may wait on it.
    // Otherwise the result is decided from here on, whatever the activation set.
    if (isVisible()) {
        modalResult_ = mrNone;
        QEventLoop loop;
        loop_ = &loop;
        loop.exec(QEventLoop::DialogExec);
        loop_ = nullptr;
    }
    hide();
    setWindowModality(Qt::NonModal);
    return modalResult_;
}

void Form::runActivate()
{
    guarded([this] { FormActivate(); });
}

void Form::Close()
{
    close();
}

void Form::closeEvent(QCloseEvent* event)
{
    CloseAction action = CloseAction::Close;
    guarded([&] { FormClose(action); });
    if (action == CloseAction::None) {
        event->ignore();
        return;
    }
    event->accept();
    if (isShowingModal())
        setModalResult(mrCancel);
    emit closed();
}

// As on the classic desktop, Enter presses the push button that holds the focus, or
// else the form's default button. Buttons that never take the focus (oval and speed
// buttons) are not pressed this way.
bool Form::pressButtonForEnter()
{
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible()) {
        button = nullptr;
        for (QPushButton* candidate : findChildren<QPushButton*>()) {
            if (candidate->isDefault() && candidate->isEnabled() && candidate->isVisible()
                && candidate->window() == this) {
                button = candidate;
                break;
            }
        }
    }
    if (!button)
        return false;
    button->click();
    return true;
}

void Form::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) && pressButtonForEnter()) {
        event->accept();
        return;
    }
    guarded([&] { FormKeyDown(event->key(), event->modifiers()); });
    // As on the classic desktop, Alt with a key is a command, not a typed character.
    const bool altCommand = (event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier);
    const QString text = event->text();
    if (!text.isEmpty() && !altCommand)
        guarded([&] { FormKeyPress(text.front()); });
    event->accept();
}

void Form::mouseReleaseEvent(QMouseEvent* event)
{
    guarded([this] { FormMouseUp(); });
    QMainWindow::mouseReleaseEvent(event);
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The frame Qt draws itself on Wayland offers maximise on every window, and some
    // window managers maximise whatever the size hints say: a window of one size stays
    // as it is, rather than sit at its size in a corner as if maximised.
    if (event->type() == QEvent::WindowStateChange && fixedSize_ && !maximized_
        && windowState().testFlag(Qt::WindowMaximized)) {
        QMetaObject::invokeMethod(
            this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); }, Qt::QueuedConnection);
    }
}

void Form::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    frameMayBeKnown();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    frameMayBeKnown();
}

void Form::frameMayBeKnown()
{
    learnFrame(this);
    fitOuterSize();
    if (centered_)
        centring_.frameMayBeKnown(this);
}

#ifdef __EMSCRIPTEN__
// A page is no screen of a known size: the windows placed at screen coordinates keep their
// places relative to one another, about the main window, which is centred in the page.
void Form::placeInPage()
{
    const Application* app = Application::current();
    const Form* main = app ? app->mainForm() : nullptr;
    const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!designedPlace_ || !main || !main->designedPlace_ || !where)
        return;
    const QMargins frame = learnFrame(main);
    const QRect designedMain = QRect(*main->designedPlace_, main->size()).marginsAdded(frame);
    const QPoint offset = where->availableGeometry().center() - designedMain.center();
    move(*designedPlace_ + offset);
}
#endif

void Form::showEvent(QShowEvent* event)
{
    // The window manager may have let go of the state while the form was hidden.
    if (maximized_ && !event->spontaneous())
        applyMaximized();
    // Where the frame is known as soon as the window is shown, no move or resize may
    // follow to tell of it.
    if (outerSizePending_ || centered_)
        QMetaObject::invokeMethod(this, &Form::frameMayBeKnown, Qt::QueuedConnection);
    if (centered_ && !event->spontaneous())
        centring_.centre(this);
#ifdef __EMSCRIPTEN__
    if (!event->spontaneous())
        placeInPage();
#endif
    QMainWindow::showEvent(event);
}

} // namespace tk
