#pragma once
// The custom-button kit's button: a push button whose face we draw ourselves
// with Cairo, in the colours its layout table gives, instead of the desktop
// theme's. It is still a GtkButton underneath, so the keyboard, the pointer
// and the accessibility bus treat it as the push button it is.
//
// What the face shows, in order of precedence:
//   disabled       DisabledButtonColor, caption in DisabledTextColor
//   pressed        ButtonDownColor
//   under pointer  ButtonHoverColor, only where HasHoverColor is true
//   otherwise      ButtonColor
// with the caption in TextColor, centred in the button's font, and corners
// rounded by ArcSize. The DM* colours take the place of these only where
// SeparateDarkModeStyle is true and the desktop shows the dark appearance.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Events.h"

class DesktopCustomButton : public DesktopUIControl {
public:
  static constexpr const char* ClassName = "DesktopCustomButton";
  static const ClassRecord& Lookup_();

  // The button's events, numbered alphabetically as the kit lists them.
  struct Events {
    // The user clicked the button (or pressed it by keyboard or through the
    // accessibility bus).
    static constexpr ::Event<void(Ref<DesktopCustomButton>)> Pressed{21};
  };

  DesktopCustomButton();
  ~DesktopCustomButton() override;

  // Slot 5: makes the button, then the base's set-up.
  void Constructor();

  const Text& Caption() const { return caption_; }
  void SetCaption(const Text& caption);
  // What assistive technology announces; empty announces the caption.
  const Text& AccessibilityLabel() const { return accessibilityLabel_; }
  void SetAccessibilityLabel(const Text& label);
  // Whether the button can take the keyboard focus at all.
  bool AcceptFocus() const { return acceptFocus_; }
  void SetAcceptFocus(bool accept);

  bool Bold() const { return font_.bold; }
  void SetBold(bool bold);
  bool Italic() const { return font_.italic; }
  void SetItalic(bool italic);
  bool Underline() const { return font_.underline; }
  void SetUnderline(bool underline);
  const Text& FontName() const { return font_.name; }
  void SetFontName(const Text& name);
  float FontSize() const { return font_.size; }
  void SetFontSize(float size);
  // The kit keeps its font unit as a 32-bit code.
  std::int32_t FontUnit() const { return fontUnit_; }
  void SetFontUnit(std::int32_t unit);

  // The colours the face and caption are drawn in now, for the button's
  // state, its settings and the desktop's appearance.
  struct Paint {
    Color face;
    Color caption;
  };
  Paint PaintNow() const;

  GtkButton* ButtonWidget() const { return button_; }

private:
  template <auto Member>
  friend struct DrawnField;

  void Redraw();
  void UpdateAccessibleName();
  void ApplyFocusSettings();
  void Draw(cairo_t* cr);
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static void OnClicked(GtkButton* button, gpointer self);
  static void OnStateFlagsChanged(GtkWidget* widget, GtkStateFlags previous, gpointer self);

  GtkButton* button_ = nullptr;

  Text caption_;
  Text accessibilityLabel_;
  bool acceptFocus_ = true;
  FontSettings font_;
  std::int32_t fontUnit_ = 0;

  // Light (or only) colour set.
  Color buttonColor_{0xDDDDDD};
  Color disabledButtonColor_{0xB0B0B0};
  Color buttonDownColor_{0xBBBBBB};
  Color textColor_{0x000000};
  Color disabledTextColor_{0xE0E0E0};
  Color splitLineColor_{0x808080};
  bool useSystemFocusColor_ = true;
  Color focusColor_{0x0060C0};
  Color buttonHoverColor_{0xE8E8E8};
  bool hasHoverColor_ = false;
  // Dark-appearance colour set.
  bool separateDarkModeStyle_ = false;
  Color dmButtonColor_{0x505050};
  Color dmDisabledButtonColor_{0x404040};
  Color dmButtonDownColor_{0x303030};
  Color dmTextColor_{0xFFFFFF};
  Color dmDisabledTextColor_{0x808080};
  Color dmSplitLineColor_{0x808080};
  bool dmUseSystemFocusColor_ = true;
  Color dmFocusColor_{0x3584E4};
  Color dmButtonHoverColor_{0x606060};
  double arcSize_ = 8.0;

  // Kept for the program, not drawn: this kit draws no icons, split lines
  // or menus, sizes no button to its caption and places every caption in the
  // centre.
  std::int32_t captionAlign_ = 2;
  std::int32_t captionPlacement_ = 0;
  std::int32_t captionDeltaX_ = 0;
  std::int32_t captionDeltaY_ = 0;
  std::int32_t iconAlign_ = 2;
  std::int32_t iconDeltaX_ = 0;
  std::int32_t iconDeltaY_ = 0;
  bool hasDBBackColor_ = false;
  Color dbBackColor_{0xFFFFFFFF};
  std::int32_t buttonType_ = 0;
  bool toolButton_ = false;
  bool doubleBuffer_ = false;
  bool value_ = false;
  std::int32_t minWidth_ = 0;
  std::int32_t maxWidth_ = 0;
  bool autoWidth_ = false;
  std::int32_t focusDrawingType_ = 0;
  std::int32_t buttonShape_ = 0;
};
