#pragma once
// A value as it crosses a type-erased call: invokers, property accessors,
// event dispatch and the layout-table decoder all speak in Values.
#include <cstdint>
#include <variant>

#include "platform/runtime/Color.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"

using Value = std::variant<std::monostate,  // nothing: no result, or nil
                           bool,            // b
                           std::int32_t,    // i4 and 32-bit enumerations
                           std::uint8_t,    // u1: 8-bit enumerations
                           std::uint64_t,   // u8
                           float,           // f4
                           double,          // f8
                           Color,           // c
                           Text,            // s
                           void*,           // p
                           Ref<Object>>;    // o<Class>
