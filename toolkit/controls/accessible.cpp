#include "toolkit/controls/accessible.h"

#include "toolkit/controls/animate.h"
#include "toolkit/controls/bevel.h"
#include "toolkit/controls/gifanimator.h"
#include "toolkit/controls/glyphbutton.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/linebreaks.h"
#include "toolkit/controls/panel.h"
#include "toolkit/controls/picture.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QMainWindow>

#include <algorithm>
#include <vector>

namespace tk {
namespace {

// The caption without its mnemonic marks: "&Sound" reads "Sound", "&&" reads "&".
QString withoutMnemonic(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        plain.append(caption[i]);
    }
    return plain;
}

// The name a control that shows a text is read by: its accessible name when one is given,
// else the text as shown.
QString spokenName(const QWidget* control, const QString& shown)
{
    return control->accessibleName().isEmpty() ? shown : control->accessibleName();
}

// The accessible description, else the tooltip unless it only repeats the name.
QString descriptionBeside(const QWidget* control, const QString& name)
{
    if (!control->accessibleDescription().isEmpty())
        return control->accessibleDescription();
    const QString tip = withLineFeeds(control->toolTip());
    return tip == name ? QString() : tip;
}

// The window and the windows it was opened from, nearest first.
std::vector<const QWidget*> windowAndOpeners(const QWidget* window)
{
    std::vector<const QWidget*> line;
    for (; window; window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        line.push_back(window);
    return line;
}

// Whether a modal window keeps input from the control's window, by the rule Qt applies to
// the mouse and the keys: the modal window on top leaves alone itself and the windows
// opened from it; an application-modal one blocks every other window, a window-modal one
// those that share an opener with it.
bool blockedByModalWindow(const QWidget* control)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    const std::vector<const QWidget*> own = windowAndOpeners(control->window());
    if (std::find(own.begin(), own.end(), modal) != own.end())
        return false;
    if (modal->windowModality() != Qt::WindowModal)
        return true;
    const std::vector<const QWidget*> modals = windowAndOpeners(modal);
    return std::find_first_of(own.begin(), own.end(), modals.begin(), modals.end()) != own.end();
}

// A label: static text whose name and text are the lines it shows.
class LabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit LabelAccessible(Label* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return spokenName(widget(), shown());
        if (type == QAccessible::Description)
            return descriptionBeside(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(type);
    }

    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }

    QRect characterRect(int offset) const override
    {
        const QString all = shown();
        if (offset < 0 || offset >= all.size())
            return {};
        const int row = static_cast<int>(all.left(offset).count(u'\n'));
        // (lastIndexOf from -1 would search from the end.)
        const qsizetype lineStart = offset > 0 ? all.lastIndexOf(u'\n', offset - 1) + 1 : 0;
        const QFontMetrics metrics = label()->fontMetrics();
        const int left = metrics.horizontalAdvance(all.mid(lineStart, offset - lineStart));
        const QRect local(left, row * label()->pitch(), metrics.horizontalAdvance(all[offset]), metrics.height());
        return local.translated(label()->mapToGlobal(QPoint(0, 0)));
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = label()->mapFromGlobal(point);
        const QStringList lines = label()->lines();
        if (local.x() < 0 || local.y() < 0 || lines.isEmpty())
            return -1;
        const int row = local.y() / std::max(1, label()->pitch());
        if (row >= lines.size())
            return -1;
        int offset = 0;
        for (int i = 0; i < row; ++i)
            offset += static_cast<int>(lines[i].size()) + 1;
        const QFontMetrics metrics = label()->fontMetrics();
        const QString& line = lines[row];
        for (qsizetype column = 0; column < line.size(); ++column) {
            if (metrics.horizontalAdvance(line.left(column + 1)) > local.x())
                return offset + static_cast<int>(column);
        }
        return -1;
    }

    // Read only, with no caret and nothing to select.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    Label* label() const { return static_cast<Label*>(widget()); }
    // The caption as shown, every line break one line feed.
    QString shown() const { return withLineFeeds(label()->caption()); }
};

// A glyph button: a push button named by its caption, pressed through the bus as by a
// click. The click comes a moment later, as with Qt's own buttons, so that a press that
// opens a modal window answers the screen reader first. A press is refused where a click
// would be: on a disabled button, and behind a modal window.
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(GlyphButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name) {
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            const QString caption = withoutMnemonic(button()->text());
            return caption.isEmpty() ? button()->emptyName() : caption;
        }
        if (type == QAccessible::Description)
            return descriptionBeside(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && button()->isEnabled() && !blockedByModalWindow(button()))
            button()->animateClick();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    GlyphButton* button() const { return static_cast<GlyphButton*>(widget()); }
};

// A picture: an image named by its accessible name, else by its tooltip.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return spokenName(widget(), withLineFeeds(widget()->toolTip()));
        if (type == QAccessible::Description)
            return descriptionBeside(widget(), text(QAccessible::Name));
        return QAccessibleWidget::text(type);
    }
};

// A control that shows no text of its own: named only by its accessible name, never by
// the title of the group box around it.
class PlainAccessible : public QAccessibleWidget {
public:
    PlainAccessible(QWidget* control, QAccessible::Role role)
        : QAccessibleWidget(control, role)
    {
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return widget()->accessibleName();
        return QAccessibleWidget::text(type);
    }
};

// A bevel drawn as a line separates; a frame or box only borders.
class BevelAccessible : public PlainAccessible {
public:
    explicit BevelAccessible(Bevel* bevel)
        : PlainAccessible(bevel, QAccessible::Border)
    {
    }

    QAccessible::Role role() const override
    {
        return static_cast<Bevel*>(widget())->shape().endsWith(QLatin1String("line")) ? QAccessible::Separator
                                                                                      : QAccessible::Border;
    }
};

// A program's window: a dialog when it is shown as one, else a window.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window;
    }
};

// Qt asks for each class of the object, the most derived first; the object's own class
// decides here, so that Qt's interfaces for the classes below never take over.
QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<Label*>(object))
        return new LabelAccessible(label);
    if (auto* button = qobject_cast<GlyphButton*>(object))
        return new ButtonAccessible(button);
    if (auto* picture = qobject_cast<Picture*>(object))
        return new PictureAccessible(picture);
    if (qobject_cast<GifAnimator*>(object) || qobject_cast<Animate*>(object))
        return new PlainAccessible(static_cast<QWidget*>(object), QAccessible::Animation);
    if (auto* panel = qobject_cast<Panel*>(object))
        return new PlainAccessible(panel, QAccessible::Pane);
    if (auto* bevel = qobject_cast<Bevel*>(object))
        return new BevelAccessible(bevel);
    if (auto* window = qobject_cast<QMainWindow*>(object); window && window->isWindow())
        return new WindowAccessible(window);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&controlInterface);
        return true;
    }();
    (void)installed;
}

// Also at the application's start, before a window can be asked for its interface ahead of
// its first control.
Q_COREAPP_STARTUP_FUNCTION(installAccessibility)

void announceTextChange(QWidget* control, const QString& oldShown, const QString& shown)
{
    // With no screen reader listening the events would go nowhere, but would still cost
    // each label an interface, many of them while the windows are built.
    if (!QAccessible::isActive())
        return;
    if (control->accessibleName().isEmpty()) {
        QAccessibleEvent named(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
    QAccessibleTextUpdateEvent changed(control, 0, withLineFeeds(oldShown), withLineFeeds(shown));
    QAccessible::updateAccessibility(&changed);
}

void describeBoardCell(GlyphButton* cell, int row, int col, const QString& emptyName)
{
    cell->setAccessibleDescription(QStringLiteral("row %1, column %2").arg(row).arg(col));
    cell->setEmptyName(emptyName);
}

} // namespace tk
