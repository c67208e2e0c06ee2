/*
 * Drives the photo sequence: the button only starts the animation, and the animator's stopped
 * signal, not the click, leads on to Progreso and Fotografia.
 */
#include "camera/tfoto.h"

#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "toolkit/forms/guard.h"

TFoto* Foto = nullptr;

namespace {
const QString shutterAnimation = QStringLiteral(":/pixora/shutter.gif");
}

TFoto::TFoto()
{
    setupUi(this);
    setupForm();

    tk::on(Button1, &QPushButton::clicked, this, &TFoto::Button1Click);
    tk::on(RxGIFAnimator1, &tk::GifAnimator::stopped, this, &TFoto::RxGIFAnimator1Stop);
}

void TFoto::setInstruction(const QString& text)
{
    Label1->setCaption(text);
}

void TFoto::FormActivate()
{
    // The frames are decoded when the dialog is first shown, not at program start.
    if (RxGIFAnimator1->frameCount() == 0)
        RxGIFAnimator1->setFileName(shutterAnimation);
}

void TFoto::Button1Click()
{
    RxGIFAnimator1->setAnimate(true);
}

// ShowModal returns only when its form is dismissed, so the picture waits for Progreso to close.
void TFoto::RxGIFAnimator1Stop()
{
    Progreso->ShowModal();
    Fotografia->ShowModal();
}
