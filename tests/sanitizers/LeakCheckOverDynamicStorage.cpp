// LeakSanitizer, run with the options of ./dev's sanitizer stage, must
// survive a thread whose dynamic thread storage begins 16 bytes into a page,
// and must still count what only that storage holds as reachable.
//
// Why the page offset matters: libasan's __tls_get_addr hook guesses the
// storage's bounds. A block 16 bytes into a page it takes for glibc 2.19's
// layout and reads a {size, start} header from the 16 bytes before it. Under
// glibc 2.36 those bytes are the allocator's own chunk header, so the leak
// check scans from a small bogus address and its tracer dies of SIGSEGV.
// The GUI libraries' dynamic storage lands there about once in a hundred
// runs; this test puts a block there on purpose.
#include <sanitizer/lsan_interface.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <future>
#include <thread>

namespace {

constexpr std::uintptr_t kPage = 4096;
constexpr std::uintptr_t kMisreadOffset = 16;
constexpr std::uintptr_t kMask = 0x5a5a5a5a5a5a5a5a;

using HeldOfThisThread = void **(*)();

// A thread that takes its block, puts a new object's address in it and waits
// for the checks. The address reaches the thread masked, and the object is
// made out of line, so no register or stack slot of either thread keeps it.
class ParkedThread {
public:
  explicit ParkedThread(HeldOfThisThread heldOf) {
    MakeMaskedObject();
    thread_ = std::thread([this, heldOf] {
      void **held = heldOf();
      held[0] = reinterpret_cast<void *>(masked_.exchange(0) ^ kMask);
      placed_.set_value(held);
      released_.get_future().wait();
      delete static_cast<int *>(held[0]);
    });
    held_ = placed_.get_future().get();
  }
  ~ParkedThread() {
    released_.set_value();
    thread_.join();
  }
  ParkedThread(const ParkedThread &) = delete;
  ParkedThread &operator=(const ParkedThread &) = delete;

  void **Held() const { return held_; }

private:
  __attribute__((noinline)) void MakeMaskedObject() {
    masked_ = reinterpret_cast<std::uintptr_t>(new int(7)) ^ kMask;
  }

  std::atomic<std::uintptr_t> masked_{0};
  std::promise<void **> placed_;
  std::promise<void> released_;
  void **held_ = nullptr;
  std::thread thread_;
};

void Mask(void **slot) { *slot = reinterpret_cast<void *>(reinterpret_cast<std::uintptr_t>(*slot) ^ kMask); }

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s MODULE\n", argv[0]);
    return 2;
  }
  void *module = dlopen(argv[1], RTLD_NOW);
  if (module == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  auto heldOf = reinterpret_cast<HeldOfThisThread>(dlsym(module, "HeldOfThisThread"));
  // Each new thread's block is a new allocation: try threads until one
  // lands where the guess misreads it (usually the first does).
  for (int attempt = 0; attempt < 1000; ++attempt) {
    ParkedThread parked(heldOf);
    if (reinterpret_cast<std::uintptr_t>(parked.Held()) % kPage != kMisreadOffset)
      continue;
    std::printf("thread storage at %p\n", static_cast<void *>(parked.Held()));
    std::fflush(stdout);
    if (__lsan_do_recoverable_leak_check() != 0) {
      std::printf("FAILED: an object held only in dynamic thread storage was reported as leaked\n");
      return 1;
    }
    // The control: with its one reference masked, the same object must be
    // reported, or the check above proved nothing.
    Mask(parked.Held());
    std::printf("a leak of 4 bytes is reported next, on purpose:\n");
    std::fflush(stdout);
    const int reported = __lsan_do_recoverable_leak_check();
    Mask(parked.Held());
    if (reported == 0) {
      std::printf("FAILED: the leak check found no leak where there was one\n");
      return 1;
    }
    std::printf("passed\n");
    return 0;
  }
  std::printf("FAILED: no thread storage block began %u bytes into a page\n",
              static_cast<unsigned>(kMisreadOffset));
  return 1;
}
