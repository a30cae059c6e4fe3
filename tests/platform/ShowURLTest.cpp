// Opening URLs through the desktop's handler for their scheme.
//
// GIO reads the desktop's handler registrations once per process, so the
// cases that launch something run in a child copy of this test program whose
// environment points GIO at a private set of registrations: either a
// recording "browser" for http and https, or none at all. The child never
// reaches the real desktop's browser.
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/desktop/ShowURL.h"
#include "tests/support/GtkTestSupport.h"

namespace {

// ---- The child's side ------------------------------------------------------

// Opens each URL of BRUMALINE_TEST_URLS (one a line). Only the parent runs it.
TEST(ShowURLChild, DISABLED_OpensTheGivenURLs) {
  const char* urls = g_getenv("BRUMALINE_TEST_URLS");
  ASSERT_NE(urls, nullptr);
  gchar** lines = g_strsplit(urls, "\n", -1);
  for (gchar** line = lines; *line; ++line)
    if (**line) ShowURL(*line);
  g_strfreev(lines);
}

// ---- The parent's side -----------------------------------------------------

std::string ReadFile(const Text& path) {
  gchar* contents = nullptr;
  gsize length = 0;
  if (!g_file_get_contents(path.c_str(), &contents, &length, nullptr)) return {};
  std::string bytes(contents, length);
  g_free(contents);
  return bytes;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A private XDG tree: data, config and an empty system folder, and, when
// asked, a handler for http and https that appends its argument to a file.
class Desktop {
 public:
  explicit Desktop(bool withBrowser) {
    gchar* made = g_dir_make_tmp("brumaline-showurl-XXXXXX", nullptr);
    top_ = made;
    g_free(made);
    for (const char* folder : {"/data", "/data/applications", "/config", "/system"})
      Folder(top_ + folder);
    if (!withBrowser) return;
    recorded_ = top_ + "/opened.txt";
    made_.push_back(recorded_);
    Text script = top_ + "/record-url";
    File(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + recorded_ + "'\n");
    g_chmod(script.c_str(), 0700);
    File(top_ + "/data/applications/brumaline-test-browser.desktop",
         "[Desktop Entry]\nType=Application\nName=Recording Browser\nExec=" + script +
             " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n");
    File(top_ + "/config/mimeapps.list",
         "[Default Applications]\n"
         "x-scheme-handler/http=brumaline-test-browser.desktop\n"
         "x-scheme-handler/https=brumaline-test-browser.desktop\n");
  }
  ~Desktop() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) std::remove(it->c_str());
    std::remove(top_.c_str());
  }

  struct Run {
    int status = -1;
    std::string errors;
  };

  // Runs the child test with this desktop, opening `urls`.
  Run OpenInChild(const std::vector<std::string>& urls) const {
    std::string joined;
    for (const std::string& url : urls) joined += url + "\n";
    gchar** environment = g_get_environ();
    const std::pair<const char*, Text> settings[] = {
        {"XDG_DATA_HOME", top_ + "/data"},
        {"XDG_DATA_DIRS", top_ + "/system"},
        {"XDG_CONFIG_HOME", top_ + "/config"},
        {"XDG_CONFIG_DIRS", top_ + "/system"},
        {"BRUMALINE_TEST_URLS", joined},
        // No session bus, so nothing is started on the test machine's bus and
        // no accessibility bridge complains on standard error.
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + top_ + "/no-bus"},
        {"NO_AT_BRIDGE", "1"},
    };
    for (const auto& [name, value] : settings)
      environment = g_environ_setenv(environment, name, value.c_str(), TRUE);
    environment = g_environ_unsetenv(environment, "XDG_CURRENT_DESKTOP");

    gchar* self = g_file_read_link("/proc/self/exe", nullptr);
    gchar* argv[] = {self, const_cast<gchar*>("--gtest_filter=ShowURLChild.*"),
                     const_cast<gchar*>("--gtest_also_run_disabled_tests"), nullptr};
    Run run;
    gchar* errors = nullptr;
    GError* error = nullptr;
    if (g_spawn_sync(nullptr, argv, environment, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr, nullptr,
                     nullptr, &errors, &run.status, &error)) {
      run.errors = errors ? errors : "";
    } else {
      ADD_FAILURE() << "cannot start the child: " << error->message;
      g_error_free(error);
    }
    g_free(errors);
    g_free(self);
    g_strfreev(environment);
    return run;
  }

  // The URLs the recording browser received, once `count` have arrived (the
  // desktop starts the browser without waiting for it).
  std::vector<std::string> Received(std::size_t count) const {
    std::vector<std::string> lines;
    RunUntil(
        [&] {
          lines = Lines(ReadFile(recorded_));
          return lines.size() >= count;
        },
        std::chrono::milliseconds(10000));
    return lines;
  }

 private:
  void Folder(const Text& path) {
    g_mkdir(path.c_str(), 0700);
    made_.push_back(path);
  }
  void File(const Text& path, const std::string& contents) {
    g_file_set_contents(path.c_str(), contents.data(), static_cast<gssize>(contents.size()),
                        nullptr);
    made_.push_back(path);
  }

  Text top_;
  Text recorded_;
  std::vector<Text> made_;
};

TEST(ShowURL, HandsTheExactURLToTheDesktopsHandler) {
  Desktop desktop(/*withBrowser=*/true);
  const std::vector<std::string> urls = {
      "http://www.example.com",
      "https://donate.example.org/donate/?hosted_button_id=BRUMA42",
      // Characters a shell would act on reach the browser untouched.
      "https://example.com/a;touch${IFS}pwned$(id)'q'&b=`x`",
  };
  Desktop::Run run = desktop.OpenInChild(urls);
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.errors;
  EXPECT_EQ(run.errors.find("Cannot open"), std::string::npos) << run.errors;

  std::vector<std::string> received = desktop.Received(urls.size());
  // The desktop starts one browser per URL; they may finish in any order.
  std::sort(received.begin(), received.end());
  std::vector<std::string> expected = urls;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(received, expected);
}

TEST(ShowURL, WithoutAHandlerSaysSoOnOneLineAndGoesOn) {
  Desktop desktop(/*withBrowser=*/false);
  const std::string url = "https://www.example.com/nobody-opens-this";
  Desktop::Run run = desktop.OpenInChild({url});
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.errors;

  std::vector<std::string> reports;
  for (const std::string& line : Lines(run.errors))
    if (line.find(url) != std::string::npos) reports.push_back(line);
  ASSERT_EQ(reports.size(), 1u) << run.errors;
  EXPECT_EQ(reports[0].rfind("Cannot open " + url + ": ", 0), 0u) << reports[0];
  EXPECT_GT(reports[0].size(), ("Cannot open " + url + ": ").size()) << "no reason given";
}

TEST(ShowURL, AMalformedURLIsReportedNotLaunched) {
  for (const std::string url : {"not a url", "://no-scheme", "http://[::1"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_NO_THROW(ShowURL(url));
    std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(errors.rfind("Cannot open " + url + ": ", 0), 0u) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

}  // namespace
