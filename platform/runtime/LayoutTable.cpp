/*
 * Encodes and decodes layout tables. LayoutTable appends each entry as name, blank and value
 * bytes, with every multi-byte value written low byte first. Reading goes through Reader, a cursor
 * over the table: it takes the name up to the next blank, looks its property up in the target
 * class, and decodes the value according to the property's declared type. ReadEntries drives the
 * cursor entry by entry and hands each result to a callback. SetProperties_ writes each value to
 * the object, ReadLayoutTable only reports it, and both raise UnsupportedFormatException at the
 * first bad entry.
 */
#include "platform/runtime/LayoutTable.h"

#include <bit>
#include <concepts>
#include <limits>

#include "platform/runtime/ClassRecord.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Property.h"

// ---- Byte order ---------------------------------------------------------------
// Tables are little-endian by definition, so every multi-byte value goes
// through shifts, never through the host's memory layout: the same table
// reads the same on any host. Floating-point values travel as the unsigned
// integer of their width.

namespace {

// Byte i holds bits 8i to 8i+7: 0x12345678 appends 78 56 34 12.
template <std::unsigned_integral Bits>
void AppendLittleEndian(Text& bytes, Bits value) {
  for (std::size_t i = 0; i < sizeof(Bits); ++i)
    bytes += static_cast<char>(static_cast<unsigned char>(value >> (8 * i)));
}

template <std::unsigned_integral Bits>
Bits ReadLittleEndian(const char* at) {
  Bits value = 0;
  for (std::size_t i = 0; i < sizeof(Bits); ++i)
    value |= static_cast<Bits>(static_cast<Bits>(static_cast<unsigned char>(at[i])) << (8 * i));
  return value;
}

// The bit_cast calls in Single, Double and Decode give the stated encoding only on IEEE hosts of
// these sizes, so the build stops otherwise.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "f4 entries are IEEE singles");
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "f8 entries are IEEE doubles");

}  // namespace

// ---- Writing ----------------------------------------------------------------

void LayoutTable::Name(std::string_view name) {
  // The reader ends a name at its first blank, so the name written here must contain none to read
  // back.
  bytes_ += name;
  bytes_ += ' ';
}

LayoutTable& LayoutTable::Boolean(std::string_view name, bool value) {
  Name(name);
  bytes_ += value ? '\x01' : '\x00';
  return *this;
}

LayoutTable& LayoutTable::Integer(std::string_view name, std::int32_t value) {
  Name(name);
  // Negative integers travel as two's complement: -1 becomes FF FF FF FF and reads back as -1.
  AppendLittleEndian(bytes_, static_cast<std::uint32_t>(value));
  return *this;
}

LayoutTable& LayoutTable::Byte(std::string_view name, std::uint8_t value) {
  Name(name);
  bytes_ += static_cast<char>(value);
  return *this;
}

LayoutTable& LayoutTable::Single(std::string_view name, float value) {
  Name(name);
  AppendLittleEndian(bytes_, std::bit_cast<std::uint32_t>(value));
  return *this;
}

LayoutTable& LayoutTable::Double(std::string_view name, double value) {
  Name(name);
  AppendLittleEndian(bytes_, std::bit_cast<std::uint64_t>(value));
  return *this;
}

LayoutTable& LayoutTable::Colour(std::string_view name, Color value) {
  Name(name);
  // The colour word's low byte first: B G R A.
  AppendLittleEndian(bytes_, value.word);
  return *this;
}

LayoutTable& LayoutTable::String(std::string_view name, std::string_view value) {
  // The count is 32 bits wide on every host; a longer text has no encoding,
  // and cutting its count would misread the rest of the table.
  if (value.size() != static_cast<std::uint32_t>(value.size()))
    Raise<UnsupportedFormatException>("layout table entry \"" + Text(name) +
                                      "\" holds a text longer than a 32-bit byte count");
  // The name is appended only after the length check, so a refused text leaves bytes_ unchanged.
  Name(name);
  AppendLittleEndian(bytes_, static_cast<std::uint32_t>(value.size()));
  bytes_ += value;
  return *this;
}

// ---- Reading ----------------------------------------------------------------

namespace {

class Reader {
public:
  Reader(const ClassRecord& target, std::string_view table) : target_(target), table_(table) {}

  // Reaching the end is only valid between entries; a table that stops inside an entry is caught
  // by the bounds checks in Name, Fixed and String.
  bool AtEnd() const { return position_ == table_.size(); }

  std::string_view Name() {
    std::size_t blank = table_.find(' ', position_);
    // With no blank left, the rest of the table is quoted as the entry's name in the failure.
    if (blank == std::string_view::npos)
      Fail(table_.substr(position_), "ends inside the name");
    std::string_view name = table_.substr(position_, blank - position_);
    position_ = blank + 1;
    return name;
  }

  // The next sizeof(Bits) bytes as a little-endian unsigned integer.
  template <std::unsigned_integral Bits>
  Bits Fixed(std::string_view property) {
    // Comparing against the remaining size cannot overflow, because position_ never passes
    // table_.size().
    if (table_.size() - position_ < sizeof(Bits)) Fail(property, "ends inside the value");
    Bits value = ReadLittleEndian<Bits>(table_.data() + position_);
    position_ += sizeof(Bits);
    return value;
  }

  Text String(std::string_view property) {
    auto length = Fixed<std::uint32_t>(property);
    // A count of 10 with 4 bytes left fails here instead of reading past the table.
    if (table_.size() - position_ < length) Fail(property, "ends inside the text");
    Text text(table_.substr(position_, length));
    position_ += length;
    return text;
  }

  Value Decode(std::string_view property, std::string_view type) {
    if (type == "b") return Fixed<std::uint8_t>(property) != 0;
    // An enum type such as i4<Enum> decodes at its plain width; the name inside the brackets is
    // not examined.
    if (type == "i4" || type.starts_with("i4<"))
      return static_cast<std::int32_t>(Fixed<std::uint32_t>(property));
    if (type.starts_with("u1<") || type == "u1") return Fixed<std::uint8_t>(property);
    if (type == "f4") return std::bit_cast<float>(Fixed<std::uint32_t>(property));
    if (type == "f8") return std::bit_cast<double>(Fixed<std::uint64_t>(property));
    if (type == "c") return Color{Fixed<std::uint32_t>(property)};
    if (type == "s") return String(property);
    // Fail never returns, so control never falls off the end of Decode.
    Fail(property, "holds a value of type \"" + Text(type) + "\", which no layout table can");
  }

  [[noreturn]] void Fail(std::string_view property, const Text& why) const {
    Raise<UnsupportedFormatException>("layout table entry \"" + Text(property) + "\" of " +
                                      Text(target_.PlainName()) + " " + why);
  }

private:
  const ClassRecord& target_;
  std::string_view table_;
  std::size_t position_ = 0;
};

// Reads entry after entry; `take` gets each one as it is read, so that the
// entries before a fault have been taken when it raises.
template <class Take>
void ReadEntries(const ClassRecord& record, std::string_view table, Take take) {
  Reader reader(record, table);
  while (!reader.AtEnd()) {
    std::string_view name = reader.Name();
    const PropertyEntry* property = record.FindProperty(name);
    // An unknown name stops reading, because without the property's type the value's width, and so
    // the next entry's start, is unknown.
    if (!property) reader.Fail(name, "names no property of the class");
    Value value = reader.Decode(name, property->type);
    // Each entry is taken before the next is read, so an earlier entry's effect stays when a later
    // one fails.
    take(reader, *property, value);
  }
}

}  // namespace

void SetProperties_(Object& object, std::string_view table) {
  ReadEntries(object.Class(), table,
              [&](const Reader& reader, const PropertyEntry& property, const Value& value) {
                // The read-only check runs after the value is decoded, so a read-only entry still
                // fails only once its bytes have been checked.
                if (!property.set) reader.Fail(property.name, "is read-only");
                WriteProperty(object, property, value);
              });
}

void ReadLayoutTable(const ClassRecord& record, std::string_view table,
                     const std::function<void(const PropertyEntry&, const Value&)>& visit) {
  // The reader is not passed on, so ReadLayoutTable never refuses read-only properties.
  ReadEntries(record, table, [&](const Reader&, const PropertyEntry& property, const Value& value) {
    visit(property, value);
  });
}
