#include "platform/desktop/Framework.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <vector>

#include "platform/desktop/Appearance.h"
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/FrameworkSwitches.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/EndOfLine.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/WeakRef.h"

namespace {

bool supportsHiDPI = false;
bool darkModeSupport = false;
bool quitRequested = false;

std::vector<PluginClassLookup>& PluginClasses() {
  static auto* lookups = new std::vector<PluginClassLookup>();
  return *lookups;
}

}  // namespace

// ---- Start-up switches ----------------------------------------------------------

void SetHiDPISwitch(bool supported) {
  supportsHiDPI = supported;
  if (supported) return;  // GTK follows the desktop's scale by itself
  // A program without high-resolution support is drawn at one device pixel
  // per point, as it would be on a desktop of that resolution.
  EnsureGtk();
  GdkDisplay* display = gdk_display_get_default();
  if (GDK_IS_X11_DISPLAY(display)) gdk_x11_display_set_window_scale(display, 1);
}

void SetDarkModeSwitch() {
  darkModeSupport = true;
  EnsureGtk();
  FollowDesktopAppearance();
}

bool SupportsHiDPI() { return supportsHiDPI; }
bool DarkModeSupportEnabled() { return darkModeSupport; }

// ---- Start-up -----------------------------------------------------------------------

void RuntimeInitExternalClasses_() {
  // The classes whose objects the framework makes itself: its exceptions,
  // weak references, colour groups, delegates and the line ending.
  RuntimeException::Lookup_();
  NilObjectException::Lookup_();
  IllegalCastException::Lookup_();
  ThreadAccessingUIException::Lookup_();
  UnsupportedOperationException::Lookup_();
  UnsupportedFormatException::Lookup_();
  InvalidArgumentException::Lookup_();
  WeakRef::Lookup_();
  ColorGroup::Lookup_();
  Delegate::Lookup_();
  EndOfLine::Lookup_();
}

void RegisterPluginClass(PluginClassLookup lookup) {
  if (lookup) PluginClasses().push_back(lookup);
}

void InitPluginEntrypoints_() {
  // Plug-ins are linked in and register their classes themselves; what is
  // left is to build their records before the program asks for them.
  for (PluginClassLookup lookup : PluginClasses()) lookup();
}

void RunFrameworkInitialization_(void (*lateStartup)()) {
  RequireMainThread("RunFrameworkInitialization");
  EnsureGtk();
  // The application opens before its first window does.
  if (Ref<DesktopApplication> app = GetAppObject_())
    RaiseEvent(*app, DesktopApplication::Events::Opening);
  if (lateStartup) lateStartup();
}

// ---- The event loop -------------------------------------------------------------

void RuntimeRun_() {
  RequireMainThread("RuntimeRun");
  // A quit asked for during start-up ends the run before it begins.
  if (!quitRequested) {
    EnsureGtk();
    gtk_main();
  }
  if (Ref<DesktopApplication> app = GetAppObject_())
    RaiseEvent(*app, DesktopApplication::Events::Closing);
}

void Quit(std::int32_t code) {
  RuntimeSetQuitCode(code);
  quitRequested = true;
  if (gtk_main_level() > 0) gtk_main_quit();
}
