#pragma once
// The program as its start-up leaves it, its event loop ended at once: the
// tests run the loop themselves, a step at a time, as they need it.
#include "app/Startup.h"
#include "frame/TarnvikBrumaline.h"
#include "calculator/Window1.h"
#include "tests/support/GtkTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

// Runs the program's start-up (Main_) once per test program: every test
// shares the one application object and calculator window, as a run of the
// program does.
void StartProgramOnce();

// The qualified class names of the live windows right after the start-up.
const std::vector<Text>& WindowsAfterStartup();

// Presses a control the way GTK does when the user clicks it.
void Click(GtkWidget* widget);

// Fills the calculator's four fields as a user types them and presses both
// calculate buttons.
void CalculateBoth(class Window1& window, const Text& heatIndexTemperature, const Text& humidity,
                   const Text& windChillTemperature, const Text& windSpeed);
