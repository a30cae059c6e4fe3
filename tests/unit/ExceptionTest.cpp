// Framework exceptions: objects of their own classes, carried up the C++
// stack by Raised.
#include <gtest/gtest.h>

#include "tests/unit/RuntimeTestClasses.h"

namespace {

TEST(RaiseTest, MakesAnObjectOfTheClassThatIsARuntimeException) {
  const struct {
    // Each case pairs a Raise instantiation with its class's lookup. Raise takes the message as
    // Text and is expected to throw Raised.
    void (*raise)(Text);
    const ClassRecord& (*lookup)();
    const char* name;
  } cases[] = {
      {&Raise<RuntimeException>, &RuntimeException::Lookup_, "RuntimeException"},
      {&Raise<NilObjectException>, &NilObjectException::Lookup_, "NilObjectException"},
      {&Raise<IllegalCastException>, &IllegalCastException::Lookup_, "IllegalCastException"},
      {&Raise<ThreadAccessingUIException>, &ThreadAccessingUIException::Lookup_,
       "ThreadAccessingUIException"},
      {&Raise<UnsupportedOperationException>, &UnsupportedOperationException::Lookup_,
       "UnsupportedOperationException"},
      {&Raise<UnsupportedFormatException>, &UnsupportedFormatException::Lookup_,
       "UnsupportedFormatException"},
      {&Raise<InvalidArgumentException>, &InvalidArgumentException::Lookup_,
       "InvalidArgumentException"},
  };
  for (const auto& c : cases) {
    try {
      c.raise("it broke");
      // This line is reached only if the raise returned normally.
      ADD_FAILURE() << c.name << " did not raise";
    } catch (const Raised& raised) {
      // Raised carries the exception object. Its class is exactly the case's record and IsA
      // RuntimeException.
      const RuntimeException& exception = *raised.Exception();
      EXPECT_EQ(&exception.Class(), &c.lookup()) << c.name;
      EXPECT_TRUE(exception.Class().IsA(RuntimeException::Lookup_())) << c.name;
      EXPECT_EQ(ExceptionClassName(exception), c.name);
      EXPECT_EQ(exception.Message, "it broke");
      // what() reads "ClassName: message", for example "NilObjectException: it broke".
      EXPECT_EQ(Text(raised.what()), Text(c.name) + ": it broke");
      EXPECT_EQ(exception.ReferenceCount(), 1);  // only the carrier holds it
    }
  }
}

TEST(RaiseTest, WhatIsTheClassNameAloneWithoutAMessage) {
  try {
    // With an empty message, what() drops the colon and leaves only the class name.
    Raise<NilObjectException>("");
  } catch (const Raised& raised) {
    EXPECT_STREQ(raised.what(), "NilObjectException");
  }
}

TEST(RaiseTest, RaiseAgainCarriesTheSameObject) {
  Ref<RuntimeException> first = RaisedBy([] { Raise<InvalidArgumentException>("first"); });
  // RaiseAgain throws the very same object, not a copy, so both references are equal and keep the
  // message "first".
  Ref<RuntimeException> second = RaisedBy([&] { RaiseAgain(first); });
  EXPECT_EQ(first, second);
  EXPECT_EQ(second->Message, "first");
}

}  // namespace
