// Finds a control of a form by the name the form gives it, failing the test when the
// form has none, so that a renamed control shows as such rather than as a crash.
#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

namespace tk::test {

template<class Control>
Control* control(QObject* form, const char* name)
{
    auto* found = form->findChild<Control*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no control " << name;
    return found;
}

} // namespace tk::test
