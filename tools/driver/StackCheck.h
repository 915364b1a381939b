#pragma once

#include <string>
#include <vector>

// What a player would wince at where popups lie on one another: toasts that overlap one another or a popup's title, a
// dialog that covers half or more of a dialog below it and still leaves a rim of it showing, and the title or close
// button of a lower dialog showing beside a higher one. One line for each.
std::vector<std::string> StackFlaws();
