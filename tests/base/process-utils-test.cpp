// Allocation, floating-point trap recovery, timers and getpwd.

#include <gtest/gtest.h>

#include <climits>
#include <csetjmp>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "base/flags.h"
#include "base/services.h"

// Exhaustion must reach the allocator's null result under the sanitizers too.
extern "C" const char *__asan_default_options() {
  return "allocator_may_return_null=1";
}

namespace {

TEST(Allocation, ExhaustionIsFatal) {
  EXPECT_EXIT(xmalloc(SIZE_MAX / 2), testing::ExitedWithCode(33), "virtual memory exhausted");
  EXPECT_EXIT(xrealloc(xmalloc(8), SIZE_MAX / 2), testing::ExitedWithCode(33),
              "virtual memory exhausted");
}

TEST(Allocation, ZeroSizeGivesABlock) {
  void *p = xmalloc(0);
  ASSERT_NE(p, nullptr);
  p = xrealloc(p, 0);
  ASSERT_NE(p, nullptr);
  std::free(p);
}

bool fpe_blocked() {
  sigset_t current;
  sigprocmask(SIG_BLOCK, nullptr, &current);
  return sigismember(&current, SIGFPE);
}

// Each trap arrives inside an armed region and must come back to that
// region's recovery point, with the signal deliverable again afterwards.
TEST(FloatTrap, SuccessiveTrapsReachTheirRecoveryPoints) {
  install_signal_handlers();
  volatile int recovered = 0;
  for (int round = 0; round < 3; round++) {
    jmp_buf buf;
    if (setjmp(buf) == 0) {
      set_float_handler(buf);
      raise(SIGFPE);
      set_float_handler(nullptr);
      ADD_FAILURE() << "trap " << round << " did not reach its recovery point";
    } else {
      recovered = recovered + 1;
      EXPECT_FALSE(fpe_blocked()) << "after trap " << round;
    }
  }
  EXPECT_EQ(recovered, 3);
}

TEST(FloatTrap, PushAndPopRestoreTheOuterRecoveryPoint) {
  install_signal_handlers();
  volatile int where = 0;
  jmp_buf outer;
  if (setjmp(outer) == 0) {
    set_float_handler(outer);
    jmp_buf inner, saved;
    if (setjmp(inner) == 0) {
      int was = push_float_handler(inner, saved);
      EXPECT_EQ(was, 1);
      raise(SIGFPE);
    } else {
      where = 1;
    }
    // The inner trap used up its recovery point; put the outer one back.
    pop_float_handler(1, saved);
    raise(SIGFPE);
  } else {
    EXPECT_EQ(where, 1);
    where = 2;
  }
  EXPECT_EQ(where, 2);
}

TEST(FloatTrapDeathTest, TrapOutsideAnArmedRegionAborts) {
  EXPECT_DEATH(
      {
        install_signal_handlers();
        set_float_handler(nullptr);
        raise(SIGFPE);
      },
      "");
}

// ---- Internal errors ------------------------------------------------------------

#if defined(__SANITIZE_ADDRESS__)
constexpr bool asan_build = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool asan_build = true;
#else
constexpr bool asan_build = false;
#endif
#else
constexpr bool asan_build = false;
#endif

const char *fake_decl_name(tree) {
  return "kb_wait";
}

// A run in the middle of a pass on a function, as the report describes it.
void enter_function() {
  static int dummy;
  ir_access.decl_name_text = fake_decl_name;
  current_function_decl = reinterpret_cast<tree>(&dummy);
  current_pass_name = "combine";
  input_filename = "t.c";
  lineno = 12;
}

void throw_bad_alloc() {
  throw std::bad_alloc();
}
void make_huge_vector() {
  std::vector<int> v(SIZE_MAX / 2);
  (void)v;
}
// An exception that leaves here ends in std::terminate.
void without_exceptions(void (*f)()) noexcept {
  f();
}

constexpr const char *report = "zol: internal error: %s\nzol: in pass combine, function `kb_wait', "
                               "input line t.c:12\n";

std::string report_for(const char *what) {
  char buf[256];
  std::snprintf(buf, sizeof buf, report, what);
  std::string pattern;
  for (char c : std::string(buf)) {
    if (std::strchr("()\\.", c))
      pattern += '\\';
    pattern += c;
  }
  return pattern;
}

TEST(InternalErrorDeathTest, AbortAndCrashSignalsGiveTheReportAndTheirStatus) {
  struct {
    int sig;
    const char *what;
  } cases[] = {
      {SIGABRT, "abort (SIGABRT)"},
      {SIGSEGV, "segmentation fault (SIGSEGV)"},
      {SIGBUS, "bus error (SIGBUS)"},
      {SIGILL, "illegal instruction (SIGILL)"},
  };
  for (const auto &c : cases) {
    // The sanitizer keeps its own report of a bad access.
    if (asan_build && (c.sig == SIGSEGV || c.sig == SIGBUS))
      continue;
    EXPECT_EXIT(
        {
          install_crash_handlers();
          enter_function();
          raise(c.sig);
        },
        testing::ExitedWithCode(internal_error_exit_status), report_for(c.what))
        << c.what;
  }
  EXPECT_NE(internal_error_exit_status, 0);
  EXPECT_NE(internal_error_exit_status, 33);
}

TEST(InternalErrorDeathTest, InternalErrorsReportOnceThenAbort) {
  // Without the crash handlers (a test, a fuzzer) the run still ends by abort.
  EXPECT_EXIT(
      {
        enter_function();
        internal_error("a chain is broken");
      },
      testing::KilledBySignal(SIGABRT), report_for("a chain is broken"));
  // With them, the abort that ends the report adds no second report.
  EXPECT_EXIT(
      {
        install_crash_handlers();
        enter_function();
        internal_error("a chain is broken");
      },
      testing::ExitedWithCode(internal_error_exit_status), report_for("a chain is broken") + "$");
  EXPECT_EXIT(
      {
        install_crash_handlers();
        enter_function();
        fancy_abort();
      },
      testing::ExitedWithCode(internal_error_exit_status), report_for("internal zol abort"));
  // Outside any function and before the input is open.
  EXPECT_EXIT(
      {
        install_crash_handlers();
        current_function_decl = nullptr;
        current_pass_name = "parse";
        input_filename = nullptr;
        do_abort();
      },
      testing::ExitedWithCode(internal_error_exit_status),
      "zol: internal error: abort\nzol: in pass parse, at file scope\n");
}

TEST(InternalErrorDeathTest, UncaughtExceptions) {
  // Exhausted memory inside a standard container: the new-handler, or a
  // bad_alloc that reaches the top.
  EXPECT_EXIT(
      {
        install_signal_handlers();
        enter_function();
        std::get_new_handler()();
      },
      testing::ExitedWithCode(33), "t.c:12: virtual memory exhausted");
  EXPECT_EXIT(
      {
        install_signal_handlers();
        enter_function();
        without_exceptions(throw_bad_alloc);
      },
      testing::ExitedWithCode(33), "t.c:12: virtual memory exhausted");
  // Any other exception is a fault of the compiler.
  EXPECT_EXIT(
      {
        install_signal_handlers();
        install_crash_handlers();
        enter_function();
        without_exceptions(make_huge_vector);
      },
      testing::ExitedWithCode(internal_error_exit_status),
      "zol: internal error: .*vector.*\nzol: in pass combine, function `kb_wait', "
      "input line t\\.c:12");
}

TEST(Timers, QuietGivesZeroOtherwiseProcessTime) {
  quiet_flag = 1;
  EXPECT_EQ(get_run_time(), 0);
  quiet_flag = 0;
  int64_t before = get_run_time();
  int64_t after = before;
  volatile uint32_t sink = 0;
  for (int round = 0; round < 1000 && after == before; round++) {
    for (uint32_t i = 0; i < 1000000u; i++)
      sink = sink + i;
    after = get_run_time();
  }
  EXPECT_GT(after, before);
  EXPECT_GE(before, 0);
}

TEST(Timers, ReportFormatBeyond32Bits) {
  testing::internal::CaptureStderr();
  print_time("parse", 5000000123LL); // more than 2^32 microseconds
  print_time("final", 42);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "time in parse: 5000.000123\ntime in final: 0.000042\n");
}

TEST(Timers, ATimerBelowZeroPrintsAsNoTime) {
  testing::internal::CaptureStderr();
  print_time("parse", -2);
  print_time("cse", -1000001);
  print_time("flow", 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "time in parse: 0.000000\ntime in cse: 0.000000\ntime in flow: 0.000000\n");
}

// ---- getpwd -------------------------------------------------------------------

struct pwd_case {
  const char *name;
  const char *pwd; // relative to the scratch directory; "" unset, "rel" relative
  bool expect_pwd; // the result is PWD itself rather than the real path
};

void PrintTo(const pwd_case &c, std::ostream *os) {
  *os << c.name;
}

class GetpwdTest : public testing::TestWithParam<pwd_case> {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/zol-getpwd-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    ASSERT_EQ(mkdir((root + "/here").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((root + "/other").c_str(), 0700), 0);
    ASSERT_EQ(symlink((root + "/here").c_str(), (root + "/link").c_str()), 0);
  }
  void TearDown() override {
    unlink((root + "/link").c_str());
    rmdir((root + "/here").c_str());
    rmdir((root + "/other").c_str());
    rmdir(root.c_str());
  }
  std::string root;
};

// Runs in a child process (getpwd caches its answer for the whole run).
[[noreturn]] void check_getpwd(const std::string &root, const pwd_case &c) {
  if (chdir((root + "/here").c_str()) != 0)
    _exit(2);
  std::string pwd;
  if (!std::strcmp(c.pwd, "")) {
    unsetenv("PWD");
  } else if (!std::strcmp(c.pwd, "rel")) {
    pwd = "here";
    setenv("PWD", pwd.c_str(), 1);
  } else {
    pwd = root + "/" + c.pwd;
    setenv("PWD", pwd.c_str(), 1);
  }
  char real[4096];
  if (!realpath(".", real))
    _exit(3);
  const char *got = getpwd();
  if (!got)
    _exit(4);
  std::string expected = c.expect_pwd ? pwd : std::string(real);
  if (expected != got) {
    std::fprintf(stderr, "got %s, expected %s\n", got, expected.c_str());
    _exit(5);
  }
  if (getpwd() != got) // cached
    _exit(6);
  _exit(0);
}

TEST_P(GetpwdTest, ChoosesPwdOnlyWhenItNamesTheCurrentDirectory) {
  EXPECT_EXIT(check_getpwd(root, GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GetpwdTest,
    testing::Values(pwd_case{"same", "here", true}, pwd_case{"symlink", "link", true},
                    pwd_case{"relative", "rel", false}, pwd_case{"other", "other", false},
                    pwd_case{"unset", "", false}, pwd_case{"missing", "nonexistent", false}),
    [](const testing::TestParamInfo<pwd_case> &info) { return std::string(info.param.name); });

} // namespace
