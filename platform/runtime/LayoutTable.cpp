#include "platform/runtime/LayoutTable.h"

#include <bit>
#include <cstring>

#include "platform/runtime/ClassRecord.h"
#include "platform/runtime/Exceptions.h"

static_assert(std::endian::native == std::endian::little,
              "layout tables are stored little-endian, as every supported target is");

// ---- Writing ----------------------------------------------------------------

void LayoutTable::Raw(const void* data, std::size_t size) {
  bytes_.append(static_cast<const char*>(data), size);
}

void LayoutTable::Name(std::string_view name) {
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
  Raw(&value, sizeof value);
  return *this;
}

LayoutTable& LayoutTable::Byte(std::string_view name, std::uint8_t value) {
  Name(name);
  Raw(&value, sizeof value);
  return *this;
}

LayoutTable& LayoutTable::Single(std::string_view name, float value) {
  Name(name);
  Raw(&value, sizeof value);
  return *this;
}

LayoutTable& LayoutTable::Double(std::string_view name, double value) {
  Name(name);
  Raw(&value, sizeof value);
  return *this;
}

LayoutTable& LayoutTable::Colour(std::string_view name, Color value) {
  Name(name);
  Raw(&value.word, sizeof value.word);
  return *this;
}

LayoutTable& LayoutTable::String(std::string_view name, std::string_view value) {
  Name(name);
  auto length = static_cast<std::uint32_t>(value.size());
  Raw(&length, sizeof length);
  bytes_ += value;
  return *this;
}

// ---- Reading ----------------------------------------------------------------

namespace {

class Reader {
public:
  Reader(const Object& target, std::string_view table) : target_(target), table_(table) {}

  bool AtEnd() const { return position_ == table_.size(); }

  std::string_view Name() {
    std::size_t blank = table_.find(' ', position_);
    if (blank == std::string_view::npos)
      Fail(table_.substr(position_), "ends inside the name");
    std::string_view name = table_.substr(position_, blank - position_);
    position_ = blank + 1;
    return name;
  }

  template <class T>
  T Fixed(std::string_view property) {
    if (table_.size() - position_ < sizeof(T)) Fail(property, "ends inside the value");
    T value;
    std::memcpy(&value, table_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }

  Text String(std::string_view property) {
    auto length = Fixed<std::uint32_t>(property);
    if (table_.size() - position_ < length) Fail(property, "ends inside the text");
    Text text(table_.substr(position_, length));
    position_ += length;
    return text;
  }

  Value Decode(std::string_view property, std::string_view type) {
    if (type == "b") return Fixed<std::uint8_t>(property) != 0;
    if (type == "i4" || type.starts_with("i4<")) return Fixed<std::int32_t>(property);
    if (type.starts_with("u1<") || type == "u1") return Fixed<std::uint8_t>(property);
    if (type == "f4") return Fixed<float>(property);
    if (type == "f8") return Fixed<double>(property);
    if (type == "c") return Color{Fixed<std::uint32_t>(property)};
    if (type == "s") return String(property);
    Fail(property, "holds a value of type \"" + Text(type) + "\", which no layout table can");
  }

  [[noreturn]] void Fail(std::string_view property, const Text& why) const {
    Raise<UnsupportedFormatException>("layout table entry \"" + Text(property) + "\" of " +
                                      Text(target_.Class().PlainName()) + " " + why);
  }

private:
  const Object& target_;
  std::string_view table_;
  std::size_t position_ = 0;
};

}  // namespace

void SetProperties_(Object& object, std::string_view table) {
  Reader reader(object, table);
  while (!reader.AtEnd()) {
    std::string_view name = reader.Name();
    const PropertyEntry* property = object.Class().FindProperty(name);
    if (!property) reader.Fail(name, "names no property of the class");
    Value value = reader.Decode(name, property->type);
    if (!property->set) reader.Fail(name, "is read-only");
    property->set(object, value);
  }
}
