#pragma once
// The About window: the program's name, version and credits, a link to the
// maker's web site, a donation picture that opens the donation page, a
// button that opens the licence window and an OK button that hides it.
#include "platform/desktop/DesktopButton.h"
#include "platform/desktop/DesktopImageViewer.h"
#include "platform/desktop/DesktopLabel.h"
#include "frame/WindowFrame.h"
#include "platform/desktop/DesktopWindow.h"

class winAbout : public DesktopWindow {
public:
  static constexpr const char* ClassName = "winAbout";
  // __Lookup and __ctblinit.
  static const ClassRecord& Lookup_();
  static void ctblinit_();

  // The class's own virtual slots, after the framework window's 37. The
  // link label's accessor has none.
  struct Slots : WindowFrame::FrameSlots {
    static constexpr ::Slot<Ref<DesktopLabel>()> lblProgramName{40};
    static constexpr ::Slot<Ref<DesktopLabel>()> lblVersionNumber{41};
    static constexpr ::Slot<Ref<DesktopLabel>()> lblCopywrite{42};
    static constexpr ::Slot<Ref<DesktopButton>()> Button1{43};
    static constexpr ::Slot<Ref<DesktopImageViewer>()> imgDonate{44};
    static constexpr ::Slot<Ref<DesktopButton>()> btnLicense{45};
    static constexpr std::int32_t Button1_Pressed = 46;
    static constexpr std::int32_t lblLink_MouseDown = 47;
    static constexpr std::int32_t imgDonate_MouseDown = 48;
    static constexpr std::int32_t btnLicense_Pressed = 49;
    static constexpr ::Slot<void()> Event_Opening{50};
  };

  void Layout();
  void CreateControls();
  void CreateControls0_();

  Ref<DesktopLabel> lblProgramName();
  Ref<DesktopLabel> lblVersionNumber();
  Ref<DesktopLabel> lblCopywrite();
  Ref<DesktopButton> Button1();
  Ref<DesktopLabel> lblLink();
  Ref<DesktopImageViewer> imgDonate();
  Ref<DesktopButton> btnLicense();

  // OK: hides the About window; it lives on for the next request.
  void Button1_Pressed(Ref<DesktopButton> button);
  // Opens the maker's web site; leaves the mouse-down to the framework.
  bool lblLink_MouseDown(Ref<DesktopLabel> label, std::int32_t x, std::int32_t y);
  // Opens the donation page; leaves the mouse-down to the framework.
  bool imgDonate_MouseDown(Ref<DesktopImageViewer> image, std::int32_t x, std::int32_t y);
  // Makes the licence window visible, creating it when there is none.
  void btnLicense_Pressed(Ref<DesktopButton> button);
  // Fills in the name, the version and the credits whenever a window opens.
  void Event_Opening();

  bool IsEventImplemented(const ::Text& eventName);
};

static_assert(sizeof(winAbout) == sizeof(DesktopWindow), "the window class declares no fields");

// The instance accessor: the live About window, or a new (hidden) one.
Ref<class winAbout> winAbout();
