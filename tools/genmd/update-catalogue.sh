#!/usr/bin/env bash
# update-catalogue.sh [BUILD-DIR]: rewrites tests/target/md-catalogue.txt from
# the tables the generator built from src/target/mips.md (the md_tests binary
# of BUILD-DIR, default build).  Read the diff before committing it: every
# changed line is a changed insn code, name, operand or template.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$top/build}
tests=$build/tests/md_tests
[ -x "$tests" ] || { echo "update-catalogue.sh: $tests is not built (cmake --build $build --target md_tests)" >&2; exit 1; }
out=$top/tests/target/md-catalogue.txt
tmp=$(mktemp "$out.XXXXXX")
trap 'rm -f "$tmp"' EXIT
{
  echo "# The insn codes of src/target/mips.md, in file order: per code its name, operand"
  echo "# count, duplicates, alternatives and template or output routine, then per operand"
  echo "# its constraint, mode and predicate.  Rewritten by tools/genmd/update-catalogue.sh."
  MD_CATALOGUE_PRINT=1 "$tests" --gtest_filter=InsnCatalogue.EveryCodeMatchesTheCatalogue |
    grep -E '^( |[0-9])'
} >"$tmp"
mv "$tmp" "$out"
trap - EXIT
echo "wrote $out"
