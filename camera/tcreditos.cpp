#include "camera/tcreditos.h"

#include <QStyle>

#include "toolkit/guard.h"

TCreditos* Creditos = nullptr;

TCreditos::TCreditos()
{
    setupUi(this);
    setupForm();
    // The standard OK button carries the style's check mark.
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));

    tk::on(BitBtn1, &QPushButton::clicked, this, &TCreditos::BitBtn1Click);
}

void TCreditos::BitBtn1Click()
{
    setModalResult(1);
}
