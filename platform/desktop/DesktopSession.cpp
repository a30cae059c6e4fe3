#include "platform/desktop/DesktopSession.h"

#include <gtk/gtk.h>

#include <thread>

#include "platform/runtime/Exceptions.h"

namespace {

// Static initialisation runs on the thread that starts the process, before
// any other thread can exist: that thread is the user interface's.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

void EnsureGtk() {
  // gtk_init_check returns at once once GTK is open, so this is cheap to
  // call from every entry point that needs a display.
  if (!gtk_init_check(nullptr, nullptr))
    Raise<RuntimeException>("cannot open the display: no graphical session is available");
}

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void RequireMainThread(std::string_view what) {
  if (!IsMainThread())
    Raise<ThreadAccessingUIException>(Text(what) +
                                      " can only be used from the main thread");
}
