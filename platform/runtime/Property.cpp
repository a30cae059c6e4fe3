/*
 * Resolves a property by name in the object's class table and sends every write through one
 * optional check before the setter runs. GetProperty and SetProperty look up the entry and raise
 * when the name is absent or the accessor they need is null. SetProperty then hands the entry to
 * WriteProperty, which runs the installed check, if there is one, before calling the setter.
 */
#include "platform/runtime/Property.h"

namespace {

// Constant-initialised, so it is in place before any dynamic initialiser
// that installs a rule runs.
constinit PropertyWriteCheck writeCheck = nullptr;

// Raises InvalidArgumentException naming the class and the property, so callers never receive a
// null entry.
const PropertyEntry& PropertyNamed(Object& object, std::string_view name) {
  const PropertyEntry* property = object.Class().FindProperty(name);
  if (!property)
    Raise<InvalidArgumentException>(Text(object.Class().PlainName()) + " has no property " +
                                    Text(name));
  return *property;
}

}  // namespace

Value GetProperty(Object& object, std::string_view name) {
  const PropertyEntry& property = PropertyNamed(object, name);
  if (!property.get) Raise<UnsupportedOperationException>("property " + Text(name) + " is write-only");
  return property.get(object);
}

void SetProperty(Object& object, std::string_view name, const Value& value) {
  const PropertyEntry& property = PropertyNamed(object, name);
  if (!property.set) Raise<UnsupportedOperationException>("property " + Text(name) + " is read-only");
  WriteProperty(object, property, value);
}

void WriteProperty(Object& object, const PropertyEntry& property, const Value& value) {
  // A check refuses a write by raising, which stops here so the setter never runs; with no check
  // installed, every write goes straight through.
  if (writeCheck) writeCheck(object, property);
  property.set(object, value);
}

void SetPropertyWriteCheck(PropertyWriteCheck check) { writeCheck = check; }
