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
// thread than the main one.
void RequireMainThread(std::string_view what);
