// The About window: its class, its controls and texts, and the buttons that
// show, hide and lead on from it.
#include <gtest/gtest.h>

#include "frame/ControlTables.h"
#include "info/DonatePayPal.h"
#include "info/winAbout.h"
#include "info/winAboutRows.h"
#include "info/winLicense.h"
#include "tests/gui/LiveProperties.h"
#include "tests/gui/StartedProgram.h"

namespace {

// Lookup_ caches its record, so a second call must return the same object. lblLink is entry 48
// counted from zero but has slot -1, so it is listed as a member yet takes no vtable entry, while
// its neighbours imgDonate and btnLicense keep slots 44 and 45.
TEST(AboutWindowClass, RecordSkipsTheLinkAccessorInItsVirtualTable) {
  const ClassRecord& record = winAbout::Lookup_();
  EXPECT_EQ(&record, &winAbout::Lookup_());
  EXPECT_EQ(record.name, "winAbout.winAbout");
  EXPECT_EQ(record.members.size(), 57u);
  EXPECT_EQ(record.vtable.size(), 51u);
  const MemberEntry* link = record.FindMember("lblLink");
  ASSERT_TRUE(link);
  EXPECT_EQ(link - record.members.data(), 48);  // entry 49
  EXPECT_EQ(link->flags, 64u);
  EXPECT_EQ(link->slot, -1);
  EXPECT_EQ(record.FindMember("imgDonate")->slot, 44);
  EXPECT_EQ(record.FindMember("btnLicense")->slot, 45);
  EXPECT_EQ(record.FindMember("lblLink_MouseDown")->signature, "%b%o<DesktopLabel>i4i4");
  EXPECT_EQ(record.FindMember("Event_Opening")->slot, 50);
  EXPECT_EQ(record.members[43].attributes.size(), 1u);  // _CreateControls0: Hidden
  // Events 27 and 3 are positions in the record's event table: the first has a handler bound and
  // the second has none.
  EXPECT_TRUE(record.events[27].handler);
  EXPECT_FALSE(record.events[3].handler);
}

// Each encoded table's byte length is pinned here, so a change to any row's values or encodings
// shows up as a failed length.
TEST(AboutWindowClass, LayoutTablesHaveTheirLengths) {
  using namespace winAboutRows;
  EXPECT_EQ(WindowTable(Window).size(), 276u);
  EXPECT_EQ(LabelTable(lblProgramName).size(), 346u);
  EXPECT_EQ(LabelTable(lblVersionNumber).size(), 350u);
  EXPECT_EQ(LabelTable(lblCopywrite).size(), 354u);
  // With its InitialParent entry.
  EXPECT_EQ(LabelTable(lblLink).size(), 366u);
  EXPECT_EQ(PushButtonTable(Button1).size(), 327u);
  EXPECT_EQ(PushButtonTable(btnLicense).size(), 345u);
  EXPECT_EQ(PlainControlTable(imgDonate).size(), 310u);
}

// What the window's table says before Opening fills in the texts and the
// window is first shown.
TEST(AboutWindowClass, TablesHoldPlaceholderTextsAndAHiddenWindow) {
  // These are the compiled row values; the tests on the live window below see the texts that
  // Opening puts in their place.
  EXPECT_FALSE(winAboutRows::Window.visible);
  EXPECT_STREQ(winAboutRows::lblProgramName.text, "Program Name");
  EXPECT_STREQ(winAboutRows::lblVersionNumber.text, "Version Number");
  EXPECT_STREQ(winAboutRows::lblCopywrite.text, "Copywrite Information\n");
}

// StartProgramOnce starts the program only once for all tests, so windows from an earlier test may
// still exist. Live finds the implicit winAbout instance by its qualified name and casts it, and
// PressAbout clicks the main window's About button.
class AboutWindow : public ::testing::Test {
protected:
  void SetUp() override { StartProgramOnce(); }
  static Ref<class winAbout> Live() {
    return CheckCast<class winAbout>(GetImplicitDesktopWindow_("winAbout.winAbout"));
  }
  static void PressAbout() { Click(Window1()->btnAbout()->Widget()); }
};

TEST_F(AboutWindow, AboutShowsOneWindowFilledInOnOpening) {
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(about->Title(), "About");
  EXPECT_EQ(about->lblProgramName()->Text(), "Brumaline");
  EXPECT_EQ(about->lblVersionNumber()->Text(), "2.2.0");
  EXPECT_EQ(about->lblCopywrite()->Text(),
            "Written by Tove Tarnvik\nCopyright 2024-2026\nTove Tarnvik, Tarnvik Software");
  EXPECT_EQ(about->lblLink()->Text(), "brumaline.example.org");
  // Seven registered controls, matching the seven rows that
  // WindowAndControlsHoldWhatTheirTablesSay checks.
  EXPECT_EQ(about->RegisteredControls().size(), 7u);

  // A second press must reuse the implicit instance rather than create another window.
  PressAbout();
  EXPECT_EQ(Live(), about);
}

TEST_F(AboutWindow, WindowAndControlsHoldWhatTheirTablesSay) {
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);
  ExpectProperties(*about, {{"Title", Text("About")},
                            {"Width", 234},
                            {"Height", 398},
                            {"HasCloseButton", false},
                            {"HasMinimizeButton", false},
                            {"HasMaximizeButton", false},
                            {"Resizeable", false}});

  // Every control is anchored left and top only.
  const ExpectedProperties anchored{{"LockLeft", true}, {"LockTop", true}, {"LockRight", false}, {"LockBottom", false}};
  // Labels add font style and alignment to the anchoring; three of the four labels also expect
  // black text.
  const ExpectedProperties label = Joined(anchored, {{"Bold", false}, {"Italic", false}, {"TextAlignment", 0}});
  const ExpectedProperties black = {{"TextColor", Color{0x000000}}};
  // Tab indices run 0 to 6 in the order listed. lblLink differs from the other labels in its own
  // text colour, its underline, a font size of 0 and an empty InitialParent, the entry that makes
  // its table the longest.
  const ExpectedControl controls[] = {
      {"lblProgramName", Joined(Joined(label, black), {{"Left", 10}, {"Top", 7}, {"Width", 212}, {"Height", 35}, {"TabIndex", 0},
                                                      {"TabStop", true}, {"Multiline", false}, {"Underline", false}, {"FontSize", 20.0f}})},
      {"lblVersionNumber", Joined(Joined(label, black), {{"Left", 10}, {"Top", 54}, {"Width", 212}, {"Height", 27}, {"TabIndex", 1},
                                                        {"TabStop", true}, {"Multiline", false}, {"Underline", false}, {"FontSize", 16.0f}})},
      {"lblCopywrite", Joined(Joined(label, black), {{"Left", 10}, {"Top", 93}, {"Width", 212}, {"Height", 59}, {"TabIndex", 2},
                                                    {"TabStop", false}, {"Multiline", true}, {"Underline", false}, {"FontSize", 12.0f}})},
      {"Button1", Joined(anchored, {{"Left", 79}, {"Top", 356}, {"Width", 80}, {"Height", 22}, {"TabIndex", 3},
                                    {"Caption", Text("OK")}})},
      {"lblLink", Joined(label, {{"Left", 20}, {"Top", 198}, {"Width", 200}, {"Height", 20}, {"TabIndex", 4},
                                 {"TabStop", true}, {"Multiline", false}, {"Underline", true}, {"FontSize", 0.0f},
                                 {"InitialParent", Text("")}, {"TextColor", Color{0x0000FF}}})},
      {"imgDonate", Joined(anchored, {{"Left", 23}, {"Top", 239}, {"Width", 190}, {"Height", 105}, {"TabIndex", 5},
                                      {"AllowTabStop", true}})},
      {"btnLicense", Joined(anchored, {{"Left", 52}, {"Top", 164}, {"Width", 130}, {"Height", 22}, {"TabIndex", 6},
                                       {"Caption", Text("License Agreement")}})},
  };
  ExpectControls(*about, controls);
}

TEST_F(AboutWindow, OkHidesItAndAboutBringsBackTheSameWindow) {
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);
  // The controls and the picture are captured before the window is hidden, so reopening can be
  // shown to reuse them rather than build new ones.
  const std::vector<Ref<DesktopUIControl>> controls = about->RegisteredControls();
  Ref<Picture> picture = DonatePayPal();

  // OK only hides the window; Live still finds the same instance afterwards.
  Click(about->Button1()->Widget());
  EXPECT_FALSE(about->Visible());
  EXPECT_EQ(Live(), about);

  PressAbout();
  EXPECT_EQ(Live(), about);
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(about->RegisteredControls(), controls);
  // The version text is still shown after the window is hidden and shown again.
  EXPECT_EQ(about->lblVersionNumber()->Text(), "2.2.0");
  // DonatePayPal gives the same picture object before and after the window is hidden and reopened.
  EXPECT_EQ(DonatePayPal(), picture);
}

TEST_F(AboutWindow, DonationPictureIsTheShippedImage) {
  Ref<Picture> picture = DonatePayPal();
  ASSERT_TRUE(picture);
  // 190 by 105 matches the width and height of imgDonate in its layout table.
  EXPECT_EQ(picture->Width(), 190);
  EXPECT_EQ(picture->Height(), 105);
}

TEST_F(AboutWindow, LicenseButtonShowsTheOneLicenceWindow) {
  // A licence window left open by an earlier test in the same process is closed first, so the test
  // starts without one.
  if (Ref<DesktopWindow> open = GetImplicitDesktopWindow_("winLicense.winLicense"))
    Call(*open, DesktopWindow::Slots::Close);
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);

  Click(about->btnLicense()->Widget());
  Ref<DesktopWindow> licence = GetImplicitDesktopWindow_("winLicense.winLicense");
  ASSERT_TRUE(licence);
  EXPECT_TRUE(licence->Visible());

  // The window is hidden, not closed, so the next click must find and show the existing window
  // instead of making a new one.
  licence->SetVisible(false);
  Click(about->btnLicense()->Widget());
  EXPECT_EQ(GetImplicitDesktopWindow_("winLicense.winLicense"), licence);
  EXPECT_TRUE(licence->Visible());
  // Opening the licence window leaves the About window visible.
  EXPECT_TRUE(about->Visible());
  // The licence window is closed at the end so later tests start without it.
  Call(*licence, DesktopWindow::Slots::Close);
}

}  // namespace
