/*
 * Raises the runtime's exceptions for a Value of the wrong kind and for a call to an empty virtual
 * slot, with messages naming what was found.
 */
#include "platform/runtime/Binding.h"

namespace {

const char* KindOf(const Value& value) {
  static constexpr const char* kinds[] = {"nothing", "a Boolean", "an integer", "a byte",
                                          "a 64-bit integer", "a single", "a double",
                                          "a colour", "a text", "a pointer", "an object"};
  // value.index() picks the entry, so the list must stay in the order of Value's alternatives.
  return kinds[value.index()];
}

}  // namespace

void RaiseArgumentMismatch(const char* expected, const Value& given) {
  Raise<IllegalCastException>(Text("expected ") + expected + ", given " + KindOf(given));
}

void RaiseEmptySlot(const Object& self, std::int32_t slot) {
  Raise<UnsupportedOperationException>(Text(self.Class().PlainName()) + " has nothing in slot " +
                                       std::to_string(slot));
}
