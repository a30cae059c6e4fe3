#pragma once
// Reads a live object's properties through its class's property table, the
// way its layout table set them, and compares them with what a test expects.
#include <gtest/gtest.h>

#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/DesktopWindow.h"
#include "platform/runtime/ColorGroup.h"
#include "platform/runtime/Property.h"

// One property and the value a test expects of it. A colour expected of a
// colour-group property is the colour the group gives in the light and the
// dark appearance alike.
struct ExpectedProperty {
  const char* name;
  Value value;
};
using ExpectedProperties = std::vector<ExpectedProperty>;

// A value as a failure message shows it.
inline std::string Show(const Value& value) {
  struct {
    std::string operator()(std::monostate) const { return "nil"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int32_t i) const { return std::to_string(i); }
    std::string operator()(std::uint8_t u) const { return std::to_string(u) + " (u1)"; }
    std::string operator()(std::uint64_t u) const { return std::to_string(u) + " (u8)"; }
    std::string operator()(float f) const { return std::to_string(f) + "f"; }
    std::string operator()(double d) const { return std::to_string(d); }
    std::string operator()(Color c) const {
      char hex[16];
      std::snprintf(hex, sizeof hex, "&h%08X", c.word);
      return hex;
    }
    std::string operator()(const Text& t) const { return "\"" + t + "\""; }
    std::string operator()(void* p) const { return p ? "a pointer" : "a nil pointer"; }
    std::string operator()(const Ref<Object>& o) const {
      if (Ref<ColorGroup> group = CheckCast<ColorGroup>(o))
        return "colour group " + (*this)(group->For(false)) + " / " + (*this)(group->For(true));
      return o ? "object of class " + o->Class().name : "nil object";
    }
  } show;
  return std::visit(show, value);
}

inline bool Matches(const Value& actual, const Value& expected) {
  if (std::holds_alternative<Color>(expected) && std::holds_alternative<Ref<Object>>(actual)) {
    Ref<ColorGroup> group = CheckCast<ColorGroup>(std::get<Ref<Object>>(actual));
    Color colour = std::get<Color>(expected);
    return group && group->For(false) == colour && group->For(true) == colour;
  }
  return actual == expected;
}

// Each expected property of `object`, read through its property table.
inline void ExpectProperties(Object& object, const ExpectedProperties& expected) {
  for (const ExpectedProperty& property : expected) {
    Value actual = GetProperty(object, property.name);
    EXPECT_TRUE(Matches(actual, property.value))
        << property.name << " is " << Show(actual) << ", expected " << Show(property.value);
  }
}

// `common` followed by `own`: the values every control of a kind shares on a
// window, then the control's own.
inline ExpectedProperties Joined(const ExpectedProperties& common, const ExpectedProperties& own) {
  ExpectedProperties all = common;
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

// A control of a window, by its name, and what a test expects of it.
struct ExpectedControl {
  const char* name;
  ExpectedProperties properties;
};

// Each control's expected properties, the control found in `window` by its
// name.
inline void ExpectControls(DesktopWindow& window, std::span<const ExpectedControl> controls) {
  for (const auto& [name, properties] : controls) {
    SCOPED_TRACE(name);
    Ref<Object> control = Call(window, DesktopWindow::Slots::ControlByName_, Text(name));
    ASSERT_TRUE(control);
    ExpectProperties(*control, properties);
  }
}
