#include "platform/runtime/Property.h"

namespace {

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
  property.set(object, value);
}
