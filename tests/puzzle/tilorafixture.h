// The four windows of Tilora, created as the program creates them, with the sound
// recorded and helpers to click, type and answer the modal dialogs. The window tests
// and the stress tests share it.
#pragma once

#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/tmain.h"
#include "tests/support/click.h"
#include "tests/support/findcontrol.h"
#include "tests/support/recordingsoundsink.h"
#include "toolkit/forms/application.h"

#include <QAbstractButton>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

using tk::test::click;
using tk::test::control;

namespace tk {
class Label;
}

// How a test answers the confirmation question.
enum class Answer { Ok, Cancel, CloseBox };

struct KeyStroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class TiloraWindows : public ::testing::Test {
protected:
    // The main window is up and active.
    TiloraWindows();

    static QString caption(QWidget* form, const char* labelName);

    void clickTile(int cell);
    void clickMain(const char* buttonName);

    // Sends a key-down where the keyboard focus is (the main window when no control
    // of it has the focus).
    static void keyDown(KeyStroke stroke);
    // Alt pressed, then the letters while it is held.
    static void typeWithAlt(const char* letters);

    // Types the key code, steps the pattern selector to the entry with its arrow key
    // and clicks Resolver.
    void loadPattern(int entry);

    // Arms the answer to the next confirmation question, and counts the questions.
    void answerConfirmation(Answer answer);
    // Arms a check of the next winner dialog: its texts are stored, then OK is clicked.
    void answerWinner();

    QStringList tileCaptions() const;
    std::vector<QString> played() const { return sound.played; }

    tk::test::RecordingSoundSink sound;
    tk::Application app;
    int questions = 0;
    int winners = 0;
    QString winnerTimeLine;
    QString winnerModeName;
};
