#include "toolkit/forms/controlstyle.h"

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
    if (!color.isValid())
        return;
    QPalette palette = widget->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Active, role, color);
        palette.setColor(QPalette::Inactive, role, color);
    }
    widget->setPalette(palette);
}

// .ui strings carry CR LF line breaks; tooltips break lines at LF only.
void normaliseToolTip(QWidget* widget)
{
    QString tip = widget->toolTip();
    if (!tip.contains(QLatin1Char('\r')))
        return;
    tip.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    tip.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    widget->setToolTip(tip);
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
    applyIconFile(widget);
}

} // namespace

void applyControlStyle(QWidget* root)
{
    applyTo(root);
    for (QObject* child : root->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            applyControlStyle(widget);
    }
}

} // namespace tk
