// The tree tables the target tests need (code names, identifiers for the
// interned symbol names), made once per test program.
#pragma once

namespace md_test {
void start_trees();
} // namespace md_test
