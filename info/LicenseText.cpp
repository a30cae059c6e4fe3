#include "info/LicenseText.h"

#include <array>

#include "frame/Maker.h"
#include "frame/WindowFrame.h"
#include "platform/runtime/EndOfLine.h"

namespace {

// The lines with text. Signs: U+1F4C4 page, U+1F49D heart with ribbon,
// U+2696 U+FE0F scales, U+26A0 U+FE0F warning, U+1F4AC speech balloon,
// U+1F310 globe, U+2709 U+FE0F envelope.
constexpr const char* Line1 = "\xF0\x9F\x93\x84 Donationware License Agreement";
constexpr const char* SoftwareTitleLabel = "Software Title: ";
constexpr const char* Line6 =
    "This software is donationware: you may use it free of charge, for as long as you like.";
constexpr const char* Line8 =
    "\xF0\x9F\x92\x9D If it is useful to you, a donation of any size keeps it going. Donating is "
    "voluntary.";
constexpr const char* Line10 = "\xE2\x9A\x96\xEF\xB8\x8F Terms of use:";
constexpr const char* Line11 = " - You may install and use it on as many computers as you like.";
constexpr const char* Line12 = " - You may copy it and give it away, unchanged and free of charge.";
constexpr const char* Line13 = " - You may not sell it or bundle it with anything that is sold.";
constexpr const char* Line14 = " - You may not remove or change this agreement or the author's name.";
constexpr const char* Line16 = "\xE2\x9A\xA0\xEF\xB8\x8F Disclaimer:";
constexpr const char* Line17 =
    "This software is provided \"as-is\", without warranty of any kind. The author is not liable "
    "for any damage or loss arising from its use.";
constexpr const char* Line19 = "\xF0\x9F\x92\xAC Contact";
constexpr const char* Line20 = "Questions, suggestions and bug reports are welcome:";

}  // namespace

Text BuildLicenseText() {
  const Text productName = Maker::ProductName;
  const Text line4 = Text("Author: ") + Maker::Author;
  const Text line21 = Text("\xF0\x9F\x8C\x90 ") + Maker::WebHost;
  const Text line22 = Text("\xE2\x9C\x89\xEF\xB8\x8F ") + Maker::SupportAddress;

  // One end-of-line object for each of the 21 line endings, all fetched
  // before any joining.
  std::array<Ref<EndOfLine>, 21> eol;
  for (Ref<EndOfLine>& ending : eol) ending = WindowFrame::Required(GetEndOfLine(), "end-of-line object");

  // The 22 lines, empty ones included, in order.
  const std::array<Text, 22> lines{
      Line1,  "",     SoftwareTitleLabel + productName, line4, "", Line6, "", Line8, "",
      Line10, Line11, Line12, Line13, Line14, "", Line16, Line17, "", Line19, Line20,
      line21, line22,
  };

  Text text = lines[0];
  for (std::size_t line = 1; line < lines.size(); ++line)
    text = eol[line - 1]->Operator_AddRight(text) + lines[line];
  return text;
}
