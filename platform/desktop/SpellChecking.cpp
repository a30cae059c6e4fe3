#include "platform/desktop/SpellChecking.h"

#include <dlfcn.h>

#include <vector>

// Only the declarations: every call goes through the loaded library.
#include <gspell/gspell.h>

namespace SpellChecking {
namespace {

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

// Where the checker comes from (gspell, unless a test points elsewhere),
// whether it was looked for there, and what was found: the library's entry
// points and, where it has a dictionary, the checker.
constinit Source source;
bool tried = false;
Gspell loaded;

// Loads the library and makes the checker; the checker stays null when
// either is missing. The library stays loaded for the life of the process:
// it has registered GObject types that cannot be unloaded.
void LoadChecker() {
  void* library = dlopen(source.library, RTLD_NOW | RTLD_LOCAL);
  if (!library) return;
  bool complete =
      Resolve(library, "gspell_language_get_default", loaded.languageGetDefault) &&
      Resolve(library, "gspell_checker_new", loaded.checkerNew) &&
      Resolve(library, "gspell_text_buffer_get_from_gtk_text_buffer", loaded.bufferFromGtk) &&
      Resolve(library, "gspell_text_buffer_set_spell_checker", loaded.bufferSetChecker) &&
      Resolve(library, "gspell_text_view_get_from_gtk_text_view", loaded.viewFromGtk) &&
      Resolve(library, "gspell_text_view_set_inline_spell_checking", loaded.viewSetInline);
  if (!complete) return;
  // The locale's language, else English, else the first one installed;
  // none at all means there is no dictionary to check with.
  const GspellLanguage* language =
      source.findLanguage ? source.findLanguage() : loaded.languageGetDefault();
  if (language) loaded.checker = loaded.checkerNew(language);
}

// The checker, loaded the first time it is needed; null without one.
const Gspell* Load() {
  if (!tried) {
    tried = true;
    LoadChecker();
  }
  return loaded.checker ? &loaded : nullptr;
}

void NoteAddedTag(GtkTextTagTable*, GtkTextTag* tag, gpointer added) {
  static_cast<std::vector<GtkTextTag*>*>(added)->push_back(tag);
}

// Set once checking was first asked for: until then no view has any to
// turn off.
bool asked = false;

}  // namespace

void SetSource(const Source& from) {
  // The views that check keep their own reference to the old checker.
  if (loaded.checker) g_object_unref(loaded.checker);
  loaded = {};
  source = from;
  tried = false;
}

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
