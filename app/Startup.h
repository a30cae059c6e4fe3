#pragma once
// The program's start-up: everything between the framework's initialisers
// and its finalisers.

// The framework version this program is built for, which Main_ records.
inline constexpr double RuntimeVersionBuiltFor = 2025.01;

// The signatures of the two delegates Main_ makes: the exception helper it
// installs, and the late start-up it hands to the framework.
inline constexpr const char* ExceptionHelperSignature = "( Ptr, Ptr ) as Object";
inline constexpr const char* LateStartupSignature = "(  )";

// The start-up routine: prepares the framework, creates the application
// object, has the framework create the calculator window, and runs the event
// loop until the application quits. An exception that escapes any step skips
// the rest and goes to the framework's unhandled-exception routine.
void Main_();

// The steps, in the order Main_ reaches them.
void EarlyStartup_();
void InitFileTypes_();
void NewAppInstance_();
void ApplicationAddMenuHandlers_();
void LateStartup_();
void MakeDefaultView_();
