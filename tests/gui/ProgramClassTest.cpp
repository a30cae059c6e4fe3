// The class-record builder refuses a class whose rows contradict themselves
// or its declared counts, naming the class, the member and the slot, and
// leaves no half-built record behind.
#include <gtest/gtest.h>

#include <array>
#include <exception>

#include "frame/ProgramClass.h"
#include "platform/desktop/DesktopWindow.h"

namespace {

// A minimal window subclass whose methods serve only as the code that rows and hooks bind to;
// Unlisted is bound by a hook but by no row.
class RowsWindow : public DesktopWindow {
public:
  static constexpr const char* ClassName = "RowsWindow";
  void First() {}
  void Second() {}
  // Returning bool gives Hidden the code signature "%b%", which the signature case contradicts.
  bool Hidden() { return false; }
  void Unlisted() {}
};

using Rows = std::array<MemberRow, 3>;

// A window class with two own slots after the framework window's 37 and one
// member without a slot: the framework window's 41 member entries and these 3.
Rows SoundRows() {
  // The rows are not in slot order: First takes 37, Hidden has no slot (-1), and Second takes 38,
  // the two slots right after the base's 0 to 36.
  return {{
      {"First", "%%", PublicVirtual, 37, BindOf<&RowsWindow::First>()},
      {"Hidden", "%b%", PrivateMember, -1, BindOf<&RowsWindow::Hidden>()},
      {"Second", "%%", PublicVirtual, 38, BindOf<&RowsWindow::Second>()},
  }};
}

// The class handles its Opening event with First.
const EventHookRow SoundHooks[] = {
    {DesktopWindow::Events::Opening.index, BindOf<&RowsWindow::First>()}};
// Hooks on events the class does not have: the framework window's events are
// 0 to 33. A hook is named by its member, where a row lists its code.
const EventHookRow HookPastTheEvents[] = {{34, BindOf<&RowsWindow::First>()}};
// No row lists Unlisted, so a refusal of this hook can only name the hook by its index, 0.
const EventHookRow HookBeforeTheEvents[] = {{-1, BindOf<&RowsWindow::Unlisted>()}};

// memberCount 44 is the 41 inherited entries plus these 3 rows. vtableSize 39 is the base's 37
// slots plus slots 37 and 38.
ProgramClassDefinition SoundDefinition(const Rows& rows) {
  return {
      .qualifiedName = "Rows.RowsWindow",
      .baseLookup = &DesktopWindow::Lookup_,
      .memberCount = 44,
      .interfaceCount = 0,
      .eventCount = DesktopWindow::EventCount,
      .propertyCount = DesktopWindow::PropertyCount,
      .vtableSize = 39,
      .inheritedMemberCount = 41,
      .allocate = &Allocate<RowsWindow>,
      .instanceSize = sizeof(RowsWindow),
      .ownMembers = rows,
      .hooks = SoundHooks,
  };
}

// The record comes back through the out parameter. Slot 38 must hold Second's code, and the
// Opening event must be handled by First.
TEST(ProgramClass, BuildsTheSoundRows) {
  Rows rows = SoundRows();
  const ClassRecord* word = nullptr;
  BuildProgramClass(word, SoundDefinition(rows));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->vtable.size(), 39u);
  EXPECT_EQ(word->vtable[38].code, BindOf<&RowsWindow::Second>().code);
  EXPECT_EQ(word->members.size(), 44u);
  EXPECT_EQ(word->events.at(DesktopWindow::Events::Opening.index).handler,
            BindOf<&RowsWindow::First>().code);
}

// fault labels the case in the trace, change applies one contradiction to the rows or the
// definition, and message is the exact text the refusal must carry.
struct BadRows {
  const char* fault;
  void (*change)(Rows& rows, ProgramClassDefinition& definition);
  const char* message;
};

// Worked bounds: 52 is past slots 0 to 38; 5 falls in the base's 0 to 36; 45 and 43 both miss 41 +
// 3 = 44; a 40-slot table leaves slot 39 without a member; and 36 slots cannot hold the base's 37.
const BadRows Cases[] = {
    {"slot past the table",
     [](Rows& rows, ProgramClassDefinition&) { rows[2].slot = 52; },
     "Rows.RowsWindow: member Second names slot 52, past the virtual table's 39 slots"},
    {"slot of the base's",
     [](Rows& rows, ProgramClassDefinition&) { rows[2].slot = 5; },
     "Rows.RowsWindow: member Second names slot 5, but slots 0 to 36 are DesktopWindow's"},
    {"virtual member without a slot",
     [](Rows& rows, ProgramClassDefinition&) { rows[0].slot = -1; },
     "Rows.RowsWindow: member First is virtual but names slot -1"},
    {"two rows share a slot",
     [](Rows& rows, ProgramClassDefinition&) { rows[2].slot = 37; },
     "Rows.RowsWindow: members First and Second both name slot 37"},
    {"member count above the rows",
     [](Rows&, ProgramClassDefinition& definition) { definition.memberCount = 45; },
     "Rows.RowsWindow: declares 45 member entries, but DesktopWindow's 41 and its own 3 make 44"},
    {"member count below the rows",
     [](Rows&, ProgramClassDefinition& definition) { definition.memberCount = 43; },
     "Rows.RowsWindow: declares 43 member entries, but DesktopWindow's 41 and its own 3 make 44"},
    {"more base entries than the base has",
     [](Rows&, ProgramClassDefinition& definition) {
       // memberCount is raised along with it so that 42 + 3 = 45 still agrees, leaving the base
       // count as the only contradiction.
       definition.inheritedMemberCount = 42;
       definition.memberCount = 45;
     },
     "Rows.RowsWindow: repeats 42 member entries of DesktopWindow, which has 41"},
    {"virtual table with a slot no row fills",
     [](Rows&, ProgramClassDefinition& definition) { definition.vtableSize = 40; },
     "Rows.RowsWindow: no member names slot 39 of its 40-slot virtual table"},
    {"virtual table smaller than the base's",
     [](Rows&, ProgramClassDefinition& definition) { definition.vtableSize = 36; },
     "Rows.RowsWindow: a virtual table of 36 slots cannot hold DesktopWindow's 37"},
    {"slot on a member that is not virtual",
     [](Rows& rows, ProgramClassDefinition&) { rows[1].slot = 38; },
     "Rows.RowsWindow: member Hidden is not virtual but names slot 38"},
    {"signature that is not its code's",
     [](Rows& rows, ProgramClassDefinition&) { rows[1].signature = "%%"; },
     "Rows.RowsWindow: member Hidden is declared \"%%\" but its code is \"%b%\""},
    {"hook on an event past the class's",
     [](Rows&, ProgramClassDefinition& definition) { definition.hooks = HookPastTheEvents; },
     "Rows.RowsWindow: the hook of member First names event 34, outside its 34 events"},
    {"hook on a negative event, by a method no row lists",
     [](Rows&, ProgramClassDefinition& definition) { definition.hooks = HookBeforeTheEvents; },
     "Rows.RowsWindow: event hook 0 names event -1, outside its 34 events"},
};

// Each case starts from fresh sound rows and a fresh definition, applies its one change, and must
// be refused with an InvalidArgumentException carrying the exact message.
TEST(ProgramClass, RefusesRowsThatDisagreeNamingClassMemberAndSlot) {
  for (const BadRows& bad : Cases) {
    SCOPED_TRACE(bad.fault);
    Rows rows = SoundRows();
    ProgramClassDefinition definition = SoundDefinition(rows);
    bad.change(rows, definition);
    const ClassRecord* word = nullptr;
    try {
      BuildProgramClass(word, definition);
      // Reached only if the build returned instead of raising.
      ADD_FAILURE() << "built without complaint";
    } catch (const Raised& raised) {
      EXPECT_EQ(ExceptionClassName(*raised.Exception()), "InvalidArgumentException");
      EXPECT_EQ(raised.Exception()->Message, bad.message);
    } catch (const std::exception& other) {
      ADD_FAILURE() << "not a framework exception: " << other.what();
    }
    // Checked after every case, refused or not: a refusal must leave the out parameter null.
    EXPECT_EQ(word, nullptr) << "a refused class keeps a record";
  }
}

}  // namespace
