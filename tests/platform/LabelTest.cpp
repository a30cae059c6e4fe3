// Labels made from the calculator window's layout tables, and the label's
// MouseDown event as a window's handler receives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "calculator/Window1Rows.h"
#include "platform/desktop/DesktopLabel.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Property.h"
#include "tests/platform/ControlsOnWindow.h"

namespace {

// The calculator window's labels, with what each shows: the size of its
// table, its text, its size and font size in points, and whether it centres.
struct CalculatorLabel {
  const LabelRow& row;
  std::size_t tableBytes;
  const char* text;
  int width, height;
  double fontSize;
  bool centred;
};

constexpr Anchors LT{true, true, false, false};

const CalculatorLabel calculatorLabels[] = {
    {Window1Rows::LblHeatIndex, 350, "Heat Index = 0 \xC2\xB0" "F", 220, 30, 18.0, false},
    {Window1Rows::lblHeatIndexTemp, 361, "Temperature in fahrenheit", 191, 20, 15.0, false},
    {Window1Rows::lblRelativeHumidity, 356, "Relative Humidity", 141, 20, 15.0, false},
    {Window1Rows::LblWindChill, 350, "Wind Chill = 0 \xC2\xB0" "F", 220, 30, 18.0, false},
    {Window1Rows::lblWindSpeedTemp, 361, "Temperature in fahrenheit", 191, 20, 15.0, true},
    {Window1Rows::lblWindSpeed, 342, "Wind Speed", 141, 20, 15.0, true},
};

// The size of the label's font in points, whether the style gives it in
// points or in pixels of the screen.
// The font's size in the framework's points, which are logical pixels.
double FontPixels(const PangoFontDescription* font, GtkWidget* widget) {
  double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
  if (pango_font_description_get_size_is_absolute(font)) return size;
  double dpi = gdk_screen_get_resolution(gtk_widget_get_screen(widget));
  return size * (dpi > 0 ? dpi : 96.0) / 72.0;
}

// Whether drawing the widget inks anything right of `width`.
bool InksBeyond(GtkWidget* widget, int width) {
  int height = gtk_widget_get_allocated_height(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 200, height);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  bool inked = false;
  for (int y = 0; y < height && !inked; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                       y * cairo_image_surface_get_stride(surface));
    for (int x = width; x < width + 200 && !inked; ++x) inked = (row[x] >> 24) != 0;
  }
  cairo_surface_destroy(surface);
  return inked;
}

using LabelTest = ControlsOnWindow;

TEST_F(LabelTest, CalculatorLabelsShowTheirTables) {
  for (const CalculatorLabel& expected : calculatorLabels) {
    const LabelRow& row = expected.row;
    SCOPED_TRACE(row.name);
    Text table = LabelTable(row);
    ASSERT_EQ(table.size(), expected.tableBytes);
    Ref<DesktopLabel> label = Make<DesktopLabel>(row.name);
    label->SetTextColor(ColourFromInteger(0));
    SetProperties_(*label, table);

    EXPECT_EQ(label->Text(), expected.text);
    EXPECT_STREQ(gtk_label_get_text(label->LabelWidget()), expected.text);
    EXPECT_EQ(std::get<std::uint8_t>(GetProperty(*label, "FontUnit")), 0);
    EXPECT_FLOAT_EQ(gtk_label_get_xalign(label->LabelWidget()), expected.centred ? 0.5f : 0.0f);
    // A label is read, not typed into: tab stop or not, it takes no focus.
    EXPECT_FALSE(gtk_widget_get_can_focus(label->Widget()));
    EXPECT_FALSE(gtk_widget_get_can_focus(GTK_WIDGET(label->LabelWidget())));
  }

  ShowAndSettle();
  for (const CalculatorLabel& shown : calculatorLabels) {
    const LabelRow& row = shown.row;
    SCOPED_TRACE(row.name);
    auto label = CheckCast<DesktopLabel>(Call(*window_, DesktopWindow::Slots::ControlByName_,
                                              Text(row.name)));
    GtkWidget* text = GTK_WIDGET(label->LabelWidget());
    // The table's rectangle, even where the text is longer than it.
    GtkAllocation box;
    gtk_widget_get_allocation(label->Widget(), &box);
    EXPECT_EQ(box.width, shown.width);
    EXPECT_EQ(box.height, shown.height);
    // A text longer than the label is cut at its edge, not drawn over the
    // label beside it.
    EXPECT_FALSE(InksBeyond(label->Widget(), shown.width));

    GtkStyleContext* style = gtk_widget_get_style_context(text);
    PangoFontDescription* font = nullptr;
    gtk_style_context_get(style, gtk_style_context_get_state(style), "font", &font, nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_GE(pango_font_description_get_weight(font), PANGO_WEIGHT_BOLD);
    EXPECT_NEAR(FontPixels(font, text), shown.fontSize, 0.5);
    pango_font_description_free(font);

    GdkRGBA colour;
    gtk_style_context_get_color(style, gtk_style_context_get_state(style), &colour);
    EXPECT_EQ(colour.red + colour.green + colour.blue, 0.0);
  }
}

TEST_F(LabelTest, AlignmentCodesAndMultiline) {
  Ref<DesktopLabel> label = Make<DesktopLabel>("lblCopywrite");
  struct Case {
    std::int32_t code;
    float xalign;
  };
  // An unknown code draws as the default instead of failing the table.
  for (Case c : {Case{0, 0.0f}, Case{1, 0.0f}, Case{2, 0.5f}, Case{3, 1.0f}, Case{9, 0.0f}}) {
    label->SetTextAlignment(c.code);
    EXPECT_FLOAT_EQ(gtk_label_get_xalign(label->LabelWidget()), c.xalign) << c.code;
  }
  SetProperties_(*label, LayoutTable()
                             .Boolean("Multiline", true)
                             .String("Text", "Copywrite Information\n")
                             .Single("FontSize", 0.0f)
                             .Bytes());
  EXPECT_TRUE(gtk_label_get_line_wrap(label->LabelWidget()));
  EXPECT_STREQ(gtk_label_get_text(label->LabelWidget()), "Copywrite Information\n");
}

// ---- MouseDown ---------------------------------------------------------------

struct MouseDownProbe {
  static inline int calls = 0;
  static inline Ref<DesktopLabel> label;
  static inline std::int32_t x = -1, y = -1;
  static inline bool answer = false;
  static inline bool fail = false;

  static void Reset() {
    calls = 0;
    label.Reset();
    x = y = -1;
    answer = fail = false;
  }

  static bool Handle(Ref<DesktopLabel> source, std::int32_t atX, std::int32_t atY) {
    ++calls;
    label = source;
    x = atX;
    y = atY;
    if (fail) Raise<RuntimeException>("handler failed");
    return answer;
  }
};

// Delivers a mouse press to the label's event box as GTK delivers one.
gboolean PressAt(DesktopLabel& label, double x, double y, GdkEventType type = GDK_BUTTON_PRESS) {
  GtkWidget* box = label.Widget();
  GdkEvent* event = gdk_event_new(type);
  event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(box)));
  event->button.send_event = TRUE;
  event->button.time = GDK_CURRENT_TIME;
  event->button.x = x;
  event->button.y = y;
  event->button.button = GDK_BUTTON_PRIMARY;
  GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(box));
  gdk_event_set_device(event, gdk_seat_get_pointer(seat));
  gboolean handled = gtk_widget_event(box, event);
  gdk_event_free(event);
  return handled;
}

TEST_F(LabelTest, MouseDownReachesTheHandlerWithPositionAndAnswer) {
  const ClassRecord& record = DesktopLabel::Lookup_();
  ASSERT_EQ(record.FindEvent("MouseDown"), DesktopLabel::Events::MouseDown.index);
  EXPECT_TRUE(std::is_sorted(record.events.begin(), record.events.end(),
                             [](const EventEntry& a, const EventEntry& b) { return a.name < b.name; }));
  EXPECT_EQ(record.events[13].signature, "%b%o<DesktopLabel>i4i4");

  MouseDownProbe::Reset();
  Ref<DesktopLabel> label = Make<DesktopLabel>("lblLink");
  SetProperties_(*label, LabelTable({"lblLink", {19, 200, 200, 20}, LT, 4, true, false, 0,
                                     "example.org", true, false, 0.0f}));
  Binding handler = BindOf<&MouseDownProbe::Handle>();
  RuntimeAddEventHandler(*label, DesktopLabel::Events::MouseDown.index,
                         &decltype(DesktopLabel::Events::MouseDown)::Dispatch,
                         RuntimeCreateDelegate(handler.invoker, handler.code, nullptr,
                                               "%b%o<DesktopLabel>i4i4", 0));
  ShowAndSettle();

  MouseDownProbe::answer = true;
  EXPECT_TRUE(PressAt(*label, 12.7, 5.2));
  EXPECT_EQ(MouseDownProbe::calls, 1);
  EXPECT_EQ(MouseDownProbe::label, label);
  EXPECT_EQ(MouseDownProbe::x, 12);
  EXPECT_EQ(MouseDownProbe::y, 5);

  // The handler's answer is the press's: false lets it go on.
  MouseDownProbe::answer = false;
  EXPECT_FALSE(PressAt(*label, 3, 4));
  EXPECT_EQ(MouseDownProbe::calls, 2);

  // The second press of a double click is no new press.
  PressAt(*label, 3, 4, GDK_2BUTTON_PRESS);
  EXPECT_EQ(MouseDownProbe::calls, 2);

  // A failing handler is reported; the press counts as not handled and the
  // program goes on.
  MouseDownProbe::fail = true;
  MouseDownProbe::answer = true;
  EXPECT_FALSE(PressAt(*label, 3, 4));
  EXPECT_EQ(MouseDownProbe::calls, 3);
  MouseDownProbe::Reset();
}

}  // namespace
