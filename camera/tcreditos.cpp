/*
 * Connects the dialog's button to a handler that answers with mrOk as the modal result.
 */
#include "camera/tcreditos.h"

#include "toolkit/forms/guard.h"

TCreditos* Creditos = nullptr;

TCreditos::TCreditos()
{
    setupUi(this);
    setupForm();

    tk::on(BitBtn1, &QPushButton::clicked, this, &TCreditos::BitBtn1Click);
}

void TCreditos::BitBtn1Click()
{
    setModalResult(tk::mrOk);
}
