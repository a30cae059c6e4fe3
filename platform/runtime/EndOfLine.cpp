/*
 * Gives the line-ending object its class record, and appends the native line ending when it stands
 * on the right of a text.
 */
#include "platform/runtime/EndOfLine.h"

#include "platform/runtime/FrameworkClass.h"

const ClassRecord& EndOfLine::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<EndOfLine>,
      .instanceSize = sizeof(EndOfLine),
      .members =
          {
              {"Operator_AddRight", "%s%s", MemberFlags::Public, -1,
               BindOf<&EndOfLine::Operator_AddRight>()},
          },
  });
  return record;
}

// For example, "abc" becomes "abc\n".
Text EndOfLine::Operator_AddRight(const Text& left) const { return left + Native; }

Ref<EndOfLine> GetEndOfLine() {
  // Created on the first call, after which every caller gets a reference to this same object.
  static const Ref<EndOfLine> shared = CheckCast<EndOfLine>(RuntimeNewObject(EndOfLine::Lookup_()));
  return shared;
}
