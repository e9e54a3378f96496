#pragma once

#include <QApplication>
#include <memory>

#include "platform/toolkit/UserLanguage.h"

class Form;

// The toolkit's message loop, in the user's language. Made before any window; the command line
// is never passed on to Qt, so no argument changes what the program does.
class Application {
public:
    // Throws std::runtime_error with advice, in the user's language, when there is no display
    // to show a window on.
    Application();

    // Shows the window and runs the message loop until the window is closed.
    static void Run(Form& window);

private:
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<UserLanguage> language_;
};
