#pragma once
// Input for control tests, delivered the way the user's devices deliver it.
//
// Clicks go through the X server with the XTEST extension (which Xvfb has):
// the pointer really moves and the button really goes down and up, so GTK
// sees enter, press and release events exactly as from a mouse. Keys are
// handed to GTK as key events of the window, with the keyboard's own key
// codes, so key bindings and accelerators match as for a real key.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include "tests/support/GtkTestSupport.h"

namespace real_input {

// libXtst is loaded when first needed: only the tests that click use it.
// Xlib's headers stay out (their macros None, True, Bool... clash with
// ordinary C++ names), so the display is passed as an opaque pointer.
struct XTest {
  void* (*xdisplayOf)(GdkDisplay*) = nullptr;
  int (*motion)(void* xdisplay, int screen, int x, int y, unsigned long delay) = nullptr;
  int (*button)(void* xdisplay, unsigned int button, int isPress, unsigned long delay) = nullptr;
};

inline const XTest& LoadXTest() {
  static const XTest xtest = [] {
    XTest loaded;
    loaded.xdisplayOf = reinterpret_cast<decltype(loaded.xdisplayOf)>(
        dlsym(RTLD_DEFAULT, "gdk_x11_display_get_xdisplay"));
    if (void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL)) {
      loaded.motion =
          reinterpret_cast<decltype(loaded.motion)>(dlsym(library, "XTestFakeMotionEvent"));
      loaded.button =
          reinterpret_cast<decltype(loaded.button)>(dlsym(library, "XTestFakeButtonEvent"));
    }
    return loaded;
  }();
  return xtest;
}

}  // namespace real_input

// Clicks the first mouse button at x, y of `widget` (widget coordinates).
inline void ClickAt(GtkWidget* widget, int x, int y) {
  const real_input::XTest& xtest = real_input::LoadXTest();
  ASSERT_TRUE(xtest.motion && xtest.button) << "the XTEST client library (libXtst) is missing";
  GdkDisplay* display = gtk_widget_get_display(widget);
  ASSERT_STREQ(G_OBJECT_TYPE_NAME(display), "GdkX11Display") << "clicks need the X server (Xvfb)";
  ASSERT_NE(xtest.xdisplayOf, nullptr);
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  int topX = 0, topY = 0, originX = 0, originY = 0;
  ASSERT_TRUE(gtk_widget_translate_coordinates(widget, top, x, y, &topX, &topY));
  gdk_window_get_origin(gtk_widget_get_window(top), &originX, &originY);

  void* xdisplay = xtest.xdisplayOf(display);
  xtest.motion(xdisplay, -1, originX + topX, originY + topY, 0);
  gdk_display_flush(display);
  Settle(std::chrono::milliseconds(30));  // the pointer enters before it presses
  xtest.button(xdisplay, 1, 1, 0);
  xtest.button(xdisplay, 1, 0, 0);
  gdk_display_flush(display);
}

// Clicks the middle of `widget`.
inline void Click(GtkWidget* widget) {
  ClickAt(widget, gtk_widget_get_allocated_width(widget) / 2,
          gtk_widget_get_allocated_height(widget) / 2);
}

// A key pressed and released on the window that holds `widget`.
inline void PressKey(GtkWidget* widget, guint keyval,
                     GdkModifierType modifiers = GdkModifierType(0)) {
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  GdkDisplay* display = gtk_widget_get_display(top);
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  ASSERT_TRUE(gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys,
                                                &count));
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(top)));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.state = modifiers;
    event->key.keyval = keyval;
    event->key.hardware_keycode = static_cast<guint16>(keys[0].keycode);
    event->key.group = static_cast<guint8>(keys[0].group);
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  g_free(keys);
}

// Types `text` key by key, each character's key pressed and released.
inline void TypeKeys(GtkWidget* widget, const char* text) {
  for (const char* at = text; *at; at = g_utf8_next_char(at))
    PressKey(widget, gdk_unicode_to_keyval(g_utf8_get_char(at)));
}
