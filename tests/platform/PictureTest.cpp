// Pictures decoded from files: a real PNG loads with its size, and every kind
// of bad file gives nil instead of a crash, a hang or a huge allocation.
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/Picture.h"
#include "platform/runtime/ClassRecord.h"

namespace {

const Text DataFolder = BRUMALINE_TEST_DATA;

// Each test gets its own temporary folder. Path records every name it hands out, so TearDown can
// remove them all.
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* made = g_dir_make_tmp("brumaline-picture-XXXXXX", nullptr);
    ASSERT_NE(made, nullptr);
    folder_ = made;
    g_free(made);
  }
  void TearDown() override {
    for (const Text& path : made_) std::remove(path.c_str());
    // The folder is removed last; std::remove on a folder succeeds only once the folder is empty.
    std::remove(folder_.c_str());
  }
  Text Path(const char* name) {
    Text path = folder_ + "/" + name;
    made_.push_back(path);
    return path;
  }
  Text Write(const char* name, const std::string& bytes) {
    Text path = Path(name);
    EXPECT_TRUE(g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                    nullptr));
    return path;
  }

  Text folder_;
  std::vector<Text> made_;
};

TEST(Picture, LoadsARealPngWithItsSize) {
  Ref<Picture> picture = Picture::FromFile(DataFolder + "/Checker7x5.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 7);
  EXPECT_EQ(picture->Height(), 5);
  ASSERT_NE(picture->Pixbuf(), nullptr);
  EXPECT_EQ(gdk_pixbuf_get_width(picture->Pixbuf()), 7);
  EXPECT_TRUE(picture->Class().IsA(Picture::Lookup_()));
  EXPECT_EQ(picture->Class().name, "Picture");
}

TEST(Picture, GivesUpItsPixelsWhenReleased) {
  Ref<Picture> picture = Picture::FromFile(DataFolder + "/Checker7x5.png");
  ASSERT_TRUE(picture);
  GdkPixbuf* pixbuf = GDK_PIXBUF(g_object_ref(picture->Pixbuf()));
  // The test holds one reference and the picture holds the other.
  EXPECT_EQ(G_OBJECT(pixbuf)->ref_count, 2u);
  picture.Reset();
  // Releasing the picture drops exactly one reference, so the pixbuf stays alive only because of
  // the test's own reference.
  EXPECT_EQ(G_OBJECT(pixbuf)->ref_count, 1u);
  g_object_unref(pixbuf);
}

TEST_F(PictureFiles, EveryBadFileGivesNil) {
  std::string realPng;
  // The real PNG is read inside a lambda returning bool, so a missing data file stops the test
  // through ASSERT_TRUE.
  ASSERT_TRUE([&] {
    gchar* contents = nullptr;
    gsize length = 0;
    if (!g_file_get_contents((DataFolder + "/Checker7x5.png").c_str(), &contents, &length, nullptr))
      return false;
    realPng.assign(contents, length);
    g_free(contents);
    return true;
  }());

  Text fifo = Path("Pipe.png");
  // A FIFO with no writer makes a plain open for reading wait forever. Loading it must give nil
  // instead.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Text folder = Path("Folder.png");
  ASSERT_EQ(g_mkdir(folder.c_str(), 0700), 0);

  const struct {
    const char* what;
    Text path;
  } cases[] = {
      {"missing", folder_ + "/Missing.png"},
      {"empty", Write("Empty.png", "")},
      {"garbage named .png", Write("Garbage.png", "\x89PN\x01\x02garbage")},
      {"text, not a picture", Write("Notes.png", "just some words\n")},
      {"cut off after the header", Write("Truncated.png", realPng.substr(0, 40))},
      {"a header claiming 100000 x 100000 pixels", DataFolder + "/HugeDimensions.png"},
      {"a FIFO, which would block a reader", fifo},
      {"a folder", folder},
      {"no path at all", ""},
      {"a path with a NUL in it", DataFolder + "/Checker7x5.png" + std::string(1, '\0') + "x"},
  };
  // Each case must give a null picture; the message names the case that failed.
  for (const auto& bad : cases) EXPECT_FALSE(Picture::FromFile(bad.path)) << bad.what;
}

}  // namespace
