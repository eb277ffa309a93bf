// A stand-in for the desktop's browser in the Windows link test: writes each address it is
// asked to open as a line of the log it is given. Usage: stand_in_browser <log> <address>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    std::FILE *log = std::fopen(argv[1], "a");
    if (!log)
        return 1;
    std::fprintf(log, "%s\n", argv[2]);
    return std::fclose(log) == 0 ? 0 : 1;
}
