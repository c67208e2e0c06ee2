#include "toolkit/forms/application.h"

#include "toolkit/forms/apptitle.h"
#include "toolkit/forms/bundledfonts.h"
#include "toolkit/forms/classicstyle.h"
#include "toolkit/forms/platformstart.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QVariant>
#include <QWidget>

#ifdef __EMSCRIPTEN__
#include <QTimer>

#include <emscripten.h>
#endif

#include <iterator>
#include <optional>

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
    chooseStartingPlatform();
}
namespace {

Application* currentApplication = nullptr;

// The families the windows name, and the free fonts that stand in for them.
struct FontStandIn {
    const char* named;
    const char* installed;
};
constexpr FontStandIn fontStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"}, {"Comic Sans MS", "Comic Neue"}, {"Times New Roman", "Liberation Serif"}};

// Qt looks for a family the machine lacks through fontconfig, and for each new font it
// loads it asks fontconfig for a sorted list of fallback fonts; each costs millions of
// instructions, a good part of a program's start. So a control whose font names a window
// family is given the installed stand-in by name, without fallback fonts; before it is
// drawn, a control whose text the font does not hold wholly (a time of day with a mark in
// another script, say) gets them back. The text is looked at when drawn, not before: a
// hidden window's fonts are then never loaded for the look, and a text set later is seen.
// The substitutions registered with Qt remain for fonts made by name elsewhere, and for a
// machine without the stand-ins, where fonts are left as they are.
class InstalledFonts : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType()) {
            if (type == QEvent::ApplicationFontChange && watched == qApp)
                fitApplicationFont();
        } else if (type == QEvent::Polish || type == QEvent::FontChange) {
            nameInstalled(static_cast<QWidget*>(watched));
        } else if (type == QEvent::Paint) {
            mergeWhereNeeded(static_cast<QWidget*>(watched));
        }
        return false;
    }

private:
    QStringList installed_ = installedStandIns();
    // Per font, whether it holds a character: asking the font each time costs thousands
    // of instructions, and the windows' texts share most of their characters.
    QHash<QString, QHash<char32_t, bool>> held_;

    static QStringList installedStandIns()
    {
        // QFontDatabase::hasFamily() would ask fontconfig to resolve each name as an alias.
        const QStringList families = QFontDatabase::families();
        QStringList installed;
        for (const FontStandIn& standIn : fontStandIns) {
            const QString family = QLatin1String(standIn.installed);
            installed.append(families.contains(family) ? family : QString());
        }
        return installed;
    }

    // The installed stand-in for a window family; empty for any other family, or when
    // the stand-in is not installed.
    QString installedFor(const QString& family) const
    {
        for (std::size_t i = 0; i < std::size(fontStandIns); ++i) {
            if (family == QLatin1String(fontStandIns[i].named))
                return installed_.at(qsizetype(i));
        }
        return QString();
    }

    static QFont unmerged(QFont font, const QString& family)
    {
        font.setFamily(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        return font;
    }

    // The font of the controls that set none.
    void fitApplicationFont() const
    {
        const QFont font = QApplication::font();
        if (const QString installed = installedFor(font.family()); !installed.isEmpty())
            QApplication::setFont(unmerged(font, installed));
    }

    void nameInstalled(QWidget* widget) const
    {
        const QFont font = widget->font();
        if (const QString installed = installedFor(font.family()); !installed.isEmpty())
            widget->setFont(unmerged(font, installed));
    }

    // Any family: a control that names another one still takes the strategy of the
    // application's font.
    void mergeWhereNeeded(QWidget* widget)
    {
        QFont font = widget->font();
        if (!(font.styleStrategy() & QFont::NoFontMerging) || holdsEveryCharacter(font, textOf(widget)))
            return;
        font.setStyleStrategy(QFont::PreferDefault);
        widget->setFont(font);
    }

    // What the control draws in its own font.
    static QString textOf(const QWidget* widget)
    {
        QString text;
        for (const char* property : {"text", "caption", "title"}) {
            const QVariant value = widget->property(property);
            if (value.metaType().id() == QMetaType::QString)
                text += value.toString();
        }
        for (const QAction* action : widget->actions())
            text += action->text();
        return text;
    }

    bool holdsEveryCharacter(const QFont& font, const QString& text)
    {
        QHash<char32_t, bool>& held = held_[font.key()];
        std::optional<QFontMetrics> metrics;
        for (const char32_t c : text.toUcs4()) {
            if (c < 0x20)
                continue; // line breaks and tabs are not drawn
            auto known = held.constFind(c);
            if (known == held.constEnd()) {
                if (!metrics)
                    metrics.emplace(font);
                known = held.insert(c, metrics->inFontUcs4(c));
            }
            if (!*known)
                return false;
        }
        return true;
    }
};

void registerFontSubstitutes()
{
    static const bool registered = [] {
        addBundledFonts();
        for (const FontStandIn& standIn : fontStandIns)
            QFont::insertSubstitution(QLatin1String(standIn.named), QLatin1String(standIn.installed));
        return true;
    }();
    (void)registered;
    static InstalledFonts installedFonts;
    qApp->installEventFilter(&installedFonts);
}

} // namespace

Application::Application()
    : previous_(currentApplication)
{
    registerFontSubstitutes();
    QApplication::setStyle(new ClassicStyle);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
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
