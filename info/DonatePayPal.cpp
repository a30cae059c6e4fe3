/*
 * Caches the donation picture, loading it from the resource files until a load succeeds.
 */
#include "info/DonatePayPal.h"

#include "platform/desktop/ResourceFiles.h"

namespace {
Ref<Picture> pic;
bool used = false;
}  // namespace

Ref<Picture> DonatePayPal() {
  if (!used) {
    used = true;
    pic = nullptr;
  }
  if (pic) return pic;
  pic = OpenFilesFromApp_({"DonatePayPal.png"});
  return pic;
}
