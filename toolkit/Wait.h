#pragma once
// Timed steps of the game. Wait keeps the board alive: every event that arrives meanwhile
// is handled inside it, so handlers nest (and may wait themselves).

namespace korvala {

// Returns once at least ms whole milliseconds have passed since the call began, on a
// monotonic clock, handling each event as it arrives and sleeping between events (the last
// fraction of a millisecond is slept without handling events).
// ms <= 0 returns at once without handling anything. Returns at once after abandonWaits().
void Wait(int ms);

// Called when the program is closing: every running and every later Wait returns at once,
// so the routines waiting above them unwind quickly.
void abandonWaits();
bool waitsAbandoned();

// Blocks for ms milliseconds without handling any event.
void pauseWithoutEvents(int ms);

} // namespace korvala
