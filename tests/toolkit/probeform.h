#pragma once
// A form for the tests that records what its hooks were told.

#include "toolkit/forms/form.h"

#include <QString>

#include <functional>
#include <vector>

namespace tk::test {

class ProbeForm : public Form {
public:
    ProbeForm() { setupForm(); }

    // Runs setupForm again after the test has set dynamic properties.
    void applyProperties() { setupForm(); }

    int creations = 0;
    int activations = 0;
    int closeQueries = 0;
    bool refuseClose = false;
    std::function<void()> onActivate;
    std::function<void()> onMouseUp;
    int mouseUps = 0;
    std::vector<int> keysDown;
    QString typed;

    void FormCreate() override { ++creations; }
    void FormActivate() override
    {
        ++activations;
        if (onActivate)
            onActivate();
    }
    void FormClose(CloseAction& action) override
    {
        ++closeQueries;
        if (refuseClose)
            action = CloseAction::None;
    }
    void FormKeyDown(int key, Qt::KeyboardModifiers) override { keysDown.push_back(key); }
    void FormKeyPress(QChar ch) override { typed += ch; }
    void FormMouseUp() override
    {
        ++mouseUps;
        if (onMouseUp)
            onMouseUp();
    }
};

} // namespace tk::test
