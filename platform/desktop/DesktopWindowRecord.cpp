// The framework window's class record: its virtual table, its member table
// as the framework lists it, its events in alphabetical order and its
// property table.
#include "platform/desktop/DesktopUIControl.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/UnsupportedProperty.h"
#include "platform/runtime/Property.h"

namespace {

// Members that have a virtual slot (0 to 36) take these flags; every such entry except Window uses
// them.
constexpr std::uint32_t PublicVirtual = MemberFlags::Public | MemberFlags::Virtual;
// Only Window, at slot 27, is protected; it still has a slot, so it keeps the Virtual flag.
constexpr std::uint32_t ProtectedVirtual = MemberFlags::Protected | MemberFlags::Virtual;
// Private carries no Virtual flag, and each member given it (_GetControl, _GetControlArray,
// __Exit, __Init) has slot -1, matching the header's members without a slot.
constexpr std::uint32_t Private = MemberFlags::Private;

}  // namespace

// Builds the class record on the first call and returns that same record on every later call,
// since it lives in a function-local static that C++ initialises once, even if several threads
// call at the same time.
const ClassRecord& DesktopWindow::Lookup_() {
  using W = DesktopWindow;
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<DesktopWindow>,
      .instanceSize = sizeof(DesktopWindow),
      .vtableSize = SlotCount,
      .members =
          {
              {"AcceptFileDrop", "%%s", PublicVirtual, 0, BindOf<&W::AcceptFileDrop>()},
              {"AcceptPictureDrop", "%%", PublicVirtual, 1, BindOf<&W::AcceptPictureDrop>()},
              {"AcceptRawDataDrop", "%%s", PublicVirtual, 2, BindOf<&W::AcceptRawDataDrop>()},
              {"AcceptTextDrop", "%%", PublicVirtual, 3, BindOf<&W::AcceptTextDrop>()},
              {"AddControl", "%%o<DesktopUIControl>", PublicVirtual, 4, BindOf<&W::AddControl>()},
              {"BitmapForCaching", "%o<Picture>%i4i4", PublicVirtual, 5,
               BindOf<&W::BitmapForCaching>()},
              {"Close", "%%", PublicVirtual, 6, BindOf<&W::Close>()},
              {"Constructor", "%%", PublicVirtual, 7, BindOf<&W::Constructor>()},
              {"Control", "%o<Object>%i4", PublicVirtual, 8, BindOf<&W::Control>()},
              {"ControlAt", "%o<Object>%i4", PublicVirtual, 9, BindOf<&W::ControlAt>()},
              {"Controls", "%o<Iterable>%", PublicVirtual, 10, BindOf<&W::Controls>()},
              {"DrawInto", "%%o<Graphics>i4i4", PublicVirtual, 11, BindOf<&W::DrawInto>()},
              {"FocusNext", "%%", PublicVirtual, 12, BindOf<&W::FocusNext>()},
              {"FocusPrevious", "%%", PublicVirtual, 13, BindOf<&W::FocusPrevious>()},
              {"Hide", "%%", PublicVirtual, 14, BindOf<&W::Hide>()},
              {"Maximize", "%%", PublicVirtual, 15, BindOf<&W::Maximize>()},
              {"Minimize", "%%", PublicVirtual, 16, BindOf<&W::Minimize>()},
              {"Objects", "%o<Iterable>%", PublicVirtual, 17, BindOf<&W::Objects>()},
              {"Refresh", "%%b", PublicVirtual, 18, BindOf<&W::Refresh>()},
              {"Refresh", "%%i4i4i4i4b", PublicVirtual, 19, BindOf<&W::RefreshRect>()},
              {"RemoveControl", "%%o<DesktopContainer>", PublicVirtual, 20,
               BindOf<&W::RemoveContainer>()},
              {"RemoveControl", "%%o<DesktopUIControl>", PublicVirtual, 21,
               BindOf<&W::RemoveControl>()},
              {"Restore", "%%", PublicVirtual, 22, BindOf<&W::Restore>()},
              {"SetFocus", "%%", PublicVirtual, 23, BindOf<&W::SetFocus>()},
              {"Show", "%%o<DesktopWindow>", PublicVirtual, 24, BindOf<&W::Show>()},
              {"ShowModal", "%%o<DesktopWindow>", PublicVirtual, 25, BindOf<&W::ShowModal>()},
              {"ShowPopover", "%%o<DesktopUIControl>i4<DesktopWindow.DisplaySides>bbi4i4",
               PublicVirtual, 26, BindOf<&W::ShowPopover>()},
              {"Window", "%%", ProtectedVirtual, 27, BindOf<&W::Window>()},
              {"_AddControl", "%%so<Object>", PublicVirtual, 28, BindOf<&W::AddControl_>()},
              {"_AddMenuHandler", "%%sp", PublicVirtual, 29, BindOf<&W::AddMenuHandler_>()},
              {"_ControlByName", "%o<Object>%s", PublicVirtual, 30, BindOf<&W::ControlByName_>()},
              {"_ControlByNameIndex", "%o<Object>%si4", PublicVirtual, 31,
               BindOf<&W::ControlByNameIndex_>()},
              {"_DelayedPopupClose", "%%v", PublicVirtual, 32, BindOf<&W::DelayedPopupClose_>()},
              {"_DependencyList", "%%", PublicVirtual, 33, BindOf<&W::DependencyList_>()},
              {"_GetControl", "%o<Object>%s", Private, -1, BindOf<&W::GetControl_>()},
              {"_GetControlArray", "%o<Object>%si4", Private, -1, BindOf<&W::GetControlArray_>()},
              {"_Move", "%%i4i4i4i4", PublicVirtual, 34, BindOf<&W::Move_>()},
              {"_WindowContainerDeactivated", "%%o<DesktopWindow>", PublicVirtual, 35,
               BindOf<&W::WindowContainerDeactivated_>()},
              {"__Exit", "%%", Private, -1, BindOf<&W::Exit_>()},
              {"__Init", "%%", Private, -1, BindOf<&W::Init_>()},
              {"__New", "%o<Object>%p", PublicVirtual, 36, BindOf<&W::New_>()},
          },
      .events =
          {
              {"Activated", "%%"},
              {"AddMenuHandlers", "%%"},
              {"CancelClosing", "%b%b"},
              {"Closing", "%%"},
              {"ConstructContextualMenu", "%b%o<DesktopMenuItem>i4i4"},
              {"ContentsChanged", "%%"},
              {"ContextualMenuItemSelected", "%b%o<DesktopMenuItem>"},
              {"CreateControls", "%%"},
              {"Deactivated", "%%"},
              {"DragEnter", "%b%o<DragItem>i4<DragItem.Types>"},
              {"DragExit", "%%o<DragItem>i4<DragItem.Types>"},
              {"DragOver", "%b%i4i4o<DragItem>i4<DragItem.Types>"},
              {"DropObject", "%%o<DragItem>i4<DragItem.Types>"},
              {"KeyDown", "%b%s"},
              {"KeyUp", "%%s"},
              {"Layout", "%%"},
              {"Maximized", "%%"},
              {"MenuBarSelected", "%%"},
              {"Minimized", "%%"},
              {"MouseDown", "%b%i4i4"},
              {"MouseDrag", "%%i4i4"},
              {"MouseEnter", "%%"},
              {"MouseExit", "%%"},
              {"MouseMove", "%%i4i4"},
              {"MouseUp", "%%i4i4"},
              {"MouseWheel", "%b%i4i4i4i4"},
              {"Moved", "%%"},
              {"Opening", "%%"},
              {"Paint", "%%o<Graphics>"},
              {"Resized", "%%"},
              {"Resizing", "%%"},
              {"Restored", "%%"},
              {"ScaleFactorChanged", "%%f8"},
              {"SetupBindings", "%%"},
          },
      .replaceEvents = true,
      .properties =
          {
              // The names window layout tables use.
              Accessors<&W::Width, &W::SetWidth>("Width", "i4"),
              Accessors<&W::Height, &W::SetHeight>("Height", "i4"),
              Accessors<&W::MinimumWidth, &W::SetMinimumWidth>("MinimumWidth", "i4"),
              Accessors<&W::MinimumHeight, &W::SetMinimumHeight>("MinimumHeight", "i4"),
              Accessors<&W::MaximumWidth, &W::SetMaximumWidth>("MaximumWidth", "i4"),
              Accessors<&W::MaximumHeight, &W::SetMaximumHeight>("MaximumHeight", "i4"),
              Accessors<&W::Type, &W::SetType>("Type", "i4<DesktopWindow.Types>"),
              Accessors<&W::Title, &W::SetTitle>("Title", "s"),
              Accessors<&W::HasCloseButton, &W::SetHasCloseButton>("HasCloseButton", "b"),
              Accessors<&W::HasMaximizeButton, &W::SetHasMaximizeButton>("HasMaximizeButton",
                                                                         "b"),
              Accessors<&W::HasMinimizeButton, &W::SetHasMinimizeButton>("HasMinimizeButton",
                                                                         "b"),
              Accessors<&W::HasFullScreenButton, &W::SetHasFullScreenButton>(
                  "HasFullScreenButton", "b"),
              Accessors<&W::HasTitleBar, &W::SetHasTitleBar>("HasTitleBar", "b"),
              Accessors<&W::Resizeable, &W::SetResizeable>("Resizeable", "b"),
              Accessors<&W::FullScreen, &W::SetFullScreen>("FullScreen", "b"),
              Accessors<&W::DefaultLocation, &W::SetDefaultLocation>(
                  "DefaultLocation", "i4<DesktopWindow.Locations>"),
              Accessors<&W::Visible, &W::SetVisible>("Visible", "b"),
              Accessors<&W::HasBackgroundColor, &W::SetHasBackgroundColor>("HasBackgroundColor",
                                                                           "b"),
              // Set in code, never in a table.
              Accessors<&W::BackgroundColor, &W::SetBackgroundColor>("BackgroundColor",
                                                                     "o<ColorGroup>"),
              Accessors<&W::ImplicitReference_, &W::SetImplicitReference_>("_ImplicitReference",
                                                                           "o<WeakRef>"),
              Accessors<&W::Left, &W::SetLeft>("Left", "i4"),
              Accessors<&W::Top, &W::SetTop>("Top", "i4"),
              Accessors<&W::Modified, &W::SetModified>("Modified", "b"),
              Accessors<&W::FocusControl, &W::SetFocusControl>("Focus", "o<DesktopUIControl>"),
              // Read-only.
              {"ControlCount", "i4",
               [](Object& self) -> Value { return static_cast<W&>(self).ControlCount(); }, nullptr},
              {"Handle", "p",
               [](Object& self) -> Value { return static_cast<W&>(self).Handle(); }, nullptr},
              {"Interfaces", "s",
               [](Object& self) -> Value { return static_cast<W&>(self).Interfaces(); }, nullptr},
              {"MouseX", "i4",
               [](Object& self) -> Value { return static_cast<W&>(self).MouseX(); }, nullptr},
              {"MouseY", "i4",
               [](Object& self) -> Value { return static_cast<W&>(self).MouseY(); }, nullptr},
              {"Name", "s", [](Object& self) -> Value { return static_cast<W&>(self).Name(); },
               nullptr},
              {"ScaleFactor", "f8",
               [](Object& self) -> Value { return static_cast<W&>(self).ScaleFactor(); }, nullptr},
              // The framework's older names of Type and DefaultLocation.
              Accessors<&W::Type, &W::SetType>("Frame", "i4<DesktopWindow.Types>"),
              Accessors<&W::DefaultLocation, &W::SetDefaultLocation>(
                  "Placement", "i4<DesktopWindow.Locations>"),
              // Window features of other desktops, or ones this platform has
              // no classes for (menu bars, cursors, backdrops, dock items).
              Unsupported<"DesktopWindow", "AllowTabbing">("b"),
              Unsupported<"DesktopWindow", "Backdrop">("o<Picture>"),
              Unsupported<"DesktopWindow", "Bounds">("o<Rect>"),
              Unsupported<"DesktopWindow", "Composite">("b"),
              Unsupported<"DesktopWindow", "DockItem">("o<DockItem>"),
              Unsupported<"DesktopWindow", "EraseBackground">("b"),
              Unsupported<"DesktopWindow", "ImplicitInstance">("b"),
              Unsupported<"DesktopWindow", "LiveResize">("b"),
              Unsupported<"DesktopWindow", "MacProcID">("i4"),
              Unsupported<"DesktopWindow", "MenuBar">("o<DesktopMenuBar>"),
              Unsupported<"DesktopWindow", "MenuBarVisible">("b"),
              Unsupported<"DesktopWindow", "MouseCursor">("o<MouseCursor>"),
              Unsupported<"DesktopWindow", "SystemUIVisible">("b"),
          },
  });
  // Every caller gets a reference to the one shared record, so none of them may assume it owns or
  // can free it.
  return record;
}
