// Process utilities: allocation that ends the run when memory runs out, the
// base-2 logarithms, floating-point trap recovery, the broken-pipe handler and
// the processor-time measurement of the pass timers.

#include <cinttypes>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <sys/resource.h>

#include "driver/flags.h"
#include "driver/toplev.h"

// ---- Allocation -----------------------------------------------------------------

// A request for 0 bytes asks for 1, so that a null result always means that
// memory is exhausted (the platform may give null for a zero-size request).
void *xmalloc(size_t size) {
  void *block = std::malloc(size ? size : 1);
  if (!block)
    fatal("virtual memory exhausted");
  return block;
}

void *xrealloc(void *block, size_t size) {
  void *result = block ? std::realloc(block, size ? size : 1) : std::malloc(size ? size : 1);
  if (!result)
    fatal("virtual memory exhausted");
  return result;
}

// ---- Logarithms ---------------------------------------------------------------------

int exact_log2_wide(uint32_t x) {
  if (x == 0 || (x & (x - 1)) != 0)
    return -1;
  return floor_log2_wide(x);
}

int floor_log2_wide(uint32_t x) {
  int log = -1;
  while (x != 0) {
    log++;
    x >>= 1;
  }
  return log;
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
  if (!float_handled)
    std::abort();
  float_handled = 0;
  std::longjmp(float_handler, 1);
}

void pipe_closed(int) {
  fatal("output pipe has been closed");
}

void install_signal_handlers() {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  sigemptyset(&action.sa_mask);
  action.sa_handler = float_signal;
  action.sa_flags = SA_NODEFER;
  sigaction(SIGFPE, &action, nullptr);

  action.sa_handler = pipe_closed;
  action.sa_flags = 0;
  sigaction(SIGPIPE, &action, nullptr);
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

void print_time(const char *name, int64_t total) {
  std::fprintf(stderr, "time in %s: %" PRId64 ".%06d\n", name, total / 1000000,
               static_cast<int>(total % 1000000));
}
