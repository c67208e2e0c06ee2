#include "camera/tfotografia.h"

#include "toolkit/forms/guard.h"
#include "toolkit/media/imagefile.h"

TFotografia* Fotografia = nullptr;

namespace {
const QString chimpanzee = QStringLiteral(":/pixora/chimp.jpg");
}

TFotografia::TFotografia()
{
    setupUi(this);
    setupForm();
    // The picture covers the whole window, so its releases are the form's releases.
    tk::on(Image1, &tk::Picture::mouseUp, this, &TFotografia::FormMouseUp);
}

void TFotografia::FormCreate()
{
    // Borderless and maximised, the picture covers the whole screen, panels included.
    Maximize();
}

void TFotografia::FormActivate()
{
    // Decoded when the picture is first shown, not at program start.
    if (Image1->picture().isNull())
        Image1->setPicture(tk::pixmapFromFile(chimpanzee));
}

void TFotografia::FormKeyPress(QChar)
{
    Close();
}

void TFotografia::FormMouseUp()
{
    Close();
}
