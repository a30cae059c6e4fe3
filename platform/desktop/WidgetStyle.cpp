#include "platform/desktop/WidgetStyle.h"

#include <pango/pangocairo.h>

#include <cstdio>
#include <map>
#include <set>
#include <utility>

#include "platform/runtime/ColorGroup.h"

namespace {

// The class that marks the styled widget's own node, where the background goes.
constexpr const char* StyledClass = "brumaline-styled";

// Above the theme and the platform's control-size rules, below the user's
// own gtk.css.
constexpr guint StylePriority = GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1;

// The framework's FontUnits.
enum FontUnit : std::uint8_t { Default = 0, Pixel = 1, Point = 2, Inch = 3, Millimeter = 4 };

std::set<WidgetStyle*>& LiveStyles() {
  static auto* styles = new std::set<WidgetStyle*>();
  return *styles;
}

// Styles noted by Apply while a batch is open, and how many batches are.
std::set<WidgetStyle*>& PendingStyles() {
  static auto* styles = new std::set<WidgetStyle*>();
  return *styles;
}
int openBatches = 0;

// The providers in use, by their sheet, and how many styles use each.
struct SharedProvider {
  GtkCssProvider* provider;
  int users;
};
std::map<Text, SharedProvider>& SharedProviders() {
  static auto* providers = new std::map<Text, SharedProvider>();
  return *providers;
}

// A provider holding `css`: the one another style already uses, or a new one.
GtkCssProvider* AcquireProvider(const Text& css) {
  auto [entry, made] = SharedProviders().try_emplace(css, SharedProvider{nullptr, 0});
  SharedProvider& shared = entry->second;
  if (made) {
    shared.provider = gtk_css_provider_new();
    WidgetStyle::LoadSheet(shared.provider, css);
  }
  ++shared.users;
  return shared.provider;
}

void ReleaseProvider(const Text& css) {
  auto entry = SharedProviders().find(css);
  if (entry == SharedProviders().end() || --entry->second.users > 0) return;
  g_object_unref(entry->second.provider);
  SharedProviders().erase(entry);
}

std::map<Text, Text>& ResolvedFamilies() {
  static auto* families = new std::map<Text, Text>();
  return *families;
}

bool IsSystem(const Text& name) {
  return name.empty() || g_ascii_strcasecmp(name.c_str(), "System") == 0;
}

// The desktop's interface font, as GTK's settings name it ("Cantarell 11").
PangoFontDescription* DesktopFont() {
  gchar* name = nullptr;
  if (GtkSettings* settings = gtk_settings_get_default())
    g_object_get(settings, "gtk-font-name", &name, nullptr);
  PangoFontDescription* font = pango_font_description_from_string(name ? name : "Sans 10");
  g_free(name);
  return font;
}

Text DesktopFamily() {
  PangoFontDescription* font = DesktopFont();
  const char* family = pango_font_description_get_family(font);
  Text result = family && *family ? family : "Sans";
  pango_font_description_free(font);
  return result;
}

double DesktopSizeInPoints() {
  PangoFontDescription* font = DesktopFont();
  double size = pango_font_description_get_size(font) / double(PANGO_SCALE);
  if (pango_font_description_get_size_is_absolute(font)) size = size * 72.0 / 96.0;
  pango_font_description_free(font);
  return size > 0 ? size : 10.0;
}

// The font's size in CSS: points, or pixels for the pixel unit.
struct FontSize {
  double value;
  bool pixels;
};

// The framework measures fonts in the same points as positions and sizes:
// 72 to the inch on its grid, one point to one logical pixel. A caption
// sized 15 fits the 15-point line it was laid out for, whatever the
// desktop's dots per inch. Only the desktop's own default size (size 0) is
// in the desktop's typographic points.
FontSize SizeOf(const FontSettings& font) {
  if (font.size <= 0) return {DesktopSizeInPoints(), false};
  switch (font.unit) {
    case Inch: return {font.size * 72.0, true};
    case Millimeter: return {font.size * 72.0 / 25.4, true};
    default: return {font.size, true};  // points and pixels alike
  }
}

Text CssString(const Text& text) {
  Text quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

Text CssColor(Color color) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "rgba(%u,%u,%u,%.4f)", unsigned(color.Red()),
                unsigned(color.Green()), unsigned(color.Blue()), color.Opacity());
  return buffer;
}

Text CssNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

// GTK styles each widget through its own style context; the provider has to
// be in the context of every widget of the control for its rules to reach it.
void AddProvider(GtkWidget* widget, gpointer provider) {
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  gtk_style_context_remove_provider(context, GTK_STYLE_PROVIDER(provider));
  gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(provider), StylePriority);
  if (GTK_IS_CONTAINER(widget)) gtk_container_forall(GTK_CONTAINER(widget), AddProvider, provider);
}

void RemoveProvider(GtkWidget* widget, gpointer provider) {
  gtk_style_context_remove_provider(gtk_widget_get_style_context(widget),
                                    GTK_STYLE_PROVIDER(provider));
  if (GTK_IS_CONTAINER(widget))
    gtk_container_forall(GTK_CONTAINER(widget), RemoveProvider, provider);
}

void OnDesktopFontChanged(GObject*, GParamSpec*, gpointer) {
  ResolvedFamilies().clear();
  WidgetStyle::ReapplyAll();
}

void FollowDesktopFont() {
  static bool following = false;
  GtkSettings* settings = gtk_settings_get_default();
  if (following || !settings) return;
  following = true;
  g_signal_connect(settings, "notify::gtk-font-name", G_CALLBACK(OnDesktopFontChanged), nullptr);
}

}  // namespace

WidgetStyle::~WidgetStyle() {
  Detach();
  if (provider_) ReleaseProvider(css_);
}

void WidgetStyle::Attach(GtkWidget* widget) {
  if (widget == widget_) return;
  Detach();
  if (!widget) return;
  // The style keeps the widget object valid for as long as it may touch it.
  widget_ = GTK_WIDGET(g_object_ref(widget));
  gtk_style_context_add_class(gtk_widget_get_style_context(widget_), StyledClass);
  LiveStyles().insert(this);
  FollowDesktopFont();
  Apply();
}

void WidgetStyle::Detach() {
  if (!widget_) return;
  LiveStyles().erase(this);
  PendingStyles().erase(this);
  if (provider_) RemoveProvider(widget_, provider_);
  gtk_style_context_remove_class(gtk_widget_get_style_context(widget_), StyledClass);
  g_object_unref(std::exchange(widget_, nullptr));
}

void WidgetStyle::Apply() {
  if (!widget_) return;
  if (openBatches > 0) {
    PendingStyles().insert(this);
    return;
  }
  Load();
}

WidgetStyle::Batch::Batch() { ++openBatches; }

WidgetStyle::Batch::~Batch() {
  if (--openBatches > 0) return;
  // A style detached meanwhile has left the set; loading one attaches no
  // new style, so the set does not change under the loop.
  std::set<WidgetStyle*> pending = std::exchange(PendingStyles(), {});
  for (WidgetStyle* style : pending) style->Load();
}

void WidgetStyle::Load() {
  Text css = Css();
  if (css != css_ || !provider_) {
    // Another style may hold the old sheet, so it is swapped, never reloaded.
    GtkCssProvider* provider = AcquireProvider(css);
    if (provider_) {
      RemoveProvider(widget_, provider_);
      ReleaseProvider(css_);
    }
    provider_ = provider;
    css_ = std::move(css);
  }
  // Reaches parts the widget made after the style was attached, too.
  AddProvider(widget_, provider_);
}

Text WidgetStyle::Css() const {
  bool dark = IsDarkAppearance();
  Text css = "* { " + FontDeclarations(font) +
             " text-decoration-line: " + (font.underline ? "underline" : "none") + "; }\n";
  // Selected text keeps the theme's colours, so it stays readable. The
  // caret takes the text's colour: the theme's would follow the theme's
  // background, and vanish on a field whose background the control sets
  // (a dark theme's light caret on a white field).
  if (textColor) {
    Text color = CssColor(textColor->For(dark));
    css += "*:not(selection) { color: " + color + "; caret-color: " + color + "; }\n";
  }
  if (backgroundColor && paintBackground)
    css += Text(".") + StyledClass + ", ." + StyledClass + " text { background-color: " +
           CssColor(backgroundColor->For(dark)) + "; background-image: none; }\n";
  return css;
}

void WidgetStyle::LoadSheet(GtkCssProvider* provider, const Text& css) {
  GError* error = nullptr;
  if (!gtk_css_provider_load_from_data(provider, css.c_str(), -1, &error)) {
    // Only an unreadable font name could get here; what the sheet styles
    // keeps the theme's look.
    g_warning("style sheet not applied: %s", error ? error->message : "unknown error");
    g_clear_error(&error);
  }
}

Text WidgetStyle::FontDeclarations(const FontSettings& font) {
  FontSize size = SizeOf(font);
  return "font-family: " + CssString(ResolveFamily(font.name)) +
         "; font-size: " + CssNumber(size.value) + (size.pixels ? "px" : "pt") +
         "; font-weight: " + (font.bold ? "bold" : "normal") +
         "; font-style: " + (font.italic ? "italic" : "normal") + ";";
}

void WidgetStyle::ReapplyAll() {
  for (WidgetStyle* style : LiveStyles()) style->Apply();
}

PangoFontDescription* WidgetStyle::Describe(const FontSettings& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, ResolveFamily(font.name).c_str());
  FontSize size = SizeOf(font);
  if (size.pixels)
    pango_font_description_set_absolute_size(description, size.value * PANGO_SCALE);
  else
    pango_font_description_set_size(description, static_cast<gint>(size.value * PANGO_SCALE));
  pango_font_description_set_weight(description,
                                    font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(description,
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  return description;
}

Text WidgetStyle::ResolveFamily(const Text& family) {
  if (IsSystem(family)) return DesktopFamily();
  auto& resolved = ResolvedFamilies();
  if (auto known = resolved.find(family); known != resolved.end()) return known->second;

  PangoFontMap* fontMap = pango_cairo_font_map_get_default();
  Text answer;
  PangoFontFamily** families = nullptr;
  int count = 0;
  pango_font_map_list_families(fontMap, &families, &count);
  for (int i = 0; i < count && answer.empty(); ++i)
    if (g_ascii_strcasecmp(pango_font_family_get_name(families[i]), family.c_str()) == 0)
      answer = pango_font_family_get_name(families[i]);
  g_free(families);

  if (answer.empty()) {
    // Not installed: the font fontconfig substitutes for it, which keeps the
    // kind of font (a monospace family for a monospace one).
    PangoContext* context = pango_font_map_create_context(fontMap);
    PangoFontDescription* wanted = pango_font_description_new();
    pango_font_description_set_family(wanted, family.c_str());
    pango_font_description_set_size(wanted, 12 * PANGO_SCALE);
    if (PangoFont* loaded = pango_font_map_load_font(fontMap, context, wanted)) {
      PangoFontDescription* actual = pango_font_describe(loaded);
      if (const char* name = pango_font_description_get_family(actual)) answer = name;
      pango_font_description_free(actual);
      g_object_unref(loaded);
    }
    pango_font_description_free(wanted);
    g_object_unref(context);
  }
  if (answer.empty()) answer = DesktopFamily();
  resolved[family] = answer;
  return answer;
}
