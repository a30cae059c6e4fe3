// The program's windows when the desktop turns dark while it runs: a window
// whose black labels would not read on the dark theme keeps its own white
// background; one without such labels shows the theme's.
#include <gtest/gtest.h>

#include <atk/atk.h>

#include "info/winLicense.h"
#include "platform/runtime/ColorGroup.h"
#include "tests/gui/StartedProgram.h"
#include "tests/support/DrawnWidget.h"

namespace {

// The window as it draws itself, read at one point of its content.
std::uint32_t DrawnAt(DesktopWindow& window, int x, int y) {
  return DrawnWidget(window.GtkWindowWidget()).Pixel(x, y);
}

// Asks for the dark appearance as the desktop does, and back to light when done.
class DarkDesktop : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgramOnce();
    PreferDark(true);
  }
  void TearDown() override {
    if (Ref<DesktopWindow> licence = GetImplicitDesktopWindow_("winLicense.winLicense"))
      Call(*licence, DesktopWindow::Slots::Close);
    PreferDark(false);
  }
  static void PreferDark(bool dark) {
    g_object_set(gtk_settings_get_default(), "gtk-application-prefer-dark-theme", dark, nullptr);
    ASSERT_TRUE(RunUntil([&] { return IsDarkAppearance() == dark; }));
    Settle(std::chrono::milliseconds(50));
  }
};

// An empty corner of each window, where its background shows.
constexpr int CornerX = 2, CornerY = 2;
// The licence window's strip below its text area, left of its OK button.
constexpr int StripX = 100, StripY = 560;

// Adwaita's window backgrounds.
constexpr std::uint32_t LightTheme = 0xF6F5F4, DarkTheme = 0x353535;

TEST_F(DarkDesktop, TheCalculatorKeepsItsWhiteBackgroundAndTheLicenceWindowTurnsDark) {
  Ref<class Window1> calculator = Window1();
  ASSERT_TRUE(WaitUntilPainted(calculator->GtkWindowWidget()));
  EXPECT_EQ(DrawnAt(*calculator, CornerX, CornerY), 0xFFFFFFu);

  Click(calculator->btnLicense()->Widget());
  Ref<DesktopWindow> licence = GetImplicitDesktopWindow_("winLicense.winLicense");
  ASSERT_TRUE(licence);
  ASSERT_TRUE(WaitUntilPainted(licence->GtkWindowWidget()));
  EXPECT_EQ(DrawnAt(*licence, StripX, StripY), DarkTheme);

  // Back to light: the theme's own background again, as before.
  PreferDark(false);
  ASSERT_TRUE(WaitUntilPainted(calculator->GtkWindowWidget()));
  ASSERT_TRUE(WaitUntilPainted(licence->GtkWindowWidget()));
  EXPECT_EQ(DrawnAt(*calculator, CornerX, CornerY), LightTheme);
  EXPECT_EQ(DrawnAt(*licence, StripX, StripY), LightTheme);
}

TEST(FieldNames, AFieldIsNamedAfterItsCaptionAlsoWhenTheCaptionChanges) {
  StartProgramOnce();
  Ref<class Window1> calculator = Window1();
  Ref<DesktopLabel> caption = calculator->lblHeatIndexTemp();
  AtkObject* field = gtk_widget_get_accessible(GTK_WIDGET(calculator->txtHeatIndexTemp()->EntryWidget()));
  EXPECT_STREQ(atk_object_get_name(field), "Temperature in fahrenheit");
  caption->SetText("Air temperature");
  EXPECT_STREQ(atk_object_get_name(field), "Air temperature");
  caption->SetText("Temperature in fahrenheit");
  EXPECT_STREQ(atk_object_get_name(field), "Temperature in fahrenheit");
}

}  // namespace
