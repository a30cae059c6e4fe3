// SetProperties_ on any bytes, against a class with a property of every
// encoding the reader decodes, a read-only one and one of a type no table can
// carry. The only failure it may report is UnsupportedFormatException, never
// a crash or a read past the table. What it applies, written back with the
// encoder, is the same length as what it read and reads back the same.
#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FrameworkClass.h"
#include "platform/runtime/LayoutTable.h"
#include "platform/runtime/Property.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The two enumeration widths a table can carry.
enum class Sides : std::int32_t { Left = 0, Right = 1 };
enum class Units : std::uint8_t { Default = 0, Point = 2 };

class Target : public Object {
public:
  static constexpr const char* ClassName = "FuzzTarget";
  static const ClassRecord& Lookup_();

  bool Flag = false;
  std::int32_t Number = 0;
  Sides Side = Sides::Left;
  Units Unit = Units::Default;
  std::uint8_t Small = 0;
  float Single = 0;
  double Double = 0;
  Color Colour{0};
  Text Caption;
  Ref<Target> Partner;

  // Each value a table set, in order.
  std::vector<Value> applied;
};

template <auto Member>
FrameworkProperty Recorded(const char* name, const char* type) {
  return {name, type, &FieldAccess<Member>::Get, [](Object& self, const Value& value) {
            FieldAccess<Member>::Set(self, value);
            static_cast<Target&>(self).applied.push_back(value);
          }};
}

const ClassRecord& Target::Lookup_() {
  static const ClassRecord& record = BuildFrameworkClass({
      .name = ClassName,
      .allocate = &Allocate<Target>,
      .instanceSize = sizeof(Target),
      .properties =
          {
              Recorded<&Target::Flag>("Flag", "b"),
              Recorded<&Target::Number>("Number", "i4"),
              Recorded<&Target::Side>("Side", "i4<Fuzz.Sides>"),
              Recorded<&Target::Unit>("Unit", "u1<Fuzz.Units>"),
              Recorded<&Target::Small>("Small", "u1"),
              Recorded<&Target::Single>("Single", "f4"),
              Recorded<&Target::Double>("Double", "f8"),
              Recorded<&Target::Colour>("Colour", "c"),
              Recorded<&Target::Caption>("Caption", "s"),
              Recorded<&Target::Partner>("Partner", "o<FuzzTarget>"),
              {"Count", "i4", [](Object&) -> Value { return std::int32_t{0}; }, nullptr},
          },
  });
  return record;
}

Ref<Target> NewTarget() { return CheckCast<Target>(RuntimeNewObject(Target::Lookup_())); }

// Applies the table; false where it raised (which must be the format error).
bool Apply(Target& target, std::string_view table) {
  try {
    SetProperties_(target, table);
    return true;
  } catch (const Raised& raised) {
    FUZZ_CHECK(ExceptionClassName(*raised.Exception()) == "UnsupportedFormatException", "%s",
               raised.what());
    return false;
  }
}

// The table the encoder writes for what was applied. The names come from
// the table itself: each applied value belongs to the next entry.
Text Reencode(const Target& target, std::string_view table) {
  LayoutTable out;
  std::size_t position = 0;
  for (const Value& value : target.applied) {
    const std::size_t blank = table.find(' ', position);
    const std::string_view name = table.substr(position, blank - position);
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) out.Boolean(name, v);
          else if constexpr (std::is_same_v<T, std::int32_t>) out.Integer(name, v);
          else if constexpr (std::is_same_v<T, std::uint8_t>) out.Byte(name, v);
          else if constexpr (std::is_same_v<T, float>) out.Single(name, v);
          else if constexpr (std::is_same_v<T, double>) out.Double(name, v);
          else if constexpr (std::is_same_v<T, Color>) out.Colour(name, v);
          else if constexpr (std::is_same_v<T, Text>) out.String(name, v);
          else FUZZ_CHECK(false, "a table set %s to a value no table holds", Text(name).c_str());
        },
        value);
    // Every encoding keeps the length of what it was read from, so the next
    // input entry starts where the output ends.
    position = out.Bytes().size();
  }
  return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The table alone in a heap block of its size, so reading past it is
  // caught.
  const std::vector<char> block(data, data + size);
  const std::string_view table(block.data(), block.size());

  Ref<Target> target = NewTarget();
  const bool whole = Apply(*target, table);

  const Text written = Reencode(*target, table);
  if (whole) {
    FUZZ_CHECK(written.size() == table.size(), "a table of %zu bytes was applied as %zu",
               table.size(), written.size());
  }
  // What was written reads back as the same values, bit for bit.
  Ref<Target> again = NewTarget();
  FUZZ_CHECK(Apply(*again, written), "the encoder's own table is refused");
  FUZZ_CHECK(Reencode(*again, written) == written, "the encoder's own table reads differently");
  return 0;
}
