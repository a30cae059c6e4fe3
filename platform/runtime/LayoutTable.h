#pragma once
// Layout tables: the stored run of property entries that sets up a window or
// a control. An entry is the property's ASCII name, one blank, and the value
// encoded after the type that the target class declares for the property:
//
//   b        1 byte, 0 or 1            i4, i4<Enum>  4 bytes, little-endian
//   u1<Enum> 1 byte                    f4            IEEE single, little-endian
//   f8       IEEE double, little-end.  c             colour word: B G R A
//   s        32-bit byte count, then that many UTF-8 bytes
//
// There is no header, count or terminator: the table ends where its length
// ends. Reading an entry therefore needs the target's property table.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/runtime/Color.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Text.h"
#include "platform/runtime/Value.h"

class ClassRecord;
struct PropertyEntry;

// The typed encoder the program writes its tables with: each call appends one
// entry, in the encoding its name says.
class LayoutTable {
public:
  LayoutTable& Boolean(std::string_view name, bool value);
  LayoutTable& Integer(std::string_view name, std::int32_t value);
  LayoutTable& Byte(std::string_view name, std::uint8_t value);
  LayoutTable& Single(std::string_view name, float value);
  LayoutTable& Double(std::string_view name, double value);
  LayoutTable& Colour(std::string_view name, Color value);
  LayoutTable& String(std::string_view name, std::string_view value);

  const Text& Bytes() const { return bytes_; }

private:
  void Name(std::string_view name);
  Text bytes_;
};

// Applies a layout table to an object: decodes each entry with the object's
// property table and sets the property, in stored order. An entry whose name
// the class does not declare, a type the reader cannot decode, or a table
// that ends inside an entry raises UnsupportedFormatException naming the
// property and the class; entries before the fault stay applied, none after
// it is read.
void SetProperties_(Object& object, std::string_view table);

// Reads a layout table for class `record` without applying it: `visit` gets
// each entry's property and value, in stored order. Faults raise as in
// SetProperties_, once the entries before them have been visited.
void ReadLayoutTable(const ClassRecord& record, std::string_view table,
                     const std::function<void(const PropertyEntry&, const Value&)>& visit);
