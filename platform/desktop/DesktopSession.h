#pragma once
// The desktop session the framework's user interface lives in: GTK opened
// once, on the process's main thread, and the rule that only that thread
// touches windows and controls.
#include <string_view>

// Opens GTK on the display when nothing has yet; raises RuntimeException when
// there is no display to open.
void EnsureGtk();

// Whether the calling thread is the process's main (user-interface) thread.
bool IsMainThread();

// Raises ThreadAccessingUIException naming `what` when called from any other
// thread than the main one: for the entry points that are not properties
// (Show, Close, a window's construction...). Property writes need no call of
// their own: the session makes every write through a property table
// (WriteProperty) pass the same check.
void RequireMainThread(std::string_view what);
