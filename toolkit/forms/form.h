#pragma once
// A top-level window of a program: exact client size, border style, place on screen,
// modal showing with a modal result, and the creation/activation/close/key hooks.

#include "toolkit/forms/centring.h"

#include <QMainWindow>

#include <optional>

class QEventLoop;

namespace tk {

class Application;

enum class CloseAction { Close, None };

// Modal results a form returns from ShowModal.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class Form : public QMainWindow {
    Q_OBJECT
    // Controls read it from their window, knowing no Form.
    Q_PROPERTY(bool settingUp READ settingUp)
public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the form with the program's other windows blocked, runs FormActivate once,
    // sets the modal result to 0, then runs a nested event loop until the result is
    // nonzero; hides the form and returns the result. A form that FormActivate closed
    // runs no loop and gives 2.
    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void setModalResult(int result);
    bool isShowingModal() const { return loop_ != nullptr || activating_; }

    // Asks the form to close, through FormClose; a modally shown form then gives 2.
    void Close();

    int ClientWidth() const;
    int ClientHeight() const;
    // The window grows or shrinks to the new client height; its width stays.
    void setClientHeight(int height);

    // Maximises the form, at every showing. A form without a border then covers the
    // whole screen, panels and task bar included (the full-screen state); a framed one
    // fills the work area the panels leave.
    void Maximize();

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // From construction until setupForm has applied the form's properties: controls
    // that size themselves to their fonts wait, rather than measure each passing font.
    bool settingUp() const { return settingUp_; }

signals:
    // The form has closed (its close was not refused).
    void closed();

protected:
    // Reads the form's dynamic properties (client size, border style, place, fonts and
    // colours of every control); called by the window class after setupUi(this).
    void setupForm();

    virtual void FormCreate() {}
    virtual void FormActivate() {}
    virtual void FormClose(CloseAction& action) { (void)action; }
    virtual void FormKeyDown(int key, Qt::KeyboardModifiers modifiers)
    {
        (void)key;
        (void)modifiers;
    }
    virtual void FormKeyPress(QChar ch) { (void)ch; }
    // A mouse button was released over the form, or over a control that leaves the
    // release to its form.
    virtual void FormMouseUp() {}

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class Application;

    bool pressButtonForEnter();
    // A form that names its outer size (outerWidth, outerHeight) gives the window
    // manager's frame its share of it, once, when the frame is first known.
    void fitOuterSize();
    // The window manager may have framed the window: what waited for its frame.
    void frameMayBeKnown();
    void applyMaximized();
    // The laid-out client width, or more where the desktop's frame would cut the title.
    int widthForFrameTitle(int clientWidth) const;
    int menuHeight(int width) const;
    void resizeToClient(int width, int height);
    void runActivate();
#ifdef __EMSCRIPTEN__
    void placeInPage();
#endif

    int modalResult_ = mrNone;
    int tag_ = 0;
    // Where the form's properties place it on the screen, if they do.
    std::optional<QPoint> designedPlace_;
    bool centered_ = false;
    ScreenCentring centring_;
    bool fixedSize_ = false;
    bool activating_ = false;
    bool settingUp_ = true;
    QSize outerSize_;
    bool outerSizePending_ = false;
    bool maximized_ = false;
    QEventLoop* loop_ = nullptr;
};

} // namespace tk
