// The two windows of Barnyx, created as the program creates them, with the sound
// recorded and helpers to click the squares and read the board and the scores. The
// window tests and the stress tests share it.
#pragma once

#include "noughts/okbottomdlg.h"
#include "noughts/tform1.h"
#include "tests/support/click.h"
#include "tests/support/findcontrol.h"
#include "tests/support/recordingsoundsink.h"
#include "toolkit/forms/application.h"

#include <QString>

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

using tk::test::click;
using tk::test::control;

namespace tk {
class SpeedButton;
}

// A square of the board, row and column from 1.
struct Square {
    int row;
    int col;
};

// Helpers are public so that the tables of cases can use them.
class BarnyxWindows : public ::testing::Test {
public:
    tk::test::RecordingSoundSink sounds; // declared first: outlives the windows
    tk::Application app;

    // Creates the forms as the program does, all hidden.
    void SetUp() override;

    // SpeedButton3 .. SpeedButton11 in row order.
    static tk::SpeedButton* square(Square s);
    static void clickSquares(std::initializer_list<Square> squares);
    // The marks of the nine squares in row order.
    static std::vector<QString> captions();
    static QString scoreX();
    static QString scoreO();
};
