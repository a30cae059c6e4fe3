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

gboolean OnLabelDraw(GtkWidget* widget, cairo_t*, gpointer) {
  GtkLabel* label = GTK_LABEL(widget);
  PangoLayout* layout = gtk_label_get_layout(label);
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  bool wrapped = gtk_label_get_line_wrap(label);
  if (auto* fitted = static_cast<FittedFor*>(g_object_get_data(G_OBJECT(layout), FittedKey))) {
    // GTK keeps a layout until the text or style changes, and may reset its
    // width when the label is allocated: a fitted layout is checked again,
    // and fitted afresh when the rectangle changed or it no longer fits.
    if (fitted->width == width && fitted->height == height &&
        Fits(RoomOf(layout), width, height, wrapped))
      return FALSE;
    Unfit(label, layout, wrapped);
  }
  if (Fit(layout, width, height))
    g_object_set_data_full(G_OBJECT(layout), FittedKey, new FittedFor{width, height},
                           [](gpointer data) { delete static_cast<FittedFor*>(data); });
  // GTK draws the label, now from the fitted layout, placed by its extents.
  return FALSE;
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
  for (double size = NextSize(given, room, width, height, wrapped);;
       size = NextSize(size, room, width, height, wrapped)) {
    if (size <= smallest) {
      SetPixelSize(layout, font, smallest);
      if (!Fits(RoomOf(layout), width, height, wrapped)) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        if (wrapped)
          pango_layout_set_height(layout, height * PANGO_SCALE);
        else
          pango_layout_set_width(layout, width * PANGO_SCALE);
      }
      break;
    }
    SetPixelSize(layout, font, size);
    room = RoomOf(layout);
    if (Fits(room, width, height, wrapped)) break;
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

}  // namespace TextFit
