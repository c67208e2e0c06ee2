// Pixora's five windows created as the program creates them, fresh for each test. The
// window tests and the stress tests share it.
#pragma once

#include "tests/support/click.h"
#include "tests/support/findcontrol.h"
#include "toolkit/forms/application.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using tk::test::click;
using tk::test::control;

class PixoraWindows : public ::testing::Test {
protected:
    PixoraWindows();

    // Gives the shutter dialog a two-frame animation of 50 ms frames, so that a pass
    // ends within a tenth of a second.
    void useQuickAnimation();

    tk::Application app;

private:
    QTemporaryDir folder_;
};

// Processes events until `done` holds or the time is up; returns whether it holds.
bool processUntil(const std::function<bool()>& done, int timeoutMs = 5000);
