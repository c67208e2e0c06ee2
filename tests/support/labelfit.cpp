/*
 * Measures the labels and group box titles of a window with their own fonts and style, and gathers
 * one message for each text that its control is too small to show. Controls are polished before
 * they are measured, since polishing can change the font and so the result.
 */
#include "tests/support/labelfit.h"

#include "toolkit/controls/label.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace tk::test {
namespace {

QString nameOf(const QWidget* window, const QWidget* control)
{
    return window->objectName() + QLatin1Char('/') + control->objectName();
}

void checkLabel(const QWidget* window, Label* label, std::vector<std::string>& faults)
{
    // A label of a form's setup measures its text when first polished.
    label->ensurePolished();
    const QFontMetrics metrics = label->fontMetrics();
    for (const QString& line : label->lines()) {
        // Spaces at the end of a line show nothing, cut or not.
        QString shown = line;
        // Only the measured copy is trimmed; the message quotes the line as it stands.
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
        const int needed = metrics.horizontalAdvance(shown);
        // An exact fit passes: 80 px of text in a label 80 wide is not reported, 81 px is. Each
        // line is judged by itself, so one label can give several messages.
        if (needed > label->width())
            faults.push_back(QStringLiteral("%1: \"%2\" needs %3 px, the label is %4 wide")
                                 .arg(nameOf(window, label), line)
                                 .arg(needed)
                                 .arg(label->width())
                                 .toStdString());
    }
    // Height is checked once for the whole label, apart from the widths.
    const int tall = label->sizeHint().height();
    if (tall > label->height())
        faults.push_back(QStringLiteral("%1: %2 lines need %3 px, the label is %4 high")
                             .arg(nameOf(window, label))
                             .arg(label->lines().size())
                             .arg(tall)
                             .arg(label->height())
                             .toStdString());
}

void checkGroupBox(const QWidget* window, QGroupBox* box, std::vector<std::string>& faults)
{
    box->ensurePolished();
    // Filled by hand, because the group box's own initStyleOption is protected.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.rect = box->rect();
    const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // QRect::right() is the last pixel inside, so a box 100 wide ends at 99. A title whose right()
    // is 100 is reported as reaching to 101.
    if (title.right() > box->rect().right())
        faults.push_back(QStringLiteral("%1: title \"%2\" reaches to %3, the box is %4 wide")
                             .arg(nameOf(window, box), box->title())
                             .arg(title.right() + 1)
                             .arg(box->width())
                             .toStdString());
}

} // namespace

std::vector<std::string> textThatDoesNotFit(QWidget* window)
{
    std::vector<std::string> faults;
    // The search goes through nested children too, hidden ones included.
    for (Label* label : window->findChildren<Label*>())
        checkLabel(window, label, faults);
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        checkGroupBox(window, box, faults);
    return faults;
}

} // namespace tk::test
