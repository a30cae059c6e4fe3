/*
 * Starts the program once per test process and gives the tests helpers that drive it as a user
 * would. StartProgramOnce initialises the runtime and runs its initializers. It then runs Main_
 * with an idle callback queued that quits the event loop as soon as the loop is running, so Main_
 * returns and the tests pump the loop themselves. It also records which windows are live at that
 * moment. Click and CalculateBoth press controls and let the loop settle, so they need
 * StartProgramOnce to have run first.
 */
#include "tests/gui/StartedProgram.h"

#include "platform/desktop/Framework.h"
#include "platform/runtime/Lifecycle.h"

namespace {
std::vector<Text> windowsAfterStartup;
}

const std::vector<Text>& WindowsAfterStartup() { return windowsAfterStartup; }

void StartProgramOnce() {
  static bool started = false;
  // The flag is set before the start-up runs, so later calls return at once even if this start-up
  // failed.
  if (started) return;
  started = true;
  // The argument array is null-terminated with writable strings and kept static so it outlives
  // this call.
  static char name[] = "brumaline_gui_tests";
  static char* arguments[] = {name, nullptr};
  RuntimeInit(1, arguments, nullptr);
  RuntimePerformInitializers();
  // The program's own start-up, up to its event loop, which ends as soon as
  // it runs: from then on the tests run the loop a step at a time.
  static bool loopEnded = false;
  g_idle_add(
      [](gpointer) -> gboolean {
        // Until gtk_main is running there is no loop to quit, so the callback keeps itself queued.
        if (gtk_main_level() == 0) return G_SOURCE_CONTINUE;
        gtk_main_quit();
        loopEnded = true;
        return G_SOURCE_REMOVE;
      },
      nullptr);
  Main_();
  // In a void function this ASSERT returns only from StartProgramOnce; the calling test goes on.
  ASSERT_TRUE(loopEnded) << "the start-up did not reach its event loop";
  for (const Ref<DesktopWindow>& window : LiveWindows()) windowsAfterStartup.push_back(window->Class().name);
  Settle();
}

void Click(GtkWidget* widget) {
  ASSERT_TRUE(GTK_IS_BUTTON(widget));
  gtk_button_clicked(GTK_BUTTON(widget));
  // Gives the click's handlers 20 ms of the event loop before the caller looks at the result.
  Settle(std::chrono::milliseconds(20));
}

void CalculateBoth(class Window1& window, const Text& heatIndexTemperature, const Text& humidity,
                   const Text& windChillTemperature, const Text& windSpeed) {
  window.txtHeatIndexTemp()->SetText(heatIndexTemperature);
  window.txtRelativeHumidity()->SetText(humidity);
  window.txtWindChillTemp()->SetText(windChillTemperature);
  window.txtWindSpeed()->SetText(windSpeed);
  Click(window.btnCalculateHI()->Widget());
  Click(window.btnCalculateWC()->Widget());
}
