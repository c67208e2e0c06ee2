/*
 * Keeps one title for the whole process; while none is set, the default is worked out from the
 * program file's path at each call.
 */
#include "toolkit/forms/apptitle.h"

#include "toolkit/rules/title.h"

#include <QCoreApplication>

namespace tk {
namespace {

std::optional<QString> chosenTitle;

} // namespace

QString applicationTitle()
{
    // An empty string still counts as a chosen title; only an unset one gives the default.
    if (chosenTitle)
        return *chosenTitle;
    return QString::fromStdString(defaultTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void setApplicationTitle(std::optional<QString> title)
{
    chosenTitle = std::move(title);
}

} // namespace tk
