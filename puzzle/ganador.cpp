#include "puzzle/ganador.h"

#include "puzzle/patterns.h"
#include "puzzle/tmain.h"
#include "toolkit/forms/guard.h"

TGanador* Ganador = nullptr;

TGanador::TGanador()
{
    setupUi(this);
    setupForm();
    tk::on(OvalButton1, &tk::OvalButton::clicked, this, &TGanador::OKBtnClick);
}

void TGanador::FormActivate()
{
    RxLabel2->setCaption(QString::number(Main->SecondsCount) + QStringLiteral(" Secons  ")
                         + QString::number(Main->MoveCount) + QStringLiteral(" Moves"));
    // A clip that cannot be opened fails here, before the name is written: the Mode box
    // keeps the name of the previous win.
    Animate1->setActive(true);
    const std::string_view name = ModeName(Main->Tag());
    RxLabel3->setCaption(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void TGanador::OKBtnClick()
{
    Animate1->setActive(false);
    Close();
}
