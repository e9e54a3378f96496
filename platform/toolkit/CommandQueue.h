#pragma once

#include <functional>

class QWidget;

// Runs a command of a window: a button's click, a menu item, a double-click. Commands never
// overlap, whatever starts them. While a command runs, Qt holds the user's mouse and keys back
// until it ends (see Sleep), but not a screen reader's press of a button, which arrives over
// D-Bus, nor a timer: a command asked for meanwhile waits, and runs once the running one has
// ended, in the order asked. An error escaping a command is reported over `window` as
// RunReportingErrors does, and the next command runs normally.
void RunCommand(QWidget* window, std::function<void()> command);
