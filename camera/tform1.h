// Pixora's main window: the claim in Spanish or English, the camera picture and the
// Foto button that starts the photo sequence.
#pragma once

#include "toolkit/forms/form.h"
#include "ui_tform1.h"

class TForm1 : public tk::Form, private Ui::TForm1 {
    Q_OBJECT
public:
    TForm1();

    void SpeedButton1Click();
    void Creditos1Click();
    void Salir1Click();
    void English1Click();
    void Espaol1Click();
};

extern TForm1* Form1;
