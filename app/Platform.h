#pragma once
// The few things the program asks of the operating system beyond Qt. Each does its best
// where the system offers it and nothing elsewhere.

namespace korvala::platform {

// Reads the system's font configuration, which the toolkit otherwise reads when it first
// needs a font; safe on any thread, also before the application object exists.
void loadFontConfiguration();

} // namespace korvala::platform
