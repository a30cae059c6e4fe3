// The formulas are pinned bit for bit: the calculator must show the same
// figures on every target, so any change in the order or grouping of the
// arithmetic (or a fused multiply-add sneaking in) has to fail here.
#include "calculator/Formulas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormulaCase {
  double first;
  double second;
  double expected;  // Exact bits, as a hexadecimal literal.
};

void ExpectSameBits(double actual, double expected, double first, double second) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
      << "for (" << first << ", " << second << "): got " << std::hexfloat << actual << ", expected " << expected;
}

TEST(HeatIndexTest, GivesPinnedBits) {
  const FormulaCase cases[] = {
      {80.0, 0.0, 0x1.371ed4364d9ap+6},           // 77.780106400000022: the lowest temperature it applies to
      {79.99, 0.0, 79.99},                        // below 80 the temperature comes back unchanged
      {80.0, 40.0, 0x1.3fb7ad9baf1dap+6},         // 79.929373200000015
      {85.0, 85.0, 0x1.8c74c4ac6cdbp+6},          // 99.11403150000001
      {90.0, 50.0, 0x1.7a63448dce8a9p+6},         // 94.596941200000074
      {999.0, 99.0, 0x1.46fa09b257ab9p+16},       // 83706.037877540002
      {80.0, -10.0, 0x1.3650e69baaebep+6},        // humidity is not clamped: 77.579004700000013
      {80.0, 150.0, 0x1.83bd6407e754cp+6},        // nor above 100: 96.93495189999993
      {-std::numeric_limits<double>::infinity(), 50.0, -std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) ExpectSameBits(HeatIndexOf(c.first, c.second), c.expected, c.first, c.second);
}

TEST(HeatIndexTest, NotANumberPassesThrough) {
  EXPECT_TRUE(std::isnan(HeatIndexOf(kNaN, 50.0)));
  EXPECT_TRUE(std::isnan(HeatIndexOf(80.0, kNaN)));
}

TEST(WindChillTest, GivesPinnedBits) {
  const FormulaCase cases[] = {
      {50.5, 5.0, 50.5},                          // above 50 the temperature comes back unchanged
      {50.0, 0.0, 0x1.0b428f5c28f5cp+6},          // 50 itself takes the formula: 66.814999999999998
      {0.0, 1.0, -0x1.47ae147ae1p-7},             // -0.0099999999999980105, not -0.01
      {30.0, 1.0, 0x1.f75c28f5c28f7p+4},          // 31.460000000000004
      {50.0, 5.0, 0x1.81be731ff98fap+5},          // 48.217993020823954
      {10.0, 15.0, -0x1.a5baee9477e5dp+2},        // -6.5895344209562525
      {-20.0, 30.0, -0x1.a83a309423e43p+5},       // -53.028412968964879
      {-std::numeric_limits<double>::infinity(), 5.0, -std::numeric_limits<double>::infinity()},
  };
  for (const auto& c : cases) ExpectSameBits(WindChillOf(c.first, c.second), c.expected, c.first, c.second);
}

TEST(WindChillTest, NotANumberAndNegativeWindDoNotCrash) {
  EXPECT_TRUE(std::isnan(WindChillOf(kNaN, 5.0)));
  EXPECT_TRUE(std::isnan(WindChillOf(50.0, kNaN)));
  // The wind speed is not checked: a negative one gives what pow gives.
  EXPECT_TRUE(std::isnan(WindChillOf(30.0, -5.0)));
}

}  // namespace
