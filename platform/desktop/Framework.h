#pragma once
// The framework's start-up and run operations that the program's start-up
// calls, in the order it calls them.
#include <cstdint>

class ClassRecord;

// Makes the framework's own externally created classes (its value wrappers,
// exceptions, the message dialog, the weak reference) known.
void RuntimeInitExternalClasses_();
// Binds the plug-in entry points and resolves the plug-in classes (the
// custom-button kit's among them).
void InitPluginEntrypoints_();
// How a plug-in makes its class known: it registers its class lookup (from a
// static registration object in the plug-in's own code, which runs before
// main), and InitPluginEntrypoints_ resolves it.
using PluginClassLookup = const ClassRecord& (*)();
void RegisterPluginClass(PluginClassLookup lookup);
// Makes GTK's controls keep the sizes their layout tables give them.
void NormalizeLinuxControlSizes_();
// Finishes the framework's initialisation and calls `lateStartup`.
void RunFrameworkInitialization_(void (*lateStartup)());
// The event loop; returns after the application quits.
void RuntimeRun_();
// Asks the application to quit with `code`: the event loop returns.
void Quit(std::int32_t code);
// Whether the high-resolution display support and dark-mode support are on.
bool SupportsHiDPI();
bool DarkModeSupportEnabled();
