// The program's windows when the desktop turns dark while it runs: a window
// whose black labels would not read on the dark theme keeps its own white
// background; one without such labels shows the theme's. Small windows of
// the tests' own show the rule with each kind of label: one coloured by the
// theme, one that reads on neither background, one whose colour changes.
#include <gtest/gtest.h>

#include <atk/atk.h>

#include <optional>
#include <vector>

#include "frame/WindowFrame.h"
#include "info/winLicense.h"
#include "platform/runtime/ColorGroup.h"
#include "tests/gui/StartedProgram.h"
#include "tests/platform/WindowProbe.h"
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

// Adwaita's window backgrounds, and the white the program's windows own.
constexpr std::uint32_t LightTheme = 0xF6F5F4, DarkTheme = 0x353535, OwnWhite = 0xFFFFFF;

// A label's text colour; none where it takes the theme's.
using TextColour = std::optional<std::uint32_t>;
constexpr TextColour ThemeText = std::nullopt;

// A small window made as the program makes its own: a white background that
// its table leaves to the theme, and one label for each colour, one under
// the other (lbl0, lbl1, ...), clear of the window's top-left corner.
Ref<ProbeWindow> LabelWindow(const std::vector<TextColour>& colours) {
  static const ClassRecord& record = ProbeWindowClass("DarkDesktopTests.LabelWindow");
  Ref<ProbeWindow> window = NewProbeWindow(record);
  window->SetBackgroundColor(WindowFrame::ColourFrom(*window, Color{0xFFFFFF}));
  window->createControls = [colours](ProbeWindow& made) {
    for (std::size_t i = 0; i < colours.size(); ++i) {
      const std::string name = "lbl" + std::to_string(i);
      const auto top = static_cast<std::int32_t>(20 + 30 * i);
      const LabelRow row{name.c_str(), {20, top, 200, 20}, {}, 0, false, false, 0,
                         "Temperature", false, false, 0};
      if (colours[i])
        WindowFrame::CreateFromTable<DesktopLabel>(made, name, {{"TextColor", Color{*colours[i]}}},
                                                   LabelTable(row));
      else
        WindowFrame::CreateFromTable<DesktopLabel>(made, name, {}, LabelTable(row));
    }
  };
  Call(*window, DesktopWindow::Slots::Constructor);
  return window;
}

// What the window shows behind its labels, once it has painted.
std::uint32_t Background(DesktopWindow& window) {
  EXPECT_TRUE(WaitUntilPainted(window.GtkWindowWidget()));
  return DrawnAt(window, CornerX, CornerY);
}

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

// Each window is made under the dark appearance, then the desktop turns
// light and dark again.
TEST_F(DarkDesktop, AWindowPaintsItsOwnBackgroundOnlyWhereEveryLabelReadsOnIt) {
  const struct {
    const char* what;
    std::vector<TextColour> labels;
    std::uint32_t darkBackground;
  } cases[] = {
      {"black labels", {0x000000, 0x000000}, OwnWhite},
      {"a light grey label beside a black one", {0x000000, 0xEEEEEE}, DarkTheme},
      {"a theme-coloured label beside a black one", {0x000000, ThemeText}, DarkTheme},
      {"a theme-coloured label alone", {ThemeText}, DarkTheme},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.what);
    Ref<ProbeWindow> window = LabelWindow(example.labels);
    EXPECT_EQ(Background(*window), example.darkBackground);
    PreferDark(false);
    EXPECT_EQ(Background(*window), LightTheme);
    PreferDark(true);
    EXPECT_EQ(Background(*window), example.darkBackground);
    window->Close();
  }
}

TEST_F(DarkDesktop, AWindowDecidesAgainWhenALabelsTextColourChanges) {
  Ref<ProbeWindow> window = LabelWindow({0x000000, 0x000000});
  ASSERT_EQ(Background(*window), OwnWhite);
  Ref<DesktopLabel> second = WindowFrame::ControlNamed<DesktopLabel>(window.Get(), "lbl1");
  const struct {
    const char* what;
    TextColour colour;
    std::uint32_t background;
  } steps[] = {
      {"to the theme's", ThemeText, DarkTheme},
      {"back to black", 0x000000, OwnWhite},
      {"to light grey", 0xEEEEEE, DarkTheme},
      {"to black again", 0x000000, OwnWhite},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    second->SetTextColor(step.colour ? WindowFrame::ColourFrom(*window, Color{*step.colour})
                                     : Ref<ColorGroup>());
    EXPECT_EQ(Background(*window), step.background);
  }
  window->Close();
}

// A theme whose window background is translucent shows what lies beneath
// it, which may be nearly black: black text would not read there, though it
// reads on the background's own white.
TEST_F(DarkDesktop, ATranslucentThemeBackgroundCountsWithWhatShowsThroughIt) {
  struct TranslucentTheme {
    GtkCssProvider* sheet = gtk_css_provider_new();
    TranslucentTheme() {
      gtk_css_provider_load_from_data(sheet, "window { background-color: rgba(255, 255, 255, 0.2); }",
                                      -1, nullptr);
      gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(sheet),
                                                GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    ~TranslucentTheme() {
      gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(),
                                                   GTK_STYLE_PROVIDER(sheet));
      g_object_unref(sheet);
    }
  } theme;
  Ref<ProbeWindow> window = LabelWindow({0x000000});
  EXPECT_EQ(Background(*window), OwnWhite);
  window->Close();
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
