// Sizes are points: on a desktop that draws two device pixels per point
// (GDK_SCALE=2) a 422 x 383 window covers 844 x 766 device pixels. CTest
// runs this one test a second time with GDK_SCALE=2; at other scales it has
// nothing to check.
#include "tests/platform/WindowProbe.h"

TEST(WindowScale, AWindowOfPointsCoversTwiceAsManyDevicePixelsAtScaleTwo) {
  GdkMonitor* monitor = gdk_display_get_monitor(gdk_display_get_default(), 0);
  if (!monitor || gdk_monitor_get_scale_factor(monitor) != 2)
    GTEST_SKIP() << "needs GDK_SCALE=2";

  Ref<ProbeWindow> window = NewProbeWindow(ProbeWindowClass("WindowTests.Scale"));
  Call(*window, DesktopWindow::Slots::Constructor);
  ASSERT_TRUE(WaitForContentSize(*window, 422, 383));
  Settle(std::chrono::milliseconds(100));

  GdkWindow* gdkWindow = gtk_widget_get_window(window->GtkWindowWidget());
  EXPECT_EQ(gdk_window_get_scale_factor(gdkWindow), 2);
  EXPECT_EQ(window->ScaleFactor(), 2.0);
  // What the display holds of the window, read back in device pixels.
  GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdkWindow, 0, 0, 422, 383);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(pixels), 844);
  EXPECT_EQ(gdk_pixbuf_get_height(pixels), 766);
  g_object_unref(pixels);
  Call(*window, DesktopWindow::Slots::Close);
}
