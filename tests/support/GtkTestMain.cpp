// The main of the GTK test programs: GTK needs a display (the test command
// gives them Xvfb) and is initialised once, before any test. Listing the
// tests, as the build does to register them, needs no display.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!GTEST_FLAG_GET(list_tests) && !gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "no display: run the GTK tests under Xvfb (./dev test does)\n");
    return 1;
  }
  return RUN_ALL_TESTS();
}
