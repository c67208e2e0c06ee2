/*
 * Lends a QString's UTF-16 text to the line break rules as a view and copies what they return into
 * new QStrings.
 */
#include "toolkit/controls/linebreaks.h"

#include "toolkit/rules/linebreaks.h"

namespace tk {
namespace {

// The view points into the string's own data and is valid only while that string lives unchanged.
std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromView(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

} // namespace

QStringList splitLines(const QString& text)
{
    QStringList lines;
    // The view argument selects the overload from the rules, not this function again.
    for (const std::u16string_view line : tk::splitLines(view(text)))
        lines.append(fromView(line));
    return lines;
}

QString withLineFeeds(const QString& text)
{
    return fromView(withLineBreaks(view(text), u"\n"));
}

QString withCrLf(const QString& text)
{
    return fromView(withLineBreaks(view(text), u"\r\n"));
}

} // namespace tk
