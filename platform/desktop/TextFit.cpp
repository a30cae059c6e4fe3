#include "platform/desktop/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// GtkLabel's layout is GTK's: GTK lays it out, may make it afresh at any
// time, and measures and draws the label by it, so it is only ever read
// here. A label is fitted the way GTK supports instead: the size its text
// fits at (and, at the smallest size, the ellipsis and the lines kept) is
// given to the label, as an attribute over its whole text. GTK then lays
// out and draws the fitted text itself, with the label's background, border
// and selection, and tells an accessibility client where each character of
// it is. The size is worked out on a copy of the label's layout.
//
// What was worked out for a label, kept on it: the rectangle, text, font and
// attributes it was fitted for, and what the label was given for them.
constexpr const char* FittedKey = "brumaline-text-fit";

struct LabelFit {
  int width = -1;
  int height = -1;
  bool wrapped = false;
  std::string text;
  PangoFontDescription* font = nullptr;  // the label's own font then
  PangoAttrList* attributes = nullptr;   // what GTK drew it with then, but the size given
  double size = 0;                       // the size given; 0: the label's own
  int lines = 0;                         // the lines an ellipsis keeps; 0: none
  LabelFit() = default;
  LabelFit(const LabelFit&) = delete;
  LabelFit& operator=(const LabelFit&) = delete;
  ~LabelFit() {
    if (font) pango_font_description_free(font);
    if (attributes) pango_attr_list_unref(attributes);
  }
};

LabelFit* FitOf(GtkLabel* label) {
  return static_cast<LabelFit*>(g_object_get_data(G_OBJECT(label), FittedKey));
}

// The size attribute a label is given: its whole text at `size` pixels.
PangoAttribute* SizeGiven(double size) {
  return pango_attr_size_new_absolute(static_cast<int>(size * PANGO_SCALE));
}

gboolean IsSizeGiven(PangoAttribute* attribute, gpointer given) {
  auto* ours = static_cast<const PangoAttribute*>(given);
  return attribute->start_index == ours->start_index && attribute->end_index == ours->end_index &&
         pango_attribute_equal(attribute, ours);
}

// A copy of `attributes` without the size attribute given at `size` (none
// when 0); null when nothing else is left.
PangoAttrList* WithoutSizeGiven(PangoAttrList* attributes, double size) {
  if (!attributes) return nullptr;
  PangoAttrList* kept = pango_attr_list_copy(attributes);
  if (size > 0) {
    PangoAttribute* ours = SizeGiven(size);
    if (PangoAttrList* removed = pango_attr_list_filter(kept, IsSizeGiven, ours))
      pango_attr_list_unref(removed);
    pango_attribute_destroy(ours);
  }
  GSList* left = pango_attr_list_get_attributes(kept);
  if (left) {
    g_slist_free_full(left, reinterpret_cast<GDestroyNotify>(pango_attribute_destroy));
    return kept;
  }
  pango_attr_list_unref(kept);
  return nullptr;
}

// What GTK lays the label's text out with besides its font, but the size
// given: GtkLabel merges the text attributes of its style (letter spacing,
// font features, decorations) with the label's own, and every one of them
// can make the text wider or taller. A new list, or null.
PangoAttrList* DrawnWith(GtkLabel* label, double given) {
  return WithoutSizeGiven(pango_layout_get_attributes(gtk_label_get_layout(label)), given);
}

bool Same(PangoAttrList* one, PangoAttrList* other) {
  if (!one || !other) return one == other;
  return pango_attr_list_equal(one, other);
}

// A copy of the label's layout as GTK lays it out when no size is given: in
// its own font, with `attributes` (DrawnWith's), not cut, and unless it
// wraps as wide as its text.
PangoLayout* UnfittedCopy(GtkLabel* label, PangoAttrList* attributes) {
  PangoLayout* layout = pango_layout_copy(gtk_label_get_layout(label));
  pango_layout_set_attributes(layout, attributes);
  pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
  pango_layout_set_height(layout, -1);
  if (!gtk_label_get_line_wrap(label)) pango_layout_set_width(layout, -1);
  return layout;
}

// Gives the label the size its text fits at, with an ellipsis keeping
// `lines` lines when that is more than 0, or its own size back when `size`
// is 0. The label's own attributes stay beside the size. GTK lays the label
// out afresh for it.
void Give(GtkLabel* label, LabelFit& fit, double size, int lines) {
  if (fit.size == size && fit.lines == lines) return;
  PangoAttrList* attributes = WithoutSizeGiven(gtk_label_get_attributes(label), fit.size);
  if (size > 0) {
    if (!attributes) attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, SizeGiven(size));
  }
  fit.size = size;
  fit.lines = lines;
  gtk_label_set_attributes(label, attributes);
  if (attributes) pango_attr_list_unref(attributes);
  gtk_label_set_ellipsize(label, lines > 0 ? PANGO_ELLIPSIZE_END : PANGO_ELLIPSIZE_NONE);
  gtk_label_set_lines(label, lines > 0 && fit.wrapped ? lines : -1);
}

// Fits the label's text to its rectangle when the rectangle, the text, the
// font or the other attributes it is drawn with changed since it was last
// fitted.
void FitLabel(GtkLabel* label, int width, int height) {
  LabelFit* fit = FitOf(label);
  bool wrapped = gtk_label_get_line_wrap(label);
  // A label never fitted is laid out as GTK makes it: one look at the
  // extents GTK has already worked out tells whether it fits.
  if (!fit && (width <= 0 || height <= 0 ||
               Fits(RoomOf(gtk_label_get_layout(label)), width, height, wrapped)))
    return;
  const char* text = gtk_label_get_text(label);
  const PangoFontDescription* font =
      pango_context_get_font_description(gtk_widget_get_pango_context(GTK_WIDGET(label)));
  PangoAttrList* attributes = DrawnWith(label, fit ? fit->size : 0);
  if (fit && fit->width == width && fit->height == height && fit->wrapped == wrapped &&
      fit->text == text && pango_font_description_equal(fit->font, font) &&
      Same(fit->attributes, attributes)) {
    if (attributes) pango_attr_list_unref(attributes);
    return;
  }
  if (!fit) {
    fit = new LabelFit;
    g_object_set_data_full(G_OBJECT(label), FittedKey, fit,
                           [](gpointer data) { delete static_cast<LabelFit*>(data); });
  }
  fit->width = width;
  fit->height = height;
  fit->wrapped = wrapped;
  fit->text = text;
  if (fit->font) pango_font_description_free(fit->font);
  fit->font = pango_font_description_copy(font);
  if (fit->attributes) pango_attr_list_unref(fit->attributes);
  fit->attributes = attributes;

  PangoLayout* layout = UnfittedCopy(label, attributes);
  double size = 0;
  int lines = 0;
  if (Fit(layout, width, height)) {
    size = pango_font_description_get_size(pango_layout_get_font_description(layout)) /
           double(PANGO_SCALE);
    if (pango_layout_get_ellipsize(layout) != PANGO_ELLIPSIZE_NONE)
      lines = pango_layout_get_line_count(layout);
  }
  g_object_unref(layout);
  Give(label, *fit, size, lines);
}

// GTK places a label's text by its advance, so a glyph that inks past it
// (a "j" at the start of a line, an italic's last stroke) can lose a column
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
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  FitLabel(label, width, height);
  // GTK draws the label, unless its ink must move in. Then the label's
  // background and border are drawn first from its style, as GtkLabel draws
  // them inside its margin, and its text that far further in. A selectable
  // label is always drawn by GTK, which also draws its selection.
  int shift = gtk_label_get_selectable(label) ? 0 : InkShift(label, width);
  if (shift == 0) return FALSE;
  GtkStyleContext* style = gtk_widget_get_style_context(widget);
  GtkBorder margin;
  gtk_style_context_get_margin(style, gtk_style_context_get_state(style), &margin);
  double boxWidth = width - margin.left - margin.right;
  double boxHeight = height - margin.top - margin.bottom;
  gtk_render_background(style, cr, margin.left, margin.top, boxWidth, boxHeight);
  gtk_render_frame(style, cr, margin.left, margin.top, boxWidth, boxHeight);
  GtkAllocation box;
  gtk_widget_get_allocation(widget, &box);
  int x = 0, y = 0;
  gtk_label_get_layout_offsets(label, &x, &y);
  gtk_render_layout(style, cr, x - box.x + shift, y - box.y, gtk_label_get_layout(label));
  return TRUE;
}

// What GtkLabel asks for its text, in whole pixels, when it measures it in
// `layout`: across, its lines unwrapped; down, when it wraps, at `width` or,
// given none, at the width it asks for; or else its lines unwrapped.
int NaturalOf(PangoLayout* layout, GtkOrientation orientation, int width, bool wrapped) {
  bool across = orientation == GTK_ORIENTATION_HORIZONTAL;
  bool atWidth = !across && wrapped;
  PangoRectangle logical;
  if (atWidth && width < 0) {
    // Pango may break a line at that width that it keeps whole unwrapped;
    // it does where letters are spaced.
    pango_layout_set_width(layout, -1);
    pango_layout_get_extents(layout, nullptr, &logical);
    width = PANGO_PIXELS_CEIL(logical.width);
  }
  pango_layout_set_width(layout, atWidth ? width * PANGO_SCALE : -1);
  pango_layout_get_extents(layout, nullptr, &logical);
  if (atWidth) {
    pango_extents_to_pixels(&logical, nullptr);
    return logical.height;
  }
  return PANGO_PIXELS_CEIL(across ? logical.width : logical.height);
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

void AskUnfitted(GtkWidget* widget, GtkOrientation orientation, int forSize, int* natural) {
  GtkWidget* shown = GTK_IS_BIN(widget) ? gtk_bin_get_child(GTK_BIN(widget)) : nullptr;
  if (!shown || !GTK_IS_LABEL(shown)) return;
  GtkLabel* label = GTK_LABEL(shown);
  const LabelFit* fit = FitOf(label);
  if (!fit || fit->size == 0) return;
  bool wrapped = gtk_label_get_line_wrap(label);
  PangoLayout* fitted = pango_layout_copy(gtk_label_get_layout(label));
  PangoAttrList* attributes = DrawnWith(label, fit->size);
  PangoLayout* unfitted = UnfittedCopy(label, attributes);
  if (attributes) pango_attr_list_unref(attributes);
  *natural += NaturalOf(unfitted, orientation, forSize, wrapped) -
              NaturalOf(fitted, orientation, forSize, wrapped);
  g_object_unref(unfitted);
  g_object_unref(fitted);
}

void ShowCaption(GtkButton* button, const char* caption) {
  gtk_button_set_label(button, caption);
  if (GtkWidget* shown = gtk_bin_get_child(GTK_BIN(button)); shown && GTK_IS_LABEL(shown))
    KeepWhole(GTK_LABEL(shown));
}

}  // namespace TextFit
