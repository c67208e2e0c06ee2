/*
 * Routes the button and the menu actions to handlers that open another form modally, close this
 * one or switch the language. The handlers go through the globals Foto and Creditos, so both forms
 * must exist before the first click, though not yet while this constructor runs.
 */
#include "camera/tform1.h"

#include "camera/tcreditos.h"
#include "camera/tfoto.h"
#include "toolkit/forms/guard.h"

TForm1* Form1 = nullptr;

TForm1::TForm1()
{
    setupUi(this);
    setupForm();

    tk::on(SpeedButton1, &tk::SpeedButton::clicked, this, &TForm1::SpeedButton1Click);
    tk::on(Creditos1, &QAction::triggered, this, &TForm1::Creditos1Click);
    tk::on(English1, &QAction::triggered, this, &TForm1::English1Click);
    tk::on(Espaol1, &QAction::triggered, this, &TForm1::Espaol1Click);
    tk::on(Salir1, &QAction::triggered, this, &TForm1::Salir1Click);
}

void TForm1::SpeedButton1Click()
{
    Foto->ShowModal();
}

void TForm1::Creditos1Click()
{
    Creditos->ShowModal();
}

void TForm1::Salir1Click()
{
    Close();
}

void TForm1::English1Click()
{
    RxLabel1->hide();
    RxLabel2->show();
    SpeedButton1->setText(QStringLiteral("Photo"));
    // Foto is changed while closed, so the text is ready when SpeedButton1 next opens it.
    Foto->setInstruction(QStringLiteral("Watch directly to the camara\rand press this button"));
}

void TForm1::Espaol1Click()
{
    RxLabel1->show();
    RxLabel2->hide();
    SpeedButton1->setText(QStringLiteral("Foto"));
    Foto->setInstruction(QStringLiteral("Mire directamente a la camara\ry presione este boton."));
}
