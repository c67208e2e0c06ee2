// Whether every line of every label of a window shows whole in the label's font: each
// line fits the label's width and the lines fit its height. Group box titles are
// checked against their box's width.
#pragma once

#include <string>
#include <vector>

class QWidget;

namespace tk::test {

// One message for each line or label that does not fit, naming the window, the control
// and the pixels needed; empty when everything fits.
std::vector<std::string> textThatDoesNotFit(QWidget* window);

} // namespace tk::test
