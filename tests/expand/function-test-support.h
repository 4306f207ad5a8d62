// A small world for the function-expansion and frame tests: RTL and tree
// tables made once, a few standard types, function and parameter
// declarations built with the tree builders, doubles of the services of
// subsystems not linked or not written yet, and the text of a stream.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "coretypes.h"
#include "rtl/machmode.h"

namespace func_test {

extern tree int_type;
extern tree unsigned_type;
extern tree char_type;
extern tree short_type;
extern tree double_type;
extern tree float_type;
extern tree long_long_type;

// A record type of the given size in bytes (BLKmode unless it fits a mode).
tree make_record_type(int bytes);
tree make_pointer_type(tree to);

struct parm_spec {
  const char *name; // null for an unnamed parameter
  tree type;
};

// A function decl named name returning result, with the parameters given;
// prototyped makes its type list end in void, varargs leaves it open.
tree make_function(const char *name, tree result, const std::vector<parm_spec> &parms,
                   bool prototyped = true, bool varargs = false);

// The insn chain of the current function as text, one insn per line, in
// the RTL dump notation without uids (each insn as "code pattern").
std::string chain_text(rtx first);
// One rtx in the dump notation, on one line.
std::string rtx_text(rtx x);

// Everything written to a stream so far.
std::string stream_text(FILE *f);

// What the services doubles record.
extern std::vector<std::string> service_calls;

class FunctionTest : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

} // namespace func_test
