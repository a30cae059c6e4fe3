// Test programs that are not Brumaline carry an empty table of class
// initialisers, as a program with no classes of its own would.
#include "platform/runtime/Lifecycle.h"

const std::span<const ClassInitializer> ProgramClassInitializers{};
