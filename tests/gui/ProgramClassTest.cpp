// The class-record builder refuses a class whose rows contradict themselves
// or its declared counts, naming the class, the member and the slot, and
// leaves no half-built record behind.
#include <gtest/gtest.h>

#include <array>
#include <exception>

#include "frame/ProgramClass.h"
#include "platform/desktop/DesktopWindow.h"

namespace {

class RowsWindow : public DesktopWindow {
public:
  static constexpr const char* ClassName = "RowsWindow";
  void First() {}
  void Second() {}
  bool Hidden() { return false; }
};

using Rows = std::array<MemberRow, 3>;

// A window class with two own slots after the framework window's 37 and one
// member without a slot: the framework window's 41 member entries and these 3.
Rows SoundRows() {
  return {{
      {"First", "%%", PublicVirtual, 37, BindOf<&RowsWindow::First>()},
      {"Hidden", "%b%", PrivateMember, -1, BindOf<&RowsWindow::Hidden>()},
      {"Second", "%%", PublicVirtual, 38, BindOf<&RowsWindow::Second>()},
  }};
}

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
      .hooks = {},
  };
}

TEST(ProgramClass, BuildsTheSoundRows) {
  Rows rows = SoundRows();
  const ClassRecord* word = nullptr;
  BuildProgramClass(word, SoundDefinition(rows));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->vtable.size(), 39u);
  EXPECT_EQ(word->vtable[38].code, BindOf<&RowsWindow::Second>().code);
  EXPECT_EQ(word->members.size(), 44u);
}

struct BadRows {
  const char* fault;
  void (*change)(Rows& rows, ProgramClassDefinition& definition);
  const char* message;
};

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
};

TEST(ProgramClass, RefusesRowsThatDisagreeNamingClassMemberAndSlot) {
  for (const BadRows& bad : Cases) {
    SCOPED_TRACE(bad.fault);
    Rows rows = SoundRows();
    ProgramClassDefinition definition = SoundDefinition(rows);
    bad.change(rows, definition);
    const ClassRecord* word = nullptr;
    try {
      BuildProgramClass(word, definition);
      ADD_FAILURE() << "built without complaint";
    } catch (const Raised& raised) {
      EXPECT_EQ(ExceptionClassName(*raised.Exception()), "InvalidArgumentException");
      EXPECT_EQ(raised.Exception()->Message, bad.message);
    } catch (const std::exception& other) {
      ADD_FAILURE() << "not a framework exception: " << other.what();
    }
    EXPECT_EQ(word, nullptr) << "a refused class keeps a record";
  }
}

}  // namespace
