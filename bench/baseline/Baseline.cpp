// What GTK 3 itself costs to show the calculator's window: the same sixteen
// controls at the same places, written the plain way, straight on GTK's C
// API, with no framework underneath. bench/run times it against brumaline.
//
// The window is 422 x 383, not resizable, centred, with a GtkFixed holding
// labels, entries, separators and four buttons whose faces are drawn with
// Cairo. One CSS provider for the screen gives the fonts, colours and the
// small control sizes the layout needs.
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int WindowWidth = 422;
constexpr int WindowHeight = 383;

// The theme's minimum sizes would make a 25-pixel entry 34 pixels tall; the
// layout's sizes are exact, so the minimums go. A separator is a line across
// the middle of its 20-pixel rectangle, not a bar filling it.
constexpr const char* Css = R"css(
entry, button, label { min-height: 0; min-width: 0; }
separator { min-height: 1px; margin: 9px 0 10px 0; }
entry {
  padding: 0 5px;
  border-width: 0;
  box-shadow: inset 0 0 0 1px alpha(currentColor, 0.3);
  background-color: #ffffff;
  background-image: none;
  color: #000000;
  font-weight: bold;
  font-size: 15px;
}
button { padding: 0 6px; font-weight: bold; font-size: 15px; }
label { color: #000000; font-weight: bold; font-size: 15px; }
label.result { font-size: 18px; }
)css";

struct Rectangle {
  int left, top, width, height;
};

struct FaceColours {
  double red, green, blue;
};

constexpr FaceColours Orange{0xF2 / 255.0, 0x6B / 255.0, 0x3A / 255.0};
constexpr FaceColours Green{0.0, 0x80 / 255.0, 0.0};

struct ButtonFace {
  const char* caption;
  FaceColours colours;
};

// The four faces live for the whole run, so the draw handlers may point at them.
const ButtonFace CalculateHeatIndex{"Calculate Heat Index", Orange};
const ButtonFace CalculateWindChill{"Calculate Wind Chill", Orange};
const ButtonFace About{"About", Green};
const ButtonFace License{"License", Green};

void RoundedRectangle(cairo_t* cr, double width, double height, double radius) {
  constexpr double quarter = std::numbers::pi / 2.0;
  cairo_new_sub_path(cr);
  cairo_arc(cr, width - radius, radius, radius, -quarter, 0);
  cairo_arc(cr, width - radius, height - radius, radius, 0, quarter);
  cairo_arc(cr, radius, height - radius, radius, quarter, 2 * quarter);
  cairo_arc(cr, radius, radius, radius, 2 * quarter, 3 * quarter);
  cairo_close_path(cr);
}

gboolean DrawButtonFace(GtkWidget* widget, cairo_t* cr, gpointer data) {
  const auto& face = *static_cast<const ButtonFace*>(data);
  double width = gtk_widget_get_allocated_width(widget);
  double height = gtk_widget_get_allocated_height(widget);
  RoundedRectangle(cr, width, height, std::min({4.0, width / 2, height / 2}));
  cairo_set_source_rgb(cr, face.colours.red, face.colours.green, face.colours.blue);
  cairo_fill_preserve(cr);
  cairo_clip(cr);

  // The widget's own font: bold 15 px from the style sheet.
  PangoLayout* layout = gtk_widget_create_pango_layout(widget, face.caption);
  int textWidth = 0, textHeight = 0;
  pango_layout_get_pixel_size(layout, &textWidth, &textHeight);
  cairo_move_to(cr, std::floor((width - textWidth) / 2.0), std::floor((height - textHeight) / 2.0));
  cairo_set_source_rgb(cr, 1, 1, 1);
  pango_cairo_show_layout(cr, layout);
  g_object_unref(layout);
  return TRUE;
}

void Place(GtkFixed* fixed, GtkWidget* widget, Rectangle where) {
  gtk_widget_set_size_request(widget, where.width, where.height);
  gtk_fixed_put(fixed, widget, where.left, where.top);
}

void AddLabel(GtkFixed* fixed, Rectangle where, const char* text, bool centred, bool result) {
  GtkWidget* label = gtk_label_new(text);
  gtk_label_set_xalign(GTK_LABEL(label), centred ? 0.5f : 0.0f);
  if (centred) gtk_label_set_justify(GTK_LABEL(label), GTK_JUSTIFY_CENTER);
  if (result) gtk_style_context_add_class(gtk_widget_get_style_context(label), "result");
  Place(fixed, label, where);
}

void AddEntry(GtkFixed* fixed, Rectangle where, int maximumLength) {
  GtkWidget* entry = gtk_entry_new();
  gtk_entry_set_width_chars(GTK_ENTRY(entry), 0);
  gtk_entry_set_max_length(GTK_ENTRY(entry), maximumLength);
  gtk_entry_set_alignment(GTK_ENTRY(entry), 0.5f);
  Place(fixed, entry, where);
}

void AddSeparator(GtkFixed* fixed, Rectangle where) {
  Place(fixed, gtk_separator_new(GTK_ORIENTATION_HORIZONTAL), where);
}

void AddButton(GtkFixed* fixed, Rectangle where, const ButtonFace& face) {
  // No label child: the caption is drawn with the face, and the accessible
  // name carries it to assistive technology.
  GtkWidget* button = gtk_button_new();
  gtk_widget_set_can_focus(button, FALSE);
  gtk_widget_set_focus_on_click(button, FALSE);
  atk_object_set_name(gtk_widget_get_accessible(button), face.caption);
  g_signal_connect(button, "draw", G_CALLBACK(DrawButtonFace),
                   const_cast<void*>(static_cast<const void*>(&face)));
  Place(fixed, button, where);
}

void LoadStyleSheet() {
  GtkCssProvider* provider = gtk_css_provider_new();
  GError* error = nullptr;
  if (!gtk_css_provider_load_from_data(provider, Css, -1, &error)) {
    g_printerr("baseline: style sheet not loaded: %s\n", error->message);
    g_clear_error(&error);
  }
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

}  // namespace

int main(int argc, char** argv) {
  gtk_init(&argc, &argv);
  LoadStyleSheet();

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "Tarnvik Brumaline");
  gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

  GtkWidget* fixedWidget = gtk_fixed_new();
  gtk_widget_set_size_request(fixedWidget, WindowWidth, WindowHeight);
  gtk_container_add(GTK_CONTAINER(window), fixedWidget);
  GtkFixed* fixed = GTK_FIXED(fixedWidget);

  // The calculator's controls, in its tab order.
  AddButton(fixed, {20, 103, 160, 30}, CalculateHeatIndex);
  AddSeparator(fixed, {0, 145, 422, 20});
  AddLabel(fixed, {192, 103, 220, 30},
           "Heat Index = 0 \xC2\xB0"
           "F",
           false, true);
  AddLabel(fixed, {20, 20, 191, 20}, "Temperature in fahrenheit", false, false);
  AddLabel(fixed, {261, 20, 141, 20}, "Relative Humidity", false, false);
  AddEntry(fixed, {80, 52, 80, 25}, 3);
  AddEntry(fixed, {287, 52, 80, 25}, 2);
  AddButton(fixed, {20, 260, 160, 30}, CalculateWindChill);
  AddLabel(fixed, {192, 260, 220, 30},
           "Wind Chill = 0 \xC2\xB0"
           "F",
           false, true);
  AddLabel(fixed, {20, 177, 191, 20}, "Temperature in fahrenheit", true, false);
  AddLabel(fixed, {261, 177, 141, 20}, "Wind Speed", true, false);
  AddEntry(fixed, {80, 209, 80, 25}, 3);
  AddEntry(fixed, {287, 209, 80, 25}, 2);
  AddSeparator(fixed, {0, 311, 422, 20});
  AddButton(fixed, {20, 333, 160, 30}, About);
  AddButton(fixed, {242, 333, 160, 30}, License);

  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
