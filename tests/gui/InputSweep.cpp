// Every short text in every field of the calculator: each text of up to three
// characters, drawn from printable ASCII and a few characters that look like
// digits, signs or blanks but are not ASCII, goes into one field while the
// other field of its pair holds a number that takes the formula's own path;
// then the calculate button is pressed as GTK presses it. Nothing may crash or
// raise, and the result label must read exactly its prefix, a number as the
// "#.##" pattern shows one (or the pattern's text for a non-finite result)
// and " °F".
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/runtime/Lifecycle.h"
#include "tests/gui/StartedProgram.h"

namespace {

// The characters texts are made of: printable ASCII, then characters a user
// may paste that resemble what a number reader looks for.
std::vector<Text> SweepCharacters() {
  std::vector<Text> characters;
  for (char c = 0x20; c <= 0x7E; ++c) characters.emplace_back(1, c);
  for (const char* other : {
           "\xC2\xA0",          // U+00A0 no-break space (a blank that is not ASCII)
           "\xC2\xB0",          // U+00B0 degree sign, as in the result's own unit
           "\xC2\xBD",          // U+00BD vulgar fraction one half
           "\xE2\x88\x92",      // U+2212 minus sign
           "\xEF\xBC\x91",      // U+FF11 fullwidth digit one
           "\xD9\xA3",          // U+0663 Arabic-Indic digit three
           "\xE2\x80\x8B",      // U+200B zero-width space
           "\xF0\x9F\x92\x9D",  // U+1F49D an emoji, outside the BMP (a surrogate pair in UTF-16)
           "\xCC\x81",          // U+0301 combining acute accent, with nothing to combine with
       })
    characters.emplace_back(other);
  return characters;
}

// Calls `each` with every text of 0 to 3 characters over `characters`.
template <class F>
void ForEveryShortText(const std::vector<Text>& characters, F&& each) {
  Text text;
  each(text);
  for (const Text& a : characters) {
    text = a;
    each(text);
    for (const Text& b : characters) {
      text = a + b;
      each(text);
      const std::size_t pair = text.size();
      for (const Text& c : characters) {
        text.resize(pair);
        text += c;
        each(text);
      }
    }
  }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number as Format shows it with "#.##": an optional minus, the integer
// digits without a leading zero, at most two decimals with no trailing zero,
// never "-0"; or the text of a non-finite value.
bool IsResultNumber(std::string_view number) {
  if (number == "NaN" || number == "INF" || number == "-INF") return true;
  if (number == "-0") return false;
  std::size_t i = number.starts_with('-') ? 1 : 0;
  const std::size_t integer = i;
  while (i < number.size() && IsDigit(number[i])) ++i;
  if (i == integer || (number[integer] == '0' && i > integer + 1)) return false;
  if (i == number.size()) return true;
  if (number[i] != '.') return false;
  const std::size_t decimals = number.size() - i - 1;
  if (decimals < 1 || decimals > 2 || number.back() == '0') return false;
  for (++i; i < number.size(); ++i)
    if (!IsDigit(number[i])) return false;
  return true;
}

// Counts what escapes an event handler, which the framework would otherwise
// only report on standard error.
int escapedExceptions = 0;
Ref<Object> CountingExceptionHelper(void* function, void* argument) {
  Ref<Object> escaped = CallFunctionWithExceptionHandling_(function, argument);
  if (escaped) ++escapedExceptions;
  return escaped;
}

struct Placement {
  const char* field;    // the field every text goes into
  const char* partner;  // the other field of the pair
  const char* partnerNumber;
  bool heatIndex;  // which calculation the pair feeds
  // A plain calculation afterwards: the field's number, the partner's and
  // the result as the label shows it.
  const char* fieldAfter;
  const char* partnerAfter;
  const char* resultAfter;
};

// Names the placement in test output by its field.
void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.field; }

class InputSweep : public ::testing::TestWithParam<Placement> {};

TEST_P(InputSweep, EveryShortTextGivesAWellFormedResultAndNoError) {
  StartProgramOnce();
  Ref<class Window1> window = Window1();
  ASSERT_TRUE(window);
  const Placement& placement = GetParam();
  auto fieldNamed = [&](std::string_view name) {
    if (name == "txtHeatIndexTemp") return window->txtHeatIndexTemp();
    if (name == "txtRelativeHumidity") return window->txtRelativeHumidity();
    if (name == "txtWindChillTemp") return window->txtWindChillTemp();
    return window->txtWindSpeed();
  };
  Ref<DesktopTextField> field = fieldNamed(placement.field);
  Ref<DesktopTextField> partner = fieldNamed(placement.partner);
  ASSERT_EQ(field->Name(), placement.field);
  ASSERT_EQ(partner->Name(), placement.partner);
  GtkWidget* button = (placement.heatIndex ? window->btnCalculateHI() : window->btnCalculateWC())->Widget();
  ASSERT_TRUE(GTK_IS_BUTTON(button));
  Ref<DesktopLabel> label = placement.heatIndex ? window->LblHeatIndex() : window->LblWindChill();
  const std::string_view prefix = placement.heatIndex ? "Heat Index = " : "Wind Chill = ";
  const std::string_view suffix = " \xC2\xB0" "F";

  partner->SetText(placement.partnerNumber);
  RuntimeSetExceptionHelper_(&CountingExceptionHelper);
  escapedExceptions = 0;

  std::size_t texts = 0, malformed = 0;
  ForEveryShortText(SweepCharacters(), [&](const Text& text) {
    ++texts;
    field->SetText(text);
    // The handler sets the label unless it raises, so what the label shows
    // is this text's result, not an earlier one's.
    const int escapedBefore = escapedExceptions;
    gtk_button_clicked(GTK_BUTTON(button));
    const Text shown = label->Text();
    const std::string_view result(shown);
    if (escapedExceptions == escapedBefore && result.size() > prefix.size() + suffix.size() &&
        result.starts_with(prefix) &&
        result.ends_with(suffix) &&
        IsResultNumber(result.substr(prefix.size(), result.size() - prefix.size() - suffix.size())) &&
        field->Text() == text)
      return;
    if (++malformed <= 10)
      ADD_FAILURE() << "text \"" << text << "\" shows \"" << shown << "\""
                    << (escapedExceptions != escapedBefore ? " and raised" : "");
  });
  RuntimeSetExceptionHelper_(nullptr);

  EXPECT_EQ(malformed, 0u) << "of " << texts << " texts";
  EXPECT_EQ(escapedExceptions, 0) << "exceptions escaped the Pressed handler";
  // 104 characters: 1 + 104 + 104^2 + 104^3 texts, all of them tried.
  EXPECT_EQ(texts, 1135785u);
  // The fields and labels stay usable: a plain calculation still works.
  field->SetText(placement.fieldAfter);
  partner->SetText(placement.partnerAfter);
  Click(button);
  EXPECT_EQ(label->Text(), Text(prefix) + placement.resultAfter + Text(suffix));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, InputSweep,
    ::testing::Values(
        // The partner numbers take each formula past its early return.
        Placement{"txtHeatIndexTemp", "txtRelativeHumidity", "50", true, "90", "50", "94.6"},
        Placement{"txtRelativeHumidity", "txtHeatIndexTemp", "90", true, "50", "90", "94.6"},
        Placement{"txtWindChillTemp", "txtWindSpeed", "10", false, "-20", "30", "-53.03"},
        Placement{"txtWindSpeed", "txtWindChillTemp", "30", false, "30", "-20", "-53.03"}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.field); });

}  // namespace
