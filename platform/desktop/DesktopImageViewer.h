#pragma once
// The framework's image view: shows a picture, centred in the control and
// scaled down (keeping its proportions) when it is larger than the control,
// and reports mouse presses on it. Drawn with a GtkImage inside an event box;
// to accessibility clients it is an image with a "click" action, so a user
// who cannot point can still press it.
#include <cstdint>

#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/Picture.h"
#include "platform/runtime/Events.h"

class DesktopImageViewer : public DesktopUIControl {
 public:
  static constexpr const char* ClassName = "DesktopImageViewer";
  static const ClassRecord& Lookup_();

  // The image view's events, numbered alphabetically as the class lists them.
  struct Events {
    // A mouse button went down on the view, at x and y in points from its
    // top-left corner. The handler answers whether it handled the press.
    static constexpr ::Event<bool(Ref<DesktopImageViewer>, std::int32_t, std::int32_t)> MouseDown{
        20};
  };

  DesktopImageViewer();
  ~DesktopImageViewer() override;

  // Slot 5: makes the view's widgets, then the base's set-up.
  void Constructor();

  // The picture shown; nil shows nothing.
  Ref<Picture> Image() const { return image_; }
  void SetImage(Ref<Picture> picture);

  // The GtkImage that shows the picture (the control's widget is its event box).
  GtkImage* ImageWidget() const { return imageWidget_; }

  // What a screen reader calls the view: what pressing it does, since the
  // picture says it only to the eye. Empty leaves it unnamed.
  const Text& AccessibilityLabel() const { return accessibilityLabel_; }
  void SetAccessibilityLabel(const Text& label);

  // An accessibility client's "click": a press in the middle of the view.
  void PressFromAccessibility();

 private:
  // Shows the picture fitted into `width` x `height`.
  void ShowFitted(std::int32_t width, std::int32_t height);
  void ScheduleRefit();
  bool RaiseMouseDown(std::int32_t x, std::int32_t y);
  static gboolean OnButtonPress(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static void OnSizeAllocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self);
  static gboolean RefitLater(gpointer viewer);
  static gboolean PressLater(gpointer viewer);

  GtkImage* imageWidget_ = nullptr;
  Ref<Picture> image_;
  Text accessibilityLabel_;
  // The size the picture was last fitted to (-1: not fitted), so that an
  // allocation that changes nothing does not scale it again.
  std::int32_t fittedWidth_ = -1, fittedHeight_ = -1;
  bool refitPending_ = false;
};
