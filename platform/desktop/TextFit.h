#pragma once
// Text drawn whole.
//
// A control keeps the rectangle its layout table gives it, but the desktop's
// interface font may be wider than the one the layout was drawn with: a
// 15-point caption that fitted on one desktop runs past its label's edges on
// another. Rather than cut the text, a control draws it in the largest
// smaller size that fits its rectangle. Below a size that stays legible the
// text keeps that size and ends in "…", as GTK marks a cut text.
//
// This is drawing only: no control's position or size changes, and a text
// that fits at its own size is drawn exactly as before.
#include <gtk/gtk.h>

namespace TextFit {

// The smallest size, in points (logical pixels), a text is drawn at.
inline constexpr double SmallestSize = 8.0;

// Makes `layout` fit inside `width` x `height` logical pixels. A single line
// must fit across; a wrapped layout (one with a width) must also fit down.
// A layout that fits is left untouched, at the cost of one look at the
// extents Pango has already worked out. Otherwise the layout gets a font
// description of the largest smaller size that fits (the same face), or at
// the smallest size an ellipsis where the text is cut. The layout's
// attributes stay and are measured with: a letter spacing widens the text at
// every size. Answers whether the layout was changed.
bool Fit(PangoLayout* layout, int width, int height);

// Keeps `label`'s text whole inside the label's own rectangle: when the
// label draws in a rectangle, a text, a font or other text attributes (its
// style's letter spacing, say) it was not fitted for, it is fitted afresh,
// so a new text, font, size, scale or style is fitted when it is first
// drawn. The text is measured with every attribute GTK draws it with. A
// text that does not fit is given to GTK to lay out in its fitted size, as
// an attribute beside the label's own, so the label's ellipsizing and line
// limit are this one's. For every GtkLabel the framework's controls show,
// their own or a button's caption.
void KeepWhole(GtkLabel* label);

// GTK measures a fitted label at the size it draws it. A widget that shows a
// kept-whole label as its child calls this with the natural size GTK
// measured it at (`forSize` being its width, or -1): a fitted label's text
// then asks for the room it takes at its own size, as an unfitted label's
// does. The label fills the widget across.
void AskUnfitted(GtkWidget* widget, GtkOrientation orientation, int forSize, int* natural);

// Sets a GTK button's caption, kept whole: GTK shows it in a label of its
// own, which draws it smaller rather than cut when it is wider than the
// button.
void ShowCaption(GtkButton* button, const char* caption);

}  // namespace TextFit
