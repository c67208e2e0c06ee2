// The pictures compiled into the program (barnyx.qrc). They live in a static library,
// so they are registered explicitly before the first window or icon needs them.
#pragma once

void loadBarnyxResources();
