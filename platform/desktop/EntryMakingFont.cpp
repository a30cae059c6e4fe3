#include "platform/desktop/EntryMakingFont.h"

#include <utility>

#include "platform/runtime/Text.h"

void MakeEntriesIn(const FontSettings& font) {
  static GtkCssProvider* provider = nullptr;
  static Text current;
  GdkScreen* screen = gdk_screen_get_default();
  if (!screen) return;

  // The later rule wins for an entry with a parent: the two are equally
  // specific.
  Text css = "entry { " + WidgetStyle::FontDeclarations(font) + " }\n" +
             "* entry { font: inherit; }\n";
  if (provider && css == current) return;

  // Each change restyles the screen once: a new provider gets its sheet
  // before it is added.
  bool adding = !provider;
  if (adding) provider = gtk_css_provider_new();
  // A sheet GTK cannot read leaves entries made in the desktop's font, as
  // they would be anyway.
  WidgetStyle::LoadSheet(provider, css);
  // Below the theme, so that a theme which gives entries a font keeps it.
  if (adding)
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_FALLBACK);
  current = std::move(css);
}
