// The program's table of class initialisers, which the run time runs before
// the start-up: the framework's classes whose records are built at start,
// then the program's own four. Every record is also built on its first
// lookup, so nothing depends on this order.
#include <array>

#include "frame/TarnvikBrumaline.h"
#include "calculator/Window1.h"
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "platform/runtime/Lifecycle.h"

namespace {

template <class C>
void BuildRecord() {
  C::Lookup_();
}

// The framework's exceptions, colour groups and weak references are made
// known by its own start-up step (RuntimeInitExternalClasses_); the table
// builds its desktop classes.
constexpr std::array<ClassInitializer, 13> initializers{
    &BuildRecord<DesktopApplication>,
    &BuildRecord<DesktopWindow>,
    &BuildRecord<DesktopLabel>,
    &BuildRecord<DesktopTextField>,
    &BuildRecord<DesktopSeparator>,
    &BuildRecord<DesktopButton>,
    &BuildRecord<DesktopImageViewer>,
    &BuildRecord<DesktopTextArea>,
    &BuildRecord<DesktopBevelButton>,
    &winLicense::ctblinit_,
    &winAbout::ctblinit_,
    &TarnvikBrumaline::ctblinit_,
    &Window1::ctblinit_,
};

}  // namespace

const std::span<const ClassInitializer> ProgramClassInitializers{initializers};
