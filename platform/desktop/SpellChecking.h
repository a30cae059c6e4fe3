#pragma once
// Inline spell checking for text views, by GTK 3's standard spell checker,
// gspell. The program does not link gspell: the library is loaded the first
// time a text view turns checking on, so a program whose windows never
// check spelling starts without it, and a machine without it (or without a
// dictionary) simply has no checking.
#include <gtk/gtk.h>

// gspell's own name for a language with a dictionary, declared as its
// header declares it; only the loader sees the library's headers.
typedef struct _GspellLanguage GspellLanguage;

namespace SpellChecking {

// Underlines the view's misspelled words as the user types and puts the
// checker's suggestions in its context menu, or takes both away again. The
// language is the user's locale's, else English, else any installed one.
// Turning checking on loads gspell; without it or without any dictionary
// nothing changes and the answer is false. Turning it off never loads it.
bool SetInlineChecking(GtkTextView* view, bool on);

// A test seam, which the program itself never sets: where checking comes
// from. A test points it at a library that is not installed, or at a
// language lookup that finds no dictionary, to run the program as on a
// machine without gspell or without dictionaries; views that turn checking
// on after SetSource load from the new source, while views already checking
// keep their checker. The defaults are gspell's soname and gspell's own
// lookup (null).
struct Source {
  const char* library = "libgspell-1.so.2";
  const GspellLanguage* (*findLanguage)() = nullptr;
};
void SetSource(const Source& source);

}  // namespace SpellChecking
