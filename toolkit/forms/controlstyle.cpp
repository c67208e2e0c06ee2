#include "toolkit/forms/controlstyle.h"

#include "toolkit/controls/label.h"
#include "toolkit/controls/linebreaks.h"
#include "toolkit/forms/colors.h"
#include "toolkit/media/imagefile.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace tk {
namespace {

void applyFontHeight(QWidget* widget)
{
    const QVariant value = widget->property("fontHeight");
    bool ok = false;
    const int height = value.toInt(&ok);
    if (!value.isValid() || !ok || height == 0)
        return;
    QFont font = widget->font();
    if (height < 0)
        font.setPixelSize(-height);
    else
        font.setPointSize(height);
    widget->setFont(font);
}

void applyFontColor(QWidget* widget)
{
    const QVariant value = widget->property("fontColor");
    if (!value.isValid())
        return;
    QColor color;
    if (value.metaType().id() == QMetaType::QColor) {
        color = value.value<QColor>();
    } else if (const auto named = colorByName(value.toString())) {
        color = *named;
    } else {
        color = QColor::fromString(value.toString());
    }
    if (color.isValid())
        setFontColor(widget, color);
}

// Tooltips break lines at LF only.
void normaliseToolTip(QWidget* widget)
{
    const QString tip = widget->toolTip();
    if (tip.contains(QLatin1Char('\r')))
        widget->setToolTip(withLineFeeds(tip));
}

// uic writes every line break of a .ui string as a lone LF (it drops each CR): a
// caption from the form gets back the CR LF breaks it was written with. A caption
// with a CR in it was set in code and stays as it is.
void restoreCrLf(QWidget* widget)
{
    auto* label = qobject_cast<Label*>(widget);
    if (!label)
        return;
    const QString caption = label->caption();
    if (caption.contains(QLatin1Char('\n')) && !caption.contains(QLatin1Char('\r')))
        label->setCaption(withCrLf(caption));
}

// A plain button's picture, named by file (see imagefile.h).
void applyIconFile(QWidget* widget)
{
    auto* button = qobject_cast<QAbstractButton*>(widget);
    const QVariant file = widget->property("iconFile");
    if (button && file.isValid())
        button->setIcon(iconFromFile(file.toString()));
}

void applyTo(QWidget* widget)
{
    applyFontHeight(widget);
    applyFontColor(widget);
    normaliseToolTip(widget);
    restoreCrLf(widget);
    applyIconFile(widget);
}

} // namespace

void setFontColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

void applyControlStyle(QWidget* root)
{
    applyTo(root);
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            applyControlStyle(widget);
    }
}

} // namespace tk
