#pragma once
// The framework's bevel button: a button whose face the program may colour
// and whose caption may have a font of its own. Drawn with a GtkButton.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Events.h"

class DesktopBevelButton : public DesktopUIControl {
 public:
  static constexpr const char* ClassName = "DesktopBevelButton";
  static const ClassRecord& Lookup_();

  // The bevel button's events, numbered alphabetically as the class lists them.
  struct Events {
    // The user clicked the button, or activated it with the keyboard.
    static constexpr ::Event<void(Ref<DesktopBevelButton>)> Pressed{22};
  };

  DesktopBevelButton();
  ~DesktopBevelButton() override;

  // Slot 5: makes the button's widget, then the base's set-up.
  void Constructor();

  const ::Text& Caption() const { return caption_; }
  void SetCaption(const ::Text& caption);
  // Whether the button can take the keyboard focus at all; AllowTabStop
  // decides whether the Tab key brings it there.
  bool AllowFocus() const { return allowFocus_; }
  void SetAllowFocus(bool allow);
  // Whether the face is painted in BackgroundColor.
  bool HasBackgroundColor() const { return style_.paintBackground; }
  void SetHasBackgroundColor(bool has);
  Ref<ColorGroup> BackgroundColor() const { return style_.backgroundColor; }
  void SetBackgroundColor(Ref<ColorGroup> color);
  Ref<ColorGroup> TextColor() const { return style_.textColor; }
  void SetTextColor(Ref<ColorGroup> color);

  // Settings of the framework's bevel button that this program leaves at
  // their defaults: a plain push button with a centred caption, no icon and
  // no menu. They are kept as set; none changes the look here.
  std::int32_t bevelStyle_ = 0;
  std::int32_t buttonStyle_ = 0;
  std::int32_t captionAlignment_ = 3;
  std::int32_t captionDelta_ = 0;
  std::int32_t captionPosition_ = 1;
  std::int32_t iconAlignment_ = 0;
  std::int32_t iconDeltaX_ = 0;
  std::int32_t iconDeltaY_ = 0;
  std::int32_t menuStyle_ = 0;
  bool value_ = false;

  GtkButton* ButtonWidget() const { return button_; }

 private:
  static void OnClicked(GtkButton* button, gpointer self);

  GtkButton* button_ = nullptr;
  ::Text caption_;
  bool allowFocus_ = true;
};
