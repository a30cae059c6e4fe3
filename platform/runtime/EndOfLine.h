#pragma once
// The platform's line ending, as an object: `text + EndOfLine` is its
// Operator_AddRight.
#include "platform/runtime/Binding.h"
#include "platform/runtime/Object.h"

class EndOfLine : public Object {
public:
  static constexpr const char* ClassName = "EndOfLine";
  static const ClassRecord& Lookup_();

  // The native line ending of this platform.
  static constexpr const char* Native = "\n";

  // The text on the left followed by the platform's line ending.
  Text Operator_AddRight(const Text& left) const;
};

// The framework's end-of-line object: a new reference each call.
Ref<EndOfLine> GetEndOfLine();
