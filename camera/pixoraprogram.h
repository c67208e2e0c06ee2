#pragma once
// Pixora put together: its icon and its forms, as the program and its tests both
// start it. Its title is the default one, from the program file's name.

namespace tk {
class Application;
}

// Gives the application Pixora's icon and creates the five forms in the program's
// order, the main window first.
void assemblePixora(tk::Application& app);
