// The winner dialog: the seconds and moves taken, the arrangement's name and a looping clip.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_ganador.h"

class TGanador : public tk::Form, private Ui::TGanador {
    Q_OBJECT
public:
    TGanador();

    void OKBtnClick();

protected:
    void FormActivate() override;
};

extern TGanador* Ganador;
