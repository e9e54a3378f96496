#include <exception>
#include <iostream>

#include "app/Form1.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Thread.h"

// The command line is ignored; the exit status is 0 once the window is closed.
int main() {
    try {
        SetCurrentThreadApartmentState(ApartmentState::SingleThreaded);
        Application application;
        Form1 window;
        application.Run(window);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
