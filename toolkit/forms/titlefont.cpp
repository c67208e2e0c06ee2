/*
 * Finds out how wide a window must be for the desktop's frame to show its title whole. The kind of
 * title bar, read from the environment, decides which settings file is asked for a font; a default
 * for that kind, then Qt's own title font, step in when it names none. The width is first judged
 * by an estimate, and the text is measured only when that does not settle it.
 */
#include "toolkit/forms/titlefont.h"

#include "toolkit/forms/fontselection.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace tk {
namespace {

// One value of an ini file under the user's configuration folder; values with commas
// come back whole.
std::string configValue(const QString& file, const QString& key)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QSettings settings(folder + QLatin1Char('/') + file, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    // QSettings splits an unquoted ini value at its commas, so "Sans,10,-1" arrives as a list of
    // three and is joined again here. A missing file or key ends up as an empty string.
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    return text.trimmed().toStdString();
}

std::optional<FontChoice> configuredTitleFont(TitleBarKind kind)
{
    switch (kind) {
    case TitleBarKind::Gnome:
        // The first file that yields a font wins, so GTK 3's settings count only where GTK 4's
        // give none.
        for (const char* file : {"gtk-4.0/settings.ini", "gtk-3.0/settings.ini"}) {
            if (auto font =
                    gtkTitleFont(configValue(QString::fromLatin1(file), QStringLiteral("Settings/gtk-font-name"))))
                return font;
        }
        return std::nullopt;
    case TitleBarKind::Plasma:
        return kdeTitleFont(configValue(QStringLiteral("kdeglobals"), QStringLiteral("WM/activeFont")));
    case TitleBarKind::Other:
        break;
    }
    return std::nullopt;
}

} // namespace

TitleBarKind currentTitleBar()
{
    return titleBarOf(qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString());
}

QFont titleBarFont(TitleBarKind kind)
{
    std::optional<FontChoice> choice = configuredTitleFont(kind);
    if (!choice)
        choice = defaultTitleFont(kind);
    if (choice) {
        QFont font(QString::fromStdString(choice->family));
        font.setPointSizeF(choice->pointSize);
        font.setBold(choice->bold);
        return font;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    // A font sized in pixels reports -1 points and keeps its size.
    if (font.pointSizeF() > 0 && font.pointSizeF() < 11)
        font.setPointSizeF(11);
    return font;
}

int widthForWindowTitle(const QWidget* window, int contentWidth, TitleBarKind kind, bool resizable)
{
    const QFont font = titleBarFont(kind);
    const int room = titleBarRoomOf(kind, resizable);
    // Pixels per em: 11 points at 96 dpi make 11 * 96 / 72, about 14.7.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * window->logicalDpiY() / 72.0;
    if (titleFitsUnmeasured(contentWidth, int(window->windowTitle().size()), em, room))
        return contentWidth;
    // The desktop's title font is no stand-in: let it through to be measured.
    selectFontLikeTheDesktop(font.family(), font.bold());
    const int text = QFontMetrics(font, window).horizontalAdvance(window->windowTitle());
    return widthForTitle(contentWidth, text, room);
}

} // namespace tk
