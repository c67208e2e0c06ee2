#include "toolkit/forms/apptitle.h"

#include "toolkit/rules/title.h"

#include <QCoreApplication>

namespace tk {
namespace {

std::optional<QString> chosenTitle;

} // namespace

QString applicationTitle()
{
    if (chosenTitle)
        return *chosenTitle;
    // Where the program file cannot be found (a page has none), the name it was started by.
    QString program = QCoreApplication::applicationFilePath();
    if (program.isEmpty())
        program = QCoreApplication::arguments().value(0);
    return QString::fromStdString(defaultTitle(program.toStdString()));
}

void setApplicationTitle(std::optional<QString> title)
{
    chosenTitle = std::move(title);
}

} // namespace tk
