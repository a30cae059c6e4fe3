// What the start-up leaves behind: the application object with its version
// data, and the calculator window as the only window.
#include <gtest/gtest.h>

#include "info/winAbout.h"
#include "info/winLicense.h"
#include "platform/runtime/Lifecycle.h"
#include "tests/gui/StartedProgram.h"

namespace {

// Every test here shares the one started program rather than starting its own.
class Startup : public ::testing::Test {
protected:
  void SetUp() override { StartProgramOnce(); }
};

TEST_F(Startup, GivesTheApplicationObjectItsVersionData) {
  Ref<TarnvikBrumaline> app = App();
  ASSERT_TRUE(app);
  EXPECT_EQ(app->MajorVersion, 2);
  EXPECT_EQ(app->MinorVersion, 2);
  EXPECT_EQ(app->BugVersion, 0);
  EXPECT_EQ(app->NonReleaseVersion, 0);
  EXPECT_EQ(app->StageCode, 3);
  EXPECT_EQ(app->Version, "2.2.0.0");
  EXPECT_EQ(app->Description, "A heat index and wind chill calculator");
  EXPECT_EQ(app->Copyright, "Tarnvik Software");
  // App gives back the same object on each call.
  EXPECT_EQ(App(), app);
}

TEST_F(Startup, RecordsTheFrameworkVersionItIsBuiltFor) {
  // No exception has gone unhandled, whether in start-up or in the tests run before this one.
  EXPECT_EQ(RuntimeVersion(), 2025.01);
  EXPECT_EQ(RuntimeUnhandledExceptionCount(), 0);
}

// A plain TEST without the fixture: these are constants, so no start-up is needed.
TEST(StartupDelegates, CarryTheSignaturesOfTheirRoutines) {
  EXPECT_STREQ(ExceptionHelperSignature, "( Ptr, Ptr ) as Object");
  EXPECT_STREQ(LateStartupSignature, "(  )");
}

TEST_F(Startup, ClassInitializersEndWithTheProgramsFourClassesAndRaiseNothing) {
  const ClassInitializer own[] = {&winLicense::ctblinit_, &winAbout::ctblinit_,
                                  &TarnvikBrumaline::ctblinit_, &Window1::ctblinit_};
  // The table has 13 entries, and the program's four classes are the last ones, at indices 9 to
  // 12; messages number them 10 to 13.
  ASSERT_EQ(ProgramClassInitializers.size(), 13u);
  for (std::size_t i = 0; i < std::size(own); ++i)
    EXPECT_EQ(ProgramClassInitializers[9 + i], own[i]) << "initialiser " << 10 + i;

  // Run again, the table builds no record anew and leaves nothing pending.
  const ClassRecord* records[] = {&winLicense::Lookup_(), &winAbout::Lookup_(),
                                  &TarnvikBrumaline::Lookup_(), &Window1::Lookup_()};
  // The records are taken before the rerun, so equal addresses afterwards show the initializers
  // returned the existing records.
  RuntimePerformInitializers();
  EXPECT_EQ(RuntimeTakePendingException(), nullptr);
  const ClassRecord* after[] = {&winLicense::Lookup_(), &winAbout::Lookup_(),
                                &TarnvikBrumaline::Lookup_(), &Window1::Lookup_()};
  for (std::size_t i = 0; i < std::size(records); ++i) EXPECT_EQ(after[i], records[i]) << i;
  // The calculator's record still has its 68 members after the rerun.
  EXPECT_EQ(Window1::Lookup_().members.size(), 68u);
}

TEST_F(Startup, LeavesTheCalculatorWindowAsTheOnlyWindow) {
  // The list was recorded once, right after start-up, so windows opened by other tests do not
  // change it; only the calculator was live then.
  EXPECT_EQ(WindowsAfterStartup(), std::vector<Text>{"Window1.Window1"});
}

// Each of the four framework events must report no handler.
TEST_F(Startup, ApplicationClassHandlesNoFrameworkEvent) {
  Ref<TarnvikBrumaline> app = App();
  for (const char* event : {"Opening", "Closing", "UnhandledException", "Activated"})
    EXPECT_FALSE(app->IsEventImplemented(event)) << event;
}

// The vtable's 22 slots are 0 to 21. Constructor, the last member at index 28, takes slot 21, and
// _x_SetVersionData takes slot 20. No event in the record has a handler, which matches the test
// above.
TEST_F(Startup, ApplicationClassRecord) {
  const ClassRecord& record = TarnvikBrumaline::Lookup_();
  EXPECT_EQ(record.name, "TarnvikBrumaline");
  EXPECT_EQ(record.base, &DesktopApplication::Lookup_());
  EXPECT_EQ(record.members.size(), 29u);
  EXPECT_EQ(record.vtable.size(), 22u);
  EXPECT_EQ(record.events.size(), 11u);
  EXPECT_EQ(record.properties.size(), 27u);
  EXPECT_EQ(record.members[27].name, "IsEventImplemented");
  EXPECT_EQ(record.members[27].flags, 64u);
  EXPECT_EQ(record.members[28].name, "Constructor");
  EXPECT_EQ(record.members[28].slot, 21);
  EXPECT_EQ(record.members[24].name, "_x_SetVersionData");
  EXPECT_EQ(record.members[24].signature, "%%i4i4i4i4i4sss");
  EXPECT_EQ(record.members[24].slot, 20);
  for (const EventEntry& event : record.events) EXPECT_FALSE(event.handler) << event.name;
  ASSERT_EQ(record.interfaces.size(), 1u);
  EXPECT_EQ(record.interfaces[0].methodCount, 1);
  EXPECT_EQ(record.interfaces[0].interface->kind, InterfaceKind);
  ASSERT_EQ(record.attributes.size(), 1u);
  EXPECT_EQ(record.attributes[0].name, "DefaultEvent");
}

}  // namespace
