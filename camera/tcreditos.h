// The credits dialog of the main window's menu.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_tcreditos.h"

class TCreditos : public tk::Form, private Ui::TCreditos {
    Q_OBJECT
public:
    TCreditos();

    void BitBtn1Click();
};

extern TCreditos* Creditos;
