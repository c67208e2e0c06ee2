/*
 * Looks up colours by name and reads the two platform colours from the application palette at each
 * call, so they follow a change of palette. Names must match exactly, case included; others, the
 * empty one too, give nullopt.
 */
#include "toolkit/forms/colors.h"

#include <QApplication>
#include <QPalette>

namespace tk {

QColor clBtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor clWindowText()
{
    return QApplication::palette().color(QPalette::WindowText);
}

std::optional<QColor> colorByName(const QString& name)
{
    if (name == QLatin1String("clNavy"))
        return clNavy;
    if (name == QLatin1String("clBlue"))
        return clBlue;
    if (name == QLatin1String("clRed"))
        return clRed;
    if (name == QLatin1String("clBtnFace"))
        return clBtnFace();
    if (name == QLatin1String("clWindowText"))
        return clWindowText();
    return std::nullopt;
}

} // namespace tk
