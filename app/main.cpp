// The process entry: the framework's run time around the program's start-up.
#include "app/Startup.h"
#include "platform/runtime/Lifecycle.h"

int main(int argumentCount, char** arguments, char** environment) {
  RuntimeInit(argumentCount, arguments, environment);
  RuntimePerformInitializers();
  try {
    Main_();
  } catch (const Raised&) {
    // Raised by the unhandled-exception routine itself: nothing is left to
    // report it to. The finalisers and the exit routine still run.
  }
  RuntimePerformFinalizers();
  return RuntimeExit();
}
