// What a screen reader sees of a window, read through Qt's accessibility interfaces as
// Qt's bridge to the desktop reads them: names, descriptions, roles, a control's text, the
// Press action, and the events sent when what a control shows changes. Reading the events
// needs Qt's private Gui headers (Qt6::GuiPrivate): only an active accessibility layer sends
// them, and only the platform integration can make it active without a screen reader.
#pragma once

#include "tests/support/findcontrol.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace tk::test {

inline QAccessibleInterface* accessible(QObject* control)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(found, nullptr) << "no accessible interface for " << control->objectName().toStdString();
    return found;
}

inline QString accessibleText(QObject* control, QAccessible::Text text)
{
    QAccessibleInterface* found = accessible(control);
    return found ? found->text(text) : QString();
}

inline QString accessibleName(QObject* control)
{
    return accessibleText(control, QAccessible::Name);
}

inline QString accessibleDescription(QObject* control)
{
    return accessibleText(control, QAccessible::Description);
}

inline QAccessible::Role accessibleRole(QObject* control)
{
    QAccessibleInterface* found = accessible(control);
    return found ? found->role() : QAccessible::NoRole;
}

// The whole text of a control's text interface, or "(no text)".
inline QString accessibleContent(QObject* control)
{
    QAccessibleInterface* found = accessible(control);
    QAccessibleTextInterface* text = found ? found->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QStringLiteral("(no text)");
}

// Runs the Press action, as a screen reader does through the bus; false when the control
// offers none.
inline bool pressAccessibly(QObject* control)
{
    QAccessibleInterface* found = accessible(control);
    QAccessibleActionInterface* actions = found ? found->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        return false;
    actions->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// What a screen reader should read of one control of a form (the form itself when the
// name is the form's own): its role, name and description.
struct Reading {
    const char* control;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

inline void expectReadings(QWidget* form, std::initializer_list<Reading> readings)
{
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.control);
        QObject* found =
            form->objectName() == QLatin1String(reading.control) ? form : control<QObject>(form, reading.control);
        if (!found)
            continue;
        EXPECT_EQ(accessibleRole(found), reading.role);
        EXPECT_EQ(accessibleName(found), QString::fromUtf8(reading.name));
        EXPECT_EQ(accessibleDescription(found), QString::fromUtf8(reading.description));
    }
}

// Records the accessibility events sent while it lives, in place of the platform's bridge.
class AccessibleEventLog {
public:
    struct Event {
        QObject* object;
        QAccessible::Event type;
        // The text inserted, for a text update.
        QString inserted;
    };

    AccessibleEventLog()
        : previous_(QAccessible::installUpdateHandler(&record))
    {
        current() = this;
        setLayerActive(true);
    }
    ~AccessibleEventLog()
    {
        setLayerActive(false);
        QAccessible::installUpdateHandler(previous_);
        current() = nullptr;
    }
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    std::vector<Event> events;

    int count(const QObject* object, QAccessible::Event type) const
    {
        int found = 0;
        for (const Event& event : events)
            found += event.object == object && event.type == type ? 1 : 0;
        return found;
    }

    // The text inserted by the last text update of the object, or "(none)".
    QString lastInserted(const QObject* object) const
    {
        for (auto event = events.rbegin(); event != events.rend(); ++event) {
            if (event->object == object && event->type == QAccessible::TextUpdated)
                return event->inserted;
        }
        return QStringLiteral("(none)");
    }

    void clear() { events.clear(); }

private:
    // Qt sends events only while its accessibility layer is active, as when a screen
    // reader listens.
    static void setLayerActive(bool active)
    {
        QPlatformAccessibility* layer = QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(layer, nullptr) << "the platform has no accessibility layer";
        layer->setActive(active);
    }

    static AccessibleEventLog*& current()
    {
        static AccessibleEventLog* log = nullptr;
        return log;
    }

    static void record(QAccessibleEvent* event)
    {
        if (!current())
            return;
        QString inserted;
        if (event->type() == QAccessible::TextUpdated)
            inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        current()->events.push_back({event->object(), event->type(), inserted});
    }

    QAccessible::UpdateHandler previous_;
};

} // namespace tk::test
