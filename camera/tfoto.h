// The shutter dialog: asks the user to look into the camera, plays the shutter
// animation on OK, then runs the progress window and the picture.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_tfoto.h"

class TFoto : public tk::Form, private Ui::TFoto {
    Q_OBJECT
public:
    TFoto();

    // The instruction above the OK button; the main window's language switch sets it.
    void setInstruction(const QString& text);

    void Button1Click();
    void RxGIFAnimator1Stop();

protected:
    void FormActivate() override;
};

extern TFoto* Foto;
