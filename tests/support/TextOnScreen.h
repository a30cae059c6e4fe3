#pragma once
// For tests of text drawn whole: where a GtkLabel's text inks, the size it is
// drawn at, and where a custom button's caption shows in a drawing of it.
#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "tests/support/DrawnWidget.h"

// Gives the widget's window its pending sizes now, as its next frame would:
// a loaded machine or an emulator may not have run that frame yet.
inline void LayOutNow(GtkWidget* widget) {
  GtkWidget* top = gtk_widget_get_toplevel(widget);
  if (GTK_IS_CONTAINER(top)) gtk_container_check_resize(GTK_CONTAINER(top));
}

// Draws the widget as its window's next frame would, into a scratch image.
inline void DrawNow(GtkWidget* widget) {
  LayOutNow(widget);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// The font the label's text is drawn in, as GTK laid it out for its last
// drawing: that of its first run, whatever gave it its size. Free it with
// pango_font_description_free.
inline PangoFontDescription* DrawnFont(GtkLabel* label) {
  DrawNow(GTK_WIDGET(label));
  PangoLayoutLine* line = pango_layout_get_line_readonly(gtk_label_get_layout(label), 0);
  if (!line || !line->runs) return nullptr;
  auto* run = static_cast<PangoLayoutRun*>(line->runs->data);
  return pango_font_describe_with_absolute_size(run->item->analysis.font);
}

// The size, in logical pixels, the label's text is drawn at.
inline double DrawnSize(GtkLabel* label) {
  PangoFontDescription* font = DrawnFont(label);
  if (!font) return 0;
  double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
  pango_font_description_free(font);
  return size;
}

// Whether the label's text, drawn by GTK, inks only inside the label's
// rectangle: the label is drawn on its own, unclipped, with room all round.
inline ::testing::AssertionResult InkInside(GtkLabel* label) {
  GtkWidget* widget = GTK_WIDGET(label);
  LayOutNow(widget);
  int width = gtk_widget_get_allocated_width(widget);
  int height = gtk_widget_get_allocated_height(widget);
  constexpr int room = 40;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 2 * room, height + 2 * room);
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, room, room);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  int left = width + room, right = -room, top = height + room, bottom = -room;
  for (int y = 0; y < height + 2 * room; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                       y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < width + 2 * room; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x - room);
      right = std::max(right, x - room + 1);
      top = std::min(top, y - room);
      bottom = std::max(bottom, y - room + 1);
    }
  }
  cairo_surface_destroy(surface);
  if (right < 0) return ::testing::AssertionFailure() << "nothing drawn";
  if (left >= 0 && right <= width && top >= 0 && bottom <= height)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << gtk_label_get_text(label) << "\" inks " << left
                                       << ".." << right << " x " << top << ".." << bottom
                                       << " in a " << width << " x " << height << " label";
}

// The first and last columns where a custom button's light caption shows on
// its darker face, drawn by the button itself.
inline std::pair<int, int> CaptionColumns(GtkWidget* button) {
  LayOutNow(button);
  DrawnWidget drawn(button);
  int first = drawn.width, last = -1;
  for (int y = 0; y < drawn.height; ++y) {
    for (int x = 0; x < drawn.width; ++x) {
      // Green well above the orange face's 0x6B and the green face's 0x80:
      // the white caption, or its antialiased edge.
      if (((drawn.Pixel(x, y) >> 8) & 0xFF) > 0xB0) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}
