// Times two desktop programs from exec to their first top-level window
// being mapped, run after run, and prints medians side by side.
//
//   bench-measure [--runs N] [--warmup N] [--timeout SECONDS] [--expect-size WxH]
//                 [--verbose] OURS BASELINE
//
// Each run: the tool, an X client watching the root window for MapNotify,
// fork-execs the program and stops it (SIGSTOP) the moment a window of its
// own (_NET_WM_PID) is mapped. Stopped, the program's peak resident memory
// (VmHWM) and its anonymous part (RssAnon) are read from /proc; then it is
// killed, and wait4's rusage gives the CPU time (user + system, all
// threads) it used up to the map. The programs alternate, the order swapped
// every round, so drift in the machine's load hits both alike.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Options {
  int runs = 15;
  int warmup = 1;
  double timeoutSeconds = 30;
  int expectWidth = 0, expectHeight = 0;  // 0: any size
  bool verbose = false;
  std::string programs[2];
};

struct Sample {
  double wallMs;
  double userMs, systemMs;
  double peakResidentMiB;  // VmHWM at the map
  double anonymousMiB;     // RssAnon at the map: the program's own pages, no shared files
};

[[noreturn]] void Usage() {
  std::fprintf(stderr,
               "usage: bench-measure [--runs N] [--warmup N] [--timeout SECONDS]\n"
               "                     [--expect-size WxH] [--verbose] OURS BASELINE\n");
  std::exit(2);
}

class Failure : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Format(const char* format, auto... arguments) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, arguments...);
  return buffer;
}

double Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec + now.tv_nsec / 1e9;
}

double Milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

// The child being measured, so a signal to the tool takes it down too.
volatile pid_t runningChild = 0;

void KillChild(pid_t child) {
  if (child <= 0) return;
  // Its own process group: anything it started goes with it.
  kill(-child, SIGKILL);
  kill(child, SIGKILL);
}

void OnTerminate(int signalNumber) {
  KillChild(runningChild);
  signal(signalNumber, SIG_DFL);
  raise(signalNumber);
}

Options ParseOptions(int argc, char** argv) {
  Options options;
  int programCount = 0;
  auto number = [&](int& at) -> const char* {
    if (at + 1 >= argc) Usage();
    return argv[++at];
  };
  for (int at = 1; at < argc; ++at) {
    std::string argument = argv[at];
    if (argument == "--runs") {
      options.runs = std::atoi(number(at));
    } else if (argument == "--warmup") {
      options.warmup = std::atoi(number(at));
    } else if (argument == "--timeout") {
      options.timeoutSeconds = std::atof(number(at));
    } else if (argument == "--expect-size") {
      if (std::sscanf(number(at), "%dx%d", &options.expectWidth, &options.expectHeight) != 2)
        Usage();
    } else if (argument == "--verbose") {
      options.verbose = true;
    } else if (argument.starts_with("--") || programCount == 2) {
      Usage();
    } else {
      options.programs[programCount++] = argument;
    }
  }
  if (programCount != 2 || options.runs < 1 || options.warmup < 0 || options.timeoutSeconds <= 0)
    Usage();
  for (const std::string& program : options.programs)
    if (access(program.c_str(), X_OK) != 0)
      throw Failure(
          Format("%s: not an executable program (%s)", program.c_str(), std::strerror(errno)));
  return options;
}

std::optional<long> WindowPid(Display* display, Window window) {
  static Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  std::optional<long> pid;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                         &remaining, &data) == Success &&
      data && format == 32 && count == 1)
    pid = *reinterpret_cast<long*>(data);
  if (data) XFree(data);
  return pid;
}

// A window of the program's own: it says so, or (a client that sets no
// _NET_WM_PID) nobody else is on this private display to have mapped it.
bool IsProgramsWindow(Display* display, const XMapEvent& map, pid_t child) {
  if (map.override_redirect) return false;  // a menu or tooltip, not the window
  std::optional<long> pid = WindowPid(display, map.window);
  return !pid || *pid == child;
}

// A memory figure of a stopped process from /proc/PID/status, in MiB.
double StatusMiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024.0;
  throw Failure(Format("no %s in /proc/%d/status", field.c_str(), int(pid)));
}

pid_t Start(const std::string& program) {
  pid_t child = fork();
  if (child < 0) throw Failure(Format("fork: %s", std::strerror(errno)));
  if (child == 0) {
    setpgid(0, 0);
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    // Its warnings stay on stderr, where a failing run shows why.
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      if (null > STDERR_FILENO) close(null);
    }
    char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    execv(program.c_str(), arguments);
    std::fprintf(stderr, "bench-measure: cannot run %s: %s\n", program.c_str(),
                 std::strerror(errno));
    _exit(127);
  }
  setpgid(child, child);  // either side may win the race; both set the same
  runningChild = child;
  return child;
}

// Waits for the program's window to be mapped and stops the program there.
// Returns the wall time from the start, in seconds.
double WaitForMap(Display* display, pid_t child, double started, const Options& options,
                  const std::string& program) {
  Window root = DefaultRootWindow(display);
  for (;;) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.event != root) continue;
      if (!IsProgramsWindow(display, event.xmap, child)) continue;
      double mapped = Now();
      kill(child, SIGSTOP);
      XWindowAttributes attributes{};
      if (options.expectWidth && XGetWindowAttributes(display, event.xmap.window, &attributes) &&
          (attributes.width != options.expectWidth || attributes.height != options.expectHeight))
        throw Failure(Format("%s mapped a %dx%d window, not the %dx%d one expected",
                             program.c_str(), attributes.width, attributes.height,
                             options.expectWidth, options.expectHeight));
      return mapped - started;
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      runningChild = 0;
      throw Failure(WIFEXITED(status) ? Format("%s exited with status %d before mapping a window",
                                               program.c_str(), WEXITSTATUS(status))
                                      : Format("%s died of signal %d before mapping a window",
                                               program.c_str(), WTERMSIG(status)));
    }
    double left = started + options.timeoutSeconds - Now();
    if (left <= 0)
      throw Failure(
          Format("%s mapped no window within %.0f s", program.c_str(), options.timeoutSeconds));
    // Short slices, so an early exit is noticed; an X event wakes it at once.
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, int(std::min(left, 0.02) * 1000) + 1);
  }
}

Sample MeasureOnce(Display* display, const std::string& program, const Options& options) {
  // Nothing left over from the run before may count for this one.
  XSync(display, True);
  double started = Now();
  pid_t child = Start(program);
  Sample sample{};
  try {
    sample.wallMs = WaitForMap(display, child, started, options, program) * 1e3;
    int status = 0;
    if (waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status))
      throw Failure(Format("%s did not stop at its map", program.c_str()));
    sample.peakResidentMiB = StatusMiB(child, "VmHWM");
    sample.anonymousMiB = StatusMiB(child, "RssAnon");
  } catch (...) {
    KillChild(child);
    if (runningChild) waitpid(child, nullptr, 0);
    runningChild = 0;
    throw;
  }
  KillChild(child);
  rusage usage{};
  int status = 0;
  if (wait4(child, &status, 0, &usage) != child)
    throw Failure(Format("wait4: %s", std::strerror(errno)));
  runningChild = 0;
  sample.userMs = Milliseconds(usage.ru_utime);
  sample.systemMs = Milliseconds(usage.ru_stime);
  return sample;
}

struct Spread {
  double median, minimum, maximum;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
}

std::string Basename(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Report(const Options& options, const std::vector<Sample> (&samples)[2]) {
  struct Metric {
    const char* name;
    double (*of)(const Sample&);
  };
  const Metric metrics[] = {
      {"wall to map (ms)", [](const Sample& s) { return s.wallMs; }},
      {"CPU user+sys (ms)", [](const Sample& s) { return s.userMs + s.systemMs; }},
      {"  CPU user (ms)", [](const Sample& s) { return s.userMs; }},
      {"  CPU sys (ms)", [](const Sample& s) { return s.systemMs; }},
      {"peak RSS (MiB)", [](const Sample& s) { return s.peakResidentMiB; }},
      {"  anon RSS (MiB)", [](const Sample& s) { return s.anonymousMiB; }},
  };
  std::string ours = Basename(options.programs[0]), baseline = Basename(options.programs[1]);
  std::printf("%d runs each (after %d warm-up), median [min-max]; ratio = %s / %s\n\n",
              options.runs, options.warmup, ours.c_str(), baseline.c_str());
  std::printf("%-19s %-26s %-26s %-9s %s\n", "", ours.c_str(), baseline.c_str(), "ratio",
              "paired ratio");
  for (const Metric& metric : metrics) {
    Spread spreads[2];
    for (int p = 0; p < 2; ++p) {
      std::vector<double> values;
      for (const Sample& sample : samples[p]) values.push_back(metric.of(sample));
      spreads[p] = SpreadOf(values);
    }
    // The two runs of a round ran back to back, under much the same load:
    // their ratio drifts less than either program's figures do.
    std::vector<double> pairRatios;
    for (std::size_t round = 0; round < samples[0].size(); ++round) {
      double base = metric.of(samples[1][round]);
      if (base > 0) pairRatios.push_back(metric.of(samples[0][round]) / base);
    }
    std::string cells[2];
    for (int p = 0; p < 2; ++p)
      cells[p] =
          Format("%7.1f [%.1f-%.1f]", spreads[p].median, spreads[p].minimum, spreads[p].maximum);
    std::string ratio =
        spreads[1].median > 0 ? Format("%.3f", spreads[0].median / spreads[1].median) : "-";
    std::string paired = pairRatios.empty() ? "-" : Format("%.3f", SpreadOf(pairRatios).median);
    std::printf("%-19s %-26s %-26s %-9s %s\n", metric.name, cells[0].c_str(), cells[1].c_str(),
                ratio.c_str(), paired.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Options options = ParseOptions(argc, argv);
    signal(SIGINT, OnTerminate);
    signal(SIGTERM, OnTerminate);
    signal(SIGHUP, OnTerminate);

    Display* display = XOpenDisplay(nullptr);
    if (!display) throw Failure(Format("cannot open the X display \"%s\"", XDisplayName(nullptr)));
    // Top-level windows are the root's children: their maps reach the root.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    std::vector<Sample> samples[2];
    for (int round = 0; round < options.warmup + options.runs; ++round) {
      bool warm = round < options.warmup;
      for (int i = 0; i < 2; ++i) {
        int p = round % 2 ? 1 - i : i;
        Sample sample = MeasureOnce(display, options.programs[p], options);
        if (options.verbose)
          std::fprintf(stderr,
                       "%s %-16s wall %6.1f ms  cpu %6.1f ms (user %6.1f sys %5.1f)  peak %4.1f "
                       "MiB (anon %3.1f)\n",
                       warm ? "warm-up" : Format("run %2d ", round - options.warmup + 1).c_str(),
                       Basename(options.programs[p]).c_str(), sample.wallMs,
                       sample.userMs + sample.systemMs, sample.userMs, sample.systemMs,
                       sample.peakResidentMiB, sample.anonymousMiB);
        if (!warm) samples[p].push_back(sample);
      }
    }
    XCloseDisplay(display);
    Report(options, samples);
    return 0;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "bench-measure: %s\n", failure.what());
    return 1;
  }
}
