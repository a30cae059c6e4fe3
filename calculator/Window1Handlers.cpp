// The calculate buttons: read the two fields, compute, show the result.
#include "frame/WindowFrame.h"
#include "calculator/Window1.h"
#include "platform/runtime/NumberText.h"

namespace {

// The number pattern both results are shown with.
constexpr const char* ResultPattern = "#.##";
// A blank, the degree sign U+00B0 and a capital F.
constexpr const char* DegreesFahrenheit = " \xC2\xB0" "F";

}  // namespace

void Window1::btnCalculateHI_Pressed(Ref<DesktopCustomButton>) {
  double T = CDbl(WindowFrame::Required(txtHeatIndexTemp(), "txtHeatIndexTemp")->Text());
  double RH = CDbl(WindowFrame::Required(txtRelativeHumidity(), "txtRelativeHumidity")->Text());
  double H = Call(*this, Slots::HeatIndex, T, RH);
  Ref<DesktopLabel> label = WindowFrame::Required(LblHeatIndex(), "LblHeatIndex");
  Text F = Format(H, ResultPattern);
  SetProperty(*label, "Text",
              RuntimeAddString(RuntimeAddString("Heat Index = ", F), DegreesFahrenheit));
}

void Window1::btnCalculateWC_Pressed(Ref<DesktopCustomButton>) {
  double T = CDbl(WindowFrame::Required(txtWindChillTemp(), "txtWindChillTemp")->Text());
  double V = CDbl(WindowFrame::Required(txtWindSpeed(), "txtWindSpeed")->Text());
  double W = Call(*this, Slots::WindChill, T, V);
  Ref<DesktopLabel> label = WindowFrame::Required(LblWindChill(), "LblWindChill");
  Text F = Format(W, ResultPattern);
  SetProperty(*label, "Text",
              RuntimeAddString(RuntimeAddString("Wind Chill = ", F), DegreesFahrenheit));
}
