#!/usr/bin/env bash
# Checks that the C++ files changed by the last commit are formatted as
# .clang-format says (clang-format --dry-run -Werror).  Only those files: the
# rest of the tree is formatted as it is touched.  In a clone without the
# parent commit (a shallow one) there is nothing to compare with, and the
# check says so and passes.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --verify -q HEAD~1 >/dev/null; then
  echo "check-format: HEAD has no parent commit here (shallow clone?); nothing checked"
  exit 0
fi

files=()
while IFS= read -r f; do
  case "$f" in
  *.cpp | *.h | *.cc | *.hpp) [ -f "$f" ] && files+=("$f") ;;
  esac
done < <(git diff --name-only HEAD~1 HEAD)

if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ file changed by the last commit"
  exit 0
fi

if clang-format --dry-run -Werror "${files[@]}"; then
  echo "check-format: ${#files[@]} changed C++ file(s) formatted"
else
  echo "check-format: run clang-format -i on the files above"
  exit 1
fi
