#include "toolkit/forms/application.h"

#include "toolkit/forms/classicstyle.h"
#include "toolkit/rules/title.h"

#include <QApplication>
#include <QFont>

namespace tk {
namespace {

Application* currentApplication = nullptr;

// The families the windows name, and the free fonts that stand in for them.
void registerFontSubstitutes()
{
    static const bool registered = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        return true;
    }();
    (void)registered;
}

QString programDefaultTitle()
{
    return QString::fromStdString(defaultTitle(QCoreApplication::applicationFilePath().toStdString()));
}

} // namespace

Application::Application()
    : title_(programDefaultTitle()), previous_(currentApplication)
{
    registerFontSubstitutes();
    QApplication::setStyle(new ClassicStyle);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    QApplication::setFont(font);
    QApplication::setQuitOnLastWindowClosed(false);
    currentApplication = this;
}

Application::~Application()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete *it;
    if (currentApplication == this)
        currentApplication = previous_;
}

Application* Application::current()
{
    return currentApplication;
}

QString Application::title()
{
    return currentApplication ? currentApplication->title_ : programDefaultTitle();
}

void Application::setTitle(const QString& title)
{
    title_ = title;
}

void Application::setIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

void Application::adopt(Form* form)
{
    forms_.push_back(form);
    if (forms_.size() == 1) {
        QObject::connect(form, &Form::closed, form, [this] {
            if (running_)
                QCoreApplication::exit(0);
        });
    }
}

int Application::run()
{
    Form* main = mainForm();
    if (!main)
        return 1;
    running_ = true;
    main->show();
    main->runActivate();
    const int code = main->isVisible() ? QApplication::exec() : 0;
    running_ = false;
    return code;
}

} // namespace tk
