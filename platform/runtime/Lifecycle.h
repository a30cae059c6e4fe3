#pragma once
// The run time's life cycle: initialisation, the program's table of class
// initialisers, the exception helper through which native code calls program
// code, unhandled exceptions, finalisers and the exit status.
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

using ClassInitializer = void (*)();

// The program's table of class initialisers, defined by the program itself
// (as a linker would collect it): the framework's class builders first, then
// the program's own.
extern const std::span<const ClassInitializer> ProgramClassInitializers;

void RuntimeInit(int argumentCount, char** arguments, char** environment);

// Runs the program's table of class initialisers. An exception that one of
// them raises stops the table and stays pending for the start-up routine.
void RuntimePerformInitializers();
// The same for a given table (the program's table is fixed at link time).
void RuntimePerformInitializers(std::span<const ClassInitializer> initializers);

// The exception an initialiser left pending, taken away; nil when none.
Ref<RuntimeException> RuntimeTakePendingException();

// Finalisers run once, in the reverse order of their registration.
void RuntimeAddFinalizer(void (*finalizer)());
void RuntimePerformFinalizers();

// The process exit status: the application's quit code, or 1 when an
// exception escaped the start-up.
std::int32_t RuntimeExit();
void RuntimeSetQuitCode(std::int32_t code);

// The framework version the program was built for.
void RuntimeSetVersion(double version);
double RuntimeVersion();

// The exception helper: calls `function` with `argument` and returns the
// exception the call raised, or nil. Installed by the program's start-up.
using ExceptionHelper = Ref<Object> (*)(void* function, void* argument);
void RuntimeSetExceptionHelper_(ExceptionHelper helper);

// The framework's module-level routine that the start-up installs as the
// exception helper ("( Ptr, Ptr ) as Object").
Ref<Object> CallFunctionWithExceptionHandling_(void* function, void* argument);

// Calls program code from native code (an event, a callback) through the
// installed exception helper. An exception that escapes is reported and the
// program goes on; returns false then.
bool RuntimeCallProgram(void (*function)(void*), void* argument);

template <class F>
bool CallProgram(F&& function) {
  return RuntimeCallProgram([](void* f) { (*static_cast<std::remove_reference_t<F>*>(f))(); },
                            const_cast<void*>(static_cast<const void*>(&function)));
}

// The framework's handling of an exception that escaped the start-up: one
// line on standard error naming the exception's class and message; the exit
// status becomes non-zero.
void UnhandledException_(const Ref<RuntimeException>& exception);

// Reports an exception that escaped an event handler: one line on standard
// error; the program goes on.
void RuntimeReportException(const RuntimeException& exception);

// How many exceptions reached UnhandledException_ in this run.
std::int32_t RuntimeUnhandledExceptionCount();
