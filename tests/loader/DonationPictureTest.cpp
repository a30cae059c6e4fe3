// The donation picture loader, from a resource folder that starts empty: it
// runs in a program of its own because the loader keeps what it loaded for
// the rest of the run.
#include <gtest/gtest.h>
#include <glib/gstdio.h>

#include <fstream>

#include "info/DonatePayPal.h"
#include "info/winAbout.h"
#include "platform/desktop/ResourceFiles.h"
#include "platform/runtime/Property.h"
#include "tests/gui/StartedProgram.h"

namespace {

Text TemporaryFolder() {
  gchar* folder = g_dir_make_tmp("brumaline-resources-XXXXXX", nullptr);
  Text path = folder;
  g_free(folder);
  return path;
}

void WriteFile(const Text& path, const Text& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

Text ReadFile(const Text& path) {
  std::ifstream in(path, std::ios::binary);
  return Text(std::istreambuf_iterator<char>(in), {});
}

TEST(DonationPicture, IsRetriedUntilItLoadsAndThenKept) {
  const Text folder = TemporaryFolder();
  const Text picturePath = folder + "/DonatePayPal.png";
  SetExecutableFolderForTesting(folder);

  // Missing: nil, and the About window is built all the same.
  EXPECT_FALSE(DonatePayPal());
  StartProgramOnce();
  Ref<class winAbout> about = winAbout();
  ASSERT_TRUE(about);
  EXPECT_FALSE(about->Visible());
  EXPECT_EQ(about->RegisteredControls().size(), 7u);
  Ref<DesktopImageViewer> image = about->imgDonate();
  ASSERT_TRUE(image);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(GetProperty(*image, "Image")));

  // Corrupt: still nil.
  WriteFile(picturePath, "\x89PNG\r\n\x1a\nnot really a picture");
  EXPECT_FALSE(DonatePayPal());

  // The real picture: loaded once, then the same picture every time, even
  // after the file is gone.
  WriteFile(picturePath, ReadFile(Text(BRUMALINE_RESOURCES) + "/DonatePayPal.png"));
  Ref<Picture> loaded = DonatePayPal();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(DonatePayPal(), loaded);
  g_remove(picturePath.c_str());
  EXPECT_EQ(DonatePayPal(), loaded);
  g_rmdir(folder.c_str());
}

}  // namespace
