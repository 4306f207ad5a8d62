#!/usr/bin/env bash
# Bounded fuzzing: runs the libFuzzer targets of a ZOL_FUZZ build (address and
# undefined-behaviour sanitizers on) side by side, each on a fresh copy of
# the seed corpus (the C inputs of the tests and the inputs of earlier
# findings), with a dictionary of the dialect's tokens and of unusual
# constructs (tests/fuzz/c.dict).  A finding (crash, sanitizer report, hang, memory blow-up) fails
# the run and its input is kept in BUILD/fuzz/findings; add it to
# tests/fuzz/regressions/ once mended.
#   scripts/fuzz.sh BUILD-DIR [SECONDS [SEED]]   each target for that long
#                                                (default 60 s, a fresh seed)
#   scripts/fuzz.sh BUILD-DIR --runs N           N inputs from seed 1
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
if [ "${2:-}" = "--runs" ]; then
  bound=(-runs="$3" -seed=1)
  what="$3 inputs"
else
  bound=(-max_total_time="${2:-60}")
  what="${2:-60}s"
  if [ -n "${3:-}" ]; then
    bound+=(-seed="$3")
    what="$what from seed $3"
  fi
fi
findings="$build/fuzz/findings"
mkdir -p "$findings"
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
n=0
for f in tests/c/*-inputs/*.c tests/fuzz/regressions/*.i tests/e2e/programs/*.c; do
  n=$((n + 1))
  cp "$f" "$corpus/$n-$(basename "$f")"
done
# fuzz TARGET: one target on its own copy of the corpus; fails on a finding.
fuzz() {
  local target=$1 fuzzer="$build/fuzz/zol-fuzz-$1" before
  mkdir -p "$corpus/$target"
  cp "$corpus"/*.* "$corpus/$target"/
  before=$(find "$findings" -name "$target-*" | wc -l)
  if ! ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      "$fuzzer" "${bound[@]}" -timeout=30 -rss_limit_mb=4096 -dict=tests/fuzz/c.dict \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 "$corpus/$target" \
      >"$build/fuzz/$target.log" 2>&1; then
    echo "fuzz $target: a finding (see $build/fuzz/$target.log):"
    grep -E 'ERROR|SUMMARY|Test unit written' "$build/fuzz/$target.log" | head -5
    if [ "$(find "$findings" -name "$target-*" | wc -l)" -le "$before" ]; then
      echo "fuzz $target: the fuzzer failed without saving an input"
    fi
    return 1
  fi
  echo "fuzz $target: $(grep -E 'stat::number_of_executed_units' "$build/fuzz/$target.log" || true)"
}

# The targets run side by side.
echo "fuzzing front and pipeline: $what each"
pids=()
for target in front pipeline; do
  fuzz "$target" &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
  wait "$pid" || status=1
done
exit $status
