/*
 * Implements the framework's application object: its class record, the rule of a single instance,
 * the event-loop helpers and the window lookups. The constructor records the instance in a
 * file-level pointer and takes a reference that the framework keeps until the runtime finalisers
 * call ReleaseApplication. GetAppObject_ hands that pointer to the rest of the framework, for
 * example to raise AppearanceChanged. Window and WindowAt both index the live windows front to
 * back, while WindowCount and LastWindowIndex count them. Members this platform lacks are still
 * registered so the program can bind to them, but calling them raises.
 */
#include "platform/desktop/DesktopApplication.h"

#include <chrono>

#include "platform/desktop/DesktopSession.h"
#include "platform/desktop/Framework.h"
#include "platform/desktop/FrameworkSwitches.h"
#include "platform/desktop/UnsupportedProperty.h"
#include "platform/desktop/WindowRegistry.h"
#include "platform/runtime/Lifecycle.h"
#include "platform/runtime/Property.h"

namespace {

// Flag combinations for the member table below. Shared and Private members take slot -1, meaning
// no vtable slot.
constexpr std::uint32_t PublicVirtual = MemberFlags::Public | MemberFlags::Virtual;
constexpr std::uint32_t PublicShared = MemberFlags::Public | MemberFlags::Shared;
constexpr std::uint32_t Private = MemberFlags::Private;

// The framework's application object; the framework holds one reference to
// it from its creation until the finalisers run.
DesktopApplication* theApplication = nullptr;
// True while the framework's own reference is still held, so it is given up at most once.
bool heldByFramework = false;

// The flag is cleared before Release, so a later call does nothing, even one made while the
// release runs.
void ReleaseApplication() {
  if (!heldByFramework || !theApplication) return;
  heldByFramework = false;
  theApplication->Release();
}

// With three live windows, indexes 0 to 2 are valid. An index of 3 or -1 raises
// InvalidArgumentException, and the message names the member that was called.
Ref<DesktopWindow> WindowFrontToBack(std::int32_t index, const char* member) {
  auto windows = LiveWindowsFrontToBack();
  if (index < 0 || static_cast<std::size_t>(index) >= windows.size())
    Raise<InvalidArgumentException>(Text("DesktopApplication.") + member + ": no window at index " +
                                    std::to_string(index));
  return windows[static_cast<std::size_t>(index)];
}

}  // namespace

const ClassRecord& DesktopApplication::Lookup_() {
  using A = DesktopApplication;
  // A function-local static: the record is built on the first call, and every later call returns
  // the same one. Virtual members take slots 0 to 20 in table order; the two overloads of
  // AddTrayItem and of RemoveTrayItem are told apart by their signatures.
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<DesktopApplication>,
      .instanceSize = sizeof(DesktopApplication),
      .vtableSize = SlotCount,
      .members =
          {
              {"AddTrayItem", "%b%o<DesktopTrayItem>", PublicVirtual, 0,
               BindOf<&A::AddDesktopTrayItem>()},
              {"AddTrayItem", "%b%o<TrayItem>", PublicVirtual, 1, BindOf<&A::AddTrayItem>()},
              {"DoEvents", "%%i4", PublicVirtual, 2, BindOf<&A::DoEvents>()},
              {"HideTooltip", "%%", PublicVirtual, 3, BindOf<&A::HideTooltip>()},
              {"NewDocument", "%%", PublicVirtual, 4, BindOf<&A::NewDocument>()},
              {"OpenDocument", "%%o<FolderItem>", PublicVirtual, 5, BindOf<&A::OpenDocument>()},
              {"RefreshMenuBar", "%%", PublicVirtual, 6, BindOf<&A::RefreshMenuBar>()},
              {"RemoveTrayItem", "%%o<DesktopTrayItem>", PublicVirtual, 7,
               BindOf<&A::RemoveDesktopTrayItem>()},
              {"RemoveTrayItem", "%%o<TrayItem>", PublicVirtual, 8, BindOf<&A::RemoveTrayItem>()},
              {"ShowTooltip", "%%si4i4b", PublicVirtual, 9, BindOf<&A::ShowTooltip>()},
              {"Window", "%o<DesktopWindow>%i4", PublicVirtual, 10, BindOf<&A::Window>()},
              {"WindowAt", "%o<DesktopWindow>%i4", PublicVirtual, 11, BindOf<&A::WindowAt>()},
              {"WindowCount", "%i4%", PublicVirtual, 12, BindOf<&A::WindowCount>()},
              {"Windows", "%o<Iterable>%", PublicVirtual, 13, BindOf<&A::Windows>()},
              {"_AddMenuHandler", "%%sp", PublicVirtual, 14, BindOf<&A::AddMenuHandler_>()},
              {"_AddPollableObject", "%%o<_Pollable>", PublicVirtual, 15,
               BindOf<&A::AddPollableObject_>()},
              {"_CallFunctionWithExceptionHandling", "%%p", Private, -1,
               BindOf<&A::CallFunctionWithExceptionHandling_>()},
              {"_DependencyList", "%%", PublicVirtual, 16, BindOf<&A::DependencyList_>()},
              {"_DoSingleEvent", "%%b", PublicVirtual, 17, BindOf<&A::DoSingleEvent_>()},
              {"_EnableDarkModeSupport", "%%", PublicShared, -1,
               BindOf<&A::EnableDarkModeSupport_>()},
              {"_MacOSNotificationReceived", "%%spp", Private, -1,
               BindOf<&A::MacOSNotificationReceived_>()},
              {"_RemovePollableObject", "%%o<_Pollable>", PublicVirtual, 18,
               BindOf<&A::RemovePollableObject_>()},
              {"_SanityCheckWDDM", "%%", PublicVirtual, 19, BindOf<&A::SanityCheckWDDM_>()},
              {"_SetSupportsHiDPI", "%%b", PublicShared, -1, BindOf<&A::SetSupportsHiDPI_>()},
              {"_x_SetVersionData", "%%i4i4i4i4i4sss", PublicVirtual, 20,
               BindOf<&A::x_SetVersionData_>()},
              {"__Exit", "%%", Private, -1, BindOf<&A::Exit_>()},
              {"__Init", "%%", Private, -1, BindOf<&A::Init_>()},
          },
      .events =
          {
              {"Activated", "%%"},
              {"AppearanceChanged", "%%bc"},
              {"AppleEventReceived", "%b%o<AppleEvent>ss"},
              {"CancelClosing", "%b%"},
              {"Closing", "%%"},
              {"Deactivated", "%%"},
              {"DocumentCreated", "%%"},
              {"DocumentOpened", "%%o<FolderItem>"},
              {"MenuBarSelected", "%%"},
              {"Opening", "%%"},
              {"UnhandledException", "%b%o<RuntimeException>"},
          },
      .replaceEvents = true,
      .properties =
          {
              Field<&A::MajorVersion>("MajorVersion", "i4"),
              Field<&A::MinorVersion>("MinorVersion", "i4"),
              Field<&A::BugVersion>("BugVersion", "i4"),
              Field<&A::NonReleaseVersion>("NonReleaseVersion", "i4"),
              Field<&A::StageCode>("StageCode", "i4"),
              Field<&A::Copyright>("Copyright", "s"),
              Field<&A::Version>("Version", "s"),
              Field<&A::Description>("Description", "s"),
              Field<&A::LongVersion>("LongVersion", "s"),
              Field<&A::ShortVersion>("ShortVersion", "s"),
              Field<&A::PackageInfo>("PackageInfo", "s"),
              Field<&A::RegionCode>("RegionCode", "i4"),
              // Read-only.
              {"AllowHiDPI", "b", [](Object&) -> Value { return SupportsHiDPI(); }, nullptr},
              {"SupportsDarkMode", "b", [](Object&) -> Value { return DarkModeSupportEnabled(); },
               nullptr},
              {"LastWindowIndex", "i4",
               [](Object& self) -> Value { return static_cast<A&>(self).WindowCount() - 1; },
               nullptr},
              {"Name", "s",
               [](Object&) -> Value { return Text(g_get_prgname() ? g_get_prgname() : ""); },
               nullptr},
              // Quitting with the last window, menu bars, cursors, threads,
              // dates and files are not offered on this platform.
              Unsupported<"DesktopApplication", "AllowAutoQuit">("b"),
              Unsupported<"DesktopApplication", "AutoQuit">("b"),
              Unsupported<"DesktopApplication", "BuildDate">("o<Date>"),
              Unsupported<"DesktopApplication", "BuildDateTime">("o<DateTime>"),
              Unsupported<"DesktopApplication", "CurrentThread">("o<Thread>"),
              Unsupported<"DesktopApplication", "DockItem">("o<DockItem>"),
              Unsupported<"DesktopApplication", "ExecutableFile">("o<FolderItem>"),
              Unsupported<"DesktopApplication", "MenuBar">("o<DesktopMenuBar>"),
              Unsupported<"DesktopApplication", "MouseCursor">("o<MouseCursor>"),
              Unsupported<"DesktopApplication", "ResourcesFolder">("o<FolderItem>"),
              Unsupported<"DesktopApplication", "UseGDIPlus">("b"),
          },
  });
  return record;
}

DesktopApplication::DesktopApplication() {
  // A second application object raises before it changes any state.
  if (theApplication)
    Raise<UnsupportedOperationException>("the program already has its application object");
  theApplication = this;
  // The framework's own reference, given up by the finalisers.
  Retain();
  heldByFramework = true;
  // The finaliser is registered once per run. If a later application object is made,
  // ReleaseApplication still reads the current pointer and flag.
  static bool finalizerAdded = false;
  if (!finalizerAdded) {
    finalizerAdded = true;
    RuntimeAddFinalizer(&ReleaseApplication);
  }
}

DesktopApplication::~DesktopApplication() {
  // The pointer is cleared only if it still points at this object.
  if (theApplication == this) theApplication = nullptr;
}

// The result is empty before the constructor runs and after the destructor has cleared the
// pointer.
Ref<DesktopApplication> GetAppObject_() { return Ref<DesktopApplication>(theApplication); }

// ---- Start-up members -------------------------------------------------------

void DesktopApplication::x_SetVersionData_(std::int32_t major, std::int32_t minor,
                                           std::int32_t bug, std::int32_t nonRelease,
                                           std::int32_t stage, Text copyright, Text version,
                                           Text description) {
  MajorVersion = major;
  MinorVersion = minor;
  BugVersion = bug;
  NonReleaseVersion = nonRelease;
  StageCode = stage;
  // The text parameters are taken by value and moved into the fields.
  Copyright = std::move(copyright);
  Version = std::move(version);
  Description = std::move(description);
}

// A check of the Windows display driver model; Linux has none to check.
void DesktopApplication::SanityCheckWDDM_() {}

// Forwards the switch; the AllowHiDPI property reads it back through SupportsHiDPI.
void DesktopApplication::SetSupportsHiDPI_(bool supported) { SetHiDPISwitch(supported); }

// Forwards the switch; the SupportsDarkMode property reads it back through DarkModeSupportEnabled.
void DesktopApplication::EnableDarkModeSupport_() { SetDarkModeSwitch(); }

// The framework's linker hint and instance set-up and tear-down: the C++
// constructor and destructor do the work here.
void DesktopApplication::DependencyList_() {}
void DesktopApplication::Init_() {}
void DesktopApplication::Exit_() {}

// ---- The event loop ---------------------------------------------------------

void DesktopApplication::DoEvents(std::int32_t milliseconds) {
  RequireMainThread("DesktopApplication.DoEvents");
  EnsureGtk();
  // The deadline is fixed once, before the first pass.
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // Each pass drains every pending event without blocking. A count of zero or less gives exactly
  // one pass; otherwise the loop sleeps about a millisecond between passes until the deadline.
  do {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    if (milliseconds <= 0) break;
    g_usleep(1000);
  } while (std::chrono::steady_clock::now() < until);
}

void DesktopApplication::DoSingleEvent_(bool wait) {
  RequireMainThread("DesktopApplication._DoSingleEvent");
  EnsureGtk();
  // With wait true this blocks until an event arrives; with false it returns at once if none is
  // pending.
  gtk_main_iteration_do(wait);
}

void DesktopApplication::CallFunctionWithExceptionHandling_(void* function) {
  // A null pointer raises NilObjectException. Anything else is called as a function with no
  // arguments and no result, inside CallProgram.
  if (!function) Raise<NilObjectException>("no function to call");
  CallProgram([function] { reinterpret_cast<void (*)()>(function)(); });
}

// ---- Windows ----------------------------------------------------------------

Ref<DesktopWindow> DesktopApplication::Window(std::int32_t index) {
  return WindowFrontToBack(index, "Window");
}

Ref<DesktopWindow> DesktopApplication::WindowAt(std::int32_t index) {
  return WindowFrontToBack(index, "WindowAt");
}

std::int32_t DesktopApplication::WindowCount() {
  // Counts LiveWindows, while Window and WindowAt index LiveWindowsFrontToBack; LastWindowIndex is
  // this count minus one.
  return static_cast<std::int32_t>(LiveWindows().size());
}

// ---- Members this platform does not offer -----------------------------------

bool DesktopApplication::AddDesktopTrayItem(Ref<DesktopTrayItem>) {
  // These bodies only raise, naming the member as registered, so both tray overloads report
  // AddTrayItem.
  RaiseUnsupported(ClassName, "AddTrayItem");
}
bool DesktopApplication::AddTrayItem(Ref<TrayItem>) { RaiseUnsupported(ClassName, "AddTrayItem"); }
void DesktopApplication::HideTooltip() { RaiseUnsupported(ClassName, "HideTooltip"); }
void DesktopApplication::NewDocument() { RaiseUnsupported(ClassName, "NewDocument"); }
void DesktopApplication::OpenDocument(Ref<FolderItem>) {
  RaiseUnsupported(ClassName, "OpenDocument");
}
void DesktopApplication::RefreshMenuBar() { RaiseUnsupported(ClassName, "RefreshMenuBar"); }
void DesktopApplication::RemoveDesktopTrayItem(Ref<DesktopTrayItem>) {
  RaiseUnsupported(ClassName, "RemoveTrayItem");
}
void DesktopApplication::RemoveTrayItem(Ref<TrayItem>) {
  RaiseUnsupported(ClassName, "RemoveTrayItem");
}
void DesktopApplication::ShowTooltip(const Text&, std::int32_t, std::int32_t, bool) {
  RaiseUnsupported(ClassName, "ShowTooltip");
}
Ref<Iterable> DesktopApplication::Windows() { RaiseUnsupported(ClassName, "Windows"); }
void DesktopApplication::AddMenuHandler_(const Text&, void*) {
  RaiseUnsupported(ClassName, "_AddMenuHandler");
}
void DesktopApplication::AddPollableObject_(Ref<Pollable_>) {
  RaiseUnsupported(ClassName, "_AddPollableObject");
}
void DesktopApplication::RemovePollableObject_(Ref<Pollable_>) {
  RaiseUnsupported(ClassName, "_RemovePollableObject");
}
// Only macOS delivers distributed notifications.
void DesktopApplication::MacOSNotificationReceived_(const Text&, void*, void*) {
  RaiseUnsupported(ClassName, "_MacOSNotificationReceived");
}

// ---- The macOS notification receiver interface --------------------------------

const ClassRecord& DistributedNotificationReceiver::Lookup_() {
  // Built once, on the first call: an interface record with one member and a vtable of one slot.
  static const ClassRecord& record = [] () -> const ClassRecord& {
    ClassRecord& interface = RuntimeNewClass(nullptr, 1, 0, 0, 0, 0, 0);
    interface.name = ClassName;
    interface.kind = InterfaceKind;
    interface.vtable = RuntimeNewVtable(1);
    MemberEntry& method = interface.members[0];
    method.name = "_MacOSNotificationReceived";
    method.signature = "%%spp";
    method.flags = MemberFlags::Public | MemberFlags::Virtual;
    // The one method takes slot 0, the vtable's only slot.
    method.slot = 0;
    return interface;
  }();
  return record;
}
