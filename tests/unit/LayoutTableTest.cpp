// Layout tables byte for byte: what the typed encoder writes, and how the
// reader applies a table to an object with the object's property table, or
// reads it for a class.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <limits>
#include <memory>

#include "platform/runtime/LayoutTable.h"
#include "tests/unit/RuntimeTestClasses.h"

namespace {

// Builds a Text from raw byte values so each expected encoding can be written out exactly; every
// value must fit in an unsigned char.
Text Bytes(std::initializer_list<unsigned char> bytes) { return Text(bytes.begin(), bytes.end()); }

// Each case builds a table with the encoder's chained calls and compares the whole byte string.
// Going by the cases, an entry is its name, one blank, then the value: one byte for Boolean and
// Byte, four little-endian bytes for Integer, Single and Colour, eight for Double, and for String
// a four-byte count followed by the characters. Nothing separates entries or ends the table.
TEST(LayoutTableEncoderTest, WritesEachEncodingByteForByte) {
  const struct {
    const char* what;
    LayoutTable table;
    Text expected;
  } cases[] = {
      {"Width and Height", LayoutTable().Integer("Width", 422).Integer("Height", 383),
       Bytes({0x57, 0x69, 0x64, 0x74, 0x68, 0x20, 0xA6, 0x01, 0x00, 0x00, 0x48,
              0x65, 0x69, 0x67, 0x68, 0x74, 0x20, 0x7F, 0x01, 0x00, 0x00})},
      {"Boolean true", LayoutTable().Boolean("HasCloseButton", true),
       "HasCloseButton " + Bytes({0x01})},
      {"Boolean false", LayoutTable().Boolean("Visible", false), "Visible " + Bytes({0x00})},
      {"smallest integer", LayoutTable().Integer("Index", INT32_MIN),
       "Index " + Bytes({0x00, 0x00, 0x00, 0x80})},
      {"byte enumeration", LayoutTable().Byte("FontUnit", 0), "FontUnit " + Bytes({0x00})},
      {"single", LayoutTable().Single("FontSize", 15.0f),
       "FontSize " + Bytes({0x00, 0x00, 0x70, 0x41})},
      {"double", LayoutTable().Double("ArcSize", 8.0),
       "ArcSize " + Bytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x40})},
      {"colour", LayoutTable().Colour("ButtonColor", Color{0xF26B3A}),
       "ButtonColor " + Bytes({0x3A, 0x6B, 0xF2, 0x00})},
      {"text", LayoutTable().String("Caption", "About"),
       "Caption " + Bytes({0x05, 0x00, 0x00, 0x00, 0x41, 0x62, 0x6F, 0x75, 0x74})},
      {"empty text, then the next entry at once",
       LayoutTable().String("Caption", "").Integer("Index", 1),
       "Caption " + Bytes({0x00, 0x00, 0x00, 0x00}) + "Index " + Bytes({0x01, 0x00, 0x00, 0x00})},
  };
  // The case's description is streamed after the assertion so that a failure names the encoding
  // that broke.
  for (const auto& c : cases) EXPECT_EQ(c.table.Bytes(), c.expected) << c.what;
}

// Tables are little-endian whatever the host's byte order: values whose
// bytes all differ show a swapped, dropped or host-ordered byte, in writing
// and in reading back, on every host the tests run on.
TEST(LayoutTableByteOrderTest, KnownValuesEncodeToKnownBytesAndReadBack) {
  const struct {
    LayoutTable table;
    Text valueBytes;  // what follows the name and its blank
    // The one value a Probe should record when this table is applied, held as the Value
    // alternative the reader produces for the declared type.
    Value decoded;
  } cases[] = {
      {LayoutTable().Integer("Index", 0x12345678), Bytes({0x78, 0x56, 0x34, 0x12}),
       std::int32_t{0x12345678}},
      {LayoutTable().Integer("Placement", -2), Bytes({0xFE, 0xFF, 0xFF, 0xFF}), std::int32_t{-2}},
      {LayoutTable().Byte("FontUnit", 0xA5), Bytes({0xA5}), std::uint8_t{0xA5}},
      {LayoutTable().Single("FontSize", 0x1.921fb6p+1f),  // pi as a single: 0x40490FDB
       Bytes({0xDB, 0x0F, 0x49, 0x40}), 0x1.921fb6p+1f},
      {LayoutTable().Single("FontSize", std::numeric_limits<float>::denorm_min()),
       Bytes({0x01, 0x00, 0x00, 0x00}), std::numeric_limits<float>::denorm_min()},
      {LayoutTable().Double("ArcSize", 0x1.921fb54442d18p+1),  // pi: 0x400921FB54442D18
       Bytes({0x18, 0x2D, 0x44, 0x54, 0xFB, 0x21, 0x09, 0x40}), 0x1.921fb54442d18p+1},
      {LayoutTable().Double("ArcSize", -0x1.0000000000001p+0),  // 0xBFF0000000000001
       Bytes({0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0xBF}), -0x1.0000000000001p+0},
      {LayoutTable().Colour("ButtonColor", Color{0x80123456}), Bytes({0x56, 0x34, 0x12, 0x80}),
       Color{0x80123456}},
      {LayoutTable().String("Caption", Text(258, 'x')), Bytes({0x02, 0x01, 0x00, 0x00}) + Text(258, 'x'),
       Text(258, 'x')},
  };
  // The same table is checked twice: once against the known bytes, and once by applying it to a
  // Probe. A byte-order slip in either the writer or the reader fails one of the two checks.
  for (const auto& c : cases) {
    const Text& bytes = c.table.Bytes();
    // The first blank ends the name. None of these names contains a blank, so everything after it
    // is the value's encoding.
    const std::size_t blank = bytes.find(' ');
    ASSERT_NE(blank, Text::npos);
    const Text name = bytes.substr(0, blank);
    EXPECT_EQ(bytes.substr(blank + 1), c.valueBytes) << name;

    // A fresh Probe for each case, so that assigned holds only this case's single value.
    Ref<Probe> probe = Make<Probe>();
    SetProperties_(*probe, bytes);
    EXPECT_EQ(probe->assigned, std::vector<Value>{c.decoded}) << name;
  }
}

// A table with one entry of each type Probe declares, and the byte offset at
// which each entry ends.
struct FullTable {
  // The encoded table of all entries, in the order they were written.
  Text bytes;
  // entryEnds[i] is the table's size just after entry i was appended. The list rises strictly and
  // its last element equals bytes.size().
  std::vector<std::size_t> entryEnds;
};

// Caption is written twice, once empty and once not, so both a zero count and a non-zero count
// appear. Enumerations are written as their underlying Integer or Byte.
FullTable MakeFullTable() {
  FullTable full;
  LayoutTable table;
  // Called after each append, so entryEnds lines up one to one with the entries and with
  // fullTableValues.
  auto mark = [&] { full.entryEnds.push_back(table.Bytes().size()); };
  table.Integer("Index", -2);
  mark();
  table.String("Caption", "");
  mark();
  table.Boolean("HasCloseButton", true);
  mark();
  // fullTableValues expects -7 for this entry, and SetProperties then reads it back as
  // Placements::Below.
  table.Integer("Placement", static_cast<std::int32_t>(Placements::Below));
  mark();
  table.Byte("FontUnit", static_cast<std::uint8_t>(FontUnits::Point));
  mark();
  table.Single("FontSize", 15.0f);
  mark();
  table.Double("ArcSize", 8.0);
  mark();
  table.Colour("ButtonColor", Color{0xF26B3A});
  mark();
  table.String("Caption", "Tarnvik Brumaline");
  mark();
  full.bytes = table.Bytes();
  return full;
}

// The values the full table decodes to, in entry order. The cut-table test compares what was
// applied against a leading slice of this list.
const std::vector<Value> fullTableValues = {
    std::int32_t{-2},
    Text(),
    true,
    std::int32_t{-7},
    std::uint8_t{2},
    15.0f,
    8.0,
    Color{0xF26B3A},
    Text("Tarnvik Brumaline"),
};

TEST(SetPropertiesTest, SetsEachPropertyInStoredOrderAsItsDeclaredType) {
  Ref<Probe> probe = Make<Probe>();
  SetProperties_(*probe, MakeFullTable().bytes);
  EXPECT_EQ(probe->assigned, fullTableValues);
  EXPECT_EQ(probe->Index, -2);
  EXPECT_TRUE(probe->HasCloseButton);
  EXPECT_EQ(probe->Placement, Placements::Below);
  EXPECT_EQ(probe->FontUnit, FontUnits::Point);
  EXPECT_EQ(probe->FontSize, 15.0f);
  EXPECT_EQ(probe->ArcSize, 8.0);
  EXPECT_EQ(probe->ButtonColor, Color{0xF26B3A});
  // Both Caption entries are applied and recorded, and the later one overwrites the earlier empty
  // text.
  EXPECT_EQ(probe->Caption, "Tarnvik Brumaline");
}

// A table with no bytes is a valid table of zero entries, not a fault.
TEST(SetPropertiesTest, EmptyTableSetsNothing) {
  Ref<Probe> probe = Make<Probe>();
  SetProperties_(*probe, "");
  EXPECT_TRUE(probe->assigned.empty());
}

// An entry's width comes from the type the target class declares for the name, not from the table
// itself. Probe declares FontUnit as one byte and Tally as four, so each class reads only the
// table written for its width.
TEST(SetPropertiesTest, SameNameIsOneOrFourBytesAfterTheTargetsDeclaredType) {
  const Text oneByte = LayoutTable().Byte("FontUnit", 1).String("Caption", "Go").Bytes();
  const Text fourBytes = LayoutTable().Integer("FontUnit", 1).String("Caption", "Go").Bytes();

  Ref<Probe> probe = Make<Probe>();
  SetProperties_(*probe, oneByte);
  EXPECT_EQ(probe->FontUnit, FontUnits::Pixel);
  EXPECT_EQ(probe->Caption, "Go");

  Ref<Tally> tally = Make<Tally>();
  SetProperties_(*tally, fourBytes);
  EXPECT_EQ(tally->FontUnit, 1);
  EXPECT_EQ(tally->Caption, "Go");

  // Read four bytes wide, the one-byte table runs into the next name.
  Ref<Tally> misread = Make<Tally>();
  // A four-byte read takes the value byte plus three bytes of the next name, so what remains no
  // longer parses as an entry. The call raises before Caption is reached.
  EXPECT_EQ(RaisedClassOf([&] { SetProperties_(*misread, oneByte); }),
            "UnsupportedFormatException");
  EXPECT_EQ(misread->Caption, "");
}

// Entries are applied one at a time as they are read. Index is set before the unknown name raises,
// and the Caption entry after it is never reached.
TEST(SetPropertiesTest, UnknownNameRaisesNamingItAndTheClassAfterApplyingWhatCameBefore) {
  const Text table = LayoutTable()
                         .Integer("Index", 5)
                         .Integer("Bogus", 1)
                         .String("Caption", "never")
                         .Bytes();
  Ref<Probe> probe = Make<Probe>();
  Ref<RuntimeException> raised = RaisedBy([&] { SetProperties_(*probe, table); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(ExceptionClassName(*raised), "UnsupportedFormatException");
  EXPECT_NE(raised->Message.find("\"Bogus\""), Text::npos) << raised->Message;
  EXPECT_NE(raised->Message.find("Probe"), Text::npos) << raised->Message;
  EXPECT_EQ(probe->Index, 5);
  EXPECT_EQ(probe->Caption, "");
  // Only Index was recorded, so the fault comes before anything is assigned for the unknown name.
  EXPECT_EQ(probe->assigned.size(), 1u);
}

// Partner is declared as an object reference, which a table cannot encode. Any entry naming it
// raises and leaves Partner null.
TEST(SetPropertiesTest, ObjectTypedPropertyCannotComeFromATable) {
  Ref<Probe> probe = Make<Probe>();
  Ref<RuntimeException> raised = RaisedBy(
      [&] { SetProperties_(*probe, LayoutTable().Integer("Partner", 0).Bytes()); });
  ASSERT_TRUE(raised);
  EXPECT_EQ(ExceptionClassName(*raised), "UnsupportedFormatException");
  EXPECT_NE(raised->Message.find("Partner"), Text::npos) << raised->Message;
  EXPECT_EQ(probe->Partner, nullptr);
}

// Read little-endian, the count bytes give 4294967295, while only one byte follows. The reader
// must reject the count rather than read that far.
TEST(SetPropertiesTest, TextLongerThanTheTableRaises) {
  // A byte count far past the end must not be trusted.
  const Text table = "Caption " + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x41});
  Ref<Probe> probe = Make<Probe>();
  EXPECT_EQ(RaisedClassOf([&] { SetProperties_(*probe, table); }), "UnsupportedFormatException");
  EXPECT_EQ(probe->Caption, "");
}

// A table cut at 0 or exactly at an entry's end is a shorter valid table; a cut anywhere else
// raises. In either case, exactly the entries lying wholly inside the prefix are applied, in
// order.
TEST(SetPropertiesTest, TableCutAnywhereRaisesUnlessCutBetweenEntries) {
  const FullTable full = MakeFullTable();
  for (std::size_t length = 0; length <= full.bytes.size(); ++length) {
    // The prefix sits alone in a heap block of exactly its size, so a read
    // past its end is a read past the block (which memory checkers catch).
    auto block = std::make_unique<char[]>(length);
    // Only the prefix bytes are copied, so the reader has no access to the rest of the table
    // through this view.
    std::copy_n(full.bytes.data(), length, block.get());
    const std::string_view prefix(block.get(), length);

    // Counts the entries that end within the prefix. Because entryEnds rises, the loop stops at
    // the first entry that does not fit.
    std::size_t completeEntries = 0;
    while (completeEntries < full.entryEnds.size() && full.entryEnds[completeEntries] <= length)
      ++completeEntries;
    // Example: a cut one byte past the third entry's end gives completeEntries 3, but 3 is not a
    // boundary, so a raise is expected.
    const bool atBoundary =
        length == 0 || (completeEntries > 0 && full.entryEnds[completeEntries - 1] == length);

    Ref<Probe> probe = Make<Probe>();
    Text raised = RaisedClassOf([&] { SetProperties_(*probe, prefix); });
    EXPECT_EQ(raised, atBoundary ? "" : "UnsupportedFormatException") << "length " << length;
    // ASSERT stops at the first wrong count, so std::equal below never runs past the nine values
    // in fullTableValues.
    ASSERT_EQ(probe->assigned.size(), completeEntries) << "length " << length;
    EXPECT_TRUE(std::equal(probe->assigned.begin(), probe->assigned.end(), fullTableValues.begin()))
        << "length " << length;
  }
}

// Reading a table for a class, without an object: the same decoding, the
// same faults, and nothing is set anywhere.
TEST(ReadLayoutTableTest, VisitsEveryEntryAsTheClassDeclaresItWithoutSettingAnything) {
  // ReadLayoutTable takes only the class record; the Probe is used just to obtain it. The callback
  // receives each entry's property record and its decoded value.
  Ref<Probe> probe = Make<Probe>();
  std::vector<Text> names;
  std::vector<Value> values;
  ReadLayoutTable(probe->Class(), MakeFullTable().bytes,
                  [&](const PropertyEntry& property, const Value& value) {
                    names.push_back(property.name);
                    values.push_back(value);
                  });
  // Caption is visited twice because every entry is reported as read, with no merging of repeated
  // names.
  EXPECT_EQ(names, (std::vector<Text>{"Index", "Caption", "HasCloseButton", "Placement", "FontUnit",
                                      "FontSize", "ArcSize", "ButtonColor", "Caption"}));
  EXPECT_EQ(values, fullTableValues);
  EXPECT_TRUE(probe->assigned.empty());
}

// The class-only reader stops at the same fault. The callback has already seen the entries before
// it, and the message names the property and the class.
TEST(ReadLayoutTableTest, FaultRaisesAfterVisitingWhatCameBefore) {
  const Text table = LayoutTable().Integer("Index", 5).Integer("Bogus", 1).Bytes();
  Ref<Probe> probe = Make<Probe>();
  std::vector<Text> visited;
  Ref<RuntimeException> raised = RaisedBy([&] {
    ReadLayoutTable(probe->Class(), table,
                    [&](const PropertyEntry& property, const Value&) { visited.push_back(property.name); });
  });
  ASSERT_TRUE(raised);
  EXPECT_EQ(ExceptionClassName(*raised), "UnsupportedFormatException");
  EXPECT_NE(raised->Message.find("\"Bogus\" of Probe"), Text::npos) << raised->Message;
  EXPECT_EQ(visited, std::vector<Text>{"Index"});
}

}  // namespace
