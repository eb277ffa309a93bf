// Korvala: start-up. Creates the main window (which makes the info and help windows when
// first opened) and runs the event loop until the main window closes.

#include "app/Startup.h"

int main(int argc, char **argv)
{
    return korvala::runProgram(argc, argv);
}
