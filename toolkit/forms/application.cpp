#include "toolkit/forms/application.h"

#include "toolkit/forms/apptitle.h"
#include "toolkit/forms/classicstyle.h"
#include "toolkit/forms/fonts.h"
#include "toolkit/forms/fontselection.h"
#include "toolkit/forms/platformstart.h"

#include <QApplication>
#include <QFont>
#include <QLoggingCategory>

#ifdef __EMSCRIPTEN__
#include <QTimer>

#include <emscripten.h>
#endif

namespace tk {

void prepareWindowSystem()
{
    // Under X11 Qt hands each repaint to the X server through shared memory and makes a
    // round trip to the server before the next one, which wakes the program's window
    // thread and its X event thread twice more for every tick of a clock. The windows
    // are small: their pixels cost nothing through the socket. (Qt asks only whether the
    // variable is set.)
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    // Qt 6.8's Wayland text input warns of each keyboard leave for a surface it no longer
    // knows ("Got leave event for surface 0x0"), as mutter 48 sends them. No window here
    // takes text, so the warning tells a user nothing. QT_LOGGING_RULES still wins.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
    chooseStartingPlatform();
    startSelectingDrawnFonts();
}
namespace {

Application* currentApplication = nullptr;

} // namespace

Application::Application()
    : previous_(currentApplication)
{
    installStandInFonts();
    QApplication::setStyle(new ClassicStyle);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
#ifdef Q_OS_WIN
    // Where Qt draws with FreeType (as under Wine: platformstartwindows.cpp), it hints as
    // Linux desktops do, slightly: hinted in full, the captions come out grey.
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("fontengine=freetype")))
        font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    currentApplication = this;
    setApplicationTitle(title_);
}

Application::~Application()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        delete it->form;
        it->clearReference();
    }
    if (currentApplication == this) {
        currentApplication = previous_;
        setApplicationTitle(previous_ ? previous_->title_ : std::nullopt);
    }
}

Application* Application::current()
{
    return currentApplication;
}

QString Application::title()
{
    return applicationTitle();
}

void Application::setTitle(const QString& title)
{
    title_ = title;
    if (currentApplication == this)
        setApplicationTitle(title_);
}

void Application::setIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

void Application::adopt(Form* form, std::function<void()> clearReference)
{
    forms_.push_back({form, std::move(clearReference)});
    if (forms_.size() == 1) {
        QObject::connect(form, &Form::closed, form, [this] {
            if (!running_)
                return;
            QCoreApplication::exit(0);
#ifdef __EMSCRIPTEN__
            // A page's event loop never returns to main(): the program ends here, once the
            // close is done, and the page says so.
            QTimer::singleShot(0, [] { emscripten_force_exit(0); });
#endif
        });
    }
}

int Application::run()
{
    Form* main = mainForm();
    if (!main)
        return 1;
    running_ = true;
    // Not show(): where the platform shows a window full screen by default (a page), a
    // window keeps its own size and place.
    main->setVisible(true);
    main->runActivate();
    const int code = main->isVisible() ? QApplication::exec() : 0;
    running_ = false;
    return code;
}

} // namespace tk
