// Pixora's five windows created as the program creates them, fresh for each test, and
// the helpers that answer its modal windows from inside their loops.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include "toolkit/application.h"

namespace tk {
class Form;
}

class PixoraWindows : public ::testing::Test {
protected:
    PixoraWindows();
    ~PixoraWindows() override;

    // The control of that name on the form; fails the test when there is none.
    template<class Control>
    static Control* control(QObject* form, const char* name)
    {
        auto* found = form->findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    // Gives the shutter dialog a two-frame animation of 50 ms frames, so that a pass
    // ends within a tenth of a second.
    void useQuickAnimation();

    tk::Application app;

private:
    QTemporaryDir folder_;
};

// Runs `step` once, from the event loop, as soon as `form` is the active modal window.
void whenShowing(tk::Form* form, std::function<void()> step);

// Runs `step` at every showing of `form`, once it is the active modal window.
void everyShowing(tk::Form* form, std::function<void()> step);

// Processes events until `done` holds or the time is up; returns whether it holds.
bool processUntil(const std::function<bool()>& done, int timeoutMs = 5000);
