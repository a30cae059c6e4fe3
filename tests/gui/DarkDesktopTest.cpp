// The program's windows when the desktop turns dark while it runs: a window
// whose black labels would not read on the dark theme keeps its own white
// background; one without such labels shows the theme's. Small windows of
// the tests' own show the rule with each kind of label: one coloured by the
// theme, one that reads on neither background, one whose colour changes.
// The desktop turns dark by asking for dark, or by changing to a dark theme
// of any name.
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <glib/gstdio.h>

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

// The desktop changes its theme while the program runs, to themes whose
// names say nothing of dark: GTK's high-contrast pair and a theme of the
// test's own, Night, which styles nothing but the window. A dark one turns
// the appearance dark by its colours alone, and each change decides again.
class DesktopTheme : public ::testing::Test {
protected:
  void SetUp() override {
    StartProgramOnce();
    g_object_get(gtk_settings_get_default(), "gtk-theme-name", &original_, nullptr);
    // GTK looks for a theme by name in its data folders, and reads
    // GTK_DATA_PREFIX, which names one more, at every look-up.
    prefix_ = g_dir_make_tmp("brumaline-themes-XXXXXX", nullptr);
    ASSERT_TRUE(prefix_);
    folder_ = Text(prefix_) + "/share/themes/Night/gtk-3.0";
    ASSERT_EQ(g_mkdir_with_parents(folder_.c_str(), 0700), 0);
    ASSERT_TRUE(g_file_set_contents((folder_ + "/gtk.css").c_str(),
                                    "window { background-color: #1E1E1E; color: #EEEEEE; }", -1,
                                    nullptr));
  }
  void TearDown() override {
    for (const char* name : {"winLicense.winLicense", "winAbout.winAbout"})
      if (Ref<DesktopWindow> window = GetImplicitDesktopWindow_(name))
        Call(*window, DesktopWindow::Slots::Close);
    Choose(original_);
    g_free(original_);
    if (!prefix_) return;
    g_remove((folder_ + "/gtk.css").c_str());
    for (Text folder = folder_; folder != prefix_; folder.resize(folder.rfind('/')))
      g_rmdir(folder.c_str());
    g_rmdir(prefix_);
    g_free(prefix_);
  }
  // Changes the theme as the desktop does, through GTK's setting; GTK
  // loads the theme it names at once.
  void Choose(const char* theme) {
    const gchar* before = g_getenv("GTK_DATA_PREFIX");
    const Text was = before ? before : "";
    if (prefix_) g_setenv("GTK_DATA_PREFIX", prefix_, TRUE);
    g_object_set(gtk_settings_get_default(), "gtk-theme-name", theme, nullptr);
    if (before)
      g_setenv("GTK_DATA_PREFIX", was.c_str(), TRUE);
    else
      g_unsetenv("GTK_DATA_PREFIX");
  }
  gchar* original_ = nullptr;
  gchar* prefix_ = nullptr;
  Text folder_;
};

TEST_F(DesktopTheme, ADarkThemeIsKnownByItsColoursWhateverItsName) {
  Ref<class Window1> calculator = Window1();
  Click(calculator->btnAbout()->Widget());
  Click(calculator->btnLicense()->Widget());
  Ref<DesktopWindow> about = GetImplicitDesktopWindow_("winAbout.winAbout");
  Ref<DesktopWindow> licence = GetImplicitDesktopWindow_("winLicense.winLicense");
  ASSERT_TRUE(about && licence);
  // What the calculator and the About window show behind their black labels
  // and blue link, and the licence window's strip, which is the theme's
  // window background. Each step changes from the theme before: light to
  // dark, dark to light, and dark to dark.
  constexpr std::uint32_t HighContrastWhite = 0xFDFDFC, InverseGrey = 0x303030,
                          NightGrey = 0x1E1E1E;
  const struct {
    const char* theme;
    bool dark;
    std::uint32_t behindLabels, licenceStrip;
  } steps[] = {
      {"HighContrastInverse", true, OwnWhite, InverseGrey},
      {"Adwaita", false, LightTheme, LightTheme},
      {"Night", true, OwnWhite, NightGrey},
      {"HighContrast", false, HighContrastWhite, HighContrastWhite},
      {"HighContrastInverse", true, OwnWhite, InverseGrey},
      {"Night", true, OwnWhite, NightGrey},
      {"Adwaita", false, LightTheme, LightTheme},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.theme);
    Choose(step.theme);
    EXPECT_TRUE(RunUntil([&] { return IsDarkAppearance() == step.dark; }))
        << "the appearance stayed " << (IsDarkAppearance() ? "dark" : "light");
    Settle(std::chrono::milliseconds(50));
    EXPECT_EQ(Background(*calculator), step.behindLabels) << "the calculator";
    EXPECT_EQ(Background(*about), step.behindLabels) << "the About window";
    ASSERT_TRUE(WaitUntilPainted(licence->GtkWindowWidget()));
    EXPECT_EQ(DrawnAt(*licence, StripX, StripY), step.licenceStrip) << "the licence window";
  }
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
