#pragma once
// The program's start-up: everything between the framework's initialisers
// and its finalisers.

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
