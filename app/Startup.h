#pragma once
// The program's start-up, shared by main() and the start-up benchmark, so that what the
// benchmark times is exactly what the program does.

#include <functional>

namespace korvala {

class MainWindow;

struct StartupHooks
{
    // Called as each step ends: "app", "accessibility", "window".
    std::function<void(const char *step)> stepDone;
    // Called with the finished main window just before it is shown.
    std::function<void(MainWindow &)> beforeShow;
};

// Opens the display, builds and shows the main window and runs the event loop until the
// main window closes; returns the exit status. Without a display it says so on the
// standard error and ends the process with status 1.
int runProgram(int argc, char **argv, const StartupHooks &hooks = {});

} // namespace korvala
