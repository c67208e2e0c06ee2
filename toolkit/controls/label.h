#pragma once
// A text label: several lines (breaks at CR LF, a lone CR or LF), an optional fixed
// line pitch, a transparent background, no word wrap. When the form gives it no width
// it sizes itself to its text. A label made by a form's setup (its window's property
// "settingUp" is true) measures its text when it is first shown: measuring loads the
// font, and the setup passes through fonts that are never shown. A screen reader reads
// its text as shown and hears every change of it (accessible.h).

#include "toolkit/controls/linebreaks.h"

#include <QWidget>

namespace tk {

class Label : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(int lineHeight READ lineHeight WRITE setLineHeight)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit Label(QWidget* parent = nullptr);

    // The text exactly as set.
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // Also accepted under the usual Qt name.
    void setText(const QString& text) { setCaption(text); }
    QString text() const { return caption_; }

    // The pitch of the lines in pixels; 0 = the font's line spacing.
    int lineHeight() const { return lineHeight_; }
    void setLineHeight(int pixels);

    // Unless set, a label sizes itself while it has no width of its own (a width of 0,
    // or the size it gave itself last).
    bool autoSize() const;
    void setAutoSize(bool on);

    QStringList lines() const;
    // From the top of one line to the top of the next, in pixels.
    int pitch() const;
    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();

    QString caption_;
    int lineHeight_ = 0;
    int autoSizeSetting_ = -1; // -1 = not set, 0 = off, 1 = on
    QSize ownSize_;
    bool fitPending_ = false;
};

// The free fonts that stand in for the windows' fonts run a little wider than the fonts
// the windows were laid out for. A label whose widest line the stand-in would cut is set
// `percent` per cent tighter, letters and spaces alike, and fits its box again.
void tightenSpacing(Label* label, int percent);

} // namespace tk
