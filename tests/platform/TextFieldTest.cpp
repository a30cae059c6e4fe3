// Text fields made from the calculator window's layout tables: their exact
// size, their character limit and their display format.
#include <gtest/gtest.h>

#include "calculator/Window1Rows.h"
#include "platform/desktop/DesktopTextField.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"

namespace {

// The calculator window's text fields.
using Window1Rows::txtHeatIndexTemp;
using Window1Rows::txtRelativeHumidity;
using Window1Rows::txtWindChillTemp;
using Window1Rows::txtWindSpeed;

class TextFieldTest : public ControlsOnWindow {
protected:
  // A calculator field as the window makes it: colours in code, then its table.
  Ref<DesktopTextField> MakeField(const TextFieldRow& row) {
    Ref<DesktopTextField> field = Make<DesktopTextField>(row.name);
    field->SetBackgroundColor(ColourFromInteger(16777215));
    field->SetTextColor(ColourFromInteger(0));
    SetProperties_(*field, TextFieldTable(row));
    return field;
  }

  // Gives the window the keyboard focus, as the desktop does when the user
  // comes to it; a widget's focus changes only reach it in a focused window.
  void FocusWindow() {
    ShowAndSettle();
    GtkWindow* top = GTK_WINDOW(window_->GtkWindowWidget());
    gdk_window_focus(gtk_widget_get_window(GTK_WIDGET(top)), GDK_CURRENT_TIME);
    ASSERT_TRUE(RunUntil([&] { return gtk_window_is_active(top); }));
  }

  // Presses and releases one key in the window, as the desktop delivers
  // keys to it: GTK sends it on to the focused widget and its input method.
  static void Type(GtkWidget* widget, guint key) {
    GdkWindow* window = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    GdkDisplay* display = gdk_window_get_display(window);
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), key, &keys, &count);
    for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->key.window = GDK_WINDOW(g_object_ref(window));
      event->key.send_event = TRUE;
      event->key.time = GDK_CURRENT_TIME;
      event->key.keyval = key;
      event->key.hardware_keycode = count > 0 ? static_cast<guint16>(keys[0].keycode) : 0;
      event->key.group = count > 0 ? static_cast<guint8>(keys[0].group) : 0;
      gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(display)));
      gtk_main_do_event(event);
      gdk_event_free(event);
    }
    g_free(keys);
  }
};

TEST_F(TextFieldTest, CalculatorFieldsTakeTheirTablesAndExactSize) {
  struct Row {
    TextFieldRow row;
    std::size_t tableBytes;
  };
  const Row rows[] = {{txtHeatIndexTemp, 460},
                      {txtRelativeHumidity, 463},
                      {txtWindChillTemp, 460},
                      {txtWindSpeed, 456}};
  std::vector<Ref<DesktopTextField>> fields;
  for (const auto& [row, tableBytes] : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(TextFieldTable(row).size(), tableBytes);
    fields.push_back(MakeField(row));
    const DesktopTextField& field = *fields.back();
    EXPECT_EQ(field.MaximumCharactersAllowed(), row.maximumCharacters);
    EXPECT_EQ(field.Format(), "#");
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(field.ReadOnly());
    EXPECT_FLOAT_EQ(gtk_entry_get_alignment(field.EntryWidget()), 0.5f);
    EXPECT_TRUE(gtk_entry_get_has_frame(field.EntryWidget()));
    EXPECT_TRUE(gtk_entry_get_visibility(field.EntryWidget()));
    EXPECT_TRUE(gtk_editable_get_editable(GTK_EDITABLE(field.EntryWidget())));
  }

  ShowAndSettle();
  for (const auto& field : fields) {
    SCOPED_TRACE(field->Name());
    GtkAllocation allocation;
    gtk_widget_get_allocation(GTK_WIDGET(field->EntryWidget()), &allocation);
    EXPECT_EQ(allocation.width, 80);
    EXPECT_EQ(allocation.height, 25);
    EXPECT_TRUE(gtk_widget_get_can_focus(GTK_WIDGET(field->EntryWidget())));
  }
}

TEST_F(TextFieldTest, TypingAndPastingStopAtTheLimit) {
  Ref<DesktopTextField> field = MakeField(txtHeatIndexTemp);
  GtkWidget* entry = GTK_WIDGET(field->EntryWidget());
  FocusWindow();
  gtk_widget_grab_focus(entry);

  for (guint key : {GDK_KEY_1, GDK_KEY_2, GDK_KEY_3, GDK_KEY_4}) Type(entry, key);
  RunUntil([&] { return field->Text().size() >= 3; });
  Settle();
  EXPECT_EQ(field->Text(), "123");
  EXPECT_STREQ(gtk_entry_get_text(field->EntryWidget()), "123");

  // Replacing a selection frees its room first.
  gtk_editable_select_region(GTK_EDITABLE(entry), 2, 3);
  Type(entry, GDK_KEY_9);
  RunUntil([&] { return field->Text() == "129"; });
  EXPECT_EQ(field->Text(), "129");

  // Pasting takes only what fits: two characters of five into one free place.
  gtk_editable_delete_text(GTK_EDITABLE(entry), 0, -1);
  gint start = 0;
  gtk_editable_insert_text(GTK_EDITABLE(entry), "7", -1, &start);
  gtk_clipboard_set_text(gtk_widget_get_clipboard(entry, GDK_SELECTION_CLIPBOARD), "98765", -1);
  gtk_editable_set_position(GTK_EDITABLE(entry), -1);
  g_signal_emit_by_name(entry, "paste-clipboard");
  ASSERT_TRUE(RunUntil([&] { return field->Text() != "7"; }));
  EXPECT_EQ(field->Text(), "798");

  // The limit is on the user's typing; the program's own text goes in whole.
  field->SetText("12345");
  EXPECT_EQ(field->Text(), "12345");
  EXPECT_STREQ(gtk_entry_get_text(field->EntryWidget()), "12345");

  // Characters, not bytes: three degree signs are three characters.
  field->SetText("");
  gint at = 0;
  gtk_editable_insert_text(GTK_EDITABLE(entry), "\xC2\xB0\xC2\xB0\xC2\xB0\xC2\xB0", -1, &at);
  EXPECT_EQ(field->Text(), "\xC2\xB0\xC2\xB0\xC2\xB0");
}

TEST_F(TextFieldTest, LeavingTheFieldShowsWholeNumbersThroughTheFormat) {
  Ref<DesktopTextField> field = MakeField(txtHeatIndexTemp);
  Ref<DesktopTextField> next = MakeField(txtRelativeHumidity);
  FocusWindow();

  struct Case {
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {"7.0", "7"},      {"abc", "abc"},      {"1e2", "100"},      {" 42 ", "42"},
      {"-3", "-3"},      {"1.", "1"},         {"7a", "7a"},
      {"1e", "1e"},      {"-", "-"},          {"1.2.3", "1.2.3"},  {"", ""},
      {"+8", "8"},       {"2e+1", "20"},      {"4 5", "4 5"},
      // Longer than the limit once formatted: the program's text is whole.
      {"1e9", "1000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    gtk_widget_grab_focus(GTK_WIDGET(field->EntryWidget()));
    ASSERT_TRUE(RunUntil([&] { return gtk_widget_has_focus(GTK_WIDGET(field->EntryWidget())); }));
    field->SetText(c.typed);
    gtk_widget_grab_focus(GTK_WIDGET(next->EntryWidget()));
    Settle(std::chrono::milliseconds(20));
    EXPECT_EQ(field->Text(), c.shown);
  }
}

TEST_F(TextFieldTest, AFormatTheFrameworkCannotReadLeavesTheTextAndGoesOn) {
  Ref<DesktopTextField> field = MakeField(txtHeatIndexTemp);
  Ref<DesktopTextField> next = MakeField(txtRelativeHumidity);
  field->SetFormat("0.00");
  FocusWindow();
  gtk_widget_grab_focus(GTK_WIDGET(field->EntryWidget()));
  field->SetText("7.0");
  gtk_widget_grab_focus(GTK_WIDGET(next->EntryWidget()));
  Settle(std::chrono::milliseconds(20));
  EXPECT_EQ(field->Text(), "7.0");
}

// The font a widget's style gives it now.
PangoFontDescription* FontOf(GtkWidget* widget) {
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  PangoFontDescription* font = nullptr;
  gtk_style_context_get(context, gtk_style_context_get_state(context), "font", &font, nullptr);
  return font;
}

// A GtkEntry measures a sample text in its font while it is being made, with
// no parent yet. Named a field's table first, an entry being made has that
// table's font; once placed, every entry has the font it would have had.
TEST_F(TextFieldTest, EntriesAreMadeInTheFontOfTheTableNamedBeforeThem) {
  struct Case {
    const char* what;
    Text table;
    PangoWeight weight;
    PangoStyle style;
    double points;  // GTK's style states sizes in points at 96 dpi: 15 px are 11.25 pt
  };
  const Case cases[] = {
      {"the calculator's field", TextFieldTable(txtHeatIndexTemp), PANGO_WEIGHT_BOLD, PANGO_STYLE_NORMAL, 11.25},
      {"an italic field in 9 points", LayoutTable().Boolean("Italic", true).Single("FontSize", 9).Bytes(),
       PANGO_WEIGHT_NORMAL, PANGO_STYLE_ITALIC, 6.75},
  };
  GtkWidget* top = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  gtk_container_add(GTK_CONTAINER(top), box);
  GtkWidget* label = gtk_label_new("placed beside it");
  gtk_container_add(GTK_CONTAINER(box), label);
  PangoFontDescription* inherited = FontOf(label);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DesktopTextField::PrepareToMake(c.table);
    GtkWidget* entry = g_object_ref_sink(gtk_entry_new());
    PangoFontDescription* made = FontOf(entry);
    EXPECT_EQ(pango_font_description_get_weight(made), c.weight);
    EXPECT_EQ(pango_font_description_get_style(made), c.style);
    EXPECT_EQ(pango_font_description_get_size(made), c.points * PANGO_SCALE);
    pango_font_description_free(made);

    gtk_container_add(GTK_CONTAINER(box), entry);
    PangoFontDescription* placed = FontOf(entry);
    EXPECT_TRUE(pango_font_description_equal(placed, inherited));
    pango_font_description_free(placed);
    g_object_unref(entry);
  }
  pango_font_description_free(inherited);
  gtk_widget_destroy(top);
}

TEST_F(TextFieldTest, SettingsReachTheEntry) {
  Ref<DesktopTextField> field = Make<DesktopTextField>("txtSecret");
  SetProperties_(*field, LayoutTable()
                             .Boolean("Password", true)
                             .Boolean("ReadOnly", true)
                             .Boolean("HasBorder", false)
                             .String("Hint", "secret")
                             .Integer("TextAlignment", 3)
                             .String("Text", "abc")
                             .Bytes());
  GtkEntry* entry = field->EntryWidget();
  EXPECT_FALSE(gtk_entry_get_visibility(entry));
  EXPECT_FALSE(gtk_editable_get_editable(GTK_EDITABLE(entry)));
  EXPECT_FALSE(gtk_entry_get_has_frame(entry));
  EXPECT_STREQ(gtk_entry_get_placeholder_text(entry), "secret");
  EXPECT_FLOAT_EQ(gtk_entry_get_alignment(entry), 1.0f);
  EXPECT_STREQ(gtk_entry_get_text(entry), "abc");
  EXPECT_EQ(std::get<Text>(GetProperty(*field, "Text")), "abc");

  // Input masks are not offered: a mask is refused, none is fine.
  try {
    SetProperty(*field, "ValidationMask", Text("###"));
    ADD_FAILURE() << "a validation mask was accepted";
  } catch (const Raised& raised) {
    EXPECT_EQ(ExceptionClassName(*raised.Exception()), "UnsupportedOperationException");
  }
  SetProperty(*field, "ValidationMask", Text(""));
}

}  // namespace
