// libFuzzer targets: each input is one translation unit given to zol in
// process.  The front-end target stops after parsing (-fsyntax-only); the
// pipeline target compiles each input at -O0 and at -O2 into a scratch file.  zol ends a run that
// hits a fatal error through exit(); the link wraps exit so that such a run
// returns to the fuzzer as a finished input instead of ending the process.
// Any signal, abort or sanitizer report is a finding.

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

#include "driver/toplev.h"

namespace {

std::jmp_buf run_end;
bool in_run = false;
std::string work_dir;

// A private folder for the input and output files of every run.
void make_work_dir() {
  if (!work_dir.empty())
    return;
  const char *tmp = std::getenv("TMPDIR");
  std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/zol-fuzz-XXXXXX";
  if (mkdtemp(templ.data()) == nullptr) {
    std::perror("zol-fuzz: mkdtemp");
    std::abort();
  }
  work_dir = templ;
}

} // namespace

extern "C" [[noreturn]] void __real_exit(int status);

extern "C" [[noreturn]] void __wrap_exit(int status) {
  if (in_run) {
    in_run = false;
    std::longjmp(run_end, 1);
  }
  __real_exit(status);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  make_work_dir();
  // The arguments outlive every run: zol keeps pointers into them, as it may
  // into a process's argv.
  static std::string input = work_dir + "/input.i";
  static std::string output = work_dir + "/output.s";
  FILE *f = std::fopen(input.c_str(), "wb");
  if (f == nullptr)
    std::abort();
  if (size != 0 && std::fwrite(data, 1, size, f) != size)
    std::abort();
  std::fclose(f);

#ifdef ZOL_FUZZ_FRONT_END
  static const char *const levels[] = {"-fsyntax-only"};
#else
  static const char *const levels[] = {"-O0", "-O2"};
#endif
  // One argument vector for each level, kept for the whole process.
  constexpr size_t n_levels = sizeof levels / sizeof levels[0];
  static std::string args[n_levels][7];
  static char *argv[n_levels][8];
  for (size_t l = 0; l < n_levels; l++) {
    if (args[l][0].empty()) {
      std::string init[] = {"zol", input, "-o", output, "-quiet", "-w", levels[l]};
      for (size_t i = 0; i < 7; i++) {
        args[l][i] = init[i];
        argv[l][i] = args[l][i].data();
      }
      argv[l][7] = nullptr;
    }
    int argc = 7;
    in_run = true;
    if (setjmp(run_end) == 0)
      toplev_main(argc, argv[l]);
    in_run = false;
  }
  std::fflush(nullptr);
  return 0;
}
