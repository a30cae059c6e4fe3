#include "platform/desktop/SpellChecking.h"

#include <dlfcn.h>

#include <vector>

// Only the declarations: every call goes through the loaded library.
#include <gspell/gspell.h>

namespace SpellChecking {
namespace {

// The library's file as its run-time package installs it (its soname).
constexpr const char* LibraryName = "libgspell-1.so.2";

// The few entry points the text views need, typed from gspell's own
// declarations.
struct Gspell {
  decltype(&gspell_language_get_default) languageGetDefault = nullptr;
  decltype(&gspell_checker_new) checkerNew = nullptr;
  decltype(&gspell_text_buffer_get_from_gtk_text_buffer) bufferFromGtk = nullptr;
  decltype(&gspell_text_buffer_set_spell_checker) bufferSetChecker = nullptr;
  decltype(&gspell_text_view_get_from_gtk_text_view) viewFromGtk = nullptr;
  decltype(&gspell_text_view_set_inline_spell_checking) viewSetInline = nullptr;

  // One checker serves every view: it holds the dictionary, which is the
  // expensive part, and the program has one language.
  GspellChecker* checker = nullptr;
};

template <class F>
bool Resolve(void* library, const char* name, F& entry) {
  entry = reinterpret_cast<F>(dlsym(library, name));
  return entry != nullptr;
}

// Loads the library and makes the checker, once; null when either is
// missing. The library stays loaded for the life of the process: it has
// registered GObject types that cannot be unloaded.
const Gspell* Load() {
  static const Gspell* const loaded = []() -> const Gspell* {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Gspell gspell;
    bool complete =
        Resolve(library, "gspell_language_get_default", gspell.languageGetDefault) &&
        Resolve(library, "gspell_checker_new", gspell.checkerNew) &&
        Resolve(library, "gspell_text_buffer_get_from_gtk_text_buffer", gspell.bufferFromGtk) &&
        Resolve(library, "gspell_text_buffer_set_spell_checker", gspell.bufferSetChecker) &&
        Resolve(library, "gspell_text_view_get_from_gtk_text_view", gspell.viewFromGtk) &&
        Resolve(library, "gspell_text_view_set_inline_spell_checking", gspell.viewSetInline);
    if (!complete) return nullptr;
    // The locale's language, else English, else the first one installed;
    // none at all means there is no dictionary to check with.
    const GspellLanguage* language = gspell.languageGetDefault();
    if (!language) return nullptr;
    gspell.checker = gspell.checkerNew(language);
    return &gspell;
  }();
  return loaded;
}

void NoteAddedTag(GtkTextTagTable*, GtkTextTag* tag, gpointer added) {
  static_cast<std::vector<GtkTextTag*>*>(added)->push_back(tag);
}

// Set once checking was first asked for: until then no view has any to
// turn off.
bool asked = false;

}  // namespace

bool SetInlineChecking(GtkTextView* view, bool on) {
  if (!on && !asked) return false;
  asked = true;
  const Gspell* gspell = Load();
  if (!gspell) return false;
  if (!on) {
    gspell->viewSetInline(gspell->viewFromGtk(view), false);
    return false;
  }
  // The checker belongs to the buffer; the view draws and offers its
  // findings.
  gspell->bufferSetChecker(gspell->bufferFromGtk(gtk_text_view_get_buffer(view)), gspell->checker);
  // gspell marks a misspelled word with a red single underline, which a
  // screen reader cannot tell from any other underline. The error underline
  // is what says "misspelled" to assistive technologies (and GTK draws it as
  // the familiar wavy line in the same red), so the mark's tag, which joins
  // the buffer's tag table while checking starts, gets that one instead.
  GtkTextTagTable* table = gtk_text_buffer_get_tag_table(gtk_text_view_get_buffer(view));
  std::vector<GtkTextTag*> added;
  gulong watch = g_signal_connect(table, "tag-added", G_CALLBACK(&NoteAddedTag), &added);
  gspell->viewSetInline(gspell->viewFromGtk(view), true);
  g_signal_handler_disconnect(table, watch);
  for (GtkTextTag* tag : added) {
    gboolean underlined = FALSE;
    g_object_get(tag, "underline-set", &underlined, nullptr);
    if (underlined) g_object_set(tag, "underline", PANGO_UNDERLINE_ERROR, nullptr);
  }
  return true;
}

}  // namespace SpellChecking
