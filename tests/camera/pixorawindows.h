// Pixora's five windows created as the program creates them, fresh for each test, and
// the helpers that answer its modal windows from inside their loops.
#pragma once

#include "tests/support/findcontrol.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>

#include "toolkit/forms/application.h"

using tk::test::control;

namespace tk {
class Form;
}

class PixoraWindows : public ::testing::Test {
protected:
    PixoraWindows();
    ~PixoraWindows() override;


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
