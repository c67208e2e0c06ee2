#include "camera/tfotografia.h"

#include <QScreen>

#include "toolkit/guard.h"
#include "toolkit/imagefile.h"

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
    // A borderless form is made fixed in size; the maximised picture must be free to
    // grow. Without a title bar the user still cannot resize it.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Where no window manager acts on the maximised state (a bare X server), the
    // window still covers the screen.
    if (const QScreen* where = screen())
        setGeometry(where->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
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

void TFotografia::mouseReleaseEvent(QMouseEvent*)
{
    tk::guarded([this] { FormMouseUp(); });
}

void TFotografia::FormMouseUp()
{
    Close();
}
