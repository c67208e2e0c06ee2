#pragma once
// What the oval button and the speed button share: a caption with a small picture
// (the glyph) left of, above or below it, a greyed twin of the glyph for the disabled
// state, and no keyboard focus. A form names its glyphs by file (glyphFile,
// disabledGlyphFile); they are read when first needed, which is when first drawn. A screen
// reader sees a push button named by its caption, with a Press action (accessible.h).

#include "toolkit/media/imagefile.h"

#include <QAbstractButton>
#include <QIcon>

namespace tk {

enum class GlyphPosition { Left, Above, Below };

class GlyphButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QIcon glyph READ glyph WRITE setGlyph)
    Q_PROPERTY(QIcon disabledGlyph READ disabledGlyph WRITE setDisabledGlyph)
    Q_PROPERTY(QString glyphFile READ glyphFile WRITE setGlyphFile)
    Q_PROPERTY(QString disabledGlyphFile READ disabledGlyphFile WRITE setDisabledGlyphFile)
    Q_PROPERTY(QString glyphPosition READ glyphPositionName WRITE setGlyphPositionName)
    Q_PROPERTY(QString glyphPositionName READ glyphPositionName WRITE setGlyphPositionName)
    Q_PROPERTY(QString emptyName READ emptyName WRITE setEmptyName)
public:
    explicit GlyphButton(QWidget* parent = nullptr);

    QIcon glyph() const;
    void setGlyph(const QIcon& glyph);
    // The picture shown while disabled; when none is given, a greyed copy of the glyph.
    QIcon disabledGlyph() const;
    void setDisabledGlyph(const QIcon& glyph);

    // The glyphs given by picture file (see imagefile.h); a set icon replaces the file.
    QString glyphFile() const { return glyph_.file(); }
    void setGlyphFile(const QString& path);
    QString disabledGlyphFile() const { return disabledGlyph_.file(); }
    void setDisabledGlyphFile(const QString& path);

    GlyphPosition glyphPosition() const { return glyphPosition_; }
    void setGlyphPosition(GlyphPosition position);
    // "left", "above" or "below" (as written in .ui files).
    void setGlyphPosition(const QString& name) { setGlyphPositionName(name); }
    void setGlyphPositionName(const QString& name);
    QString glyphPositionName() const;

    // What a screen reader reads as the button's name while it shows no caption, such as
    // a board's empty square; none unless set.
    QString emptyName() const { return emptyName_; }
    void setEmptyName(const QString& name);

    // QAbstractButton's, which tells no one (textchange.h tells the application).
    void setText(const QString& text);

    QSize sizeHint() const override;

protected:
    // Draws the glyph and the caption centred together in the rectangle, shifted by
    // `offset` (a pressed button's face moves down and right).
    void paintContent(QPainter& painter, const QRect& area, QPoint offset) const;

private:
    // The glyph for the button's state, rendered for a device of the given pixel ratio.
    QPixmap glyphPixmap(qreal devicePixelRatio) const;

    IconOrFile glyph_;
    IconOrFile disabledGlyph_;
    GlyphPosition glyphPosition_ = GlyphPosition::Left;
    QString emptyName_;
};

} // namespace tk
