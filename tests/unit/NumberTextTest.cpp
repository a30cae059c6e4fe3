#include "platform/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Switches the whole C locale for one test and puts the old one back, so a
// comma locale cannot leak into other tests.
class ScopedLocale {
public:
  explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
    active_ = std::setlocale(LC_ALL, name) != nullptr;
  }
  ~ScopedLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
  bool Active() const { return active_; }

private:
  std::string previous_;
  bool active_ = false;
};

// A comma-decimal locale, where one is installed.
const char* const kCommaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"};

struct ReadCase {
  Text text;
  double expected;  // Compared bit for bit, so the sign of zero counts.
};

void ExpectReads(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    const double actual = CDbl(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(c.expected))
        << "CDbl(\"" << c.text << "\") gave " << std::hexfloat << actual << ", expected " << c.expected;
  }
}

TEST(CDblTest, ReadsTheLeadingDecimalNumber) {
  ExpectReads({
      {" 12 ", 12.0},
      {"\t12", 12.0},
      {"\r\n 12", 12.0},  // other ASCII white space is skipped too, as in a pasted value
      {"12a", 12.0},
      {"-3.5", -3.5},
      {"+7", 7.0},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"1e", 1.0},        // an "e" without digits is not part of the number
      {"1e+", 1.0},
      {"1e-x", 1.0},
      {"1.5e-2x", 0x1.eb851eb851eb8p-7},
      {".5", 0.5},
      {"5.", 5.0},
      {"1.e2", 100.0},
      {"1.2.3", 1.2},
      {"-0", -0.0},
      {"0.1", 0x1.999999999999ap-4},
      {"00012.50", 12.5},
  });
}

TEST(CDblTest, TextWithoutANumberReadsAsZero) {
  ExpectReads({
      {"", 0.0},
      {"   ", 0.0},
      {"abc", 0.0},
      {"-", 0.0},
      {".", 0.0},
      {"+.", 0.0},
      {"-.e5", 0.0},
      {"e5", 0.0},
      {"- 5", 0.0},
      {"--5", 0.0},
      {"0x10", 0.0},      // only the leading 0 is a number: no hexadecimal
      {"inf", 0.0},       // no words for the special values
      {"-infinity", 0.0},
      {"nan", 0.0},
      {"NaN", 0.0},
      {"\xc2\xa0" "12", 0.0},  // a no-break space is not a blank
  });
}

TEST(CDblTest, RoundsCorrectly) {
  ExpectReads({
      {"9007199254740993", 0x1p53},                    // halfway: ties to even
      {"9007199254740993.000000000001", 0x1.0000000000001p53},  // just past halfway
      {"9007199254740995", 0x1.0000000000002p53},      // halfway the other way: to even
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"2.4703282292062328e-324", 0x1p-1074},          // just over half the smallest subnormal
      {"4e-320", 0x0.0000000001fap-1022},
  });
}

// Past the double range from_chars reports an error and leaves the value alone;
// the reader has to pick infinity or zero from the size of the number, not
// from the sign of its exponent.
TEST(CDblTest, OutOfRangeGivesSignedInfinityOrZero) {
  ExpectReads({
      {"1e999", kInfinity},
      {"-1e999", -kInfinity},
      {"1.7976931348623159e308", kInfinity},
      {"0.001e312", kInfinity},
      {"1e99999999999999999999999999", kInfinity},
      {"1e-999", 0.0},
      {"-1e-999", -0.0},
      {"1000e-327", 0.0},
      {"2.4703282292062327e-324", 0.0},
      {"-1e-99999999999999999999999999", -0.0},
      {"0e99999999999999999999", 0.0},
      {"1" + Text(400, '0'), kInfinity},
      {"-0." + Text(400, '0') + "1", -0.0},
      {"0." + Text(400, '0') + "1e400", 0.1},
  });
}

TEST(CDblTest, IgnoresTheCommaLocale) {
  for (const char* name : kCommaLocales) {
    ScopedLocale locale(name);
    if (!locale.Active()) continue;
    ExpectReads({{"1.5", 1.5}, {"1,5", 1.0}, {"-2.25e1", -22.5}});
    return;
  }
  GTEST_SKIP() << "no comma-decimal locale is installed";
}

// Every text of up to three printable ASCII characters: reading never raises
// and never yields a special value (three characters cannot overflow).
TEST(CDblTest, NeverRaisesOnShortTexts) {
  std::vector<Text> failures;
  Text text;
  const auto check = [&] {
    try {
      if (!std::isfinite(CDbl(text))) failures.push_back(text);
    } catch (...) {
      failures.push_back(text);
    }
  };
  check();
  for (char a = ' '; a <= '~'; ++a) {
    text.assign(1, a);
    check();
    for (char b = ' '; b <= '~'; ++b) {
      text.assign({a, b});
      check();
      for (char c = ' '; c <= '~'; ++c) {
        text.assign({a, b, c});
        check();
      }
    }
  }
  EXPECT_TRUE(failures.empty()) << failures.size() << " texts failed, the first \"" << failures.front() << "\"";
}

TEST(CDblTest, ReadsUpToAnythingThatIsNotANumber) {
  ExpectReads({
      {Text("12\0" "34", 5), 12.0},       // an embedded NUL ends the number
      {Text("\0" "12", 3), 0.0},
      {"\xff\xfe" "12", 0.0},             // invalid UTF-8 before the number
      {"7\xc3", 7.0},                     // a truncated sequence after it
      {"3.5\x80\xbf", 3.5},
      {"\xef\xbc\x91\xef\xbc\x92", 0.0},  // full-width digits are not digits
  });
}

struct FormatCase {
  double value;
  Text pattern;
  Text expected;
};

TEST(FormatTest, RoundsTheExactValueAndDropsTrailingZeros) {
  const FormatCase cases[] = {
      {0x1.7a63448dce8a9p+6, "#.##", "94.6"},   // a heat index: 94.596941200000074
      {0x1.46fa09b257ab9p+16, "#.##", "83706.04"},
      {0.005, "#.##", "0.01"},    // the double is 0.005000000000000000104..., above the tie
      {66.815, "#.##", "66.81"},  // the double is 66.814999999999997726..., below the tie
      {0.125, "#.##", "0.12"},    // an exact tie goes to the even digit
      {0.375, "#.##", "0.38"},
      {1.0, "#.##", "1"},
      {0.5, "#.##", "0.5"},
      {0.0, "#.##", "0"},
      {-0.0, "#.##", "0"},
      {-0.001, "#.##", "0"},      // no minus sign on a value that shows as zero
      {-1e-300, "#.##", "0"},
      {-0.5, "#.##", "-0.5"},
      {-0.006, "#.##", "-0.01"},
      {1e20, "#.##", "100000000000000000000"},  // no thousands separator
      {1234567.891, "#.##", "1234567.89"},
      {2.5, "#", "2"},
      {3.5, "#", "4"},
      {0.5, "#", "0"},
      {-0.5, "#", "0"},
      {-1.5, "#", "-2"},
      {66.815, "#", "67"},
      {0.05, "#.#", "0.1"},       // the double is 0.05000000000000000277...
      {1.0 / 3.0, "#.####", "0.3333"},
      {2.5, "#.", "2"},           // no decimals asked for, and no bare point shown
      {0.1, "#." + Text(30, '#'), "0.100000000000000005551115123126"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Format(c.value, c.pattern), c.expected) << std::hexfloat << c.value << " with \"" << c.pattern << "\"";
  }
}

TEST(FormatTest, ShowsSpecialValuesByName) {
  for (const Text pattern : {"#", "#.##"}) {
    EXPECT_EQ(Format(kInfinity, pattern), "INF");
    EXPECT_EQ(Format(-kInfinity, pattern), "-INF");
    EXPECT_EQ(Format(kNaN, pattern), "NaN");
    EXPECT_EQ(Format(-kNaN, pattern), "NaN");
  }
}

// The longest texts: the largest doubles in full, and every decimal of the
// smallest subnormal however many decimals the pattern asks for.
TEST(FormatTest, ShowsExtremeValuesInFull) {
  const Text largest =
      "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878171540458953"
      "514382464234321326889464182768467546703537516986049910576551282076245490090389328944075868508455133942304583236"
      "903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
  EXPECT_EQ(Format(std::numeric_limits<double>::max(), "#"), largest);
  EXPECT_EQ(Format(-std::numeric_limits<double>::max(), "#.##"), "-" + largest);

  const Text smallest = Format(0x1p-1074, "#." + Text(5000, '#'));
  ASSERT_EQ(smallest.size(), 2u + 1074u);  // "0." then 1074 decimals, the last one not zero
  EXPECT_EQ(smallest.substr(0, 2 + 323), "0." + Text(323, '0'));
  EXPECT_EQ(smallest.substr(2 + 323, 6), "494065");
  EXPECT_EQ(smallest.back(), '5');
}

TEST(FormatTest, IgnoresTheCommaLocale) {
  for (const char* name : kCommaLocales) {
    ScopedLocale locale(name);
    if (!locale.Active()) continue;
    EXPECT_EQ(Format(1234.5, "#.##"), "1234.5");
    EXPECT_EQ(Format(-0.125, "#.##"), "-0.12");
    return;
  }
  GTEST_SKIP() << "no comma-decimal locale is installed";
}

TEST(FormatTest, UnknownPatternRaisesNamingIt) {
  for (const Text pattern : {"", "##", "#,##", "0.00", "#.#0", ".##", "#.##%", "# ", "#..#", "$#.##"}) {
    try {
      Format(1.5, pattern);
      ADD_FAILURE() << "\"" << pattern << "\" was accepted";
    } catch (const Raised& raised) {
      const auto* exception = dynamic_cast<const UnsupportedFormatException*>(raised.Exception().Get());
      ASSERT_NE(exception, nullptr) << raised.what();
      EXPECT_NE(exception->Message.find("\"" + pattern + "\""), Text::npos) << exception->Message;
    }
  }
}

}  // namespace
