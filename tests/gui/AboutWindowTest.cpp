// The About window: its class, its controls and texts, and the buttons that
// show, hide and lead on from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "frame/ControlTables.h"
#include "frame/Maker.h"
#include "info/DonatePayPal.h"
#include "info/winAbout.h"
#include "info/winLicense.h"
#include "tests/gui/StartedProgram.h"

namespace {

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
  EXPECT_TRUE(record.events[27].handler);
  EXPECT_FALSE(record.events[3].handler);
}

TEST(AboutWindowClass, LayoutTablesHaveTheirLengths) {
  EXPECT_EQ(WindowTable({234, 398, "About", false, false, false, false}).size(), 276u);
  constexpr Anchors LT{};
  EXPECT_EQ(LabelTable({"lblProgramName", {10, 7, 212, 35}, LT, 0, true, false, 0, "Program Name", false, false, 20.0f}).size(), 346u);
  EXPECT_EQ(LabelTable({"lblVersionNumber", {10, 54, 212, 27}, LT, 1, true, false, 0, "Version Number", false, false, 16.0f}).size(), 350u);
  EXPECT_EQ(LabelTable({"lblCopywrite", {10, 93, 212, 59}, LT, 2, false, true, 0, "Copywrite Information\n", false, false, 12.0f}).size(), 354u);
  EXPECT_EQ(LabelTable({"lblLink", {20, 198, 200, 20}, LT, 4, true, false, 0, Maker::WebHost, false, true, 0.0f, true}).size(),
            345u + std::strlen(Maker::WebHost));
  EXPECT_EQ(PushButtonTable({"Button1", {79, 356, 80, 22}, 3, "OK"}).size(), 327u);
  EXPECT_EQ(PushButtonTable({"btnLicense", {52, 164, 130, 22}, 6, "License Agreement"}).size(), 345u);
  EXPECT_EQ(PlainControlTable({"imgDonate", {23, 239, 190, 105}, LT, 5, true}).size(), 310u);
}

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
  const Text credits = about->lblCopywrite()->Text();
  EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 2);
  EXPECT_NE(credits.back(), '\n');
  EXPECT_EQ(about->lblLink()->Text(), Maker::WebHost);
  EXPECT_TRUE(about->lblLink()->Underline());
  EXPECT_EQ(about->lblLink()->TextColor()->For(false), Color{0x0000FF});
  EXPECT_EQ(about->RegisteredControls().size(), 7u);

  PressAbout();
  EXPECT_EQ(Live(), about);
}

TEST_F(AboutWindow, OkHidesItAndAboutBringsBackTheSameWindow) {
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);
  const std::vector<Ref<DesktopUIControl>> controls = about->RegisteredControls();
  Ref<Picture> picture = DonatePayPal();

  Click(about->Button1()->Widget());
  EXPECT_FALSE(about->Visible());
  EXPECT_EQ(Live(), about);

  PressAbout();
  EXPECT_EQ(Live(), about);
  EXPECT_TRUE(about->Visible());
  EXPECT_EQ(about->RegisteredControls(), controls);
  EXPECT_EQ(about->lblVersionNumber()->Text(), "2.2.0");
  EXPECT_EQ(DonatePayPal(), picture);
}

TEST_F(AboutWindow, DonationPictureIsTheShippedImage) {
  Ref<Picture> picture = DonatePayPal();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 190);
  EXPECT_EQ(picture->Height(), 105);
}

TEST_F(AboutWindow, LicenseButtonShowsTheOneLicenceWindow) {
  if (Ref<DesktopWindow> open = GetImplicitDesktopWindow_("winLicense.winLicense"))
    Call(*open, DesktopWindow::Slots::Close);
  PressAbout();
  Ref<class winAbout> about = Live();
  ASSERT_TRUE(about);

  Click(about->btnLicense()->Widget());
  Ref<DesktopWindow> licence = GetImplicitDesktopWindow_("winLicense.winLicense");
  ASSERT_TRUE(licence);
  EXPECT_TRUE(licence->Visible());

  licence->SetVisible(false);
  Click(about->btnLicense()->Widget());
  EXPECT_EQ(GetImplicitDesktopWindow_("winLicense.winLicense"), licence);
  EXPECT_TRUE(licence->Visible());
  EXPECT_TRUE(about->Visible());
  Call(*licence, DesktopWindow::Slots::Close);
}

}  // namespace
