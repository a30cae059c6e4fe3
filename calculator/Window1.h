#pragma once
// The calculator window: two rows of fields for the heat index and the wind
// chill, a calculate button and a result label for each, and the About and
// License buttons. Closing it ends the program.
#include "platform/desktop/DesktopLabel.h"
#include "platform/desktop/DesktopSeparator.h"
#include "platform/desktop/DesktopTextField.h"
#include "frame/WindowFrame.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/kit/DesktopCustomButton.h"

class Window1 : public DesktopWindow {
public:
  static constexpr const char* ClassName = "Window1";
  // __Lookup and __ctblinit.
  static const ClassRecord& Lookup_();
  static void ctblinit_();

  // The class's own virtual slots, after the framework window's 37.
  struct Slots : WindowFrame::FrameSlots {
    static constexpr std::int32_t btnCalculateHI_Pressed = 40;
    static constexpr std::int32_t btnCalculateWC_Pressed = 41;
    static constexpr std::int32_t btnAbout_Pressed = 42;
    static constexpr std::int32_t btnLicense_Pressed = 43;
    static constexpr ::Slot<void()> Event_Closing{44};
    static constexpr ::Slot<double(double, double)> HeatIndex{45};
    static constexpr ::Slot<double(double, double)> WindChill{46};
  };

  // Hooked to the window's Layout and CreateControls events.
  void Layout();
  void CreateControls();
  void CreateControls0_();

  // Control accessors: the control registered under the accessor's name, or nil.
  Ref<DesktopCustomButton> btnCalculateHI();
  Ref<DesktopSeparator> Separator1();
  Ref<DesktopLabel> LblHeatIndex();
  Ref<DesktopLabel> lblHeatIndexTemp();
  Ref<DesktopLabel> lblRelativeHumidity();
  Ref<DesktopTextField> txtHeatIndexTemp();
  Ref<DesktopTextField> txtRelativeHumidity();
  Ref<DesktopCustomButton> btnCalculateWC();
  Ref<DesktopLabel> LblWindChill();
  Ref<DesktopLabel> lblWindSpeedTemp();
  Ref<DesktopLabel> lblWindSpeed();
  Ref<DesktopTextField> txtWindChillTemp();
  Ref<DesktopTextField> txtWindSpeed();
  Ref<DesktopSeparator> Separator2();
  Ref<DesktopCustomButton> btnAbout();
  Ref<DesktopCustomButton> btnLicense();

  // Button handlers.
  void btnCalculateHI_Pressed(Ref<DesktopCustomButton> button);
  void btnCalculateWC_Pressed(Ref<DesktopCustomButton> button);
  void btnAbout_Pressed(Ref<DesktopCustomButton> button);
  void btnLicense_Pressed(Ref<DesktopCustomButton> button);

  // Hooked to the window's Closing event: ends the program.
  void Event_Closing();

  bool IsEventImplemented(const Text& eventName);

  // The formulas, in °F: the heat index of a temperature and a relative
  // humidity, the wind chill of a temperature and a wind speed.
  double HeatIndex(double T, double RH);
  double WindChill(double T, double V);
};

static_assert(sizeof(Window1) == sizeof(DesktopWindow), "the window class declares no fields");

// The instance accessor: the live calculator window, or a new one.
Ref<class Window1> Window1();
