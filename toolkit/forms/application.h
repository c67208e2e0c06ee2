#pragma once
// The program as a whole: fonts, the application title, the forms in the order the
// program creates them, and the run until the main form closes.

#include "toolkit/forms/form.h"
#include "toolkit/forms/guard.h"

#include <QIcon>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tk {

// Settings the window system's plugin reads when it starts: call before the program's
// QApplication is made.
void prepareWindowSystem();

class Application {
public:
    // Needs an existing QApplication; the latest constructed Application is current.
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The title of message boxes and the error box: the current application's title,
    // or the default title from the program file's name.
    static QString title();
    // The title the boxes carry while this application is current.
    void setTitle(const QString& title);
    void setIcon(const QIcon& icon);

    // Constructs the form hidden, sets the reference, then runs its FormCreate in the
    // guard. The first form created is the main form. The application deletes the form
    // when it goes, and sets the reference back to null then, so that no reference
    // outlives its form.
    template<class F>
    void createForm(F*& ref)
    {
        F* form = new F();
        ref = form;
        adopt(form, [&ref] { ref = nullptr; });
        guarded([form] { static_cast<Form*>(form)->FormCreate(); });
    }

    Form* mainForm() const { return forms_.empty() ? nullptr : forms_.front().form; }

    // Shows the main form (running its FormActivate once) and runs the event loop until
    // the main form has closed.
    int run();

    static Application* current();

private:
    struct CreatedForm {
        Form* form;
        std::function<void()> clearReference;
    };

    void adopt(Form* form, std::function<void()> clearReference);

    // Unset: the default title.
    std::optional<QString> title_;
    std::vector<CreatedForm> forms_;
    bool running_ = false;
    Application* previous_ = nullptr;
};

} // namespace tk
