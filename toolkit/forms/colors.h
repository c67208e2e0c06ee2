#pragma once
// The named colours the forms use.

#include <QColor>
#include <QString>

#include <optional>

namespace tk {

inline const QColor clNavy{0x00, 0x00, 0x80};
inline const QColor clBlue{0x00, 0x00, 0xFF};
inline const QColor clRed{0xFF, 0x00, 0x00};

// The platform's face colour of buttons and dialogs.
QColor clBtnFace();
// The platform's colour of text in windows.
QColor clWindowText();

// "clNavy", "clBlue", "clRed", "clBtnFace", "clWindowText" (as written in .ui files).
std::optional<QColor> colorByName(const QString& name);

} // namespace tk
