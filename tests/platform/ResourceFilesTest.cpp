// Loading pictures from the application's resource files: only plain file
// names, only from the folder of the executable or the installed tree's
// share/brumaline beside its bin, the first that loads wins.
#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/ResourceFiles.h"

namespace {

const Text DataFolder = BRUMALINE_TEST_DATA;

std::string ReadFile(const Text& path) {
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr)) return {};
  std::string bytes(contents, length);
  g_free(contents);
  return bytes;
}

// A scratch tree, laid out as an executable in top/resources would see it:
//   top/Outside.png  top/resources/{Good.png, Corrupt.png, Other.png,
//   sub/Nested.png}  top/elsewhere/Planted.png
// plus, for the installed layout, top/share/brumaline/.
class ResourceFolderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    gchar* made = g_dir_make_tmp("brumaline-resources-XXXXXX", nullptr);
    ASSERT_NE(made, nullptr);
    top_ = made;
    g_free(made);
    resources_ = top_ + "/resources";
    Folder(resources_);
    Folder(resources_ + "/sub");
    Folder(top_ + "/elsewhere");

    const std::string png = ReadFile(DataFolder + "/Checker7x5.png");
    ASSERT_FALSE(png.empty());
    File(top_ + "/Outside.png", png);
    File(resources_ + "/Good.png", png);
    File(resources_ + "/Corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    File(resources_ + "/sub/Nested.png", png);
    File(top_ + "/elsewhere/Planted.png", png);
    // A second picture of another size, to tell which file was loaded.
    GdkPixbuf* other = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 3, 2);
    gdk_pixbuf_fill(other, 0x336699ff);
    ASSERT_TRUE(
        gdk_pixbuf_save(other, (resources_ + "/Other.png").c_str(), "png", nullptr, nullptr));
    made_.push_back(resources_ + "/Other.png");
    g_object_unref(other);

    SetExecutableFolderForTesting(resources_);
  }

  void TearDown() override {
    SetExecutableFolderForTesting("");
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) std::remove(it->c_str());
    std::remove(top_.c_str());
  }

  void Folder(const Text& path) {
    ASSERT_EQ(g_mkdir(path.c_str(), 0700), 0);
    made_.push_back(path);
  }
  void File(const Text& path, const std::string& bytes) {
    ASSERT_TRUE(g_file_set_contents(path.c_str(), bytes.data(), static_cast<gssize>(bytes.size()),
                                    nullptr));
    made_.push_back(path);
  }

  // The picture of `file` (in the tree) as `name` in the installed tree's
  // data folder, top/share/brumaline.
  void Installed(const Text& name, const Text& file) {
    if (!g_file_test((top_ + "/share").c_str(), G_FILE_TEST_IS_DIR)) {
      Folder(top_ + "/share");
      Folder(top_ + "/share/brumaline");
    }
    File(top_ + "/share/brumaline/" + name, ReadFile(top_ + "/" + file));
  }

  Text top_, resources_;
  std::vector<Text> made_;
};

TEST_F(ResourceFolderFixture, LoadsThePictureBesideTheExecutable) {
  Ref<Picture> picture = OpenFilesFromApp_({"Good.png"});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 7);
  EXPECT_EQ(picture->Height(), 5);
}

TEST_F(ResourceFolderFixture, LoadsThePictureFromTheInstalledTreesDataFolder) {
  File(top_ + "/Installed.png", ReadFile(resources_ + "/Other.png"));
  Installed("Installed.png", "Installed.png");
  Ref<Picture> picture = OpenFilesFromApp_({"Installed.png"});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
}

TEST_F(ResourceFolderFixture, ThePictureBesideTheExecutableComesFirst) {
  // The installed tree's Good.png is the 3 x 2 picture; the 7 x 5 one
  // beside the executable wins. A file that does not load beside the
  // executable lets the installed one through.
  File(top_ + "/Small.png", ReadFile(resources_ + "/Other.png"));
  Installed("Good.png", "Small.png");
  Installed("Corrupt.png", "Small.png");
  Ref<Picture> beside = OpenFilesFromApp_({"Good.png"});
  ASSERT_TRUE(beside);
  EXPECT_EQ(beside->Width(), 7);
  Ref<Picture> installed = OpenFilesFromApp_({"Corrupt.png"});
  ASSERT_TRUE(installed);
  EXPECT_EQ(installed->Width(), 3);
}

TEST_F(ResourceFolderFixture, TheFirstNameThatLoadsWins) {
  Ref<Picture> picture = OpenFilesFromApp_({"Missing.png", "Corrupt.png", "Other.png", "Good.png"});
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
}

TEST_F(ResourceFolderFixture, GivesNilWhenNothingLoads) {
  EXPECT_FALSE(OpenFilesFromApp_({}));
  EXPECT_FALSE(OpenFilesFromApp_({"Missing.png"}));
  EXPECT_FALSE(OpenFilesFromApp_({"Corrupt.png"}));
}

TEST_F(ResourceFolderFixture, RefusesNamesThatLeaveTheFolder) {
  // Every one of these names a real picture, but not as a plain file name
  // inside the resources folder.
  const Text refused[] = {
      "../Outside.png",
      top_ + "/Outside.png",
      "sub/Nested.png",
      "./Good.png",
      "",
      ".",
      "..",
      "Good.png" + std::string(1, '\0') + "x",
  };
  for (const Text& name : refused) EXPECT_FALSE(OpenFilesFromApp_({name})) << name;
  // A refused name does not stop the search: the next one is still tried.
  EXPECT_TRUE(OpenFilesFromApp_({"../Outside.png", "Good.png"}));
}

TEST_F(ResourceFolderFixture, NeverLooksInTheWorkingDirectoryOrTheEnvironment) {
  // Planted.png waits in the working directory, in its share/brumaline, and
  // in the data folders the desktop's variables name.
  const Text elsewhere = top_ + "/elsewhere";
  Folder(elsewhere + "/share");
  Folder(elsewhere + "/share/brumaline");
  File(elsewhere + "/share/brumaline/Planted.png", ReadFile(elsewhere + "/Planted.png"));
  Folder(elsewhere + "/brumaline");
  File(elsewhere + "/brumaline/Planted.png", ReadFile(elsewhere + "/Planted.png"));
  gchar* here = g_get_current_dir();
  ASSERT_EQ(chdir(elsewhere.c_str()), 0);
  g_setenv("XDG_DATA_HOME", elsewhere.c_str(), TRUE);
  g_setenv("XDG_DATA_DIRS", (elsewhere + "/share").c_str(), TRUE);
  Ref<Picture> planted = OpenFilesFromApp_({"Planted.png"});
  g_unsetenv("XDG_DATA_HOME");
  g_unsetenv("XDG_DATA_DIRS");
  ASSERT_EQ(chdir(here), 0);
  g_free(here);
  EXPECT_FALSE(planted);
}

TEST(ResourceFolders, AreBesideTheExecutableThenTheInstalledTreesDataFolder) {
  const struct {
    Text executableFolder;
    std::vector<Text> folders;
  } cases[] = {
      {"/usr/bin", {"/usr/bin", "/usr/share/brumaline"}},
      {"/usr/local/bin", {"/usr/local/bin", "/usr/local/share/brumaline"}},
      {"/home/tove/brumaline/build/bin",
       {"/home/tove/brumaline/build/bin", "/home/tove/brumaline/build/share/brumaline"}},
      {"/opt", {"/opt", "/share/brumaline"}},
      {"/", {"/", "/share/brumaline"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ResourceFoldersOf(c.executableFolder), c.folders);
}

TEST(ResourceFolders, FollowTheExecutableWhereverTheProgramRuns) {
  gchar* executable = g_file_read_link("/proc/self/exe", nullptr);
  ASSERT_NE(executable, nullptr);
  gchar* folder = g_path_get_dirname(executable);
  gchar* prefix = g_path_get_dirname(folder);
  const std::vector<Text> expected = {folder, Text(prefix) + "/share/brumaline"};

  gchar* here = g_get_current_dir();
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_EQ(ResourceFolders(), expected);
  ASSERT_EQ(chdir(here), 0);

  g_free(here);
  g_free(prefix);
  g_free(folder);
  g_free(executable);
}

}  // namespace
