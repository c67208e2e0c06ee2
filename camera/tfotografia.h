// The supposed photograph: a chimpanzee's face over the whole screen until a key
// that types a character or a mouse release.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_tfotografia.h"

class TFotografia : public tk::Form, private Ui::TFotografia {
    Q_OBJECT
public:
    TFotografia();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyPress(QChar key) override;
    void FormMouseUp() override;
};

extern TFotografia* Fotografia;
