#pragma once
// The framework's window, drawn with a GtkWindow.
//
// Construction (Constructor, slot 7) makes the GTK window, raises Layout and
// CreateControls through the class's event hooks (the program's window
// classes set the window up and create their controls there), then Opening,
// and shows the window if its layout table left it Visible. The window holds
// its controls by name; the framework holds every live window until it is
// closed, and finds the live window of a class by its qualified name.
#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

#include "platform/desktop/FrameworkTypes.h"
#include "platform/desktop/Picture.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/WeakRef.h"

class DesktopUIControl;

class DesktopWindow : public Object {
public:
  static constexpr const char* ClassName = "DesktopWindow";
  static const ClassRecord& Lookup_();

  enum class Types : std::int32_t { Document = 0 };
  enum class Locations : std::int32_t { Default = 0, ParentWindow = 1, MainScreen = 2 };
  enum class DisplaySides : std::int32_t { Bottom = 0, Top = 1, Left = 2, Right = 3 };

  // The virtual slots the system's code calls, with their C++ signatures.
  struct Slots {
    static constexpr ::Slot<void()> Close{6};
    static constexpr ::Slot<void()> Constructor{7};
    static constexpr ::Slot<void()> Hide{14};
    static constexpr ::Slot<void(Ref<DesktopWindow>)> Show{24};
    static constexpr ::Slot<void(Text, Ref<Object>)> AddControl_{28};
    static constexpr ::Slot<Ref<Object>(Text)> ControlByName_{30};
    static constexpr ::Slot<Ref<Object>(void*)> New_{36};
  };
  static constexpr std::int32_t SlotCount = 37;
  static constexpr std::int32_t MemberCount = 41;
  static constexpr std::int32_t PropertyCount = 46;

  // The window's events, numbered alphabetically as the class lists them.
  struct Events {
    static constexpr ::Event<void()> Activated{0};
    // The user asked to close the window; a true answer keeps it open.
    static constexpr ::Event<bool(bool)> CancelClosing{2};
    static constexpr ::Event<void()> CreateControls{7};
    static constexpr ::Event<void()> Closing{3};
    static constexpr ::Event<void()> Deactivated{8};
    static constexpr ::Event<void()> Layout{15};
    static constexpr ::Event<void()> Maximized{16};
    static constexpr ::Event<void()> Minimized{18};
    static constexpr ::Event<void()> Moved{26};
    static constexpr ::Event<void()> Opening{27};
    static constexpr ::Event<void()> Resized{29};
    static constexpr ::Event<void()> Restored{31};
  };
  static constexpr std::int32_t EventCount = 34;

  // ---- Members of the virtual table (slot order) ----------------------------
  void AcceptFileDrop(const Text& fileType);
  void AcceptPictureDrop();
  void AcceptRawDataDrop(const Text& type);
  void AcceptTextDrop();
  void AddControl(Ref<DesktopUIControl> control);
  Ref<Picture> BitmapForCaching(std::int32_t width, std::int32_t height);
  void Close();
  void Constructor();
  Ref<Object> Control(std::int32_t index);
  Ref<Object> ControlAt(std::int32_t index);
  Ref<Iterable> Controls();
  void DrawInto(Ref<Graphics> graphics, std::int32_t x, std::int32_t y);
  void FocusNext();
  void FocusPrevious();
  void Hide();
  void Maximize();
  void Minimize();
  Ref<Iterable> Objects();
  void Refresh(bool eraseBackground);
  void RefreshRect(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                   bool eraseBackground);
  void RemoveContainer(Ref<DesktopContainer> container);
  void RemoveControl(Ref<DesktopUIControl> control);
  void Restore();
  void SetFocus();
  // Shows the window on its own when `parent` is nil: no owner, not modal.
  void Show(Ref<DesktopWindow> parent);
  void ShowModal(Ref<DesktopWindow> parent);
  void ShowPopover(Ref<DesktopUIControl> parent, DisplaySides side, bool detachable,
                   bool animated, std::int32_t x, std::int32_t y);
  void Window();
  void AddControl_(const Text& name, Ref<Object> control);
  void AddMenuHandler_(const Text& name, void* handler);
  Ref<Object> ControlByName_(const Text& name);
  Ref<Object> ControlByNameIndex_(const Text& name, std::int32_t index);
  void DelayedPopupClose_(Value popup);
  void DependencyList_();
  void Move_(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void WindowContainerDeactivated_(Ref<DesktopWindow> container);
  // A new object of the class whose record `classRecord` points to,
  // allocated for this window and not yet constructed.
  Ref<Object> New_(void* classRecord);
  // Members without a slot.
  Ref<Object> GetControl_(const Text& name);
  Ref<Object> GetControlArray_(const Text& name, std::int32_t index);
  void Exit_();
  void Init_();

  // ---- Properties -----------------------------------------------------------
  std::int32_t Width() const { return width_; }
  void SetWidth(std::int32_t width);
  std::int32_t Height() const { return height_; }
  void SetHeight(std::int32_t height);
  std::int32_t MinimumWidth() const { return minimumWidth_; }
  void SetMinimumWidth(std::int32_t width);
  std::int32_t MinimumHeight() const { return minimumHeight_; }
  void SetMinimumHeight(std::int32_t height);
  std::int32_t MaximumWidth() const { return maximumWidth_; }
  void SetMaximumWidth(std::int32_t width);
  std::int32_t MaximumHeight() const { return maximumHeight_; }
  void SetMaximumHeight(std::int32_t height);
  const Text& Title() const { return title_; }
  void SetTitle(const Text& title);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Resizeable() const { return resizeable_; }
  void SetResizeable(bool resizeable);
  bool HasCloseButton() const { return hasCloseButton_; }
  void SetHasCloseButton(bool has);
  bool HasMinimizeButton() const { return hasMinimizeButton_; }
  void SetHasMinimizeButton(bool has);
  bool HasMaximizeButton() const { return hasMaximizeButton_; }
  void SetHasMaximizeButton(bool has);
  bool HasFullScreenButton() const { return hasFullScreenButton_; }
  void SetHasFullScreenButton(bool has);
  bool HasTitleBar() const { return hasTitleBar_; }
  void SetHasTitleBar(bool has);
  bool FullScreen() const { return fullScreen_; }
  void SetFullScreen(bool fullScreen);
  Types Type() const { return type_; }
  void SetType(Types type);
  Locations DefaultLocation() const { return defaultLocation_; }
  void SetDefaultLocation(Locations location);
  bool HasBackgroundColor() const { return hasBackgroundColor_; }
  void SetHasBackgroundColor(bool has);
  Ref<ColorGroup> BackgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Ref<ColorGroup> color);
  Ref<WeakRef> ImplicitReference_() const { return implicitReference_; }
  void SetImplicitReference_(Ref<WeakRef> reference) { implicitReference_ = std::move(reference); }
  // The window's position on the screen, in points.
  std::int32_t Left() const;
  void SetLeft(std::int32_t left);
  std::int32_t Top() const;
  void SetTop(std::int32_t top);
  std::int32_t ControlCount() const { return static_cast<std::int32_t>(registered_.size()); }
  // The control that has the keyboard focus, or nil.
  Ref<DesktopUIControl> FocusControl() const;
  void SetFocusControl(Ref<DesktopUIControl> control);
  // The GtkWindow, for native code.
  void* Handle() const { return window_; }
  // The names of the interfaces the window's class implements, comma-separated.
  Text Interfaces() const;
  bool Modified() const { return modified_; }
  void SetModified(bool modified);
  // The pointer's position relative to the content area, in points.
  std::int32_t MouseX() const;
  std::int32_t MouseY() const;
  Text Name() const;
  // Device pixels per point.
  double ScaleFactor() const;

  // ---- For the platform and tests ------------------------------------------
  GtkWidget* GtkWindowWidget() const { return window_; }
  // The container the controls are placed in, sized to the content area.
  GtkWidget* ContentArea() const { return content_; }
  // Registered controls in registration order.
  const std::vector<Ref<DesktopUIControl>>& RegisteredControls() const { return controls_; }
  // Whether Close has run (the window is no longer live).
  bool IsClosed() const { return closed_; }
  // Paints the window again after the desktop's light or dark appearance
  // changed, or a label's text colour did.
  void RefreshAppearance();

  DesktopWindow();
  ~DesktopWindow() override;

private:
  // The GTK signal handlers.
  friend struct DesktopWindowSignals;

  struct Registered {
    Text name;
    Ref<Object> object;
  };

  void CreateGtkWindow();
  void DestroyGtkWindow();
  void FinishClosing();
  void RequireLive(const char* member) const;
  void ShowWindow();
  void PlaceOnScreen();
  void ApplySize();
  void ApplyDecorations();
  void ApplySizeLimits();
  void ApplyBackground();
  bool LabelsNeedOwnBackground() const;
  void RelateFieldsToCaptions();
  void FollowContentSize(std::int32_t width, std::int32_t height);
  Ref<Object> FindRegistered(const Text& name) const;
  Ref<Object> FindRegisteredAt(const Text& name, std::int32_t index) const;

  GtkWidget* window_ = nullptr;
  GtkWidget* content_ = nullptr;
  // Everything registered under a name, in order; controls_ holds the
  // controls among them.
  std::vector<Registered> registered_;
  std::vector<Ref<DesktopUIControl>> controls_;
  bool constructing_ = false;
  bool closing_ = false;
  bool closed_ = false;
  bool positioned_ = false;
  bool explicitPosition_ = false;
  bool modified_ = false;
  std::int32_t left_ = 0, top_ = 0;
  guint resizedSource_ = 0;
  std::int32_t width_ = 300, height_ = 300;
  std::int32_t minimumWidth_ = 64, minimumHeight_ = 64;
  std::int32_t maximumWidth_ = 32000, maximumHeight_ = 32000;
  Text title_;
  bool visible_ = true;
  bool resizeable_ = true;
  bool hasCloseButton_ = true, hasMinimizeButton_ = true, hasMaximizeButton_ = true;
  bool hasFullScreenButton_ = false, hasTitleBar_ = true, fullScreen_ = false;
  Types type_ = Types::Document;
  Locations defaultLocation_ = Locations::MainScreen;
  bool hasBackgroundColor_ = false;
  Ref<ColorGroup> backgroundColor_;
  Ref<WeakRef> implicitReference_;
};

template <>
inline constexpr const char* EnumerationName<DesktopWindow::Types> = "DesktopWindow.Types";
template <>
inline constexpr const char* EnumerationName<DesktopWindow::Locations> = "DesktopWindow.Locations";
template <>
inline constexpr const char* EnumerationName<DesktopWindow::DisplaySides> =
    "DesktopWindow.DisplaySides";

// The live window whose class has the qualified name, or nil.
Ref<DesktopWindow> GetImplicitDesktopWindow_(const Text& qualifiedClassName);
// Every live window, in creation order.
std::vector<Ref<DesktopWindow>> LiveWindows();
