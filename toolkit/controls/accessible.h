#pragma once
// What a screen reader learns of the toolkit's controls through Qt's accessibility bridge
// (AT-SPI on Linux). The controls paint themselves, so Qt alone would see nameless
// fillers: labels here read as text, pictures as named images, the glyph buttons as push
// buttons with a Press action, panels as panels and line bevels as separators. A top-level
// window that is a dialog reads as a dialog, so that a screen reader reads out its texts
// when it opens.

#include <QString>

#include <iterator>

class QWidget;

namespace tk {

class GlyphButton;

// Installs the toolkit's accessible interfaces with Qt, once: when the application starts,
// and from every control's constructor, before anything can ask for its interface.
void installAccessibility();

// Tells a screen reader that what a control shows has changed from `oldShown` to `shown`:
// its name, unless one is given, and its text.
void announceTextChange(QWidget* control, const QString& oldShown, const QString& shown);

// A square of a board: described by its place, "row 2, column 3", and read as
// `emptyName` while it shows no caption.
void describeBoardCell(GlyphButton* cell, int row, int col, const QString& emptyName);

// Every square of a board, given in row order, `columns` to a row.
template<typename Cells>
void describeBoard(const Cells& cells, int columns, const QString& emptyName)
{
    for (int i = 0; i < static_cast<int>(std::size(cells)); ++i)
        describeBoardCell(cells[static_cast<std::size_t>(i)], i / columns + 1, i % columns + 1, emptyName);
}

} // namespace tk
