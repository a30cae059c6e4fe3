// The About and License buttons: each shows its information window on its
// own, not modal, creating it when there is none.
#include "frame/WindowFrame.h"
#include "calculator/Window1.h"
#include "info/winAbout.h"
#include "info/winLicense.h"

void Window1::btnAbout_Pressed(Ref<DesktopCustomButton>) {
  Call(*WindowFrame::Required(winAbout(), "About window"), DesktopWindow::Slots::Show, Ref<DesktopWindow>());
}

void Window1::btnLicense_Pressed(Ref<DesktopCustomButton>) {
  Call(*WindowFrame::Required(winLicense(), "licence window"), DesktopWindow::Slots::Show,
       Ref<DesktopWindow>());
}
