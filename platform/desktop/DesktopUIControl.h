#pragma once
// The framework's control: the base of every control a window holds.
//
// A control is allocated for a window (the window's __New), constructed by
// its class's Constructor (slot 5), which makes its GTK widget, registered
// under its name (the window's _AddControl), and then set up from its layout
// table. Its position and size are in points within the window's content
// area; the anchors (LockLeft...) say which edges follow the window when it
// is resized.
#include <gtk/gtk.h>

#include "platform/desktop/WidgetStyle.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/FrameworkClass.h"
#include "platform/runtime/Object.h"

class DesktopWindow;

class DesktopUIControl : public Object {
public:
  static constexpr const char* ClassName = "DesktopUIControl";
  static const ClassRecord& Lookup_();

  struct Slots {
    // Every control class puts its own constructor here: it makes the
    // widget (CreateWidget) and the rest of the control's set-up.
    static constexpr ::Slot<void()> Constructor{5};
  };
  // Slots 0 to 5 are the base's; a control class's own slots start here.
  static constexpr std::int32_t FirstOwnSlot = 6;

  // The properties every control has, as they stand in layout tables. A
  // control class definition appends its own after these.
  static std::initializer_list<FrameworkProperty> CommonProperties();
  // Bold, Italic, Underline, FontName, FontSize and FontUnit, for the
  // control classes whose text takes its font from the control's style: each
  // lists them among its own properties (JoinProperties).
  static std::initializer_list<FrameworkProperty> FontProperties();

  // The window this control was allocated for; nil once the window is gone.
  DesktopWindow* Window() const { return window_; }
  GtkWidget* Widget() const { return widget_; }

  // ---- Common properties --------------------------------------------------
  const Text& Name() const { return name_; }
  void SetName(const Text& name) { name_ = name; }
  std::int32_t Left() const { return left_; }
  void SetLeft(std::int32_t left);
  std::int32_t Top() const { return top_; }
  void SetTop(std::int32_t top);
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t width);
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t height);
  bool LockLeft() const { return lockLeft_; }
  void SetLockLeft(bool lock);
  bool LockTop() const { return lockTop_; }
  void SetLockTop(bool lock);
  bool LockRight() const { return lockRight_; }
  void SetLockRight(bool lock);
  bool LockBottom() const { return lockBottom_; }
  void SetLockBottom(bool lock);
  std::int32_t TabIndex() const { return tabIndex_; }
  void SetTabIndex(std::int32_t index);
  // Whether the Tab key reaches the control (TabStop and AllowTabStop are
  // the framework's two names for it, used by different control classes).
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool stop);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const Text& Tooltip() const { return tooltip_; }
  void SetTooltip(const Text& tooltip);

  // ---- Font properties (of the classes that list FontProperties) ---------
  // Setting one restyles the widget; before it is made, the constructor
  // applies the whole style.
  bool Bold() const { return style_.font.bold; }
  void SetBold(bool bold);
  bool Italic() const { return style_.font.italic; }
  void SetItalic(bool italic);
  bool Underline() const { return style_.font.underline; }
  void SetUnderline(bool underline);
  const Text& FontName() const { return style_.font.name; }
  void SetFontName(const Text& name);
  // Points; 0 is the desktop's default size.
  float FontSize() const { return style_.font.size; }
  void SetFontSize(float size);
  std::uint8_t FontUnit() const { return style_.font.unit; }
  void SetFontUnit(std::uint8_t unit);

  // The rectangle the control had when the window's size was last fixed,
  // and that size: anchoring works from these.
  struct Anchor {
    std::int32_t left, top, width, height;
    std::int32_t windowWidth, windowHeight;
  };

  // Moves and sizes the control after the window changed to the given
  // content size, following its anchors. Called by the window.
  void FollowWindow(std::int32_t windowWidth, std::int32_t windowHeight);

  // Called by the window's __New.
  void SetWindow(DesktopWindow* window) { window_ = window; }
  // Puts a control that was made without a window into `window` (the
  // window's AddControl); the control's rectangle is taken as given at the
  // window's present size.
  void PlaceIn(DesktopWindow* window);

  // Whether the Tab key stops at the control now: a tab stop that takes the
  // focus and is visible and enabled.
  bool TakesFocus() const { return takesFocus_; }
  bool IsTabReachable() const { return tabStop_ && takesFocus_ && visible_ && enabled_; }

  // ---- Members of the virtual table (slots 0 to 4) ------------------------
  void AcceptFileDrop(const Text& fileType);
  void AcceptTextDrop();
  // Asks for the control to be drawn again.
  void Invalidate(bool eraseBackground);
  void Refresh(bool immediately);
  // Gives the control the keyboard focus (its first focusable part).
  void SetFocus();

  // Fields that only layout tables set (control arrays, panels, parents).
  std::int32_t index_ = 0;
  std::int32_t tabPanelIndex_ = 0;
  std::int32_t panelIndex_ = 0;
  std::int32_t mIndex_ = 0;
  std::int32_t mPanelIndex_ = 0;
  Text initialParent_;
  Text mInitialParent_;
  Text mName_;
  bool allowAutoDeactivate_ = true;
  bool transparent_ = false;

protected:
  DesktopUIControl();
  ~DesktopUIControl() override;

  // The control's constructor (slot 5 of the base): for subclasses, after
  // they made their widget with AttachWidget.
  void Constructor();
  // Makes `widget` the control's widget and places it in the window.
  void AttachWidget(GtkWidget* widget);
  // Puts the control's widget at its rectangle in the window.
  void Place();
  // Whether the control can take the keyboard focus at all (a custom button
  // with AcceptFocus false cannot); with TabStop it decides whether the Tab
  // key reaches it.
  void SetTakesFocus(bool takesFocus);

  // The control's fonts and colours, applied to its widget as CSS.
  WidgetStyle style_;

private:
  // The rectangle as given now becomes the one that anchoring starts from.
  void Reanchor();
  // Writes sensitivity, visibility, tooltip and focusability to the widget.
  void SyncWidget();

  DesktopWindow* window_ = nullptr;
  GtkWidget* widget_ = nullptr;
  Text name_;
  std::int32_t left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool lockLeft_ = true, lockTop_ = true, lockRight_ = false, lockBottom_ = false;
  std::int32_t tabIndex_ = 0;
  bool tabStop_ = true;
  bool takesFocus_ = true;
  bool enabled_ = true;
  bool visible_ = true;
  Text tooltip_;
  Anchor anchor_{};
};
