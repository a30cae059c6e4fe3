#pragma once
// The licence terms the licence window shows: a donationware agreement of 22
// lines joined by the platform's line ending, with no line ending after the
// last line.
#include "platform/runtime/Text.h"

// Builds the text afresh. Raises NilObjectException when the framework has
// no end-of-line object to give.
Text BuildLicenseText();
