#pragma once
// The framework's push button: a GtkButton with a caption. A default button
// is the one Return activates in its window; a cancel button is the one
// Escape activates.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/runtime/Events.h"

class DesktopButton : public DesktopUIControl {
 public:
  static constexpr const char* ClassName = "DesktopButton";
  static const ClassRecord& Lookup_();

  // The button's events, numbered alphabetically as the class lists them.
  struct Events {
    // The user clicked the button, or activated it with the keyboard.
    static constexpr ::Event<void(Ref<DesktopButton>)> Pressed{20};
  };

  DesktopButton();
  ~DesktopButton() override;

  // Slot 5: makes the button's widget, then the base's set-up.
  void Constructor();

  const ::Text& Caption() const { return caption_; }
  void SetCaption(const ::Text& caption);
  // Of the window's default buttons, the one set last is the one Return
  // activates.
  bool Default() const { return default_; }
  void SetDefault(bool isDefault);
  bool Cancel() const { return cancel_; }
  void SetCancel(bool isCancel);
  // A macOS bezel style: kept for the program, no look of its own here.
  std::int32_t MacButtonStyle() const { return macButtonStyle_; }
  void SetMacButtonStyle(std::int32_t style) { macButtonStyle_ = style; }

  GtkButton* ButtonWidget() const { return button_; }

 private:
  // Default and Cancel act through the window the button is in, which it
  // may only join after they were set.
  void ApplyWindowRoles();
  static void OnClicked(GtkButton* button, gpointer self);
  static void OnHierarchyChanged(GtkWidget* widget, GtkWidget* previousToplevel, gpointer self);

  GtkButton* button_ = nullptr;
  // Holds the Escape accelerator of a cancel button; joins the button's window.
  GtkAccelGroup* cancelKeys_ = nullptr;
  GtkWindow* cancelKeysWindow_ = nullptr;
  ::Text caption_;
  bool default_ = false;
  bool cancel_ = false;
  std::int32_t macButtonStyle_ = 0;
};
