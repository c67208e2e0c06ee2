// The supposed photograph: a chimpanzee's face over the whole screen until a key
// that types a character or a mouse release.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_tfotografia.h"

class TFotografia : public tk::Form, private Ui::TFotografia {
public:
    TFotografia();

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormKeyPress(QChar key) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormMouseUp();
};

extern TFotografia* Fotografia;
