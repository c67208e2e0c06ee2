/*
 * Lays out aligned children by cutting strips off one free rectangle. installAll() gives a parent
 * its aligner and arranges at once; from then on an event filter arranges again when the parent is
 * resized. Because top and bottom go first, they span the full width, and left and right share the
 * height between them.
 */
#include "toolkit/forms/aligner.h"

#include <QEvent>
#include <QWidget>

namespace tk {
namespace {

enum class Edge { None, Top, Bottom, Left, Right, Client };

Edge edgeOf(const QWidget* widget)
{
    const QString align = widget->property("align").toString();
    if (align == QLatin1String("top"))
        return Edge::Top;
    if (align == QLatin1String("bottom"))
        return Edge::Bottom;
    if (align == QLatin1String("left"))
        return Edge::Left;
    if (align == QLatin1String("right"))
        return Edge::Right;
    if (align == QLatin1String("client"))
        return Edge::Client;
    return Edge::None;
}

// A child of a window not yet shown is hidden too, but without an explicit show or hide. It still
// gets its place, while one hidden by hide() leaves its space to the others.
bool isHiddenOnPurpose(const QWidget* widget)
{
    return widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
}

} // namespace

void Aligner::installAll(QWidget* root)
{
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow() || edgeOf(widget) == Edge::None)
            continue;
        QWidget* parent = widget->parentWidget();
        // Aligned siblings share one aligner; the search stays with direct children so that it
        // does not pick up the aligner of a nested widget.
        auto* aligner = parent->findChild<Aligner*>(QString(), Qt::FindDirectChildrenOnly);
        if (!aligner)
            aligner = new Aligner(parent);
        aligner->arrange();
    }
}

Aligner::Aligner(QWidget* parent)
    : QObject(parent)
    , parent_(parent)
{
    parent->installEventFilter(this);
}

void Aligner::arrange()
{
    QRect free = parent_->contentsRect();
    QWidget* client = nullptr;
    // The order of the edges matches the classic toolkits: top, bottom, left, right, client.
    for (const Edge edge : {Edge::Top, Edge::Bottom, Edge::Left, Edge::Right, Edge::Client}) {
        for (QObject* object : parent_->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || edgeOf(child) != edge || isHiddenOnPurpose(child))
                continue;
            switch (edge) {
            case Edge::Top:
                child->setGeometry(free.left(), free.top(), free.width(), child->height());
                // setGeometry() holds the child to its minimum and maximum size, so the height is
                // read afterwards to take off what it really got.
                free.setTop(free.top() + child->height());
                break;
            case Edge::Bottom:
                // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 79
                // free and a height of 20, the child starts at 60 and row 59 becomes the last free
                // one.
                child->setGeometry(free.left(), free.bottom() + 1 - child->height(), free.width(), child->height());
                free.setBottom(free.bottom() - child->height());
                break;
            case Edge::Left:
                child->setGeometry(free.left(), free.top(), child->width(), free.height());
                free.setLeft(free.left() + child->width());
                break;
            case Edge::Right:
                child->setGeometry(free.right() + 1 - child->width(), free.top(), child->width(), free.height());
                free.setRight(free.right() - child->width());
                break;
            case Edge::Client:
                client = child;
                break;
            case Edge::None:
                break;
            }
        }
    }
    if (client)
        client->setGeometry(free.normalized());
}

bool Aligner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_ && event->type() == QEvent::Resize)
        arrange();
    return QObject::eventFilter(watched, event);
}

} // namespace tk
