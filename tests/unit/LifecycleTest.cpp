// The life cycle: initialisers with a pending exception, the exception
// helper, reports of escaped exceptions, finalisers and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Lifecycle.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

// Shared by every test in this file and kept across them, so each test that reads it clears it
// first.
std::vector<std::string> ran;

// Both helpers take a void* argument, the shape that RuntimeCallProgram and the exception helper
// call through.
void RaisesNilObject(void*) { Raise<NilObjectException>("no window"); }
// Expects its argument to point at a std::string.
void Records(void* argument) { ran.push_back(*static_cast<const std::string*>(argument)); }

// Initialisers run in table order, and the one that raises stops the rest. Its exception is held
// as pending instead of propagating out of RuntimePerformInitializers.
TEST(InitializersTest, RaisingInitializerStopsTheTableAndLeavesItsExceptionPending) {
  ran.clear();
  static const ClassInitializer table[] = {
      [] { ran.push_back("first"); },
      [] { Raise<UnsupportedFormatException>("bad record"); },
      [] { ran.push_back("third"); },
  };
  RuntimePerformInitializers(table);
  EXPECT_EQ(ran, std::vector<std::string>{"first"});

  Ref<RuntimeException> pending = RuntimeTakePendingException();
  ASSERT_TRUE(pending);
  EXPECT_EQ(ExceptionClassName(*pending), "UnsupportedFormatException");
  EXPECT_EQ(pending->Message, "bad record");
  // Taking the exception empties the pending slot, so a second take returns nil.
  EXPECT_EQ(RuntimeTakePendingException(), nullptr);  // taken away
}

TEST(ExceptionHelperTest, ReturnsTheRaisedExceptionOrNil) {
  ran.clear();
  std::string word = "called";
  // The function goes in as a void*; when nothing is raised the helper returns nil after the call
  // has run.
  EXPECT_EQ(CallFunctionWithExceptionHandling_(reinterpret_cast<void*>(&Records), &word), nullptr);
  EXPECT_EQ(ran, std::vector<std::string>{"called"});

  Ref<Object> escaped =
      CallFunctionWithExceptionHandling_(reinterpret_cast<void*>(&RaisesNilObject), nullptr);
  ASSERT_TRUE(escaped);
  EXPECT_EQ(&escaped->Class(), &NilObjectException::Lookup_());
  EXPECT_EQ(CheckCast<RuntimeException>(escaped)->Message, "no window");

  // The very object that was raised comes back.
  Ref<RuntimeException> original = RaisedBy([] { Raise<InvalidArgumentException>("again"); });
  // Unary plus turns the captureless lambda into a plain function pointer. It raises the given
  // exception object again, and the comparison checks that the same object comes back.
  Ref<Object> returned = CallFunctionWithExceptionHandling_(
      reinterpret_cast<void*>(+[](void* exception) {
        RaiseAgain(*static_cast<Ref<RuntimeException>*>(exception));
      }),
      &original);
  EXPECT_EQ(returned, Ref<Object>(original));
}

TEST(CallProgramTest, EscapedExceptionIsReportedOnOneLineAndTheCallReturnsFalse) {
  // With no helper installed, the default handling applies: an escaped exception is written to
  // stderr as one line, "Unhandled <class>: <message>", and the call returns false.
  RuntimeSetExceptionHelper_(nullptr);
  testing::internal::CaptureStderr();
  const bool succeeded = RuntimeCallProgram(&RaisesNilObject, nullptr);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(reported, "Unhandled NilObjectException: no window\n");

  ran.clear();
  std::string word = "quiet";
  testing::internal::CaptureStderr();
  EXPECT_TRUE(RuntimeCallProgram(&Records, &word));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ran, std::vector<std::string>{"quiet"});
}

int helperCalls = 0;
// Forwards to the standard helper while counting calls, so the test can see that each CallProgram
// goes through whichever helper is installed.
Ref<Object> CountingHelper(void* function, void* argument) {
  ++helperCalls;
  return CallFunctionWithExceptionHandling_(function, argument);
}

TEST(CallProgramTest, GoesThroughTheInstalledHelper) {
  helperCalls = 0;
  RuntimeSetExceptionHelper_(&CountingHelper);
  int calls = 0;
  // Passing a named lambda here and a temporary one below covers both kinds of argument. Both
  // calls pass through the helper, which makes helperCalls 2.
  auto count = [&] { ++calls; };  // a named task as well as a temporary one
  EXPECT_TRUE(CallProgram(count));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(CallProgram([] { Raise<IllegalCastException>("Probe is not a Tally"); }));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Unhandled IllegalCastException: Probe is not a Tally\n");
  // The helper is removed before the checks, so a failed check cannot leave it installed for later
  // tests.
  RuntimeSetExceptionHelper_(nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(helperCalls, 2);
}

TEST(FinalizersTest, RunOnceInReverseOrder) {
  ran.clear();
  // The second RuntimePerformFinalizers adds nothing to ran, so each finaliser runs only once.
  RuntimeInit(0, nullptr, nullptr);
  RuntimeAddFinalizer([] { ran.push_back("first"); });
  RuntimeAddFinalizer([] { ran.push_back("second"); });
  RuntimeAddFinalizer([] { ran.push_back("third"); });
  RuntimePerformFinalizers();
  RuntimePerformFinalizers();
  EXPECT_EQ(ran, (std::vector<std::string>{"third", "second", "first"}));
}

// After an unhandled exception has been counted, a quit code of 0 exits as 1. A non-zero quit code
// set by the program is returned unchanged.
TEST(RuntimeExitTest, UnhandledExceptionMakesAZeroQuitCodeOne) {
  RuntimeSetQuitCode(0);
  const std::int32_t countBefore = RuntimeUnhandledExceptionCount();
  Ref<RuntimeException> exception = RaisedBy([] { Raise<NilObjectException>("App is nil"); });
  testing::internal::CaptureStderr();
  UnhandledException_(exception);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unhandled NilObjectException: App is nil\n");
  EXPECT_EQ(RuntimeUnhandledExceptionCount(), countBefore + 1);
  EXPECT_EQ(RuntimeExit(), 1);

  RuntimeSetQuitCode(3);  // a quit code of the program's own stands
  EXPECT_EQ(RuntimeExit(), 3);
  // Puts the quit code back to 0 so later tests start from it.
  RuntimeSetQuitCode(0);
}

TEST(RuntimeVersionTest, KeepsTheVersionItWasGiven) {
  RuntimeSetVersion(2025.01);
  EXPECT_EQ(RuntimeVersion(), 2025.01);
}

}  // namespace
