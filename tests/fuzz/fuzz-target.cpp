// libFuzzer targets: each input is one translation unit given to zol in
// process.  The front-end target stops after parsing (-fsyntax-only); the
// pipeline target compiles each input at -O0 and at -O2 into a scratch file,
// then once more with one of the option sets below, chosen by a hash of the
// input (so that the same input always runs the same ones).  zol ends a run that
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

  // Each run: up to four options after the fixed ones.
  constexpr size_t max_options = 4;
#ifdef ZOL_FUZZ_FRONT_END
  static const char *const levels[][max_options] = {{"-fsyntax-only"}};
#else
  // The other dialect and the target's and optimiser's other paths, each
  // of which has held faults that the two plain levels never reach.
  static const char *const levels[][max_options] = {
      {"-O0"},
      {"-O2"},
      {"-O2", "-traditional"},
      {"-O0", "-g"},
      {"-O2", "-g"},
      {"-O2", "-membedded-pic"},
      {"-O1", "-mips3", "-mgp64", "-mlong64"},
      {"-O2", "-mips3", "-mgp64", "-mint64"},
      {"-O2", "-fpic"},
      {"-O2", "-mel", "-fschedule-insns"},
      {"-O3", "-funroll-loops"},
      {"-O2", "-funroll-all-loops", "-fomit-frame-pointer"},
      {"-O1", "-finline-functions", "-g"},
      {"-O2", "-mips4", "-mgp64", "-msoft-float"},
  };
  constexpr size_t n_sets = sizeof levels / sizeof levels[0];
  uint32_t hash = 2166136261u;
  for (size_t i = 0; i < size; i++)
    hash = (hash ^ data[i]) * 16777619u;
  size_t extra = 2 + hash % (n_sets - 2);
#endif
  // One argument vector for each option set, kept for the whole process.
  constexpr size_t n_levels = sizeof levels / sizeof levels[0];
  constexpr size_t fixed = 6;
  static std::string args[n_levels][fixed + max_options];
  static char *argv[n_levels][fixed + max_options + 1];
  static int argc[n_levels];
  for (size_t l = 0; l < n_levels; l++) {
#ifndef ZOL_FUZZ_FRONT_END
    if (l >= 2 && l != extra)
      continue;
#endif
    if (args[l][0].empty()) {
      std::string init[fixed] = {"zol", input, "-o", output, "-quiet", "-w"};
      int n = 0;
      for (const std::string &a : init)
        args[l][n++] = a;
      for (size_t i = 0; i < max_options && levels[l][i] != nullptr; i++)
        args[l][n++] = levels[l][i];
      for (int i = 0; i < n; i++)
        argv[l][i] = args[l][i].data();
      argv[l][n] = nullptr;
      argc[l] = n;
    }
    in_run = true;
    if (setjmp(run_end) == 0)
      toplev_main(argc[l], argv[l]);
    in_run = false;
  }
  std::fflush(nullptr);
  return 0;
}
