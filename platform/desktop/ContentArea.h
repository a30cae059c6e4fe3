#pragma once
// The container a window's controls live in. Unlike GTK's own containers it
// gives every child exactly the rectangle it was placed at, whatever the
// child would like, because a control's layout table, not its theme, decides
// its size. Its own size request is whatever the window says its content
// size is, and it paints the window's background colour when it has one.
//
// Keyboard focus moves through the children in the order the window gives
// (its controls' TabIndex), not by their position on screen.
#include <gtk/gtk.h>

#include <utility>
#include <vector>

// What the content area asks of the window that owns it.
struct ContentAreaHost {
  void* data = nullptr;
  // The area was given a new size (in points), before its children are
  // placed: the window moves anchored controls here.
  void (*resized)(void* data, int width, int height) = nullptr;
  // Every child in tab order, each with whether the Tab key may stop at it.
  std::vector<std::pair<GtkWidget*, bool>> (*tabOrder)(void* data) = nullptr;
};

GtkWidget* ContentAreaNew();
void ContentAreaSetHost(GtkWidget* area, const ContentAreaHost& host);

// Places `child` (not yet in any container) at the rectangle, in points.
void ContentAreaPut(GtkWidget* area, GtkWidget* child, const GdkRectangle& rectangle);
// Gives a child a new rectangle.
void ContentAreaMove(GtkWidget* area, GtkWidget* child, const GdkRectangle& rectangle);
// The rectangle a child was given.
GdkRectangle ContentAreaChildRectangle(GtkWidget* area, GtkWidget* child);

// The size the area asks its window for: at least the minimum, naturally the
// natural size.
void ContentAreaSetSize(GtkWidget* area, int minimumWidth, int minimumHeight, int naturalWidth,
                        int naturalHeight);

// The background painted under the children; nil paints none (the theme's
// window background shows).
void ContentAreaSetBackground(GtkWidget* area, const GdkRGBA* color);
