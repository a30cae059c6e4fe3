#pragma once
// Inline spell checking for text views, by GTK 3's standard spell checker,
// gspell. The program does not link gspell: the library is loaded the first
// time a text view turns checking on, so a program whose windows never
// check spelling starts without it, and a machine without it (or without a
// dictionary) simply has no checking.
#include <gtk/gtk.h>

namespace SpellChecking {

// Underlines the view's misspelled words as the user types and puts the
// checker's suggestions in its context menu, or takes both away again. The
// language is the user's locale's, else English, else any installed one.
// Turning checking on loads gspell; without it or without any dictionary
// nothing changes and the answer is false. Turning it off never loads it.
bool SetInlineChecking(GtkTextView* view, bool on);

}  // namespace SpellChecking
