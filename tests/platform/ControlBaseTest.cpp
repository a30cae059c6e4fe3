// The control base every control class builds on: its record and common
// properties, the keyboard order it gives a window, the control-size fix-up
// that lets GTK's controls keep their layout sizes, and per-control styles.
#include <pango/pangocairo.h>

#include "platform/desktop/Framework.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Property.h"
#include "tests/platform/WindowProbe.h"

namespace {

// A colour group holding one colour, made through the conversion operator.
Ref<ColorGroup> OneColour(Color color) {
  Ref<ColorGroup> group = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
  Call(*group, ColorGroup::Slots::Operator_ConvertFromColor, color);
  return group;
}

// A colour group holding a light colour and a dark colour, chosen by the current appearance.
Ref<ColorGroup> LightAndDark(Color light, Color dark) {
  Ref<ColorGroup> group = CheckCast<ColorGroup>(RuntimeNewObject(ColorGroup::Lookup_()));
  group->ConstructorLightDark(light, dark);
  return group;
}

// Reads the text colour the style context gives for the widget's current state.
GdkRGBA ColourOf(GtkWidget* widget) {
  GdkRGBA color;
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  gtk_style_context_get_color(context, gtk_style_context_get_state(context), &color);
  return color;
}

// gtk_style_context_get hands back a copy of the colour, which is freed after its value has been
// copied out.
GdkRGBA BackgroundOf(GtkWidget* widget) {
  GdkRGBA* color = nullptr;
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color", &color,
                        nullptr);
  GdkRGBA result = *color;
  gdk_rgba_free(color);
  return result;
}

// Looks the family up in the default cairo font map by exact name; a family that is not found
// counts as not monospace.
bool IsMonospace(const Text& family) {
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &count);
  bool monospace = false;
  for (int i = 0; i < count; ++i)
    if (family == pango_font_family_get_name(families[i]))
      monospace = pango_font_family_is_monospace(families[i]);
  g_free(families);
  return monospace;
}

class ControlBase : public ::testing::Test {
protected:
  // The controls are made by createControls while the window is constructed. The helper then waits
  // until the content is 422 by 383.
  Ref<ProbeWindow> MakeWindow(std::function<void(ProbeWindow&)> createControls) {
    window_ = NewProbeWindow(ProbeWindowClass("WindowTests.ControlBase"));
    window_->createControls = std::move(createControls);
    Call(*window_, DesktopWindow::Slots::Constructor);
    EXPECT_TRUE(WaitForContentSize(*window_, 422, 383));
    return window_;
  }

  // The appearance is set back to light first, so no later test starts dark even when this one
  // fails part way through.
  void TearDown() override {
    SetDarkAppearance(false);
    if (window_ && !window_->IsClosed()) Call(*window_, DesktopWindow::Slots::Close);
    Settle(std::chrono::milliseconds(20));
  }

  Ref<ProbeWindow> window_;
};

}  // namespace

TEST(ControlBaseRecord, ListsTheCommonPropertiesLayoutTablesUse) {
  const ClassRecord& record = DesktopUIControl::Lookup_();
  EXPECT_EQ(record.name, "DesktopUIControl");
  ASSERT_EQ(record.vtable.size(), 6u);
  EXPECT_EQ(record.members.at(5).name, "Constructor");
  EXPECT_EQ(record.members.at(5).slot, DesktopUIControl::Slots::Constructor.index);
  // A null allocate means the base record itself cannot be made into an object.
  EXPECT_EQ(record.allocate, nullptr) << "only control classes are made";

  const std::pair<const char*, const char*> expected[] = {
      {"Name", "s"},           {"Index", "i4"},        {"Left", "i4"},
      {"Top", "i4"},           {"Width", "i4"},        {"Height", "i4"},
      {"LockLeft", "b"},       {"LockTop", "b"},       {"LockRight", "b"},
      {"LockBottom", "b"},     {"TabIndex", "i4"},     {"TabPanelIndex", "i4"},
      {"TabStop", "b"},        {"AllowTabStop", "b"},  {"AllowAutoDeactivate", "b"},
      {"Enabled", "b"},        {"Tooltip", "s"},       {"Visible", "b"},
      {"Transparent", "b"},    {"InitialParent", "s"}, {"PanelIndex", "i4"},
      {"_mIndex", "i4"},       {"_mInitialParent", "s"}, {"_mName", "s"},
      {"_mPanelIndex", "i4"},
  };
  EXPECT_EQ(record.properties.size(), std::size(expected));
  for (const auto& [name, type] : expected) {
    const PropertyEntry* property = record.FindProperty(name);
    ASSERT_NE(property, nullptr) << name;
    EXPECT_EQ(property->type, type) << name;
  }
  // A control class's own properties follow the common ones.
  EXPECT_EQ(ProbeControl::Lookup_().properties.size(), std::size(expected));
}

TEST_F(ControlBase, CommonPropertiesReachTheWidget) {
  Ref<ProbeControl> control;
  MakeWindow([&](ProbeWindow& w) {
    LayoutTable table = ControlRectangle("txtProbe", 30, 40, 90, 25, true, true, false, false);
    // Index gets the smallest i4 value, to show that it is stored without being clipped.
    table.Integer("Index", -2147483648)
        .Boolean("Enabled", false)
        .String("Tooltip", "Degrees")
        .Boolean("AllowTabStop", false)
        .Integer("_mIndex", 3)
        .String("_mName", "probe");
    control = AddProbeControl(w, "txtProbe", table);
  });
  GtkWidget* widget = control->Widget();
  EXPECT_FALSE(gtk_widget_get_sensitive(widget));
  gchar* tooltip = gtk_widget_get_tooltip_text(widget);  // a copy that is ours to free
  EXPECT_STREQ(tooltip, "Degrees");
  g_free(tooltip);
  EXPECT_FALSE(control->TabStop());
  EXPECT_EQ(control->index_, -2147483648);
  EXPECT_EQ(std::get<Text>(GetProperty(*control, "_mName")), "probe");
  // The widget's allocation is read only after layout has had time to run.
  Settle(std::chrono::milliseconds(50));
  GdkRectangle placed = AllocationOf(widget);
  EXPECT_EQ(placed.x, 30);
  EXPECT_EQ(placed.y, 40);
  EXPECT_EQ(placed.width, 90);
  EXPECT_EQ(placed.height, 25);

  SetProperty(*control, "Visible", false);
  EXPECT_FALSE(gtk_widget_get_visible(widget));
  // Calling slot 0 with a text argument raises on this control.
  EXPECT_RAISES(Call(*control, Slot<void(const Text&)>{0}, Text("text/plain")),
                UnsupportedOperationException);
}

TEST_F(ControlBase, TheTabKeyFollowsTabIndexAndSkipsWhatTakesNoFocus) {
  std::map<std::string, Ref<ProbeControl>> controls;
  MakeWindow([&](ProbeWindow& w) {
    // Created (and placed) in an order unlike the tab order.
    struct Row {
      const char* name;
      std::int32_t left, tabIndex;
      bool tabStop, takesFocus;
    };
    // In tab order the controls run a (0), skipped (1), b (2), c (3), unfocusable (4). Forward
    // from a: skipped is passed over because TabStop is false, giving b; then c; then unfocusable
    // is passed over because it takes no focus, so the order wraps back to a.
    for (Row row : {Row{"c", 10, 3, true, true}, Row{"a", 110, 0, true, true},
                    Row{"skipped", 210, 1, false, true}, Row{"b", 310, 2, true, true},
                    Row{"unfocusable", 10, 4, true, false}}) {
      LayoutTable table = ControlRectangle(row.name, row.left, 50, 80, 25, true, true, false, false);
      table.Integer("TabIndex", row.tabIndex).Boolean("TabStop", row.tabStop);
      controls[row.name] = AddProbeControl(w, row.name, table);
      controls[row.name]->SetTakesFocus(row.takesFocus);
    }
  });
  auto focusedName = [&]() -> std::string {
    Ref<DesktopUIControl> focused = window_->FocusControl();
    return focused ? focused->Name() : "none";
  };
  // Shown, the window focuses the first control in tab order.
  EXPECT_EQ(focusedName(), "a");
  std::vector<std::string> forward;
  for (int i = 0; i < 3; ++i) {
    Call(*window_, Slot<void()>{12});  // FocusNext
    forward.push_back(focusedName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"b", "c", "a"}));
  // Going back from a wraps to the last control that can be reached, which is c.
  Call(*window_, Slot<void()>{13});  // FocusPrevious
  EXPECT_EQ(focusedName(), "c");
  // A click (or the program) still reaches a control the Tab key skips.
  controls["skipped"]->SetFocus();
  EXPECT_EQ(focusedName(), "skipped");
  // From skipped, whose TabIndex is 1, moving forward goes to b, whose TabIndex is 2.
  Call(*window_, Slot<void()>{12});
  EXPECT_EQ(focusedName(), "b");
}

TEST_F(ControlBase, NormalizedSizesLetAFieldKeepItsLayoutHeight) {
  // The size fix-up is made before the entry is built and laid out.
  NormalizeLinuxControlSizes_();
  // A raw GTK entry with the calculator fields' font, in a container that
  // never gives a widget less than it asks for.
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* fixed = gtk_fixed_new();
  GtkWidget* entry = gtk_entry_new();
  // With zero width characters, the entry's width does not come from a count of characters.
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
  GtkCssProvider* font = gtk_css_provider_new();
  gtk_css_provider_load_from_data(font, "entry { font: bold 15pt \"DejaVu Sans\"; }", -1, nullptr);
  // One step above application priority, so this font rule wins over any provider at application
  // priority.
  gtk_style_context_add_provider(gtk_widget_get_style_context(entry), GTK_STYLE_PROVIDER(font),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  gtk_widget_set_size_request(entry, 80, 25);
  gtk_fixed_put(GTK_FIXED(fixed), entry, 0, 0);
  gtk_container_add(GTK_CONTAINER(window), fixed);
  gtk_widget_show_all(window);
  ASSERT_TRUE(WaitUntilPainted(window));

  GdkRectangle allocated = AllocationOf(entry);
  // The entry gets exactly the 80 by 25 it asked for, even with a bold 15 pt font.
  EXPECT_EQ(allocated.width, 80);
  EXPECT_EQ(allocated.height, 25);
  gtk_widget_destroy(window);
  g_object_unref(font);
}

TEST(WidgetStyleFonts, EveryFamilyResolvesToAnInstalledOne) {
  gchar* desktopFont = nullptr;
  g_object_get(gtk_settings_get_default(), "gtk-font-name", &desktopFont, nullptr);
  PangoFontDescription* desktop = pango_font_description_from_string(desktopFont);
  // "System" resolves to the family named in the desktop's gtk-font-name setting, which is a
  // family followed by a size.
  EXPECT_EQ(WidgetStyle::ResolveFamily("System"), pango_font_description_get_family(desktop));
  pango_font_description_free(desktop);
  g_free(desktopFont);

  EXPECT_EQ(WidgetStyle::ResolveFamily("DejaVu Serif"), "DejaVu Serif");
  // A name in the wrong case still resolves to the installed family's own spelling.
  EXPECT_EQ(WidgetStyle::ResolveFamily("dejavu serif"), "DejaVu Serif");
  // Missing here: stood in for by a family of the same kind.
  Text consolas = WidgetStyle::ResolveFamily("Consolas");
  EXPECT_TRUE(IsMonospace(consolas)) << consolas;
  // Even a family that does not exist resolves to some name, never an empty one.
  EXPECT_FALSE(WidgetStyle::ResolveFamily("No Such Family At All").empty());

  FontSettings font;
  font.name = "Consolas";
  font.size = 12;
  font.bold = true;
  font.italic = true;
  PangoFontDescription* described = WidgetStyle::Describe(font);
  EXPECT_EQ(Text(pango_font_description_get_family(described)), consolas);
  // Pango sizes are in units of 1/1024 point, so 12 pt becomes 12 × 1024 = 12288.
  EXPECT_EQ(pango_font_description_get_size(described), 12 * PANGO_SCALE);
  EXPECT_EQ(pango_font_description_get_weight(described), PANGO_WEIGHT_BOLD);
  EXPECT_EQ(pango_font_description_get_style(described), PANGO_STYLE_ITALIC);
  pango_font_description_free(described);
}

TEST_F(ControlBase, AStyleGivesItsControlFontAndColoursForTheAppearance) {
  Ref<ProbeControl> control, neighbour;
  MakeWindow([&](ProbeWindow& w) {
    control = AddProbeControl(w, "txtStyled",
                              ControlRectangle("txtStyled", 10, 10, 80, 25, true, true, false, false));
    neighbour = AddProbeControl(w, "txtPlain",
                                ControlRectangle("txtPlain", 110, 10, 80, 25, true, true, false, false));
  });
  WidgetStyle& style = control->Style();
  style.font.name = "DejaVu Serif";
  style.font.size = 15;
  style.font.bold = true;
  style.textColor = LightAndDark(Color{0x000000}, Color{0xFFFFFF});
  // The colour's top byte is 0x80, or 128.
  style.backgroundColor = OneColour(Color{0x80FF0000});  // red, half transparent
  style.Apply();
  Settle(std::chrono::milliseconds(400));  // restyled, past the theme's transitions

  GtkWidget* entry = control->Widget();
  PangoFontDescription* font = nullptr;
  GtkStyleContext* context = gtk_widget_get_style_context(entry);
  gtk_style_context_get(context, gtk_style_context_get_state(context), "font", &font, nullptr);
  EXPECT_STREQ(pango_font_description_get_family(font), "DejaVu Serif");
  EXPECT_EQ(pango_font_description_get_weight(font), PANGO_WEIGHT_BOLD);
  pango_font_description_free(font);
  EXPECT_EQ(ColourOf(entry).red, 0.0);
  GdkRGBA background = BackgroundOf(entry);
  EXPECT_EQ(background.red, 1.0);
  // A top byte of 128 leaves an alpha of (255 − 128) / 255, about 0.498.
  EXPECT_NEAR(background.alpha, 1.0 - 128 / 255.0, 0.001);

  SetDarkAppearance(true);
  // Styles are rebuilt for the new appearance, so the text takes the dark colour, white, and red
  // reads 1.0.
  WidgetStyle::ReapplyAll();
  Settle(std::chrono::milliseconds(400));
  EXPECT_EQ(ColourOf(entry).red, 1.0);
  // Nothing leaks into another control.
  EXPECT_NE(BackgroundOf(neighbour->Widget()).alpha, background.alpha);

  // With paintBackground off, the style no longer supplies a background colour.
  style.paintBackground = false;
  style.Apply();
  Settle(std::chrono::milliseconds(400));
  EXPECT_EQ(BackgroundOf(entry).green, 1.0) << "the theme's white field again";
}

TEST(WidgetStyleSharing, LookAlikeControlsStayApartWhenOneChangesOrGoes) {
  GtkWidget* first = g_object_ref_sink(gtk_label_new("first"));
  GtkWidget* second = g_object_ref_sink(gtk_label_new("second"));
  // The second style is declared outside the block so that it outlives the first.
  WidgetStyle secondStyle;
  {
    WidgetStyle firstStyle;
    for (WidgetStyle* style : {&firstStyle, &secondStyle}) {
      style->textColor = OneColour(Color{0x0000FF});
      // Both styles start with identical settings, so the two labels are look-alikes.
      style->Attach(style == &firstStyle ? first : second);
    }
    firstStyle.textColor = OneColour(Color{0xFF0000});
    firstStyle.Apply();
    EXPECT_EQ(ColourOf(first).red, 1.0);
    EXPECT_EQ(ColourOf(second).blue, 1.0) << "one control's change reached its look-alike";
    EXPECT_EQ(ColourOf(second).red, 0.0);

    // Alike again, then the first goes: the second keeps its style.
    firstStyle.textColor = OneColour(Color{0x0000FF});
    firstStyle.Apply();
  }
  // The first style has been destroyed by now; the second must still apply its own colour.
  secondStyle.Apply();
  EXPECT_EQ(ColourOf(second).blue, 1.0);
  // Changing the surviving style afterwards must still reach its own label.
  secondStyle.textColor = OneColour(Color{0x00FF00});
  secondStyle.Apply();
  EXPECT_EQ(ColourOf(second).green, 1.0);
  g_object_unref(first);
  g_object_unref(second);
}
