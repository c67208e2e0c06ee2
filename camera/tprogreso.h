// The borderless progress window that pretends to process the photograph for about
// twenty seconds before its button lets the user see it.
#pragma once

#include "toolkit/forms/form.h"
#include "toolkit/forms/timer.h"
#include "ui_tprogreso.h"

class TProgreso : public tk::Form, private Ui::TProgreso {
    Q_OBJECT
public:
    TProgreso();

    // One timer event: the bar rises by one until full; the button is usable only
    // when it is full. Public so that tests can drive it tick by tick.
    void Timer1Timer();
    void Button1Click();

protected:
    void FormCreate() override;
    void FormActivate() override;

private:
    tk::Timer Timer1{this, "Timer1"};
};

extern TProgreso* Progreso;
