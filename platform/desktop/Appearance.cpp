#include "platform/desktop/Appearance.h"

#include <gtk/gtk.h>

#include <cctype>
#include <cstdlib>

#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/RgbaColor.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Contrast.h"
#include "platform/runtime/Lifecycle.h"

namespace {

bool EndsWithDark(const char* name) {
  if (!name) return false;
  Text lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.ends_with("-dark") || lower.ends_with(":dark");
}

// The colour the theme selects with, which is the nearest GTK has to an
// accent colour.
Color ThemeAccent() {
  GtkStyleContext* context = gtk_style_context_new();
  gtk_style_context_set_screen(context, gdk_screen_get_default());
  GdkRGBA rgba{};
  Color accent{};
  if (gtk_style_context_lookup_color(context, "theme_selected_bg_color", &rgba))
    accent = FromRgba(rgba);
  g_object_unref(context);
  return accent;
}

// Whether the theme paints its windows darker than their text, as every
// dark theme does whatever it is called: GTK's HighContrastInverse, for
// one, has no "dark" in its name. The colours are those GTK would give a
// top-level window, from a style context for a window's place alone, with
// no widget made: a theme may style only `window` or `.background` and
// define none of the named colours (theme_bg_color and theme_fg_color)
// that GTK's own themes keep theirs in. The colours are compared as
// painted opaque, as Contrast.h takes every colour.
bool ThemePaintsDarkWindows() {
  GtkWidgetPath* path = gtk_widget_path_new();
  gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
  // A path's element takes its CSS name from here, not from its type.
  gtk_widget_path_iter_set_object_name(path, 0, "window");
  gtk_widget_path_iter_add_class(path, 0, GTK_STYLE_CLASS_BACKGROUND);
  GtkStyleContext* context = gtk_style_context_new();
  gtk_style_context_set_screen(context, gdk_screen_get_default());
  gtk_style_context_set_path(context, path);
  gtk_widget_path_unref(path);
  GdkRGBA* background = nullptr;
  GdkRGBA* text = nullptr;
  gtk_style_context_get(context, GTK_STATE_FLAG_NORMAL, "background-color", &background, "color",
                        &text, nullptr);
  bool dark = background && text &&
              RelativeLuminance(FromRgba(*background)) < RelativeLuminance(FromRgba(*text));
  if (background) gdk_rgba_free(background);
  if (text) gdk_rgba_free(text);
  g_object_unref(context);
  return dark;
}

void Restyle() {
  WidgetStyle::ReapplyAll();
  for (const auto& window : LiveWindows()) window->RefreshAppearance();
}

void OnSettingChanged(GObject*, GParamSpec*, gpointer) {
  bool dark = DesktopPrefersDark();
  if (dark == IsDarkAppearance()) return;
  SetDarkAppearance(dark);
  Restyle();
  if (Ref<DesktopApplication> app = GetAppObject_())
    CallProgram([&] {
      RaiseEvent(*app, DesktopApplication::Events::AppearanceChanged, dark, ThemeAccent());
    });
}

}  // namespace

bool DesktopPrefersDark() {
  // GTK_THEME overrides the theme setting without changing it. The setting
  // and the names are read first: they cost nothing, and where they ask for
  // dark the appearance is dark, whatever the theme's colours.
  if (EndsWithDark(std::getenv("GTK_THEME"))) return true;
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return false;
  gboolean preferDark = FALSE;
  gchar* theme = nullptr;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &preferDark, "gtk-theme-name",
               &theme, nullptr);
  bool dark = preferDark || EndsWithDark(theme);
  g_free(theme);
  return dark || ThemePaintsDarkWindows();
}

void FollowDesktopAppearance() {
  static bool following = false;
  GtkSettings* settings = gtk_settings_get_default();
  if (following || !settings) return;
  following = true;
  // GtkSettings loads the theme the change names in its own handler, which
  // runs before these: the colours read then are the new theme's.
  g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme",
                   G_CALLBACK(OnSettingChanged), nullptr);
  g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(OnSettingChanged), nullptr);
  bool dark = DesktopPrefersDark();
  if (dark != IsDarkAppearance()) {
    SetDarkAppearance(dark);
    Restyle();
  }
}
