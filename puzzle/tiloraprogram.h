#pragma once
// Tilora put together: its title, its icon and its forms, as the program and its
// tests both start it.

namespace tk {
class Application;
}

// Gives the application Tilora's title and icon and creates the four forms in the
// program's order, the main window first.
void assembleTilora(tk::Application& app);
