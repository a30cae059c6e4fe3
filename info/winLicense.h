#pragma once
// The licence window: the licence terms in an editable text area, and an OK
// button that closes the window. The only resizable window of the program.
#include "platform/desktop/DesktopBevelButton.h"
#include "platform/desktop/DesktopTextArea.h"
#include "frame/WindowFrame.h"
#include "platform/desktop/DesktopWindow.h"

class winLicense : public DesktopWindow {
public:
  static constexpr const char* ClassName = "winLicense";
  // __Lookup and __ctblinit.
  static const ClassRecord& Lookup_();
  static void ctblinit_();

  // The class's own virtual slots, after the framework window's 37.
  struct Slots : WindowFrame::FrameSlots {
    static constexpr ::Slot<Ref<DesktopTextArea>()> txtLicense{40};
    static constexpr ::Slot<Ref<DesktopBevelButton>()> btnOK{41};
    static constexpr std::int32_t btnOK_Pressed = 42;
    static constexpr ::Slot<void()> Event_Opening{43};
  };

  void Layout();
  void CreateControls();
  void CreateControls0_();

  Ref<DesktopTextArea> txtLicense();
  Ref<DesktopBevelButton> btnOK();

  // Closes the licence window.
  void btnOK_Pressed(Ref<DesktopBevelButton> button);
  // Puts the licence text into the text area whenever a licence window opens.
  void Event_Opening();

  bool IsEventImplemented(const ::Text& eventName);
};

static_assert(sizeof(winLicense) == sizeof(DesktopWindow), "the window class declares no fields");

// The instance accessor: the live licence window, or a new one.
Ref<class winLicense> winLicense();
