#include "platform/toolkit/Application.h"

#include <QSettings>
#include <cstdlib>
#include <stdexcept>

#include "platform/toolkit/Form.h"
#include "platform/toolkit/Thread.h"
#include "platform/types/Translation.h"
#include "platform/types/Waiting.h"

namespace {

bool HasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

// Qt keeps references to these for the application's whole life.
int argumentCount = 1;
char programName[] = "colourlab";
char* arguments[] = {programName, nullptr};

[[noreturn]] void ThrowNoDisplay() {
    // Qt's core needs no display, and gives the advice in the user's language.
    const QCoreApplication core(argumentCount, arguments);
    const UserLanguage language;
    throw std::runtime_error(Translate(
        "Application",
        "ColourLab needs a display to show its window, and neither DISPLAY (X11) nor "
        "WAYLAND_DISPLAY (Wayland) is set.\nStart it from a desktop session; on a machine without "
        "a display, run it on a virtual one: install Debian's xvfb and xauth, then xvfb-run -a "
        "colourlab (in the source folder: scripts/install-deps xvfb && xvfb-run -a "
        "scripts/run)."));
}

}  // namespace

Application::Application() {
    if (!HasDisplay()) {
        ThrowNoDisplay();
    }
    qt_ = std::make_unique<QApplication>(argumentCount, arguments);
    // While an image is decoded in its own process, the window keeps repainting, and shows the
    // picture's first rows as they come.
    InstallWaitRunner(RunKeepingWindowDrawn, RunOnUiThread);
    language_ = std::make_unique<UserLanguage>();
    // Lets the desktop match the window to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName("colourlab");
    // The program keeps no settings. Qt's colour dialog would otherwise keep its custom colours
    // in a settings file of the user's and bring them back in the next run; with no place to
    // keep settings in, nothing is read or written.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
}

void Application::Run(Form& window) {
    window.show();
    QApplication::exec();
}
