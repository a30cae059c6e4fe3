#pragma once
// The font GTK's entries are made in.
//
// A GtkEntry measures a sample of text in its font while it is being made,
// to choose the sign that hides a password. That happens before the entry
// has a parent or a control's own style can reach it, so it measures in
// the desktop's default face: a window whose fields show another font loads
// that face for nothing but this one measurement (most of a face's cost:
// the file read, its tables, its hinting). A text field about to be made
// therefore names its font here first.
//
// One screen-wide sheet, below the theme, gives that font to an entry with
// no parent, which only an entry being made is; every entry once placed,
// the framework's and GTK's own alike, inherits its font as before. The
// sheet changes only when the font does: GTK restyles every window when a
// screen-wide sheet changes.
#include "platform/desktop/WidgetStyle.h"

void MakeEntriesIn(const FontSettings& font);
