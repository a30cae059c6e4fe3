// The end-of-line object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/EndOfLine.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

TEST(EndOfLineTest, AddsTheNativeLineEndingOnTheRight) {
  Ref<EndOfLine> endOfLine = GetEndOfLine();
  // Every call returns the same shared object.
  EXPECT_EQ(endOfLine, GetEndOfLine());  // one shared object
  EXPECT_EQ(endOfLine->Operator_AddRight("Heat index"), "Heat index\n");

  const MemberEntry* addRight = EndOfLine::Lookup_().FindMember("Operator_AddRight");
  ASSERT_NE(addRight, nullptr);
  const std::vector<Value> arguments{Text("")};
  // The member's invoker takes the code, the object and the arguments, and wraps the result in a
  // Value. Empty text gives just the line ending.
  EXPECT_EQ(addRight->invoker(addRight->code, *endOfLine, arguments), Value(Text("\n")));
}

}  // namespace
