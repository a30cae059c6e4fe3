#pragma once
// The framework's text control: what a single-line text field and a
// multi-line text area have in common. It keeps the text and the settings
// both share, and its constructor (slot 5, the one fields and areas use)
// makes the control through three slots that each subclass fills with its
// own widget's code:
//
//   CreateEditor   makes the widget, attaches it (AttachWidget) and points
//                  style_ at the node that shows the text;
//   ShowText       shows a text the program set (no character limit applies
//                  to it: the limit is on what the user types);
//   ApplySettings  writes the stored settings below to the widget.
//
// The subclass reports every change of the widget's text with
// TakeEditorText, so Text() is always what the user sees.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/TextAlignments.h"
#include "platform/runtime/ColorGroup.h"

class DesktopTextControl : public DesktopUIControl {
public:
  static constexpr const char* ClassName = "DesktopTextControl";
  static const ClassRecord& Lookup_();

  struct Slots {
    static constexpr ::Slot<void()> Constructor{5};
    static constexpr ::Slot<void()> CreateEditor{6};
    static constexpr ::Slot<void(::Text)> ShowText{7};
    static constexpr ::Slot<void()> ApplySettings{8};
  };
  // Slots 0 to 8 are the text control's; a subclass's own slots start here.
  static constexpr std::int32_t FirstOwnSlot = 9;

  // Slot 5: the subclass's widget, then the shared set-up, then the base's.
  void Constructor();

  // ---- Properties shared by fields and areas -------------------------------
  // What the user sees; read and set only on the main thread, where the
  // widget changes it.
  const ::Text& Text() const;
  void SetText(const ::Text& text);
  std::int32_t TextAlignment() const { return alignment_; }
  void SetTextAlignment(std::int32_t alignment);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  bool HasBorder() const { return hasBorder_; }
  void SetHasBorder(bool hasBorder);
  // The most characters the user may type; 0 is no limit.
  std::int32_t MaximumCharactersAllowed() const { return maximumCharacters_; }
  void SetMaximumCharactersAllowed(std::int32_t maximum);
  // The number pattern the text is shown through once the user leaves the
  // control; empty shows the text as typed.
  const ::Text& Format() const { return format_; }
  void SetFormat(const ::Text& format);
  bool AllowSpellChecking() const { return allowSpellChecking_; }
  void SetAllowSpellChecking(bool allow);
  bool AllowTabs() const { return allowTabs_; }
  void SetAllowTabs(bool allow);
  bool AllowFocusRing() const { return allowFocusRing_; }
  void SetAllowFocusRing(bool allow);
  // Input masks are not offered: any mask but none raises.
  const ::Text& ValidationMask() const { return validationMask_; }
  void SetValidationMask(const ::Text& mask);

  Ref<ColorGroup> TextColor() const { return style_.textColor; }
  void SetTextColor(Ref<ColorGroup> color);
  Ref<ColorGroup> BackgroundColor() const { return style_.backgroundColor; }
  void SetBackgroundColor(Ref<ColorGroup> color);

protected:
  DesktopTextControl();
  ~DesktopTextControl() override;

  // For the subclass's widget code: the widget's text changed (typed,
  // pasted, or shown by ShowText).
  void TakeEditorText(const ::Text& text) { text_ = text; }
  // Writes the settings to the widget again, once there is one.
  void SettingsChanged();

private:
  bool made_ = false;  // CreateEditor has run
  ::Text text_;
  std::int32_t alignment_ = TextAlignments::Default;
  bool readOnly_ = false;
  bool hasBorder_ = true;
  std::int32_t maximumCharacters_ = 0;
  ::Text format_;
  bool allowSpellChecking_ = false;
  bool allowTabs_ = false;
  bool allowFocusRing_ = true;
  ::Text validationMask_;
};
