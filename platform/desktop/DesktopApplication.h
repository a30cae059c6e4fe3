#pragma once
// The framework's application class. Making an object of it (or of a
// subclass) makes that object the framework's application object, which the
// framework holds for the rest of the run.
#include <cstdint>

#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameworkTypes.h"
#include "platform/runtime/Binding.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Object.h"

class DesktopApplication : public Object {
public:
  static constexpr const char* ClassName = "DesktopApplication";
  static const ClassRecord& Lookup_();

  struct Slots {
    static constexpr ::Slot<void()> SanityCheckWDDM_{19};
    static constexpr ::Slot<void(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t, Text, Text, Text)>
        x_SetVersionData_{20};
  };
  static constexpr std::int32_t SlotCount = 21;
  static constexpr std::int32_t MemberCount = 27;
  static constexpr std::int32_t PropertyCount = 27;
  static constexpr std::int32_t EventCount = 11;

  // The application's events, numbered alphabetically as the class lists them.
  struct Events {
    static constexpr ::Event<void(bool, Color)> AppearanceChanged{1};
    static constexpr ::Event<void()> Closing{4};
    static constexpr ::Event<void()> Opening{9};
  };

  // ---- Members, in the framework's member-table order -----------------------
  bool AddDesktopTrayItem(Ref<DesktopTrayItem> item);
  bool AddTrayItem(Ref<TrayItem> item);
  void DoEvents(std::int32_t milliseconds);
  void HideTooltip();
  void NewDocument();
  void OpenDocument(Ref<FolderItem> item);
  void RefreshMenuBar();
  void RemoveDesktopTrayItem(Ref<DesktopTrayItem> item);
  void RemoveTrayItem(Ref<TrayItem> item);
  void ShowTooltip(const Text& tip, std::int32_t x, std::int32_t y, bool hideAutomatically);
  Ref<DesktopWindow> Window(std::int32_t index);
  Ref<DesktopWindow> WindowAt(std::int32_t index);
  std::int32_t WindowCount();
  Ref<Iterable> Windows();
  void AddMenuHandler_(const Text& name, void* handler);
  void AddPollableObject_(Ref<Pollable_> object);
  void CallFunctionWithExceptionHandling_(void* function);
  void DependencyList_();
  void DoSingleEvent_(bool wait);
  static void EnableDarkModeSupport_();
  void MacOSNotificationReceived_(const Text& name, void* object, void* userInfo);
  void RemovePollableObject_(Ref<Pollable_> object);
  void SanityCheckWDDM_();
  static void SetSupportsHiDPI_(bool supported);
  void x_SetVersionData_(std::int32_t major, std::int32_t minor, std::int32_t bug,
                         std::int32_t nonRelease, std::int32_t stage, Text copyright,
                         Text version, Text description);
  void Exit_();
  void Init_();

  // ---- Version properties -----------------------------------------------------
  std::int32_t MajorVersion = 0;
  std::int32_t MinorVersion = 0;
  std::int32_t BugVersion = 0;
  std::int32_t NonReleaseVersion = 0;
  std::int32_t StageCode = 0;
  Text Copyright;
  Text Version;
  Text Description;

  // Version texts of the framework's older version scheme, kept as given.
  Text LongVersion;
  Text ShortVersion;
  Text PackageInfo;
  std::int32_t RegionCode = 0;

  DesktopApplication();
  ~DesktopApplication() override;
};

// The interface through which macOS delivers distributed notifications to
// the application (kind 1, one method). Nothing on Linux calls it.
class DistributedNotificationReceiver {
public:
  static constexpr const char* ClassName = "DistributedNotificationReceiver";
  static const ClassRecord& Lookup_();
};

// The framework's application object, or nil.
Ref<DesktopApplication> GetAppObject_();
