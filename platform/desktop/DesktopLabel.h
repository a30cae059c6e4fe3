#pragma once
// The framework's label: a line (or, with Multiline, a wrapped block) of text
// that the user reads and may click. Drawn with a GtkLabel inside an event box
// that gives it mouse events and clips its text to the control's rectangle;
// a text wider than the rectangle is drawn smaller, whole (TextFit). The
// label's text is its accessible name.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/TextAlignments.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Events.h"

class DesktopLabel : public DesktopUIControl {
public:
  static constexpr const char* ClassName = "DesktopLabel";
  static const ClassRecord& Lookup_();

  // The label's events, numbered alphabetically as the class lists them.
  struct Events {
    // A mouse button went down on the label, at x and y in points from its
    // top-left corner. The handler answers whether it handled the press.
    static constexpr ::Event<bool(Ref<DesktopLabel>, std::int32_t, std::int32_t)> MouseDown{13};
  };

  DesktopLabel();
  ~DesktopLabel() override;

  // Slot 5: makes the label's widgets, then the base's set-up.
  void Constructor();

  const ::Text& Text() const { return text_; }
  void SetText(const ::Text& text);
  std::int32_t TextAlignment() const { return alignment_; }
  void SetTextAlignment(std::int32_t alignment);
  bool Multiline() const { return multiline_; }
  void SetMultiline(bool multiline);
  bool Selectable() const { return selectable_; }
  void SetSelectable(bool selectable);

  Ref<ColorGroup> TextColor() const { return style_.textColor; }
  void SetTextColor(Ref<ColorGroup> color);

  // The GtkLabel that shows the text (the control's widget is its event box).
  GtkLabel* LabelWidget() const { return label_; }

private:
  void ApplyLayout();
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self);

  GtkLabel* label_ = nullptr;
  ::Text text_;
  std::int32_t alignment_ = TextAlignments::Default;
  bool multiline_ = false;
  bool selectable_ = false;
};
