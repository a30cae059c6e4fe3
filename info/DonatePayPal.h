#pragma once
// The donation picture, loaded from the program's resource files on first
// use and kept for the rest of the run. Nil while it cannot be loaded; the
// next call then tries again.
#include "platform/desktop/Picture.h"

Ref<Picture> DonatePayPal();
