// The pictures compiled into the program (barnyx.qrc). They live in a static library,
// so they are registered explicitly before the first window or icon needs them.
#pragma once

#include <QIcon>

void loadBarnyxResources();

// The program's icon: the cow's head at 32 by 32, with a large rendering for big screens.
QIcon programIcon();
