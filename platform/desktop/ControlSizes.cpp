// The framework's Linux control-size fix-up.
//
// GTK 3's default theme gives controls generous minimum sizes: an entry is
// at least 34 pixels tall, a button 34, with paddings to match. The
// program's layouts come from a framework whose controls take exactly the
// size their layout table gives them (the calculator's fields are 25 points
// tall), so the theme's minimums and paddings go, screen-wide, for the
// controls the framework makes.
//
// A scroll bar's slider shrinks too, so a text area of a window at its
// smallest still has room for its bar.
//
// An entry's frame is drawn inside it rather than as a border: a border adds
// to the minimum height, and a 15-point line of text is 24 pixels tall
// already, which a 25-point field must still hold.
#include <gtk/gtk.h>

#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/Framework.h"

namespace {

constexpr const char* ControlSizeCss = R"css(
entry {
  min-height: 0;
  min-width: 0;
  padding: 0 5px;
  border-width: 0;
  box-shadow: inset 0 0 0 1px alpha(currentColor, 0.3);
}
entry:focus {
  box-shadow: inset 0 0 0 2px @theme_selected_bg_color;
}
entry:focus:backdrop {
  box-shadow: inset 0 0 0 1px alpha(currentColor, 0.3);
}
button {
  min-height: 0;
  min-width: 0;
  padding: 0 6px;
}
label {
  min-height: 0;
  min-width: 0;
}
textview, textview text {
  min-height: 0;
  min-width: 0;
}
separator {
  min-height: 0;
  min-width: 0;
}
scrolledwindow {
  min-height: 0;
  min-width: 0;
}
scrollbar slider {
  min-height: 8px;
  min-width: 8px;
}
scrollbar button {
  min-height: 0;
  min-width: 0;
  padding: 0;
}
)css";

}  // namespace

void NormalizeLinuxControlSizes_() {
  static bool applied = false;
  if (applied) return;
  EnsureGtk();
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, ControlSizeCss, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen keeps the provider for the rest of the run.
  g_object_unref(provider);
  applied = true;
}
