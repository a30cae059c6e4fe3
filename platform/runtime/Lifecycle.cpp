/*
 * Keeps the run time's process-wide state in one function-local RunTime, created on first use,
 * along with the routines that read and change it. Initialisers run under a catch that parks a
 * Raised exception as pending. Calls from native code into program code go through the installed
 * exception helper, falling back to the local C++ catch. Unhandled exceptions are counted, so
 * RuntimeExit can turn them into status 1.
 */
#include "platform/runtime/Lifecycle.h"

#include <cstdio>
#include <vector>

#include "platform/runtime/ClassRecord.h"

namespace {

struct RunTime {
  Ref<RuntimeException> pending;
  std::vector<void (*)()> finalizers;
  bool finalized = false;
  std::int32_t quitCode = 0;
  std::int32_t unhandled = 0;
  double version = 0;
  ExceptionHelper helper = nullptr;
};

RunTime& State() {
  static RunTime state;
  return state;
}

Ref<RuntimeException> AsException(const Ref<Object>& object) {
  return Ref<RuntimeException>(static_cast<RuntimeException*>(
      RuntimeCheckCast(object, RuntimeException::Lookup_()).Get()));
}

}  // namespace

void RuntimeInit(int, char**, char**) {
  // The arguments and environment are the framework's; nothing here reads them.
  State().finalized = false;
}

void RuntimePerformInitializers() { RuntimePerformInitializers(ProgramClassInitializers); }

void RuntimePerformInitializers(std::span<const ClassInitializer> initializers) {
  try {
    // The first initialiser that raises ends the loop; those after it never run.
    for (ClassInitializer initialize : initializers) initialize();
  } catch (const Raised& raised) {
    State().pending = raised.Exception();
  }
}

// Moving the exception out leaves pending nil, so a second call returns nil.
Ref<RuntimeException> RuntimeTakePendingException() { return std::move(State().pending); }

void RuntimeAddFinalizer(void (*finalizer)()) { State().finalizers.push_back(finalizer); }

void RuntimePerformFinalizers() {
  RunTime& state = State();
  // The flag makes any later call do nothing; with A then B registered, B runs before A.
  if (state.finalized) return;
  state.finalized = true;
  for (auto it = state.finalizers.rbegin(); it != state.finalizers.rend(); ++it) (*it)();
  state.finalizers.clear();
}

std::int32_t RuntimeExit() {
  const RunTime& state = State();
  // A non-zero quit code wins; status 1 replaces only a zero code, and only after an unhandled
  // exception.
  if (state.unhandled > 0 && state.quitCode == 0) return 1;
  return state.quitCode;
}

void RuntimeSetQuitCode(std::int32_t code) { State().quitCode = code; }

void RuntimeSetVersion(double version) { State().version = version; }
double RuntimeVersion() { return State().version; }

void RuntimeSetExceptionHelper_(ExceptionHelper helper) { State().helper = helper; }

Ref<Object> CallFunctionWithExceptionHandling_(void* function, void* argument) {
  try {
    reinterpret_cast<void (*)(void*)>(function)(argument);
  } catch (const Raised& raised) {
    return raised.Exception();
  }
  return nullptr;
}

bool RuntimeCallProgram(void (*function)(void*), void* argument) {
  // With no helper installed, the local one is used, so exceptions are still caught.
  ExceptionHelper helper = State().helper ? State().helper : &CallFunctionWithExceptionHandling_;
  Ref<Object> escaped = helper(reinterpret_cast<void*>(function), argument);
  if (!escaped) return true;
  // Reporting here does not touch the unhandled count, so an exception that escapes an event
  // leaves the exit status alone.
  RuntimeReportException(*AsException(escaped));
  return false;
}

void RuntimeReportException(const RuntimeException& exception) {
  Text line = "Unhandled " + ExceptionClassName(exception);
  if (!exception.Message.empty()) line += ": " + exception.Message;
  std::fprintf(stderr, "%s\n", line.c_str());
}

void UnhandledException_(const Ref<RuntimeException>& exception) {
  ++State().unhandled;
  // The count rises even for a nil exception, which prints nothing.
  if (exception) RuntimeReportException(*exception);
}

std::int32_t RuntimeUnhandledExceptionCount() { return State().unhandled; }
