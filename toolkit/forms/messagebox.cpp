#include "toolkit/forms/messagebox.h"

#include "toolkit/controls/linebreaks.h"
#include "toolkit/forms/apptitle.h"
#include "toolkit/forms/centring.h"
#include "toolkit/forms/fontselection.h"
#include "toolkit/forms/opener.h"
#include "toolkit/rules/errorboxtext.h"
#include "toolkit/rules/titlebar.h"

#include <QFontDatabase>
#include <QFontMetrics>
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
        const int wide = widthForTitle(width(), titleTextWidth());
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
    // Desktops draw titles in a font of their own, often bold and larger than the
    // program's; the platform's title font, at least as large as a desktop's usual
    // 11 points, stands in for it.
    int titleTextWidth() const
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        if (font.pointSizeF() > 0 && font.pointSizeF() < 11)
            font.setPointSizeF(11);
        selectFontLikeTheDesktop(font.family(), true);
        return QFontMetrics(font, this).horizontalAdvance(windowTitle());
    }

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
