// A library with thread storage of its own. Loaded with dlopen, it gets
// glibc's dynamic thread storage: each thread's block is made with malloc
// at that thread's first access.
extern "C" {
thread_local void *held[5];
void **HeldOfThisThread() { return held; }
}
