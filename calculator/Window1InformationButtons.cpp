// The About and License buttons: each shows its information window on its
// own, not modal, creating it when there is none.
#include "calculator/Window1.h"
#include "info/winAbout.h"
#include "info/winLicense.h"

void Window1::btnAbout_Pressed(Ref<DesktopCustomButton>) {
  Ref<class winAbout> window = winAbout();
  if (!window) Raise<NilObjectException>("no About window");
  Call(*window, DesktopWindow::Slots::Show, Ref<DesktopWindow>());
}

void Window1::btnLicense_Pressed(Ref<DesktopCustomButton>) {
  Ref<class winLicense> window = winLicense();
  if (!window) Raise<NilObjectException>("no licence window");
  Call(*window, DesktopWindow::Slots::Show, Ref<DesktopWindow>());
}
