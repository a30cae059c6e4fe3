#pragma once
// Helpers for tests that drive real GTK widgets: let the main loop run until
// a condition holds, the way a user waits for the screen to update.
#include <gtk/gtk.h>

#include <chrono>
#include <functional>

// Runs the GTK main context until `done` holds or `timeout` passes; returns
// whether it held.
inline bool RunUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(3000)) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
  }
  return true;
}

// Lets pending events, layout and drawing happen.
inline void Settle(std::chrono::milliseconds time = std::chrono::milliseconds(100)) {
  auto deadline = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < deadline)
    if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(1000);
}

// Runs the GTK main context until `toplevel` is mapped and has painted a
// frame since this call: by then every widget in it has its size and place.
// A fixed wait after mapping is not enough on a loaded or emulated machine,
// where the first layout can come well after the map.
inline bool WaitUntilPainted(GtkWidget* toplevel,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(10000)) {
  if (!RunUntil([&] { return gtk_widget_get_mapped(toplevel); }, timeout)) return false;
  bool painted = false;
  GdkFrameClock* clock = gtk_widget_get_frame_clock(toplevel);
  const gulong handler = g_signal_connect_swapped(
      clock, "after-paint", G_CALLBACK(+[](bool* flag) { *flag = true; }), &painted);
  gtk_widget_queue_draw(toplevel);
  const bool done = RunUntil([&] { return painted; }, timeout);
  g_signal_handler_disconnect(clock, handler);
  return done;
}
