/*
 * Builds and serves the class record of the application class, a direct subclass of the
 * framework's desktop application. Lookup_ builds the record on first use with BuildProgramClass,
 * from the two own member rows and the interface lookup. The interface step runs after the member
 * table is filled, so LookupInterfaces can find an inherited method by name. App() fetches the
 * framework's application object and casts it to this class.
 */
#include "frame/TarnvikBrumaline.h"

#include <array>

#include "frame/ProgramClass.h"
#include "platform/runtime/Events.h"

namespace {

// Null until the first Lookup_. BuildProgramClass stores the record here as soon as it is made,
// and leaves this null when a build raises.
const ClassRecord* classRecord = nullptr;

// The class's own members, entries 28 and 29 after the framework
// application's 27.
const std::array ownMembers{
    MemberRow{"IsEventImplemented", "%b%s", PrivateMember, -1,
              BindOf<&TarnvikBrumaline::IsEventImplemented>()},
    MemberRow{"Constructor", "%%", PublicVirtual, 21, BindOf<&TarnvikBrumaline::Constructor>()},
};

// The receiver interface for macOS distributed notifications, served by the
// framework application's own method of that name.
void LookupInterfaces(ClassRecord& record) {
  // This entry is one of the framework application's inherited ones; its code and invoker become
  // the interface's single method.
  const MemberEntry* method = record.FindMember("_MacOSNotificationReceived");
  InterfaceEntry& entry = record.interfaces.at(0);
  entry.interface = &DistributedNotificationReceiver::Lookup_();
  entry.methodCount = 1;
  entry.methods = {VtableSlot{method->code, method->invoker}};
}

}  // namespace

void TarnvikBrumaline::ctblinit_() {
  // The 29 entries are the framework application's 27 plus the two rows. The virtual table has 22
  // slots, and slot 21 (Constructor) is the class's only own one.
  BuildProgramClass(classRecord, {
                                     .qualifiedName = "TarnvikBrumaline",
                                     .baseLookup = &DesktopApplication::Lookup_,
                                     .memberCount = 29,
                                     .interfaceCount = 1,
                                     .eventCount = DesktopApplication::EventCount,
                                     .propertyCount = DesktopApplication::PropertyCount,
                                     .vtableSize = 22,
                                     .inheritedMemberCount = DesktopApplication::MemberCount,
                                     .allocate = &Allocate<TarnvikBrumaline>,
                                     .instanceSize = sizeof(TarnvikBrumaline),
                                     .ownMembers = ownMembers,
                                     .hooks = {},
                                     .interfaceLookup = &LookupInterfaces,
                                 });
}

const ClassRecord& TarnvikBrumaline::Lookup_() {
  // When a build raises, the word stays null and the next call builds again.
  if (!classRecord) ctblinit_();
  return *classRecord;
}

void TarnvikBrumaline::Constructor() {}

bool TarnvikBrumaline::IsEventImplemented(const Text& eventName) {
  return RuntimeIsEventHandled_(*this, "TarnvikBrumaline", eventName, true);
}

Ref<TarnvikBrumaline> App() {
  Ref<Object> object = GetAppObject_();
  return CheckCast<TarnvikBrumaline>(object);
}
