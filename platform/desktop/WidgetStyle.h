#pragma once
// A control's font and colours, applied to its GTK widget through a CSS
// provider in the widget's own style contexts, so that one control's style
// never leaks into another. Controls whose styles read the same share one
// provider, parsed once.
#include <gtk/gtk.h>

#include <optional>

#include "platform/runtime/Color.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"

class ColorGroup;

struct FontSettings {
  Text name = "System";  // "System": the desktop's interface font
  float size = 0;        // points; 0: the desktop's default size
  std::uint8_t unit = 0; // the framework's FontUnit; 0 is points
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

class WidgetStyle {
public:
  WidgetStyle() = default;
  WidgetStyle(const WidgetStyle&) = delete;
  WidgetStyle& operator=(const WidgetStyle&) = delete;
  ~WidgetStyle();

  // The widget the style applies to: the font and text colour reach every
  // part of it (an entry's text, a button's label), the background its own
  // node and, for a text view, the text area inside it.
  void Attach(GtkWidget* widget);

  FontSettings font;
  Ref<ColorGroup> textColor;
  Ref<ColorGroup> backgroundColor;
  bool paintBackground = true;  // the control's HasBackgroundColor, where it has one

  // Writes the current settings to the widget. Call after changing them.
  // While a Batch is alive this only notes the style, for the batch's end.
  void Apply();

  // A layout table sets a control's font and colours one property at a
  // time. A window holds a Batch while it lays itself out and makes its
  // controls, so that each control's style sheet is built and parsed once,
  // when the outermost batch ends, rather than once for every property.
  class Batch {
  public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
  };

  // Applies every attached style again: after the desktop's appearance or
  // interface font changed.
  static void ReapplyAll();

  // Loads a sheet the framework wrote into `provider`; a sheet GTK cannot
  // read leaves it empty, with a warning.
  static void LoadSheet(GtkCssProvider* provider, const Text& css);

  // The CSS declarations of `font`'s family, size, weight and style.
  static Text FontDeclarations(const FontSettings& font);

  // The Pango description of `font`, for controls that draw their own text.
  // "System" is the desktop's interface font; a family the desktop lacks
  // falls back, through fontconfig, to an installed family of the same kind
  // (a monospace one for a monospace family).
  static PangoFontDescription* Describe(const FontSettings& font);
  // The installed family that stands in for `family`.
  static Text ResolveFamily(const Text& family);

private:
  void Detach();
  void Load();
  // This style's sheet, for the settings and the appearance as they are now.
  Text Css() const;

  GtkWidget* widget_ = nullptr;
  GtkCssProvider* provider_ = nullptr;  // shared with every style of the same sheet
  Text css_;                            // the sheet provider_ holds
};
