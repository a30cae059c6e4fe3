// The program's own start-up (its main and Main_) over a table of class
// initialisers whose one class names a slot past its virtual table, as a
// handler row added without growing the table's size would.
#include <array>

#include "frame/ProgramClass.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/runtime/Lifecycle.h"

namespace {

class BadSlotWindow : public DesktopWindow {
public:
  static constexpr const char* ClassName = "BadSlotWindow";
  void Layout() {}
  void btnExtra_Pressed() {}

  static void ctblinit_() {
    static const std::array ownMembers{
        MemberRow{"Layout", "%%", PublicVirtual, 37, BindOf<&BadSlotWindow::Layout>()},
        MemberRow{"btnExtra_Pressed", "%%", PublicVirtual, 38,
                  BindOf<&BadSlotWindow::btnExtra_Pressed>()},
    };
    static const ClassRecord* classRecord = nullptr;
    BuildProgramClass(classRecord, {
                                       .qualifiedName = "BadSlotWindow.BadSlotWindow",
                                       .baseLookup = &DesktopWindow::Lookup_,
                                       .memberCount = DesktopWindow::MemberCount + 2,
                                       .interfaceCount = 0,
                                       .eventCount = DesktopWindow::EventCount,
                                       .propertyCount = DesktopWindow::PropertyCount,
                                       .vtableSize = 38,
                                       .inheritedMemberCount = DesktopWindow::MemberCount,
                                       .allocate = &Allocate<BadSlotWindow>,
                                       .instanceSize = sizeof(BadSlotWindow),
                                       .ownMembers = ownMembers,
                                       .hooks = {},
                                   });
  }
};

constexpr std::array<ClassInitializer, 1> initializers{&BadSlotWindow::ctblinit_};

}  // namespace

const std::span<const ClassInitializer> ProgramClassInitializers{initializers};
