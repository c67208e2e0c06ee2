#include "toolkit/forms/fonts.h"

#include "toolkit/controls/textchange.h"
#include "toolkit/forms/bundledfonts.h"
#include "toolkit/forms/fontselection.h"
#include "toolkit/rules/fontstandins.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace tk {
namespace {

QLatin1String latin1(std::string_view text)
{
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

// Qt looks for a family the machine lacks through fontconfig, and for each new font it
// loads it asks fontconfig for a sorted list of fallback fonts; each costs millions of
// instructions, a good part of a program's start. So a control whose font names a window
// family is given the installed stand-in by name, without fallback fonts; a control whose
// text the font does not hold wholly gets them back. The substitutions registered with Qt
// remain for fonts made by name elsewhere, and for a machine without the stand-ins, where
// fonts are left as they are.
class InstalledFonts : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType()) {
            if (type == QEvent::ApplicationFontChange && watched == qApp)
                fitApplicationFont();
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        // A control is looked at once polished, as it is first shown: a hidden window's
        // fonts are then never loaded for the look. (Qt marks it polished after the event.)
        const bool polished = widget->testAttribute(Qt::WA_WState_Polished);
        if (type == QEvent::Polish) {
            nameInstalled(widget);
            mergeWhereNeeded(widget);
        } else if (type == QEvent::FontChange) {
            // Naming the stand-in changes the font again, and that change decides.
            if (!nameInstalled(widget) && polished)
                mergeWhereNeeded(widget);
        } else if (type == textChangeEventType() || type == QEvent::ActionAdded || type == QEvent::ActionChanged) {
            if (polished)
                mergeWhereNeeded(widget);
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
            const QString family = latin1(standIn.installed);
            installed.append(families.contains(family) ? family : QString());
        }
        return installed;
    }

    // The installed stand-in for a window family; empty for any other family, or when
    // the stand-in is not installed.
    QString installedFor(const QString& family) const
    {
        const std::string_view standIn = standInFor(family.toStdString());
        return !standIn.empty() && installed_.contains(latin1(standIn)) ? QString(latin1(standIn)) : QString();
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

    // Whether the widget's font changed to the stand-in.
    bool nameInstalled(QWidget* widget) const
    {
        const QFont font = widget->font();
        const QString installed = installedFor(font.family());
        if (installed.isEmpty())
            return false;
        widget->setFont(unmerged(font, installed));
        return true;
    }

    // Any family: a control that names another one still takes the strategy of the
    // application's font.
    void mergeWhereNeeded(QWidget* widget)
    {
        QFont font = widget->font();
        if (!(font.styleStrategy() & QFont::NoFontMerging))
            return;
        const QString text = textOf(widget);
        if (holdsEveryCharacter(font, text))
            return;
        selectFallbackFonts(font.family(), font.italic(), text);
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

} // namespace

void installStandInFonts()
{
    drawnFontsSelected(); // before Qt first asks fontconfig
    static const bool registered = [] {
        addBundledFonts();
        for (const FontStandIn& standIn : fontStandIns)
            QFont::insertSubstitution(latin1(standIn.named), latin1(standIn.installed));
        return true;
    }();
    (void)registered;
    static InstalledFonts installedFonts;
    qApp->installEventFilter(&installedFonts);
}

} // namespace tk
