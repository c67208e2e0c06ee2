#include "toolkit/forms/messagebox.h"

#include "toolkit/controls/linebreaks.h"
#include "toolkit/forms/apptitle.h"
#include "toolkit/forms/centring.h"
#include "toolkit/forms/opener.h"
#include "toolkit/forms/titlefont.h"
#include "toolkit/rules/errorboxtext.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace tk {
namespace {

// Centred on the screen, frame included, once its final size is known, and wide enough
// for the desktop's frame to show its title whole, as the desktop's own boxes are.
class CentredMessageBox : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        const int wide = widthForWindowTitle(this, width(), currentTitleBar(), false);
        if (wide > width()) {
            // The box sizes itself to its layout again once shown (Wayland frames it
            // then): its text takes the extra width, so that the layout holds it.
            if (auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                text->setMinimumWidth(text->width() + wide - width());
            setFixedSize(wide, height());
        }
        centring_.centre(this);
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMessageBox::moveEvent(event);
        centring_.frameMayBeKnown(this);
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMessageBox::resizeEvent(event);
        centring_.frameMayBeKnown(this);
    }

private:
    ScreenCentring centring_;
};

void showBox(const QString& text, QMessageBox::Icon icon)
{
    CentredMessageBox box;
    box.setWindowTitle(applicationTitle());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    const ModalShowing showing(&box);
    box.exec();
}

} // namespace

void ShowMessage(const QString& text)
{
    showBox(text, QMessageBox::NoIcon);
}

void showError(const QString& message)
{
    showBox(QString::fromStdString(errorBoxText(message.toStdString())), QMessageBox::Critical);
}

} // namespace tk
