#include "camera/tform1.h"

#include "camera/tcreditos.h"
#include "camera/tfoto.h"
#include "toolkit/forms/guard.h"

TForm1* Form1 = nullptr;

namespace {
// Kept here rather than in the .ui: uic drops carriage returns from strings, and
// these texts keep their "\r\n" line breaks and runs of spaces exactly.
const QString spanishText = QStringLiteral(
    "Este es uno de los primeros Softwares que \"No\" \r\n"
    "necesita       de   un   aditamento   para   tomar \r\n"
    "fotografias en el PC.");
const QString englishText = QStringLiteral(
    "This is one of the first Softwares that it does \r\n"
    "\"Not need\" of any attachment for power \r\n"
    "you take Photos in the PC");
}  // namespace

TForm1::TForm1()
{
    setupUi(this);
    setupForm();
    RxLabel1->setCaption(spanishText);
    RxLabel2->setCaption(englishText);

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
    Foto->setInstruction(QStringLiteral("Watch directly to the camara\rand press this button"));
}

void TForm1::Espaol1Click()
{
    RxLabel1->show();
    RxLabel2->hide();
    SpeedButton1->setText(QStringLiteral("Foto"));
    Foto->setInstruction(QStringLiteral("Mire directamente a la camara\ry presione este boton."));
}
