#pragma once
// The Windows build of the program, run under Wine for the end-to-end tests, which then drive
// it as they drive the Linux one: on the test's own X server, through its pointer, heard at
// the private sound server. Each test gets a Wine prefix of its own, a copy of the one the
// run made (scripts/with-wine.sh) without any record, so that its Wine server knows only the
// test's display. Asked for by the environment the test runs in:
//   KORVALA_E2E_WINDOWS_BUILD     the Windows build: its wrapper that runs its programs under
//                                 Wine (wine-run), and its korvala.exe
//   KORVALA_E2E_WINDOWS_PROGRAM   another korvala.exe to run instead
//   KORVALA_E2E_WINDOWS_INSTALLER the installer: each test installs the program with it, as a
//                                 player would (silently), and plays the installed program,
//                                 started by Wine alone, with nothing but its own folder
//   KORVALA_E2E_WINE_PREFIX       the prefix to copy; WINEPREFIX when not set
//   KORVALA_E2E_WINE_DPI          the screen's dots per inch (LogPixels), 96 when not set

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace korvala::e2e {

class WindowsProgram
{
public:
    // The program asked for by the environment; none when the tests run the Linux program.
    static std::unique_ptr<WindowsProgram> fromEnvironment();
    ~WindowsProgram();
    WindowsProgram(const WindowsProgram &) = delete;
    WindowsProgram &operator=(const WindowsProgram &) = delete;

    // Screen pixels per logical pixel, from the dots per inch.
    static double scaleFromEnvironment();

    // Makes the test's prefix, its screen set to the asked dots per inch, for programs shown
    // on `display`.
    bool prepare(const QString &display, QString *error);
    // The environment of a Wine program of this test.
    void runHere(QProcessEnvironment &environment) const;
    // What starts the program.
    QString program() const { return installed_.isEmpty() ? wineRun_ : QStringLiteral("wine"); }
    QStringList arguments() const { return {installed_.isEmpty() ? exe_ : installed_}; }

    // The record as the registry holds it now (`reg query`), or why there is none.
    std::string readRecord() const;
    // Runs one of Wine's own programs in the test's prefix, e.g. wineboot --end-session; true
    // when it ends with status 0 within the time.
    bool runWine(const QStringList &arguments, int limitMs, QString *output = nullptr) const;

private:
    WindowsProgram(QString wineRun, QString exe, QString prefix, QString installer);
    bool install(QString *error);

    const QString wineRun_;
    const QString exe_;
    const QString template_;
    const QString installer_;
    QString installed_; // the installed program, in the prefix's own terms
    QTemporaryDir folder_;
    QString display_;
};

} // namespace korvala::e2e
