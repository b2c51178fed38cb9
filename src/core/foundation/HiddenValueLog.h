#pragma once
// Sends the hidden values library's log lines (e.g. "Parse Value Error") to the engine's log.
// The app calls it once at start-up; calling it again changes nothing.
void RouteHiddenValueLogToEngine();
