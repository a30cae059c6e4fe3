#pragma once
// The application class. Its one object carries the version data that the
// start-up gives it; the About window reads it back through App().
#include "platform/desktop/DesktopApplication.h"

class TarnvikBrumaline : public DesktopApplication {
public:
  static constexpr const char* ClassName = "TarnvikBrumaline";
  // __Lookup and __ctblinit.
  static const ClassRecord& Lookup_();
  static void ctblinit_();

  struct Slots {
    static constexpr ::Slot<void()> Constructor{21};
  };

  // Does nothing: the framework's application class has no constructor of
  // its own to call.
  void Constructor();
  bool IsEventImplemented(const Text& eventName);
};

static_assert(sizeof(TarnvikBrumaline) == sizeof(DesktopApplication), "the class declares no fields");

// The application object as a TarnvikBrumaline, or nil when the framework
// has none.
Ref<TarnvikBrumaline> App();
