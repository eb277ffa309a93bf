#pragma once
// The few things the program asks of the operating system beyond Qt. Each does its best
// where the system offers it and nothing elsewhere.

namespace korvala::platform {

// Lets the calling thread, and the threads it starts afterwards, run before ordinary work
// where the system allows it (the tone output, so that a busy machine does not break a tone).
void raiseCurrentThreadPriority();

// Reads the system's font configuration, which the toolkit otherwise reads when it first
// needs a font; safe on any thread, also before the application object exists.
void loadFontConfiguration();

// Loads one of the program's own modules (by its name without prefix or suffix, found
// where the program installs its modules, or in the build tree) and returns the address of
// one of its functions, or nullptr. A loaded module stays loaded.
void *resolveInModule(const char *module, const char *function);

// From now on the process ends right after the program's own exit handlers, skipping the
// libraries' clean-up, keeping its exit status and flushing its output. For a library whose
// clean-up at exit would hang or is unsafe.
void skipLibraryCleanUpAtExit();

} // namespace korvala::platform
