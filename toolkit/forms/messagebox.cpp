/*
 * Both public calls go through one routine that builds a box on the stack and blocks in exec()
 * until it is dismissed. They differ in the icon and in the pass through errorBoxText that an
 * error message takes first.
 */
#include "toolkit/forms/messagebox.h"

#include "toolkit/controls/linebreaks.h"
#include "toolkit/forms/apptitle.h"
#include "toolkit/rules/errorboxtext.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace tk {
namespace {

// Centred on the screen once its final size is known, before it is mapped.
class CentredMessageBox : public QMessageBox {
protected:
    void showEvent(QShowEvent* event) override
    {
        // The base class goes first because it settles the box's size here; the frame measured
        // below would otherwise be out of date.
        QMessageBox::showEvent(event);
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place = frameGeometry();
            place.moveCenter(screen->availableGeometry().center());
            move(place.topLeft());
        }
    }
};

void showBox(const QString& text, QMessageBox::Icon icon)
{
    CentredMessageBox box;
    box.setWindowTitle(applicationTitle());
    box.setIcon(icon);
    // Keeps a message that contains < or & from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(withLineFeeds(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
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
