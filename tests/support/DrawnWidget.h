#pragma once
// A widget drawn on its own into a picture, as the screen shows it, for
// tests that read its pixels.
#include <gtk/gtk.h>

#include <cstdint>

struct DrawnWidget {
  explicit DrawnWidget(GtkWidget* widget)
      : width(gtk_widget_get_allocated_width(widget)),
        height(gtk_widget_get_allocated_height(widget)),
        surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)) {
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 1);  // magenta shows wherever nothing was drawn
    cairo_paint(cr);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  ~DrawnWidget() { cairo_surface_destroy(surface); }
  DrawnWidget(const DrawnWidget&) = delete;
  DrawnWidget& operator=(const DrawnWidget&) = delete;

  // The colour at (x, y) as 0xRRGGBB.
  std::uint32_t Pixel(int x, int y) const {
    auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

  int width, height;
  cairo_surface_t* surface;
};
