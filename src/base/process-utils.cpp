// Process utilities: allocation that ends the run when memory runs out, the
// base-2 logarithms, floating-point trap recovery, the broken-pipe handler,
// the outputs a failed run takes back and the processor-time measurement of
// the pass timers.

#include <cinttypes>
#include <cstdint>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <initializer_list>
#include <new>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/flags.h"
#include "base/services.h"

// ---- Allocation -----------------------------------------------------------------

// A request for 0 bytes asks for 1, so that a null result always means that
// memory is exhausted (the platform may give null for a zero-size request).
void memory_exhausted() {
  // The message itself may need memory (the function context line); if it
  // runs out again, the bare message is written.
  static bool reporting;
  if (reporting) {
    static const char text[] = "zol: virtual memory exhausted\n";
    ssize_t ignored = write(2, text, sizeof text - 1);
    (void)ignored;
    exit_failed_run();
  }
  reporting = true;
  fatal("virtual memory exhausted");
}

void *xmalloc(size_t size) {
  void *block = std::malloc(size ? size : 1);
  if (!block)
    memory_exhausted();
  return block;
}

void *xrealloc(void *block, size_t size) {
  void *result = block ? std::realloc(block, size ? size : 1) : std::malloc(size ? size : 1);
  if (!result)
    memory_exhausted();
  return result;
}

// ---- Outputs of a failed run -----------------------------------------------------

namespace {

// A file this run created, by its identity, so that the name is removed
// only while it still names that file.  A dump file is removed only when the
// run is interrupted: after an error or a crash it is what explains it.
struct failure_output {
  const char *name;
  dev_t dev;
  ino_t ino;
  bool only_if_interrupted;
};

// The assembly output, the auxiliary info file and the dump files.
constexpr int max_failure_outputs = 2 + 0
#define DUMP(dump, letter, suffix) +1
#include "base/dumps.def"
#undef DUMP
    ;
failure_output failure_outputs[max_failure_outputs];
volatile sig_atomic_t failure_output_count;
volatile sig_atomic_t exiting_failed;

void note_created_output(const char *name, int fd, bool only_if_interrupted) {
  struct stat st;
  int n = failure_output_count;
  if (n == max_failure_outputs || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    return;
  failure_outputs[n] = {name, st.st_dev, st.st_ino, only_if_interrupted};
  failure_output_count = n + 1;
}

// Only system calls: this runs in the signal handlers too.
void discard_outputs(bool interrupted) {
  int n = failure_output_count;
  failure_output_count = 0;
  for (int i = 0; i < n; i++) {
    const failure_output &o = failure_outputs[i];
    struct stat st;
    if ((interrupted || !o.only_if_interrupted) && lstat(o.name, &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_dev == o.dev && st.st_ino == o.ino)
      unlink(o.name);
  }
}

} // namespace

void discard_on_failure(const char *name, int fd) {
  note_created_output(name, fd, false);
}

void discard_on_interrupt(const char *name, int fd) {
  note_created_output(name, fd, true);
}

void discard_failed_outputs() {
  discard_outputs(false);
}

void keep_outputs() {
  failure_output_count = 0;
}

void exit_failed_run() {
  // _exit writes no stream: they are flushed first (standard output may be
  // the assembly output); a failure inside that (a broken pipe reports
  // through fatal) comes back here and only ends the run.
  if (!exiting_failed) {
    exiting_failed = 1;
    std::fflush(nullptr);
  }
  discard_failed_outputs();
  _exit(33);
}

// ---- Floating-point trap recovery -------------------------------------------------

namespace {
jmp_buf float_handler;
int float_handled;
} // namespace

void set_float_handler(jmp_buf handler) {
  if (handler) {
    std::memcpy(float_handler, handler, sizeof(jmp_buf));
    float_handled = 1;
  } else {
    float_handled = 0;
  }
}

int push_float_handler(jmp_buf handler, jmp_buf old_handler) {
  int was_handled = float_handled;
  if (was_handled)
    std::memcpy(old_handler, float_handler, sizeof(jmp_buf));
  std::memcpy(float_handler, handler, sizeof(jmp_buf));
  float_handled = 1;
  return was_handled;
}

void pop_float_handler(int handled, jmp_buf handler) {
  float_handled = handled;
  if (handled)
    std::memcpy(float_handler, handler, sizeof(jmp_buf));
}

// The handler is installed with SA_NODEFER: the signal is not blocked while it
// runs, so leaving it by longjmp (which restores no signal mask) leaves the
// signal deliverable for the next trap.
void float_signal(int) {
  if (!float_handled) {
    report_internal_error("arithmetic exception (SIGFPE)");
    std::abort();
  }
  float_handled = 0;
  std::longjmp(float_handler, 1);
}

void pipe_closed(int) {
  fatal("output pipe has been closed");
}

namespace {

// operator new found no memory: the run ends as for any exhausted memory
// instead of with std::bad_alloc.
void new_handler_exhausted() {
  memory_exhausted();
}

// An exception reached the top: exhausted memory that the new-handler did not
// see (a container's own length check) or a fault of the compiler.
void terminate_handler() {
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::bad_alloc &) {
      memory_exhausted();
    } catch (const std::exception &x) {
      report_internal_error(x.what());
    } catch (...) {
      report_internal_error("unknown exception");
    }
  } else {
    report_internal_error("terminate called");
  }
  std::abort();
}

const char *signal_text(int sig) {
  switch (sig) {
  case SIGABRT:
    return "abort (SIGABRT)";
  case SIGSEGV:
    return "segmentation fault (SIGSEGV)";
  case SIGBUS:
    return "bus error (SIGBUS)";
  case SIGILL:
    return "illegal instruction (SIGILL)";
  default:
    return "fatal signal";
  }
}

void crash_signal(int sig) {
  report_internal_error(signal_text(sig));
  discard_failed_outputs();
  _exit(internal_error_exit_status);
}

// An address near the top of the stack, taken when the handlers are installed.
uintptr_t stack_top;

// Whether a segmentation fault at ADDRESS is the stack reaching its limit:
// the address lies about the limit below the top (the arguments and the
// environment above the top take at most a quarter of the limit; the
// kernel's guard gap below the stack is at most a megabyte or so).
bool stack_exhausted_at(const char *address) {
  struct rlimit limit;
  uintptr_t at = reinterpret_cast<uintptr_t>(address);
  if (stack_top == 0 || at >= stack_top || getrlimit(RLIMIT_STACK, &limit) != 0 ||
      limit.rlim_cur == RLIM_INFINITY)
    return false;
  uintptr_t depth = stack_top - at;
  uintptr_t size = limit.rlim_cur;
  return depth + size / 4 + 64 * 1024 >= size && depth <= size + 4 * 1024 * 1024;
}

// A segmentation fault that exhausted the stack comes from the input's
// nesting (an expression or declaration deeper than the recursive passes can
// follow): an error on the input.  Any other is a fault of the compiler.
void segv_signal(int sig, siginfo_t *info, void *) {
  if (info != nullptr && stack_exhausted_at(static_cast<const char *>(info->si_addr))) {
    report_stack_exhausted();
    discard_failed_outputs();
    _exit(33);
  }
  crash_signal(sig);
}

// SIGINT or SIGTERM: what this run created goes, dumps too (none of it is
// whole), and the run ends by the signal itself, so that the caller sees
// that it was killed.  The handler is reset on entry and the signal is not
// blocked inside it, so raising it again takes the default action.
void interrupt_signal(int sig) {
  discard_outputs(true);
  raise(sig);
  _exit(128 + sig); // not reached
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool sanitizer_build = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool sanitizer_build = true;
#else
constexpr bool sanitizer_build = false;
#endif
#else
constexpr bool sanitizer_build = false;
#endif

// Room for the segmentation handler when the stack itself is exhausted.
alignas(16) char crash_stack[64 * 1024];

} // namespace

void install_crash_handlers() {
  char here;
  stack_top = reinterpret_cast<uintptr_t>(&here);
  stack_t ss;
  std::memset(&ss, 0, sizeof ss);
  ss.ss_sp = crash_stack;
  ss.ss_size = sizeof crash_stack;
  bool alternate = !sanitizer_build && sigaltstack(&ss, nullptr) == 0;

  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGILL}) {
    // The address sanitizer's own report of a bad access says more.
    if (sanitizer_build && (sig == SIGSEGV || sig == SIGBUS))
      continue;
    // A second fault inside the report (a damaged tree) re-enters the
    // handler, which then only exits, instead of being forced to kill.
    action.sa_flags = SA_NODEFER;
    if (sig == SIGSEGV && alternate) {
      action.sa_flags |= SA_ONSTACK | SA_SIGINFO;
      action.sa_sigaction = segv_signal;
    } else {
      action.sa_handler = crash_signal;
    }
    sigaction(sig, &action, nullptr);
  }
}

void install_signal_handlers() {
  std::set_new_handler(new_handler_exhausted);
  std::set_terminate(terminate_handler);

  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  action.sa_handler = float_signal;
  action.sa_flags = SA_NODEFER;
  sigaction(SIGFPE, &action, nullptr);

  action.sa_handler = pipe_closed;
  action.sa_flags = 0;
  sigaction(SIGPIPE, &action, nullptr);

  // A signal the run was started with ignored (a background job of a
  // shell, nohup) stays ignored.
  action.sa_handler = interrupt_signal;
  action.sa_flags = SA_RESETHAND | SA_NODEFER;
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction old;
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
      sigaction(sig, &action, nullptr);
  }
}

// ---- Processor time -------------------------------------------------------------------

int64_t get_run_time() {
  if (quiet_flag)
    return 0;
  struct rusage usage;
  if (getrusage(RUSAGE_SELF, &usage) != 0)
    return 0;
  return static_cast<int64_t>(usage.ru_utime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
         static_cast<int64_t>(usage.ru_stime.tv_sec) * 1000000 + usage.ru_stime.tv_usec;
}

// A timer from which nested measurements were taken away (the parse time,
// a row's time less the jump passes it ran) can come out a few ticks below
// zero, as the processor time is sampled: it prints as no time, never as a
// negative or split figure.
void print_time(const char *name, int64_t total) {
  if (total < 0)
    total = 0;
  std::fprintf(stderr, "time in %s: %" PRId64 ".%06d\n", name, total / 1000000,
               static_cast<int>(total % 1000000));
}
