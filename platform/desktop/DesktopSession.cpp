#include "platform/desktop/DesktopSession.h"

#include <gtk/gtk.h>

#include <thread>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Property.h"

namespace {

// Static initialisation runs on the thread that starts the process, before
// any other thread can exist: that thread is the user interface's.
const std::thread::id mainThread = std::this_thread::get_id();

[[noreturn]] void RaiseOffMainThread(std::string_view what) {
  Raise<ThreadAccessingUIException>(Text(what) + " can only be used from the main thread");
}

// Every setter of a window's, a control's or the application's property
// table reaches the object through WriteProperty, so this one rule covers
// all of them, and a row added to any table tomorrow as well: no setter
// has to remember a check of its own. The program sets properties by name
// (SetProperty) or by layout table, never by calling a setter's C++ method,
// so its writes all come this way.
void RequireMainThreadToWrite(const Object& object, const PropertyEntry& property) {
  if (!IsMainThread()) RaiseOffMainThread(Text(object.Class().PlainName()) + "." + property.name);
}

// Installed with the main thread's identity, before main() runs and so
// before any object exists.
const bool writesChecked = (SetPropertyWriteCheck(&RequireMainThreadToWrite), true);

}  // namespace

void EnsureGtk() {
  // gtk_init_check returns at once once GTK is open, so this is cheap to
  // call from every entry point that needs a display.
  if (!gtk_init_check(nullptr, nullptr))
    Raise<RuntimeException>("cannot open the display: no graphical session is available");
}

bool IsMainThread() { return std::this_thread::get_id() == mainThread; }

void RequireMainThread(std::string_view what) {
  if (!IsMainThread()) RaiseOffMainThread(what);
}
