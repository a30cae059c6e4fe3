#include "platform/desktop/Appearance.h"

#include <gtk/gtk.h>

#include <cctype>
#include <cstdlib>

#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/RgbaColor.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/ColorGroup.h"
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
  // GTK_THEME overrides the theme setting without changing it.
  if (EndsWithDark(std::getenv("GTK_THEME"))) return true;
  GtkSettings* settings = gtk_settings_get_default();
  if (!settings) return false;
  gboolean preferDark = FALSE;
  gchar* theme = nullptr;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &preferDark, "gtk-theme-name",
               &theme, nullptr);
  bool dark = preferDark || EndsWithDark(theme);
  g_free(theme);
  return dark;
}

void FollowDesktopAppearance() {
  static bool following = false;
  GtkSettings* settings = gtk_settings_get_default();
  if (following || !settings) return;
  following = true;
  g_signal_connect(settings, "notify::gtk-application-prefer-dark-theme",
                   G_CALLBACK(OnSettingChanged), nullptr);
  g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(OnSettingChanged), nullptr);
  bool dark = DesktopPrefersDark();
  if (dark != IsDarkAppearance()) {
    SetDarkAppearance(dark);
    Restyle();
  }
}
