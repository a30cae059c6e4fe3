#include "platform/desktop/TextFit.h"

#include <algorithm>
#include <cmath>

namespace TextFit {
namespace {

// Sizes are tried in quarter pixels: finer steps than that draw the same.
constexpr double SizeStep = 0.25;

// How much room a layout's text takes, in logical pixels: across, from the
// leftmost to the rightmost of its ink and its advance (a bold or italic
// glyph may ink beyond its advance), and down, its lines' height.
struct Room {
  double across;
  double down;
};

Room RoomOf(PangoLayout* layout) {
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  int left = logical.x, right = logical.x + logical.width;
  int top = logical.y, bottom = logical.y + logical.height;
  if (ink.width > 0 && ink.height > 0) {
    left = std::min(left, ink.x);
    right = std::max(right, ink.x + ink.width);
    top = std::min(top, ink.y);
    bottom = std::max(bottom, ink.y + ink.height);
  }
  return {double(right - left) / PANGO_SCALE, double(bottom - top) / PANGO_SCALE};
}

// A single line need only fit across: its rectangle was laid out for its
// line. A wrapped block fills its rectangle's width and must fit down too.
bool Fits(const Room& room, int width, int height, bool wrapped) {
  return room.across <= width && (!wrapped || room.down <= height);
}

const PangoFontDescription* FontOf(PangoLayout* layout) {
  if (const PangoFontDescription* own = pango_layout_get_font_description(layout)) return own;
  return pango_context_get_font_description(pango_layout_get_context(layout));
}

// The font's size in logical pixels, whether it is given in pixels or in the
// context's typographic points.
double PixelSize(const PangoFontDescription* font, PangoContext* context) {
  double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
  if (pango_font_description_get_size_is_absolute(font)) return size;
  double dpi = pango_cairo_context_get_resolution(context);
  return size * (dpi > 0 ? dpi : 96.0) / 72.0;
}

// The next size to try after `size` left the text needing `room`: text
// grows about in proportion to its size across, and a wrapped block about
// with its square down, so the guess lands close; it is always smaller.
double NextSize(double size, const Room& room, int width, int height, bool wrapped) {
  double ratio = std::min(1.0, width / room.across);
  if (wrapped && room.down > height) ratio = std::min(ratio, std::sqrt(height / room.down));
  double next = std::floor(size * ratio / SizeStep) * SizeStep;
  return std::min(next, size - SizeStep);
}

void SetPixelSize(PangoLayout* layout, PangoFontDescription* font, double size) {
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
}

// The label's own marks on a layout it fitted before: its allocation then.
constexpr const char* FittedKey = "brumaline-text-fit";

struct FittedFor {
  int width;
  int height;
};

// Puts a layout the label fitted back as GTK made it, for fitting afresh.
void Unfit(GtkLabel* label, PangoLayout* layout, bool wrapped) {
  pango_layout_set_font_description(layout, nullptr);
  pango_layout_set_ellipsize(layout, gtk_label_get_ellipsize(label));
  pango_layout_set_height(layout, -1);
  if (!wrapped && gtk_label_get_ellipsize(label) == PANGO_ELLIPSIZE_NONE)
    pango_layout_set_width(layout, -1);
  g_object_set_data(G_OBJECT(layout), FittedKey, nullptr);
}

// GTK places a label's text by its advance, so a glyph that inks past it
// (a "W" at the start of a line, an italic's last stroke) can lose a column
// at the label's edge though the text fits. Where the ink fits the label,
// the whole pixels to move the text by to keep it inside; otherwise 0.
int InkShift(GtkLabel* label, int width) {
  GtkAllocation box;
  gtk_widget_get_allocation(GTK_WIDGET(label), &box);
  int x = 0;
  gtk_label_get_layout_offsets(label, &x, nullptr);
  PangoRectangle ink;
  pango_layout_get_extents(gtk_label_get_layout(label), &ink, nullptr);
  if (ink.width <= 0 || ink.width > width * PANGO_SCALE) return 0;
  int left = (x - box.x) * PANGO_SCALE + ink.x;
  int right = left + ink.width;
  if (left < 0) return PANGO_PIXELS_CEIL(-left);
  if (right > width * PANGO_SCALE) return -PANGO_PIXELS_CEIL(right - width * PANGO_SCALE);
  return 0;
}

gboolean OnLabelDraw(GtkWidget* widget, cairo_t* cr, gpointer) {
  GtkLabel* label = GTK_LABEL(widget);
  PangoLayout* layout = gtk_label_get_layout(label);
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  bool wrapped = gtk_label_get_line_wrap(label);
  auto* fitted = static_cast<FittedFor*>(g_object_get_data(G_OBJECT(layout), FittedKey));
  // GTK keeps a layout until the text or style changes, and may reset its
  // width when the label is allocated: a fitted layout is checked again, and
  // fitted afresh when the rectangle changed or it no longer fits.
  if (fitted && !(fitted->width == width && fitted->height == height &&
                  Fits(RoomOf(layout), width, height, wrapped))) {
    Unfit(label, layout, wrapped);
    fitted = nullptr;
  }
  if (!fitted && Fit(layout, width, height))
    g_object_set_data_full(G_OBJECT(layout), FittedKey, new FittedFor{width, height},
                           [](gpointer data) { delete static_cast<FittedFor*>(data); });
  // GTK draws the label from the fitted layout, unless its ink must move in:
  // then the text is drawn here, as GTK would, that far further in. A
  // selectable label is always GTK's, which also draws its selection.
  int shift = gtk_label_get_selectable(label) ? 0 : InkShift(label, width);
  if (shift == 0) return FALSE;
  GtkAllocation box;
  gtk_widget_get_allocation(widget, &box);
  int x = 0, y = 0;
  gtk_label_get_layout_offsets(label, &x, &y);
  gtk_render_layout(gtk_widget_get_style_context(widget), cr, x - box.x + shift, y - box.y, layout);
  return TRUE;
}

}  // namespace

bool Fit(PangoLayout* layout, int width, int height) {
  if (width <= 0 || height <= 0) return false;
  bool wrapped = pango_layout_get_width(layout) >= 0;
  Room room = RoomOf(layout);
  if (Fits(room, width, height, wrapped)) return false;

  PangoFontDescription* font = pango_font_description_copy(FontOf(layout));
  double given = PixelSize(font, pango_layout_get_context(layout));
  // A text given below the smallest size is not made larger.
  double smallest = std::min(SmallestSize, given);
  double size = NextSize(given, room, width, height, wrapped);
  for (;;) {
    if (size <= smallest) {
      size = smallest;
      SetPixelSize(layout, font, size);
      if (Fits(RoomOf(layout), width, height, wrapped)) break;
      // Still too wide at the smallest size: Pango cuts it with "…".
      pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
      if (wrapped)
        pango_layout_set_height(layout, height * PANGO_SCALE);
      else
        pango_layout_set_width(layout, width * PANGO_SCALE);
      pango_font_description_free(font);
      return true;
    }
    SetPixelSize(layout, font, size);
    room = RoomOf(layout);
    if (Fits(room, width, height, wrapped)) break;
    size = NextSize(size, room, width, height, wrapped);
  }
  // Hinted widths go in steps, so the guess may land a step or two below
  // the largest size that fits.
  for (double larger = size + SizeStep; larger < given; larger += SizeStep) {
    SetPixelSize(layout, font, larger);
    if (!Fits(RoomOf(layout), width, height, wrapped)) {
      SetPixelSize(layout, font, larger - SizeStep);
      break;
    }
  }
  pango_font_description_free(font);
  return true;
}

void KeepWhole(GtkLabel* label) {
  // Once for each label, however often its control asks.
  constexpr const char* KeptKey = "brumaline-kept-whole";
  if (g_object_get_data(G_OBJECT(label), KeptKey)) return;
  g_object_set_data(G_OBJECT(label), KeptKey, GINT_TO_POINTER(1));
  // Before GTK's own drawing of the label, which the handler lets go on.
  g_signal_connect(label, "draw", G_CALLBACK(OnLabelDraw), nullptr);
}

void ShowCaption(GtkButton* button, const char* caption) {
  gtk_button_set_label(button, caption);
  if (GtkWidget* shown = gtk_bin_get_child(GTK_BIN(button)); shown && GTK_IS_LABEL(shown))
    KeepWhole(GTK_LABEL(shown));
}

}  // namespace TextFit
