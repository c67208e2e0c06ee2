#pragma once
// The toolkit's line breaks (see rules/linebreaks.h) on Qt's strings: CR LF, a lone CR
// and a lone LF each end a line.

#include <QString>
#include <QStringList>

namespace tk {

QStringList splitLines(const QString& text);

// The text with each line break as one LF, the only break Qt's own widgets know
// (tooltips, message boxes).
QString withLineFeeds(const QString& text);

// The text with each line break as CR LF, as the classic desktop writes it.
QString withCrLf(const QString& text);

} // namespace tk
