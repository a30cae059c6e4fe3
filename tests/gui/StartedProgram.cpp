#include "tests/gui/StartedProgram.h"

#include "platform/desktop/Framework.h"
#include "platform/runtime/Lifecycle.h"

namespace {
std::vector<Text> windowsAfterStartup;
}

const std::vector<Text>& WindowsAfterStartup() { return windowsAfterStartup; }

void StartProgramOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  static char name[] = "brumaline_gui_tests";
  static char* arguments[] = {name, nullptr};
  RuntimeInit(1, arguments, nullptr);
  RuntimePerformInitializers();
  EarlyStartup_();
  RunFrameworkInitialization_(&LateStartup_);
  for (const Ref<DesktopWindow>& window : LiveWindows()) windowsAfterStartup.push_back(window->Class().name);
  Settle();
}

void Click(GtkWidget* widget) {
  ASSERT_TRUE(GTK_IS_BUTTON(widget));
  gtk_button_clicked(GTK_BUTTON(widget));
  Settle(std::chrono::milliseconds(20));
}
