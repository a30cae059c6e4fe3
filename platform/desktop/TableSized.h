#pragma once
// Widgets that keep the rectangle their layout table gives them.
//
// A GTK widget asks for a minimum size worked out from its font and theme:
// an entry wants its line height plus its border, a label its whole text,
// a button its padding. A container never gives a widget less than that, so
// a 25-point field with a 15-point font would grow. The subtypes made here
// ask for no minimum at all; the size the window requests for the control is
// then exactly the size it gets, and what does not fit is clipped to that
// rectangle, as the framework's controls clip it on every platform.
#include <gtk/gtk.h>

// The subtype of `parent` (GtkEntry, GtkEventBox, GtkButton...) that asks for
// no minimum size. Its CSS node, accessible and behaviour are the parent's.
GType TableSizedType(GType parent);

// A new widget of that subtype, floating like any new GTK widget.
GtkWidget* NewTableSized(GType parent);
