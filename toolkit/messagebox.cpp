/*
 * Shows modal message boxes centred in the primary screen's available area. ShowMessage() and
 * showError() both go through showBox() and return once the box is closed; an error's text passes
 * through errorBoxText() first.
 */
#include "toolkit/messagebox.h"

#include "toolkit/application.h"
#include "toolkit/errorboxtext.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace tk {
namespace {

// CR LF is replaced first: were lone CRs replaced before it, "a\r\nb" would end up with two breaks
// instead of one.
QString withNewlines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void showBox(const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box;
    box.setWindowTitle(Application::title());
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(withNewlines(text));
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    // Gives the box its size before the centring reads its frame.
    box.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place = box.frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        box.move(place.topLeft());
    }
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
