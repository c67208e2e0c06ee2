/*
 * A timer raises the bar one step per tick and unlocks the closing button at the end; each
 * activation resets both.
 */
#include "camera/tprogreso.h"

#include "toolkit/forms/guard.h"

TProgreso* Progreso = nullptr;

TProgreso::TProgreso()
{
    setupUi(this);
    setupForm();

    tk::on(&Timer1, &tk::Timer::timeout, this, &TProgreso::Timer1Timer);
    tk::on(Button1, &QPushButton::clicked, this, &TProgreso::Button1Click);
}

void TProgreso::FormCreate()
{
    // From 0, 100 steps of 200 ms take 20 seconds.
    Timer1.setInterval(200);
    // Each showing starts the bar again from 0: a step while hidden would show nothing.
    Timer1.runWhileShown(this);
}

void TProgreso::FormActivate()
{
    ProgressBar1->setValue(0);
    Button1->setEnabled(false);
}

void TProgreso::Timer1Timer()
{
    if (ProgressBar1->value() < ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    // Tested against 100, not maximum(): a lower maximum would keep the button disabled.
    Button1->setEnabled(ProgressBar1->value() == 100);
}

void TProgreso::Button1Click()
{
    Close();
}
