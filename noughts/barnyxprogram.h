#pragma once
// Barnyx put together: its icon and its forms, as the program and its tests both
// start it. Its title is the default one, from the program file's name.

namespace tk {
class Application;
}

// Gives the application Barnyx's icon and creates the main window, then the credits.
void assembleBarnyx(tk::Application& app);
