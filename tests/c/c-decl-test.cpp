// Declarations: C inputs run through the parser with the real declaration
// actions, their diagnostics compared line by line with the CHECK lines of
// the input file; and the scopes, types and layouts the declarations leave.
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>
#include <utility>

#include "c-test-support.h"
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-parse.h"
#include "c/c-tree.h"
#include "base/flags.h"
#include "base/services.h"
#include "tree/lang-hooks.h"
#include "tree/tree.h"

#ifndef DECL_INPUTS_DIR
#error "DECL_INPUTS_DIR names the folder of the input files"
#endif

namespace {

// Checks how the C front end handles declarations, by running source text through the real parser
// and comparing the diagnostics, trees, layouts and assembler output it leaves. Whole input files
// carry their expected messages in CHECK comments. Smaller tests call parse for a complete run, or
// use begin, direct calls such as pushdecl or start_decl, and then finish, so that the calls and
// the parse share one capture of stderr. Tests that open scopes by hand must close each one and
// clear current_function_decl. Options outlive a single parse, so tests that change them put the
// defaults back.
std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty())
      out.push_back(line);
  return out;
}

// Fixture around one front-end run at a time. The text in diagnostics belongs to the latest
// finished capture and is overwritten by the next one, so check it before parsing again.
class DeclTest : public FrontEndTest {
protected:
  // Parses text; the diagnostics are kept in `diagnostics`.
  int parse(const std::string &text) {
    // The capture opens before lang_init, so messages from setting up the language count as
    // diagnostics along with those of the parse. An input that should be silent therefore needs
    // both to be silent.
    start(text);
    testing::internal::CaptureStderr();
    lang_init();
    int result = yyparse();
    diagnostics = testing::internal::GetCapturedStderr();
    return result;
  }

  // Applies the options of an "// OPTIONS:" line.
  void apply_options(const std::string &line) {
    // Words are split at white space and each changes one field, so several options on a line, or
    // several OPTIONS lines, add up. A word that is not listed marks the test as failed but
    // reading goes on, which keeps a misspelt option from passing unnoticed.
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
      if (word == "-pedantic")
        options.pedantic = 1;
      else if (word == "-traditional")
        options.traditional = 1;
      else if (word == "-W")
        options.extra_warnings = 1;
      else if (word == "-Wimplicit")
        options.warn_implicit = 1;
      else if (word == "-Wshadow")
        options.warn_shadow = 1;
      else if (word == "-Wredundant-decls")
        options.warn_redundant_decls = 1;
      else if (word == "-Wnested-externs")
        options.warn_nested_externs = 1;
      else if (word == "-Wstrict-prototypes")
        options.warn_strict_prototypes = 1;
      else if (word == "-Wunused")
        options.warn_unused = 1;
      else if (word == "-fshort-enums")
        options.short_enums = 1;
      else if (word == "-fno-builtin")
        options.no_builtin = 1;
      else if (word == "-ansi")
        options.no_nonansi_builtin = 1;
      else if (word == "-funsigned-bitfields")
        options.signed_bitfields = 0;
      else
        ADD_FAILURE() << "unknown option " << word;
    }
  }

  // Runs an input file: its diagnostics must be exactly its CHECK lines, in
  // order (the file name in them is the input's base name).
  void run_input(const std::string &name) {
    std::ifstream in(std::string(DECL_INPUTS_DIR) + "/" + name);
    // The assertion returns from run_input only, so a file that cannot be opened fails the test
    // while the caller's loop goes on to the next name.
    ASSERT_TRUE(in) << name;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    // Starts from the defaults before the OPTIONS lines are read, so nothing set earlier can
    // change the messages of this input. The same reset at the end protects whatever runs next,
    // though only if this point was reached.
    options = front_end_options{};
    std::vector<std::string> expected;
    std::istringstream lines(text);
    std::string line;
    // Counts from 1, as the compiler's messages do. The whole text is scanned before the parse, so
    // an OPTIONS line takes effect for the entire input, wherever it stands.
    for (int number = 1; std::getline(lines, line); number++) {
      // The tag is 10 characters long, and what follows it up to the end of the line is the
      // expected message. One line can hold one CHECK, because the rest of the line belongs to the
      // first. Several messages for the same source line go on separate CHECK lines that use a
      // line offset.
      size_t at = line.find("// CHECK: ");
      if (at != std::string::npos)
        expected.push_back(expand_line_numbers(line.substr(at + 10), number));
      at = line.find("// OPTIONS: ");
      if (at != std::string::npos)
        apply_options(line.substr(at + 12));
    }
    // The compiler reads preprocessed input: the comments go, the lines stay.
    std::string source;
    // Each line is cut at its first double slash and gets its newline back, so line numbers stay
    // as they were. The cut does not look at quotes, so an input must not hold a double slash
    // inside a string. A final line without a newline gains one.
    for (size_t pos = 0; pos < text.size();) {
      size_t end = text.find('\n', pos);
      if (end == std::string::npos)
        end = text.size();
      std::string line = text.substr(pos, end - pos);
      size_t comment = line.find("//");
      source += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
      pos = end + 1;
    }
    parse(source);
    std::vector<std::string> got;
    for (std::string line : lines_of(diagnostics)) {
      // Only the name is exchanged: the prefix tested is 8 characters, but the text is kept from
      // index 7 so that the colon survives. For arrays.c, input.c:3: becomes arrays.c:3:, and the
      // In function headings change in the same way.
      if (line.rfind("input.c:", 0) == 0)
        line = name + line.substr(7);
      got.push_back(line);
    }
    EXPECT_EQ(got, expected) << name << "\n" << diagnostics;
    options = front_end_options{};
  }

  // Replaces each [[@LINE-n]] or [[@LINE+n]] by the line number it means on
  // line `number`.
  static std::string expand_line_numbers(std::string text, int number) {
    for (size_t at; (at = text.find("[[@LINE")) != std::string::npos;) {
      size_t end = text.find("]]", at);
      int offset = end > at + 7 ? std::stoi(text.substr(at + 7, end - at - 7)) : 0;
      text.replace(at, end + 2 - at, std::to_string(number + offset));
    }
    return text;
  }

  // Reads the identifier's file-scope slot directly, so a local of the same name does not get in
  // the way. The result is null when nothing is declared there, and callers that are not testing
  // for that follow it at once.
  tree global(const char *name) { return as_c_identifier(get_identifier(name))->global; }
  // Searches for a structure tag from the current scope, so the answer changes as scopes open and
  // close. Unions and enumerations need lookup_tag with their own code.
  tree tag(const char *name) {
    return lookup_tag(record_type, get_identifier(name), current_binding_level, 0);
  }
  // Reads the low word of the size constant, in bits. The type must be complete, since an
  // incomplete one has a null size.
  int size_in_bits(tree type) { return static_cast<int>(tree_int_cst_low(as_type(type)->size)); }

  // Starts a run whose API calls and parse share one diagnostics capture:
  // begin, make calls, then finish (which parses the input).
  void begin(const std::string &text) {
    // Leaves the capture of stderr open. It must be closed by finish, or by fetching the captured
    // text directly, before another begin or parse, because googletest allows one stderr capture
    // at a time.
    start(text);
    testing::internal::CaptureStderr();
    lang_init();
  }
  void finish() {
    yyparse();
    diagnostics = testing::internal::GetCapturedStderr();
  }

  // A function being compiled, with its parameter level open.
  tree enter_function(const char *name) {
    // The function is made current before the level is pushed, and its name is what the In
    // function heading prints. The node itself is not bound in any scope. The caller closes the
    // level with poplevel(0, 0, 1), which makes the function's outermost block, and then sets
    // current_function_decl to null.
    tree fn = build_decl(function_decl, get_identifier(name), default_function_type);
    current_function_decl = fn;
    pushlevel(0);
    declare_parm_level();
    return fn;
  }
  // Builds the node without binding it. Flags such as external can be set on it first, and the
  // name becomes visible with pushdecl.
  tree var(const char *name, tree type = integer_type_node) {
    return build_decl(var_decl, get_identifier(name), type);
  }

  std::string diagnostics;
};

// ---- Diagnostics of whole inputs -------------------------------------------

TEST_F(DeclTest, InputDiagnostics) {
  for (const char *name : {
           "redeclarations.c",  "builtins.c",          "specifiers.c",   "specifiers-pedantic.c",
           "storage-classes.c", "declarators.c",       "arrays.c",       "arrays-pedantic.c",
           "structs.c",         "structs-pedantic.c",  "bitfields.c",    "enums.c",
           "enums-pedantic.c",  "attributes.c",        "initializers.c", "empty-declarations.c",
           "parameters.c",      "strict-prototypes.c", "traditional.c",
       }) {
    SCOPED_TRACE(name);
    run_input(name);
  }
}

// ---- Standard types and builtins ----------------------------------------------

TEST_F(DeclTest, StandardTypeWidthsFollowTheTargetSwitches) {
  struct {
    int int_precision, long_precision;
    bool short_double;
    int want_int, want_long, want_double;
  } cases[] = {
      {32, 32, false, 32, 32, 64},
      {64, 32, false, 64, 64, 64}, // -mint64 makes long 64 bits too
      {32, 64, false, 32, 64, 64},
      {32, 32, true, 32, 32, 32},
  };
  for (const auto &c : cases) {
    options.int_precision = c.int_precision;
    options.long_precision = c.long_precision;
    options.short_double = c.short_double;
    // Empty input is enough, since the standard types are made anew while the language is set up,
    // from the switches just stored. This is why the switches are set before the call and why the
    // type nodes must be read again after it.
    parse("");
    EXPECT_EQ(type_precision(integer_type_node), c.want_int);
    EXPECT_EQ(type_precision(unsigned_type_node), c.want_int);
    EXPECT_EQ(type_precision(sizetype), c.want_int);
    EXPECT_EQ(type_precision(long_integer_type_node), c.want_long);
    EXPECT_EQ(type_precision(long_unsigned_type_node), c.want_long);
    EXPECT_EQ(type_precision(double_type_node), c.want_double);
    // Stays at 64 bits even in the last case, where short_double brings plain double down to 32.
    EXPECT_EQ(type_precision(long_double_type_node), 64);
    EXPECT_EQ(wchar_type_node, long_integer_type_node);
    EXPECT_EQ(size_in_bits(char_type_node), 8);
  }
  options = front_end_options{};
  parse("");
  EXPECT_TRUE(type_unsigned(sizetype));
  EXPECT_EQ(sizetype, unsigned_type_node);
  EXPECT_EQ(as_type(integer_type_node)->size->type, sizetype);
  EXPECT_EQ(as_type(void_type_node)->align, 8);
  EXPECT_EQ(as_type(char_array_type_node)->domain->code, integer_type);
  // The bound of the array type shared by short string variables. A function name too long for it
  // needs a type of its own, as FunctionNameVariablesInsideAFunction checks.
  EXPECT_EQ(tree_int_cst_low(as_type(as_type(char_array_type_node)->domain)->max), 200u);
  EXPECT_EQ(as_type(default_function_type)->arg_types, nullptr);
  // The tree layer reaches the scopes and the dump's language parts through
  // the hooks.
  EXPECT_EQ(lang_hooks.pushdecl, pushdecl);
  EXPECT_EQ(lang_hooks.pushlevel, pushlevel);
  EXPECT_EQ(lang_hooks.poplevel, poplevel);
  EXPECT_EQ(lang_hooks.global_bindings_p, global_bindings_p);
  EXPECT_EQ(lang_hooks.insert_block, insert_block);
  EXPECT_EQ(lang_hooks.set_block, set_block);
  EXPECT_EQ(lang_hooks.getdecls, getdecls);
  EXPECT_EQ(lang_hooks.print_lang_identifier, print_lang_identifier);
  EXPECT_EQ(lang_hooks.print_lang_decl, print_lang_decl);
  EXPECT_EQ(lang_hooks.print_lang_type, print_lang_type);
  EXPECT_EQ(lang_hooks.print_lang_statistics, print_lang_statistics);
}

TEST_F(DeclTest, TraditionalSizesAndLibraryTypes) {
  options.traditional = 1;
  parse("");
  // The signedness of sizetype reaches the library declarations too: strlen gives int here and
  // sizetype by default, and memcpy gives a char pointer here and a void pointer by default.
  EXPECT_FALSE(type_unsigned(sizetype));
  EXPECT_EQ(global("strlen")->type->type, integer_type_node);
  EXPECT_EQ(global("memcpy")->type->type, string_type_node);
  // A name without a leading underscore may be redefined freely.
  EXPECT_TRUE(decl_built_in_nonansi(global("abs")));
  EXPECT_FALSE(decl_built_in_nonansi(global("__builtin_abs")));
  // The options go back before the second parse, not after it, because that parse has to show the
  // default types.
  options = front_end_options{};
  parse("");
  EXPECT_EQ(global("strlen")->type->type, sizetype);
  EXPECT_EQ(global("memcpy")->type->type, ptr_type_node);
}

TEST_F(DeclTest, PredeclaredFunctionsFollowTheBuiltinSwitches) {
  // no_builtin removes the plain names, while no_nonansi takes away alloca and _exit but leaves
  // abs, memcpy and exit. The abs column also stands for memcpy, and the alloca_ column for _exit.
  // The prefixed names are expected in all three cases.
  struct {
    int no_builtin, no_nonansi;
    bool abs, alloca_, exit_;
  } cases[] = {
      {0, 0, true, true, true},
      {1, 0, false, false, false},
      {0, 1, true, false, true},
  };
  for (const auto &c : cases) {
    options.no_builtin = c.no_builtin;
    options.no_nonansi_builtin = c.no_nonansi;
    parse("");
    EXPECT_EQ(global("abs") != nullptr, c.abs);
    EXPECT_EQ(global("memcpy") != nullptr, c.abs);
    EXPECT_EQ(global("alloca") != nullptr, c.alloca_);
    EXPECT_EQ(global("_exit") != nullptr, c.alloca_);
    EXPECT_EQ(global("exit") != nullptr, c.exit_);
    EXPECT_NE(global("__builtin_alloca"), nullptr);
    EXPECT_NE(global("__builtin_strlen"), nullptr);
  }
  options = front_end_options{};
  parse("");
  // Every predeclared function with its code and the symbol a call that is
  // not expanded inline reaches.
  struct {
    // The plain and the prefixed name of a function share a code and, as a rule, differ in the
    // anticipated flag: memcpy and __builtin_memcpy both have 12, and only the plain one is
    // anticipated. The assembler name is often the plain library symbol, but not for each entry:
    // __builtin_fsqrt reaches sqrt, while __builtin_abs keeps its own name.
    const char *name;
    int code;
    const char *assembler_name;
    bool anticipated;
  } builtins[] = {
      {"__builtin_constant_p", 27, "__builtin_constant_p", false},
      {"__builtin_return_address", 29, "__builtin_return_address", false},
      {"__builtin_frame_address", 28, "__builtin_frame_address", false},
      {"__builtin_alloca", 1, "alloca", false},
      {"__builtin_ffs", 5, "__builtin_ffs", false},
      {"alloca", 1, "alloca", true},
      {"ffs", 5, "ffs", true},
      {"_exit", 0, "_exit", true},
      {"__builtin_abs", 2, "__builtin_abs", false},
      {"__builtin_fabsf", 3, "__builtin_fabsf", false},
      {"__builtin_fabs", 3, "__builtin_fabs", false},
      {"__builtin_fabsl", 3, "__builtin_fabsl", false},
      {"__builtin_labs", 4, "__builtin_labs", false},
      {"__builtin_saveregs", 23, "__builtin_saveregs", false},
      {"__builtin_classify_type", 24, "__builtin_classify_type", false},
      {"__builtin_next_arg", 25, "__builtin_next_arg", false},
      {"__builtin_args_info", 26, "__builtin_args_info", false},
      {"__builtin_apply_args", 31, "__builtin_apply_args", false},
      {"__builtin_apply", 32, "__builtin_apply", false},
      {"__builtin_return", 33, "__builtin_return", false},
      {"__builtin_memcpy", 12, "memcpy", false},
      {"__builtin_memcmp", 13, "memcmp", false},
      {"__builtin_strcmp", 16, "strcmp", false},
      {"__builtin_strcpy", 15, "strcpy", false},
      {"__builtin_strlen", 17, "strlen", false},
      {"__builtin_sqrtf", 18, "sqrtf", false},
      {"__builtin_fsqrt", 18, "sqrt", false},
      {"__builtin_sqrtl", 18, "sqrtl", false},
      {"__builtin_sinf", 19, "sinf", false},
      {"__builtin_sin", 19, "sin", false},
      {"__builtin_sinl", 19, "sinl", false},
      {"__builtin_cosf", 20, "cosf", false},
      {"__builtin_cos", 20, "cos", false},
      {"__builtin_cosl", 20, "cosl", false},
      {"abs", 2, "abs", true},
      {"fabsf", 3, "fabsf", true},
      {"fabs", 3, "fabs", true},
      {"fabsl", 3, "fabsl", true},
      {"labs", 4, "labs", true},
      {"memcpy", 12, "memcpy", true},
      {"memcmp", 13, "memcmp", true},
      {"strcmp", 16, "strcmp", true},
      {"strcpy", 15, "strcpy", true},
      {"strlen", 17, "strlen", true},
      {"sqrtf", 18, "sqrtf", true},
      {"sqrt", 18, "sqrt", true},
      {"sqrtl", 18, "sqrtl", true},
      {"sinf", 19, "sinf", true},
      {"sin", 19, "sin", true},
      {"sinl", 19, "sinl", true},
      {"cosf", 20, "cosf", true},
      {"cos", 20, "cos", true},
      {"cosl", 20, "cosl", true},
      {"abort", 0, "abort", true},
      {"exit", 0, "exit", true},
  };
  for (const auto &b : builtins) {
    tree d = global(b.name);
    ASSERT_NE(d, nullptr) << b.name;
    // A declaration without the built_in flag counts as code 0 and its built_in_code is not read.
    // That is how abort, exit and _exit can sit in the same table as the real builtins.
    EXPECT_EQ(as_decl(d)->built_in ? as_decl(d)->built_in_code : 0, b.code) << b.name;
    EXPECT_STREQ(identifier_pointer(as_decl(d)->assembler_name), b.assembler_name);
    EXPECT_EQ(c_decl_anticipated(d), b.anticipated) << b.name;
    EXPECT_TRUE(as_decl(d)->external && d->public_flag) << b.name;
  }
  // abort and exit end control flow.
  EXPECT_TRUE(global("abort")->volatile_flag && global("exit")->side_effects);
  // In default mode alloca may be redefined freely and abs may not.
  // TraditionalSizesAndLibraryTypes expects the opposite answer for abs under -traditional.
  EXPECT_TRUE(decl_built_in_nonansi(global("alloca")));
  EXPECT_FALSE(decl_built_in_nonansi(global("abs")));
}

TEST_F(DeclTest, FunctionNameVariablesAtFileScope) {
  parse("");
  for (const char *name : {"__FUNCTION__", "__PRETTY_FUNCTION__"}) {
    tree d = global(name);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->static_flag && d->readonly && d->asm_written);
    EXPECT_TRUE(as_decl(d)->hidden && as_decl(d)->ignored && as_decl(d)->in_system_header);
    EXPECT_EQ(as_decl(d)->line, 0);
    EXPECT_EQ(d->type, char_array_type_node);
  }
  EXPECT_STREQ(as_string(as_decl(global("__FUNCTION__"))->initial)->pointer, "");
  EXPECT_STREQ(as_string(as_decl(global("__PRETTY_FUNCTION__"))->initial)->pointer, "top level");
}

namespace {
// Stands in for the language's own name printer and returns the bare identifier. Both
// function-name variables therefore hold the same text in the test below.
const char *printable_name(tree decl, char **) {
  return identifier_pointer(as_decl(decl)->name);
}
} // namespace

TEST_F(DeclTest, FunctionNameVariablesInsideAFunction) {
  parse("");
  // The printer is a global function pointer. It is replaced after the parse and put back at the
  // end of the test, so that later tests get decl_name again.
  decl_printable_name = printable_name;
  struct {
    std::string name;
    // A short name fits the shared array type, whose upper bound is 200. The name of 300
    // characters does not, so its variable must get an array type made for it.
    bool own_type;
  } cases[] = {{"f", false}, {std::string(300, 'g'), true}};
  for (const auto &c : cases) {
    tree fn = build_decl(function_decl, get_identifier(c.name.c_str()), default_function_type);
    current_function_decl = fn;
    // declare_function_name binds the two variables in the level that is open, so each case opens
    // its own and pops it. Without that, the second case could find the names of the first.
    pushlevel(0);
    declare_function_name();
    tree d = lookup_name(get_identifier("__FUNCTION__"));
    EXPECT_EQ(as_string(as_decl(d)->initial)->pointer, c.name);
    tree pretty = lookup_name(get_identifier("__PRETTY_FUNCTION__"));
    EXPECT_EQ(as_string(as_decl(pretty)->initial)->pointer, c.name);
    EXPECT_EQ(d->type != char_array_type_node, c.own_type);
    if (c.own_type) {
      EXPECT_EQ(tree_int_cst_low(as_type(as_type(d->type)->domain)->max), c.name.size() + 1);
    }
    poplevel(0, 0, 0);
    current_function_decl = nullptr;
  }
  decl_printable_name = decl_name;
}

TEST_F(DeclTest, IncompleteFileScopeArraysGetOneElement) {
  parse("char s[];");
  tree s = global("s");
  EXPECT_EQ(as_type(s->type)->domain, nullptr);
  // With no initializer to count, the array gets the index range 0 to 0. That is one char, so the
  // declaration's size becomes 8 bits. The domain was null until this call.
  finish_incomplete_decl(s);
  ASSERT_NE(as_type(s->type)->domain, nullptr);
  EXPECT_EQ(tree_int_cst_low(as_type(as_type(s->type)->domain)->max), 0u);
  EXPECT_EQ(tree_int_cst_low(as_decl(s)->size), 8u);
  EXPECT_EQ(incomplete_decl_finalize_hook, finish_incomplete_decl);
}

// ---- String joining ------------------------------------------------------------

TEST_F(DeclTest, AdjacentStringsJoin) {
  struct {
    // Each piece is given with its own terminating null, and the join keeps just the last one: 3 +
    // 3 bytes make 5 for abcd. If one piece is wide the result is wide, at 4 bytes an element with
    // the high byte first, so narrow a (2 bytes) and wide b (8 bytes) give 12 bytes or 3 elements.
    // The last case shows that a narrow \xff is sign-extended to four \xff bytes.
    std::vector<std::pair<std::string, bool>> pieces; // text with its null, wide
    std::string bytes;
    bool wide;
    int elements;
  } cases[] = {
      {{{std::string("ab\0", 3), false}, {std::string("cd\0", 3), false}},
       std::string("abcd\0", 5),
       false,
       5},
      {{{std::string("a\0", 2), false}, {std::string("\0\0\0b\0\0\0\0", 8), true}},
       std::string("\0\0\0a\0\0\0b\0\0\0\0", 12),
       true,
       3},
      {{{std::string("\0\0\0x\0\0\0\0", 8), true}, {std::string("\xff\0", 2), false}},
       std::string("\0\0\0x\xff\xff\xff\xff\0\0\0\0", 12),
       true,
       3},
  };
  for (const auto &c : cases) {
    parse("");
    tree chain = nullptr;
    for (const auto &p : c.pieces) {
      tree s = build_string(static_cast<int>(p.first.size()), p.first.data());
      // The type is what tells combine_strings whether a piece is wide, so it must be set before
      // the join. build_string is given just a length and bytes.
      s->type = p.second ? wchar_array_type_node : char_array_type_node;
      chain = chainon(chain, s);
    }
    tree r = combine_strings(chain);
    // Built from pointer and length, because a wide string has null bytes inside and a plain C
    // string would end at the first of them.
    EXPECT_EQ(std::string(as_string(r)->pointer, static_cast<size_t>(as_string(r)->length)),
              c.bytes);
    EXPECT_EQ(r->type->type, c.wide ? wchar_type_node : char_type_node);
    EXPECT_EQ(tree_int_cst_low(as_type(as_type(r->type)->domain)->max),
              static_cast<uint32_t>(c.elements - 1));
    EXPECT_TRUE(r->constant && r->static_flag);
  }
  options.warn_write_strings = 1;
  parse("");
  tree s = build_string(2, "a");
  s->type = char_array_type_node;
  tree r = combine_strings(s);
  // A single string is not copied: the same node comes back, and with warn_write_strings its
  // element type is the const variant. That variant still has char_type_node as its main variant,
  // so code that compares main variants sees plain char.
  EXPECT_EQ(r, s);
  EXPECT_TRUE(r->type->type->readonly);
  EXPECT_EQ(as_type(r->type->type)->main_variant, char_type_node);
  options = front_end_options{};
}

// ---- Declarators ---------------------------------------------------------------

TEST_F(DeclTest, DeclaratorTypesAndFlags) {
  // The literals join into one line of source. Some forms are odd on purpose: D long reaches long
  // double through a typedef, three longs end as long long, and long float ends as float. The test
  // looks at the types that result and not at the diagnostics.
  parse("const int ci; volatile int vi; long double ld; typedef double D; D long dl;"
        "__complex__ cx; __complex__ short cs; long long long x; long float y;"
        "unsigned char uc; int *p; char *a[3]; int (*fp)(int); void f(void); int g(a, b);"
        "register int r; static int s; extern int e; int i;");
  EXPECT_EQ(global("ci")->type, integer_type_node);
  // The qualifier is recorded as a flag on the declaration, while the type node stays the plain
  // integer_type_node. Code that looks for const on a variable's type alone would miss it.
  EXPECT_TRUE(global("ci")->readonly);
  EXPECT_TRUE(global("vi")->volatile_flag && global("vi")->side_effects);
  EXPECT_EQ(global("ld")->type, long_double_type_node);
  EXPECT_EQ(global("dl")->type, long_double_type_node);
  EXPECT_EQ(global("cx")->type, complex_double_type_node);
  EXPECT_EQ(global("cs")->type->code, complex_type);
  EXPECT_EQ(global("cs")->type->type, short_integer_type_node);
  EXPECT_EQ(global("x")->type, long_long_integer_type_node);
  EXPECT_EQ(global("y")->type, float_type_node);
  EXPECT_EQ(global("uc")->type, unsigned_char_type_node);
  EXPECT_EQ(global("p")->type->type, integer_type_node);
  EXPECT_EQ(global("a")->type->code, array_type);
  EXPECT_EQ(size_in_bits(global("a")->type), 96);
  EXPECT_EQ(global("fp")->type->type->code, function_type);
  // Here f(void) has a list holding only void, which means no arguments, while g(a, b) has a null
  // list, which means that nothing is known about them. The two must not be confused when calls
  // are checked.
  tree fv = as_type(global("f")->type)->arg_types;
  ASSERT_NE(fv, nullptr);
  EXPECT_EQ(tree_value(fv), void_type_node);
  EXPECT_EQ(fv->chain, nullptr);
  EXPECT_EQ(as_type(global("g")->type)->arg_types, nullptr);
  // A plain int i; at file scope is public and static storage and not external, which makes it a
  // tentative definition. The extern variable has the reverse in external and static_flag, and
  // static or register takes away public_flag.
  EXPECT_TRUE(global("i")->public_flag && global("i")->static_flag);
  EXPECT_FALSE(as_decl(global("i"))->external);
  EXPECT_FALSE(global("s")->public_flag);
  EXPECT_TRUE(as_decl(global("e"))->external && !global("e")->static_flag);
  EXPECT_FALSE(global("r")->public_flag);
  EXPECT_TRUE(as_decl(global("r"))->regdecl);
  EXPECT_FALSE(as_decl(global("f"))->initial);
  EXPECT_TRUE(as_decl(global("f"))->external && global("f")->public_flag);
}

TEST_F(DeclTest, VolatileFunctionsDoNotReturn) {
  // A qualified function type (through a typedef) makes a function that
  // does not return or has no side effects, and so does `volatile void';
  // other qualifiers written before a function declarator qualify only
  // what it returns.
  parse("typedef int int_fn(int);"
        "volatile void fatal(); const int_fn pure; volatile int_fn stops;"
        "const int plain(int); volatile int plain_v(void); volatile void (*pv)();");
  // For volatile void the qualifier moves to the function, and what it returns is the unqualified
  // void_type_node. In volatile int plain_v(void) it stays on the returned type and the function
  // itself is not marked. For pv the mark is on the function type pointed to, since the variable
  // is no function.
  EXPECT_TRUE(global("fatal")->volatile_flag);
  EXPECT_EQ(global("fatal")->type->type, void_type_node);
  EXPECT_TRUE(global("pure")->readonly);
  EXPECT_TRUE(global("stops")->volatile_flag);
  EXPECT_FALSE(global("plain")->readonly);
  EXPECT_TRUE(global("plain")->type->type->readonly);
  EXPECT_FALSE(global("plain_v")->volatile_flag);
  EXPECT_TRUE(global("plain_v")->type->type->volatile_flag);
  EXPECT_TRUE(global("pv")->type->type->volatile_flag);
}

TEST_F(DeclTest, ParametersArePassedPromoted) {
  parse("int f(char c, float x, short s, unsigned short us, int a[3], int g(void), double d);");
  // The parameter declarations of the prototype parsed last. Another parse or prototype would
  // replace them, so they are read straight after this one.
  tree parms = last_function_parms;
  std::vector<tree> passed, types, written;
  for (tree p = parms; p; p = p->chain) {
    // The chain can hold nodes that are not parameters, and these would shift the indexes used
    // below.
    if (p->code != parm_decl)
      continue;
    // A parameter uses its fields in its own way: initial holds the type it is passed as, type the
    // type it has in the function, and result the type as written. For int a[3] the type is a
    // pointer while result is still the array.
    passed.push_back(as_decl(p)->initial);
    types.push_back(p->type);
    written.push_back(as_decl(p)->result);
  }
  ASSERT_EQ(passed.size(), 7u);
  // The prototype's own passed types: narrower integers go as int.
  EXPECT_EQ(passed[0], integer_type_node);
  // Under a prototype a float is passed as float and not widened to double. Char, short and
  // unsigned short go as int.
  EXPECT_EQ(passed[1], float_type_node);
  EXPECT_EQ(passed[2], integer_type_node);
  EXPECT_EQ(passed[3], integer_type_node);
  EXPECT_EQ(types[4]->code, pointer_type);
  EXPECT_EQ(written[4]->code, array_type);
  EXPECT_EQ(types[5]->code, pointer_type);
  EXPECT_EQ(types[5]->type->code, function_type);
  EXPECT_EQ(passed[6], double_type_node);
  // The argument types are the declared types in order, ending with void.
  std::vector<tree> args;
  for (tree a = as_type(global("f")->type)->arg_types; a; a = a->chain)
    args.push_back(tree_value(a));
  // Seven declared parameters and the closing void, which says that no further arguments may
  // follow.
  ASSERT_EQ(args.size(), 8u);
  EXPECT_EQ(args[0], char_type_node);
  EXPECT_EQ(args[1], float_type_node);
  EXPECT_EQ(args[7], void_type_node);
}

TEST_F(DeclTest, BitFieldSignedness) {
  struct {
    int signed_bitfields, traditional, explicit_signed;
    const char *field;
    // Two types are kept for a bit-field. One is the declared type, whose signedness the width
    // applies to; the other is the type its value has in an expression. An unsigned f : 3 holds 0
    // to 7, which fits in int, so the value is int, but -traditional keeps it unsigned. Plain int
    // follows signed_bitfields, and -traditional makes it unsigned unless explicit_signed is set.
    bool declared_unsigned; // the type the width applies to
    // A function and not a node, because the type nodes are globals set up again by each parse,
    // and this table is built before the parse of its case.
    tree (*value_type)();   // the type the field's value has
  } cases[] = {
      {1, 0, 0, "int f : 3;", false, [] { return integer_type_node; }},
      {0, 0, 0, "int f : 3;", true, [] { return integer_type_node; }},
      {0, 0, 0, "signed int f : 3;", false, [] { return integer_type_node; }},
      {1, 1, 0, "int f : 3;", true, [] { return unsigned_type_node; }},
      {1, 1, 1, "int f : 3;", false, [] { return integer_type_node; }},
      {1, 0, 0, "unsigned f : 3;", true, [] { return integer_type_node; }},
      {1, 0, 0, "unsigned char f : 3;", true, [] { return integer_type_node; }},
      {1, 1, 0, "unsigned char f : 3;", true, [] { return unsigned_type_node; }},
  };
  for (const auto &c : cases) {
    options.signed_bitfields = c.signed_bitfields;
    options.traditional = c.traditional;
    options.explicit_signed_bitfields = c.explicit_signed;
    parse(std::string("struct s { ") + c.field + " char pad; };");
    tree f = as_type(tag("s"))->fields;
    ASSERT_NE(f, nullptr) << c.field;
    ASSERT_TRUE(decl_bit_field(f)) << c.field;
    std::string what = std::string(c.field) + " " + std::to_string(c.signed_bitfields) +
                       std::to_string(c.traditional) + std::to_string(c.explicit_signed);
    EXPECT_EQ(type_unsigned(as_decl(f)->bit_field_type), c.declared_unsigned) << what;
    EXPECT_EQ(f->type, c.value_type()) << what;
  }
  // A full-width field of an unsigned type keeps its type.
  options = front_end_options{};
  parse("struct s { unsigned f : 32; };");
  // With 32 bits the field can hold values too large for int, so unlike the 3-bit fields above its
  // value stays unsigned.
  EXPECT_EQ(as_type(tag("s"))->fields->type, unsigned_type_node);
}

// ---- Layout --------------------------------------------------------------------

TEST_F(DeclTest, StructureLayoutWithAttributesAndPacking) {
  struct {
    const char *text;
    // Both numbers are bits. For a char and an int, the int starts at 32 and the size is 64;
    // packed, it starts at 8 and the size is 40. With a struct aligned to 256 the member m starts
    // at 256 and the total is 512. A zero-width field moves d to bit 32 in both structs that have
    // one, but only the one with the named int field gets alignment 32, so 40 is rounded up to 64
    // there and stays 40 in the other.
    int size, align;
  } cases[] = {
      {"struct s { char c; int i; };", 64, 32},
      {"struct s { char c; int i; } __attribute__ ((packed));", 40, 8},
      {"struct s { char c; int i; } __attribute__ ((__packed__));", 40, 8},
      {"struct s { char c; int i __attribute__ ((packed)); };", 40, 8},
      {"struct s { char c; } __attribute__ ((aligned (8)));", 64, 64},
      {"struct s { char c; } __attribute__ ((aligned));", 128, 128},
      {"struct t { char c; } __attribute__ ((aligned (32)));\n"
       "struct s { char c; struct t m; };",
       512, 256},
      {"typedef struct { int i; } t __attribute__ ((aligned (16)));\n"
       "union s { char c; t m; };",
       128, 128},
      {"struct s { char c; int i : 3; int : 0; char d; };", 64, 32},
      {"struct s { char c; int : 0; char d; };", 40, 8},
      {"struct s { char c; short h; double d; };", 128, 64},
      {"#pragma pack(2)\nstruct s { char c; int i; };", 48, 16},
      {"#pragma pack(1)\nstruct s { char c; double d; };", 72, 8},
      {"union s { char c[5]; int i; };", 64, 32},
  };
  for (const auto &c : cases) {
    parse(c.text);
    tree t = tag("s");
    // The helper looks for structures only, so the union cases come back null and are looked up
    // again as unions.
    if (t == nullptr)
      t = lookup_tag(union_type, get_identifier("s"), current_binding_level, 0);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(size_in_bits(t), c.size) << c.text << diagnostics;
    EXPECT_EQ(as_type(t)->align, c.align) << c.text;
  }
}

TEST_F(DeclTest, SortedFieldTableFromSixteenFields) {
  // 15 and 16 sit on the two sides of the limit: a table is made from 16 fields upward, and
  // smaller structures have a null lang_specific.
  for (int n : {15, 16, 20}) {
    std::string text = "struct s {";
    for (int i = 0; i < n; i++)
      text += " int f" + std::to_string(i) + ";";
    parse(text + " };");
    tree t = tag("s");
    void *table = as_type(t)->lang_specific;
    EXPECT_EQ(table != nullptr, n >= 16) << n;
    if (table == nullptr)
      continue;
    int count;
    // The table is an int count followed directly by the field pointers. Where pointers are 8
    // bytes wide they begin at an offset that is not aligned for them, so both parts are copied
    // out with memcpy instead of being read through a cast pointer.
    std::memcpy(&count, table, sizeof count);
    EXPECT_EQ(count, n);
    std::vector<tree> fields(static_cast<size_t>(count));
    std::memcpy(fields.data(), static_cast<char *>(table) + sizeof(int),
                sizeof(tree) * fields.size());
    // Member lookup relies on this order. Each neighbour must compare strictly less, so an equal
    // pair fails as well as a swapped one.
    for (size_t i = 1; i < fields.size(); i++)
      EXPECT_LT(field_decl_cmp(&fields[i - 1], &fields[i]), 0);
    // Member lookup searches the table.
    tree indirect = nullptr;
    tree f7 = lookup_field(t, get_identifier("f7"), &indirect);
    ASSERT_NE(f7, nullptr);
    EXPECT_EQ(as_decl(f7)->name, get_identifier("f7"));
    EXPECT_EQ(lookup_field(t, get_identifier("nothing"), &indirect), nullptr);
  }
}

TEST_F(DeclTest, EnumerationPrecisionAndValues) {
  // With short_enums or the packed attribute the narrowest width that holds the values is taken:
  // 300 needs 9 bits and gets 16. Without them the width is at least 32, and it grows when it
  // must: 0x100000000 needs 33 bits and gets 64. None of these lists has a negative value, so each
  // type is unsigned.
  struct {
    const char *text;
    int short_enums;
    int precision;
    bool is_unsigned;
  } cases[] = {
      {"enum e { a, b, c };", 0, 32, true},
      {"enum e { a, b, c };", 1, 8, true},
      {"enum e { a = 300 };", 1, 16, true},
      {"enum e { a = 0x7fffffff };", 1, 32, true},
      {"enum e { a = 0x100000000 };", 0, 64, true},
      {"enum e { a } __attribute__ ((packed));", 0, 8, true},
  };
  for (const auto &c : cases) {
    options.short_enums = c.short_enums;
    parse(c.text);
    tree t = lookup_tag(enumeral_type, get_identifier("e"), current_binding_level, 0);
    ASSERT_NE(t, nullptr) << c.text;
    EXPECT_EQ(type_precision(t), c.precision) << c.text << diagnostics;
    EXPECT_EQ(type_unsigned(t), c.is_unsigned) << c.text;
  }
  options = front_end_options{};
  parse("enum e { a, b = 5, c };");
  tree t = lookup_tag(enumeral_type, get_identifier("e"), current_binding_level, 0);
  std::vector<std::pair<std::string, uint32_t>> values;
  // Walks the enumerators in source order. With b set to 5, c takes the next value, 6, and a
  // starts at 0.
  for (tree v = as_type(t)->values; v; v = v->chain)
    values.push_back({identifier_pointer(tree_purpose(v)), tree_int_cst_low(tree_value(v))});
  EXPECT_EQ(values, (std::vector<std::pair<std::string, uint32_t>>{{"a", 0}, {"b", 5}, {"c", 6}}));
  // An enumerator is an ordinary file-scope name whose constant sits in initial. Its type is the
  // enumeration, not int.
  tree c = global("c");
  EXPECT_EQ(c->code, const_decl);
  EXPECT_EQ(c->type, t);
  EXPECT_EQ(tree_int_cst_low(as_decl(c)->initial), 6u);
  // An enumeration only referred to has the layout of unsigned int.
  parse("enum f *p;");
  tree f = lookup_tag(enumeral_type, get_identifier("f"), current_binding_level, 0);
  EXPECT_EQ(as_type(f)->mode, as_type(unsigned_type_node)->mode);
  EXPECT_TRUE(type_unsigned(f));
}

TEST_F(DeclTest, ArraysCompleteFromTheirInitializers) {
  parse("char s[] = \"abc\"; int a[10]; static int sa[]; char t[];");
  // The string abc has four elements with its null, so the highest index is 3 and the size 32
  // bits. A file-scope array without an initializer, like t, keeps its null domain through the
  // parse.
  EXPECT_EQ(tree_int_cst_low(as_type(as_type(global("s")->type)->domain)->max), 3u);
  EXPECT_EQ(size_in_bits(global("s")->type), 32);
  EXPECT_EQ(size_in_bits(global("a")->type), 320);
  // Without -pedantic a static array of unknown size allocates nothing.
  EXPECT_TRUE(as_decl(global("sa"))->external);
  EXPECT_EQ(as_type(global("t")->type)->domain, nullptr);
  tree type = build_array_type(integer_type_node, nullptr);
  // The result is 2 when there is no initializer, and the last argument decides what then happens
  // to the type: with 0 it stays incomplete, with 1 it gets the range 0 to 0 and so one element.
  // An initializer that cannot size an array, such as the integer below, gives 1, and
  // error_mark_node gives 0.
  EXPECT_EQ(complete_array_type(type, nullptr, 0), 2);
  EXPECT_EQ(as_type(type)->domain, nullptr);
  EXPECT_EQ(complete_array_type(type, nullptr, 1), 2);
  EXPECT_EQ(tree_int_cst_low(as_type(as_type(type)->domain)->max), 0u);
  tree other = build_array_type(integer_type_node, nullptr);
  EXPECT_EQ(complete_array_type(other, integer_zero_node, 1), 1);
  tree third = build_array_type(integer_type_node, nullptr);
  EXPECT_EQ(complete_array_type(third, error_mark_node, 1), 0);
}

TEST_F(DeclTest, AttributesApplied) {
  parse("int q __attribute__ ((mode (__QI__))); int b __attribute__ ((mode (byte)));"
        "unsigned w __attribute__ ((mode (HI)));"
        "extern int p (void *, const char *, ...) __attribute__ ((format (printf, 2, 3)));"
        "extern int sc (const char *, ...) __attribute__ ((__format__ (__scanf__, 1, 2)));"
        "int wk __attribute__ ((weak)); extern int al __attribute__ ((alias (\"wk\")));"
        "void nr (void) __attribute__ ((noreturn)); int cf (int) __attribute__ ((const));"
        "int va __attribute__ ((aligned (16))); int se __attribute__ ((section (\".x\"))) = 1;"
        "int nc __attribute__ ((nocommon)); void (*fp) (void) __attribute__ ((noreturn));"
        "void ct (void) __attribute__ ((constructor));");
  for (const char *name : {"q", "b"}) {
    // The mode attribute replaces the type and lays the declaration out again, so int shrinks to 8
    // bits in both. The signedness comes from the written type, which is why w is unsigned.
    EXPECT_EQ(type_precision(global(name)->type), 8) << name;
    EXPECT_FALSE(type_unsigned(global(name)->type)) << name;
    EXPECT_EQ(as_decl(global(name))->mode, QImode) << name;
    EXPECT_EQ(tree_int_cst_low(as_decl(global(name))->size), 8u) << name;
  }
  EXPECT_EQ(type_precision(global("w")->type), 16);
  EXPECT_TRUE(type_unsigned(global("w")->type));
  EXPECT_TRUE(global("nr")->volatile_flag);
  EXPECT_TRUE(global("cf")->readonly);
  EXPECT_EQ(as_decl(global("va"))->align, 128);
  ASSERT_NE(as_decl(global("se"))->section_name, nullptr) << diagnostics;
  // Because se has an initializer it is written during the parse, so its section name can be seen
  // in the output already.
  EXPECT_NE(asm_output().find(".x"), std::string::npos);
  EXPECT_STREQ(as_string(as_decl(global("se"))->section_name)->pointer, ".x");
  EXPECT_FALSE(as_decl(global("nc"))->common);
  EXPECT_TRUE(as_decl(global("va"))->common);
  // On a pointer to function the attribute belongs to the function type pointed to, and that type
  // is marked in place of the variable.
  EXPECT_TRUE(global("fp")->type->type->volatile_flag);
  EXPECT_TRUE(as_decl(global("ct"))->constructor_attr && global("ct")->used);
  // An alias is defined here by the name it stands for, so the declaration does not stay external
  // although it was written with extern.
  EXPECT_FALSE(as_decl(global("al"))->external);
  EXPECT_TRUE(as_decl(global("wk"))->weak);
  EXPECT_EQ(diagnostics, "");
  // The format attributes made p printf-like (format 2, checked from 3) and
  // sc scanf-like (format 1, checked from 2): a call is checked as such.
  auto args = [](std::vector<tree> values) {
    tree list = nullptr;
    for (tree v : values)
      list = chainon(list, build_tree_list(nullptr, v));
    return list;
  };
  auto format = [](const char *text) {
    // The length counts the terminating null, as for a string literal in source. The result is the
    // string's address typed as a char pointer, which is the shape a format argument has in a
    // call.
    int len = static_cast<int>(std::strlen(text)) + 1;
    return build1(addr_expr, build_pointer_type(char_type_node), build_string(len, text));
  };
  testing::internal::CaptureStderr();
  // In this call the format is argument 2, so %s takes argument 3, which is an integer and not a
  // pointer. For sc the format is argument 1 and %d needs a pointer in argument 2. Different
  // argument numbers in the two messages show that each function got its own positions.
  check_function_format(get_identifier("p"), as_decl(global("p"))->assembler_name,
                        args({integer_zero_node, format("%s"), integer_one_node}));
  check_function_format(get_identifier("sc"), as_decl(global("sc"))->assembler_name,
                        args({format("%d"), integer_one_node}));
  std::string checks = testing::internal::GetCapturedStderr();
  EXPECT_NE(checks.find("format argument is not a pointer (arg 3)"), std::string::npos) << checks;
  EXPECT_NE(checks.find("format argument is not a pointer (arg 2)"), std::string::npos) << checks;
}

TEST_F(DeclTest, TransparentUnions) {
  parse("union u { int *i; char *c; } __attribute__ ((transparent_union));"
        "union v { char c; double d; } __attribute__ ((transparent_union));");
  // The members of u are two pointers, which are passed alike, so the attribute holds. A char and
  // a double are not, so v gets a warning and keeps an ordinary union's flag.
  EXPECT_TRUE(as_type(lookup_tag(union_type, get_identifier("u"), current_binding_level, 0))
                  ->transparent_union);
  EXPECT_FALSE(as_type(lookup_tag(union_type, get_identifier("v"), current_binding_level, 0))
                   ->transparent_union);
  EXPECT_NE(diagnostics.find("warning: cannot make `v' a transparent union"), std::string::npos)
      << diagnostics;
  // A union with no members yet gives the attribute nothing to agree with.
  parse("union e; typedef union e te __attribute__ ((transparent_union));");
  EXPECT_NE(diagnostics.find("`transparent_union' attribute on a union without members"),
            std::string::npos)
      << diagnostics;
  // A union without members is a true error and is counted, where the refusal for v above was a
  // warning.
  EXPECT_EQ(errorcount, 1);
}

// ---- Declarations reaching the output ------------------------------------------

TEST_F(DeclTest, FileScopeDeclarationsReachTheOutput) {
  parse("int i; extern int e; int f(void); typedef int T; struct s { int x; } v;"
        "int w = 5; int r asm (\"real\") = 7;");
  EXPECT_EQ(diagnostics, "");
  // Variables and functions get RTL even when they are only declared extern. A typedef names no
  // object, so T has none.
  for (const char *name : {"i", "e", "f", "v", "w", "r"})
    EXPECT_NE(as_decl(global(name))->rtl, nullptr) << name;
  EXPECT_EQ(as_decl(global("T"))->rtl, nullptr);
  // Initialized variables are written at once, tentative ones at the end of
  // the file by the driver.
  std::string out = asm_output();
  // w and r have initializers and appear in the output after the parse, r under the name given by
  // asm. The tentative i must not appear yet, since a later declaration in the file could still
  // initialize it.
  EXPECT_NE(out.find("w:"), std::string::npos) << out;
  EXPECT_NE(out.find("real:"), std::string::npos) << out;
  EXPECT_EQ(out.find("i:"), std::string::npos) << out;
}

TEST_F(DeclTest, ForwardStructureVariablesWaitForTheDefinition) {
  parse("struct s v; struct s { int x; };");
  // When v is declared its type has no size. Closing the structure lays v out as well, which gives
  // it 32 bits and its RTL, with no diagnostic.
  EXPECT_EQ(size_in_bits(global("v")->type), 32);
  EXPECT_EQ(tree_int_cst_low(as_decl(global("v"))->size), 32u);
  EXPECT_NE(as_decl(global("v"))->rtl, nullptr);
  EXPECT_EQ(diagnostics, "");
}

// ---- Scopes -------------------------------------------------------------------

TEST_F(DeclTest, ShadowingInNestedScopes) {
  options.warn_shadow = 1;
  begin("int g;");
  // Parses here instead of through finish, because g must exist at file scope before the function
  // is entered and the capture has to stay open for the warnings that follow.
  yyparse();
  tree fn = enter_function("fn");
  tree p = pushdecl(build_decl(parm_decl, get_identifier("p"), integer_type_node));
  pushlevel(0); // the body
  tree local_p = pushdecl(var("p"));
  tree local_g = pushdecl(var("g"));
  pushlevel(0);
  tree inner_g = pushdecl(var("g"));
  EXPECT_EQ(lookup_name(get_identifier("g")), inner_g);
  // The lookup of the current level does not go outward, so p is not found here, although
  // lookup_name would find the body's p.
  EXPECT_EQ(lookup_name_current_level(get_identifier("p")), nullptr);
  poplevel(0, 0, 0);
  EXPECT_EQ(lookup_name(get_identifier("g")), local_g);
  poplevel(0, 0, 0);
  EXPECT_EQ(lookup_name(get_identifier("p")), p);
  // The third argument closes the function's outermost level, which stores its block in the
  // function's initial field. Once the parameters are gone, g means the file-scope variable again
  // and p means nothing.
  poplevel(0, 0, 1);
  EXPECT_EQ(lookup_name(get_identifier("g")), global("g"));
  EXPECT_EQ(lookup_name(get_identifier("p")), nullptr);
  EXPECT_NE(as_decl(fn)->initial, nullptr); // the function's outermost block
  current_function_decl = nullptr;
  diagnostics = testing::internal::GetCapturedStderr();
  (void)local_p;
  // The order follows the pushdecl calls: p in the body, the first g, then the inner g. Each hides
  // a different kind of declaration, so each has its own wording, and the heading is printed once
  // for the function.
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{"input.c: In function `fn':",
                                      "input.c:1: warning: declaration of `p' shadows a parameter",
                                      "input.c:1: warning: declaration of `g' shadows global "
                                      "declaration",
                                      "input.c:1: warning: declaration of `g' shadows previous "
                                      "local"}))
      << diagnostics;
  options = front_end_options{};
}

TEST_F(DeclTest, ABodyDeclarationShadowingAParameterIsAlwaysReported) {
  // The warn_shadow option is left alone here. A parameter hidden by the body's own level gets its
  // warning all the same.
  begin("");
  enter_function("fn");
  pushdecl(build_decl(parm_decl, get_identifier("p"), integer_type_node));
  pushlevel(0);
  pushdecl(var("p"));
  // An extern declaration does not shadow.
  tree e = var("p");
  as_decl(e)->external = 1;
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(diagnostics, "input.c: In function `fn':\n"
                         "input.c:1: warning: declaration of `p' shadows a parameter\n");
}

TEST_F(DeclTest, BlocksForScopes) {
  begin("");
  tree fn = enter_function("fn");
  pushlevel(0);
  pushlevel(0); // declares nothing: no block of its own
  pushlevel(0);
  pushdecl(var("x"));
  // Asked before the pop, because it looks at the level that is still open. This one holds a
  // declaration and so deserves a block.
  EXPECT_TRUE(kept_level_p());
  tree inner = poplevel(kept_level_p(), 0, 0);
  EXPECT_NE(inner, nullptr);
  EXPECT_FALSE(kept_level_p());
  // This level has no declaration of its own, so the pop makes no block and returns null. The
  // inner block is not lost: it moves to the enclosing level, which keeps the tree of blocks
  // complete.
  EXPECT_EQ(poplevel(kept_level_p(), 0, 0), nullptr);
  EXPECT_EQ(current_binding_level->blocks, inner); // handed up
  // A first argument of 1 forces a block although the level declares nothing. It adopts the block
  // handed up, and the links go both ways through subblocks and supercontext.
  tree kept = poplevel(1, 0, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(as_block(kept)->subblocks, inner);
  EXPECT_EQ(as_block(inner)->supercontext, kept);
  EXPECT_TRUE(kept->used);
  // The function's level gets a block even with 0 as first argument, since the function's initial
  // field has to point at one.
  tree body = poplevel(0, 0, 1);
  EXPECT_EQ(as_decl(fn)->initial, body);
  EXPECT_EQ(as_block(body)->subblocks, kept);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(diagnostics, "");
  EXPECT_TRUE(global_bindings_p());
}

TEST_F(DeclTest, TagsOfInnerScopes) {
  begin("struct s { int x; }; struct s *p;");
  yyparse();
  tree outer = tag("s");
  pushlevel(0);
  // A reference such as struct s followed by a declarator finds the outer type. Only the bare
  // declaration, passed to shadow_tag below, hides it.
  EXPECT_EQ(xref_tag(record_type, get_identifier("s")), outer);
  // `struct s;' in an inner scope declares a new, incomplete type.
  shadow_tag(build_tree_list(nullptr, xref_tag(record_type, get_identifier("s"))));
  tree inner = tag("s");
  EXPECT_NE(inner, outer);
  // A null size marks the new type as incomplete, so it did not inherit the outer layout. The pop
  // below drops it and makes the outer tag visible again.
  EXPECT_EQ(as_type(inner)->size, nullptr);
  EXPECT_EQ(lookup_tag_reverse(inner), get_identifier("s"));
  poplevel(0, 0, 0);
  EXPECT_EQ(tag("s"), outer);
  // Fetches the capture directly: the input was already parsed above, and finish would start the
  // parser a second time.
  diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DeclTest, BlockExternsMergeWithTheFileScopeDeclaration) {
  begin("int f(); int v;");
  yyparse();
  tree fn = enter_function("fn");
  pushlevel(0);
  tree e = build_decl(function_decl, get_identifier("f"), default_function_type);
  // External and public are set by hand because build_decl does not know the storage class. They
  // must be in place before pushdecl, which looks at them to decide whether the declaration refers
  // to a file-scope one.
  as_decl(e)->external = 1;
  e->public_flag = 1;
  // Merged into the file-scope declaration, which is returned; nothing is
  // bound in the block.
  EXPECT_EQ(pushdecl(e), global("f"));
  EXPECT_EQ(getdecls(), nullptr);
  // Behind a local that hides it, the extern merges and is bound too.
  pushdecl(var("v"));
  // The level just left open holds an int v that hides the file-scope v. Merging alone would leave
  // lookups finding that local, so the extern has to be bound in the new level too.
  pushlevel(0);
  tree ev = var("v");
  as_decl(ev)->external = 1;
  ev->public_flag = 1;
  // The extern merges into the file-scope declaration and is bound here.
  EXPECT_EQ(pushdecl(ev), ev);
  EXPECT_EQ(getdecls(), ev);
  EXPECT_EQ(lookup_name(get_identifier("v")), ev);
  EXPECT_TRUE(as_decl(global("v"))->external == as_decl(ev)->external);
  poplevel(0, 0, 0);
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  (void)fn;
  current_function_decl = nullptr;
  diagnostics = testing::internal::GetCapturedStderr();
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DeclTest, NestedExternsAndLimboDeclarations) {
  options.warn_nested_externs = 1;
  // This text is parsed last, in finish, so float x comes after the extern int x made inside the
  // function. That order is what produces the mismatch messages.
  begin("float x;");
  enter_function("fn");
  tree e = var("x");
  as_decl(e)->external = 1;
  e->public_flag = 1;
  pushdecl(e);
  // The identifier remembers the block's extern here after its scope has closed, so that a later
  // file-scope declaration can be compared with it. Once there is one, the field is null again, as
  // checked after finish.
  EXPECT_EQ(as_c_identifier(get_identifier("x"))->limbo_value, e);
  EXPECT_TRUE(get_identifier("x")->public_flag);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(as_c_identifier(get_identifier("x"))->limbo_value, nullptr);
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{"input.c: In function `fn':",
                                      "input.c:1: warning: nested extern declaration of `x'",
                                      "input.c: At top level:",
                                      "input.c:1: warning: type mismatch with previous external "
                                      "decl",
                                      "input.c:1: warning: previous external decl of `x'"}));
  options = front_end_options{};
}

TEST_F(DeclTest, ImplicitDeclarations) {
  options.warn_implicit = 1;
  begin("static char *foo();");
  enter_function("fn");
  // The real declaration of foo is in the text parsed by finish, so at this moment the name is
  // unknown. The call binds an external function of the default type, and both the name and the
  // implicit field lead to it.
  tree implicit = implicitly_declare(get_identifier("foo"));
  EXPECT_EQ(as_c_identifier(get_identifier("foo"))->implicit, implicit);
  EXPECT_EQ(implicit->type, default_function_type);
  EXPECT_TRUE(as_decl(implicit)->external && implicit->public_flag);
  EXPECT_EQ(lookup_name(get_identifier("foo")), implicit);
  // A second use adds no second warning, which the list of expected lines below depends on.
  implicitly_declare(get_identifier("foo")); // warned once
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(
      lines_of(diagnostics),
      (std::vector<std::string>{
          "input.c: In function `fn':",
          "input.c:1: warning: implicit declaration of function `foo'", "input.c: At top level:",
          "input.c:1: warning: type mismatch with previous implicit declaration",
          "input.c:1: warning: previous implicit declaration of `foo'",
          "input.c:1: warning: `foo' was previously implicitly declared to return `int'"}))
      << diagnostics;
  // The implicit declaration is given its RTL as a file-scope function.
  EXPECT_NE(as_decl(implicit)->rtl, nullptr);
  options = front_end_options{};
}

TEST_F(DeclTest, Labels) {
  options.warn_unused = 1;
  begin("");
  // Without a current function a label has nowhere to live, so the call reports an error and
  // returns null. Callers have to expect that.
  EXPECT_EQ(lookup_label(get_identifier("l")), nullptr);
  enter_function("fn");
  pushlevel(0);
  tree used = lookup_label(get_identifier("used"));
  // The first lookup creates the label and later ones return the same node, so a goto ahead of the
  // label and the label itself meet in one declaration.
  EXPECT_EQ(lookup_label(get_identifier("used")), used);
  EXPECT_EQ(as_decl(used)->context, current_function_decl);
  // Once defined, a label has error_mark_node as its initial. That mark is how the second
  // definition is recognised, and it returns null so that no label is emitted twice. The 7 given
  // here is the line the later unused warning prints.
  tree defined = define_label("input.c", 7, get_identifier("defined"));
  EXPECT_EQ(as_decl(defined)->initial, error_mark_node);
  EXPECT_EQ(define_label("input.c", 8, get_identifier("defined")), nullptr);
  tree ok = define_label("input.c", 9, get_identifier("ok"));
  // Stands for a goto to this label. With the mark set neither message applies to ok, so it is
  // absent from the list below.
  ok->used = 1;
  poplevel(0, 0, 0);
  tree body = poplevel(0, 0, 1);
  // Every label ends in the function's block, the undefined one defined.
  EXPECT_EQ(as_decl(used)->initial, error_mark_node);
  // The three are used, defined and ok. The failed second definition added none, and l was refused
  // outside the function.
  EXPECT_EQ(list_length(as_block(body)->vars), 3);
  EXPECT_EQ(as_c_identifier(get_identifier("used"))->label, nullptr);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c:1: label l referenced outside of any function",
                "input.c: In function `fn':", "input.c:1: duplicate label `defined'",
                "input.c:7: warning: label `defined' defined but not used",
                "input.c:1: label `used' used but not defined"}))
      << diagnostics;
  options = front_end_options{};
}

TEST_F(DeclTest, LabelScopesOfStatementExpressions) {
  begin("");
  enter_function("fn");
  tree outer = lookup_label(get_identifier("l"));
  push_label_level();
  // Gives the name a new label for this level and hides the outer one, which lookup_label returns
  // again after the pop.
  tree inner = shadow_label(get_identifier("l"));
  inner->tree_1 = 1; // declared by __label__
  EXPECT_NE(inner, outer);
  shadow_label(get_identifier("l")); // declared twice in one scope
  pop_label_level();
  EXPECT_EQ(lookup_label(get_identifier("l")), outer);
  // Defines the outer label, so the complaint about an undefined one below can only be for the
  // inner label, which was declared and never defined.
  define_label("input.c", 3, get_identifier("l"));
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c: In function `fn':", "input.c:1: duplicate label declaration `l'",
                "input.c:1: this is a previous declaration",
                "input.c:1: label `l' used but not defined"}))
      << diagnostics;
}

TEST_F(DeclTest, EnumerationsWiderThanSixtyFourBitsAreCapped) {
  begin("");
  tree e = start_enum(get_identifier("e"));
  // The most negative long long and the largest unsigned long long need 65
  // bits between them.
  tree lowest = build_int_2(0, static_cast<int32_t>(0x80000000u));
  lowest->type = long_long_integer_type_node;
  tree highest = build_int_2(0xffffffffu, -1);
  highest->type = long_long_unsigned_type_node;
  tree values = chainon(build_enumerator(get_identifier("lo"), lowest),
                        build_enumerator(get_identifier("hi"), highest));
  finish_enum(e, values, nullptr);
  finish();
  // Capped at 64 bits and signed, because one of the values is negative. The overflow is reported,
  // but the type is still finished and usable.
  EXPECT_EQ(type_precision(e), 64);
  EXPECT_FALSE(type_unsigned(e));
  EXPECT_EQ(diagnostics, "input.c:1: enumeration values exceed range of largest integer\n");
}

namespace {
// A specifier list of reserved words (and type nodes), in source order.
tree specs(std::initializer_list<rid> words) {
  // Each word is put at the front, so the list runs from the last word to the first. The reserved
  // words are looked up at the time of the call, and the callers make it after begin has set the
  // language up.
  tree list = nullptr;
  for (rid w : words)
    list = tree_cons(nullptr, ridpointers[w], list);
  return list;
}
} // namespace

TEST_F(DeclTest, BlockScopeDeclarations) {
  options.pedantic = 1;
  begin("int z;");
  enter_function("fn");
  pushlevel(0);
  // start_decl builds and binds the variable, and finish_decl completes it and gives it storage.
  // The two calls go together: RTL for s is expected only after the second.
  tree s = start_decl(get_identifier("s"), specs({rid_static, rid_int}), 0, nullptr, nullptr);
  finish_decl(s, nullptr, nullptr);
  tree e = start_decl(get_identifier("e"), specs({rid_extern, rid_int}), 0, nullptr, nullptr);
  finish_decl(e, nullptr, nullptr);
  // The last argument says that an initializer follows, which an extern in a block may not have.
  // The error is reported, but a variable is still returned so that parsing can go on.
  tree xi = grokdeclarator(get_identifier("xi"), specs({rid_extern, rid_int}), 0, 1);
  // Passing 1 as the third argument asks for a function definition, here one inside fn. The next
  // call passes 0 and is a plain declaration, where static draws only a warning.
  tree nested = grokdeclarator(
      build_nt(call_expr, get_identifier("g"), tree_cons(nullptr, nullptr, nullptr), nullptr),
      specs({rid_extern, rid_int}), 1, 0);
  tree sf = grokdeclarator(
      build_nt(call_expr, get_identifier("h"), tree_cons(nullptr, nullptr, nullptr), nullptr),
      specs({rid_static, rid_int}), 0, 0);
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_TRUE(s->static_flag && !s->public_flag);
  EXPECT_NE(as_decl(s)->rtl, nullptr);
  EXPECT_TRUE(e->public_flag && as_decl(e)->external);
  EXPECT_EQ(xi->code, var_decl);
  EXPECT_EQ(nested->code, function_decl);
  EXPECT_EQ(sf->code, function_decl);
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c: In function `fn':", "input.c:1: `xi' has both `extern' and initializer",
                "input.c:1: nested function `g' declared `extern'",
                "input.c:1: warning: invalid storage class for function `h'"}))
      << diagnostics;
  options = front_end_options{};
}

// Diagnostics of declarator forms the grammar does not produce from plain
// source text, made through the entry points.
TEST_F(DeclTest, DeclaratorDiagnosticsThroughTheEntryPoints) {
  // Builds the tree of a declarator with empty parentheses: a call of the name with no known
  // parameters. It is what makes the definitions below count as functions.
  auto fn_declarator = [](const char *name) {
    return build_nt(call_expr, get_identifier(name), tree_cons(nullptr, nullptr, nullptr), nullptr);
  };
  struct {
    const char *what;
    // The action is stored and run later, between begin and finish, so that its message lands in
    // that case's capture and its identifiers are made in that case's run.
    std::function<void()> make;
    std::string message;
  } cases[] = {
      {"not a type",
       [] {
         grokdeclarator(get_identifier("x"), tree_cons(nullptr, get_identifier("foo"), nullptr), 0,
                        0);
       },
       "input.c:1: `foo' fails to be a typedef or built in type"},
      {"pointer qualifier",
       [] {
         // The qualifiers of a pointer are the first operand of its indirect_ref. Static is a
         // reserved word but no type qualifier, so it is refused there.
         tree quals = tree_cons(nullptr, ridpointers[rid_static], nullptr);
         grokdeclarator(build1(indirect_ref, quals, get_identifier("p")), specs({rid_int}), 0, 0);
       },
       "input.c:1: invalid type modifier within pointer declarator"},
      {"type name",
       [] {
         // A null declarator is a type name as in a cast, which declares nothing and so can have
         // no storage class.
         grokdeclarator(nullptr, specs({rid_static, rid_int}), 5, 0);
       },
       "input.c:1: storage class specified for typename"},
      {"derived iterator",
       [] {
         grokdeclarator(build1(indirect_ref, nullptr, get_identifier("it")),
                        specs({rid_iterator, rid_int}), 0, 0);
       },
       "input.c:1: iterator `it' has derived type"},
      {"real iterator",
       [] {
         grokdeclarator(get_identifier("it"), specs({rid_iterator, rid_float}), 0, 0);
       },
       "input.c:1: iterator `it' has noninteger type"},
      {"auto definition",
       [&] {
         grokdeclarator(fn_declarator("fa"), specs({rid_auto, rid_int}), 1, 0);
       },
       "input.c:1: warning: function definition declared `auto'"},
      {"register definition",
       [&] {
         grokdeclarator(fn_declarator("fr"), specs({rid_register, rid_int}), 1, 0);
       },
       "input.c:1: function definition declared `register'"},
      {"typedef definition",
       [&] {
         grokdeclarator(fn_declarator("ft"), specs({rid_typedef, rid_int}), 1, 0);
       },
       "input.c:1: function definition declared `typedef'"},
      {"iterator without value",
       [] {
         tree it =
             start_decl(get_identifier("it"), specs({rid_iterator, rid_int}), 0, nullptr, nullptr);
         finish_decl(it, nullptr, nullptr);
       },
       "input.c:1: iterator has no initial value"},
  };
  for (const auto &c : cases) {
    begin("int z;");
    c.make();
    finish();
    // The whole text is compared, so each case must give its one message and nothing more.
    EXPECT_EQ(diagnostics, c.message + "\n") << c.what;
  }
  // A function-definition declarator that declares no function.
  begin("");
  // Null tells the caller that this is no function definition. It must be tested before the result
  // is used.
  EXPECT_EQ(grokdeclarator(get_identifier("x"), specs({rid_int}), 1, 0), nullptr);
  finish();
}

TEST_F(DeclTest, LocalStorageDiagnostics) {
  begin("int z;");
  enter_function("fn");
  pushlevel(0);
  tree incomplete = xref_tag(record_type, get_identifier("inc"));
  tree x =
      start_decl(get_identifier("x"), tree_cons(nullptr, incomplete, nullptr), 0, nullptr, nullptr);
  finish_decl(x, nullptr, nullptr);
  // After the error the variable has the error type, so later uses of x do not bring further
  // messages.
  EXPECT_EQ(x->type, error_mark_node);
  tree v = start_decl(get_identifier("v"), specs({rid_static, rid_int}), 0, nullptr, nullptr);
  // A static local has storage for the whole run, but it still counts as local here and the
  // section is refused.
  decl_attributes(
      v,
      tree_cons(get_identifier("section"), build_tree_list(nullptr, build_string(2, "s")), nullptr),
      nullptr);
  warn_larger_than = 1;
  // The limit is in bytes and must be exceeded: 10 ints are 40 bytes and bring the warning, 2 ints
  // are 8 and do not.
  larger_than_size = 10;
  tree big = start_decl(build_nt(array_ref, get_identifier("big"), build_int_2(10, 0)),
                        specs({rid_static, rid_int}), 0, nullptr, nullptr);
  finish_decl(big, nullptr, nullptr);
  tree small = start_decl(build_nt(array_ref, get_identifier("small"), build_int_2(2, 0)),
                          specs({rid_static, rid_int}), 0, nullptr, nullptr);
  finish_decl(small, nullptr, nullptr);
  // This switch is a global outside the options structure, so resetting the options would not
  // clear it for later tests.
  warn_larger_than = 0;
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c: In function `fn':", "input.c:1: storage size of `x' isn't known",
                "input.c:1: section attribute cannot be specified for local variables",
                "input.c:1: warning: size of `big' is 40 bytes"}))
      << diagnostics;
}

TEST_F(DeclTest, TraditionalDeclarations) {
  options.traditional = 1;
  parse("float f(); typedef int T; typedef int T;");
  // Under -traditional a function declared to return float returns double.
  EXPECT_EQ(global("f")->type->type, double_type_node);
  EXPECT_EQ(global("T")->code, type_decl);
  options = front_end_options{};
  parse("typedef tl = 5;");
  tree tl = global("tl");
  // A typedef with an initializer and no type takes its type from the value, so tl becomes another
  // name for int. The main variant is compared because the typedef may have its own variant of the
  // type.
  ASSERT_EQ(tl->code, type_decl);
  EXPECT_EQ(as_type(tl->type)->main_variant, integer_type_node);
  EXPECT_EQ(diagnostics, "");
}

// ---- Redeclarations of definitions ------------------------------------------------

namespace {
// An old-style definition of f whose arguments are passed as `passed'.
tree old_style_definition(const char *name, tree passed) {
  tree type = build_function_type(integer_type_node, nullptr);
  // Works on a copy, so the definition's argument types are not written into a function type that
  // other declarations may share. The null argument list stays, as the mark of a function without
  // a prototype, and definition_arg_types records what the definition receives.
  type = build_type_copy(type);
  as_type(type)->definition_arg_types =
      tree_cons(nullptr, passed, tree_cons(nullptr, void_type_node, nullptr));
  tree f = build_decl(function_decl, get_identifier(name), type);
  f->public_flag = 1;
  // The error mark in initial says that a body exists, which makes this a definition and not just
  // a declaration.
  as_decl(f)->initial = error_mark_node;
  return pushdecl(f);
}
} // namespace

TEST_F(DeclTest, PrototypesAfterOldStyleDefinitions) {
  struct {
    // A function, since the type nodes exist only after begin has set up the run of that case.
    tree (*passed)();
    const char *prototype;
    std::vector<std::string> messages;
  } cases[] = {
      {[] { return long_long_integer_type_node; },
       "int f(int);",
       {"input.c:1: prototype for `f' follows and argument 1",
        "input.c:1: doesn't match non-prototype definition here"}},
      {[] { return integer_type_node; },
       "int f(int);",
       {"input.c:1: warning: prototype for `f' follows",
        "input.c:1: warning: non-prototype definition here"}},
      {[] { return integer_type_node; },
       "int f(int, int);",
       {"input.c:1: prototype for `f' follows and number of arguments",
        "input.c:1: doesn't match non-prototype definition here"}},
  };
  for (const auto &c : cases) {
    begin(c.prototype);
    // Pushed before finish parses the prototype, so the prototype is the later declaration. A
    // different argument type or count is an error, and a matching prototype still gets a pair of
    // warnings.
    old_style_definition("f", c.passed());
    finish();
    EXPECT_EQ(lines_of(diagnostics), c.messages) << c.prototype;
  }
}

TEST_F(DeclTest, ExternInlineDefinitionsMayBeReplaced) {
  auto definition = [](bool is_inline, bool is_extern) {
    tree f = build_decl(function_decl, get_identifier("f"), default_function_type);
    f->public_flag = 1;
    as_decl(f)->initial = error_mark_node;
    as_decl(f)->inline_flag = is_inline;
    as_decl(f)->external = is_extern;
    return f;
  };
  begin("");
  tree old_decl = pushdecl(definition(true, true));
  int uid = as_decl(old_decl)->uid;
  // The second definition is merged into the first node, which is returned and keeps its uid, so
  // earlier references remain valid. This works because the first was extern inline. In the
  // reverse order, tried below, the first is a full definition and the second is a redefinition
  // error.
  EXPECT_EQ(pushdecl(definition(false, false)), old_decl);
  EXPECT_EQ(as_decl(old_decl)->uid, uid); // the merged node keeps its uid
  finish();
  EXPECT_EQ(diagnostics, "");
  begin("");
  pushdecl(definition(false, false));
  pushdecl(definition(true, true));
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{"input.c:1: redefinition of `f'",
                                      "input.c:1: `f' previously defined here"}));
}

TEST_F(DeclTest, InlineAfterUseOrDefinition) {
  auto function = [](bool is_inline, bool defined) {
    tree f = build_decl(function_decl, get_identifier("f"), default_function_type);
    f->public_flag = 1;
    // External and initial go opposite ways: a defined function has a body mark and is not
    // external, and a mere declaration is external with a null initial.
    as_decl(f)->external = !defined;
    as_decl(f)->inline_flag = is_inline;
    as_decl(f)->initial = defined ? error_mark_node : nullptr;
    return f;
  };
  begin("");
  tree called = pushdecl(function(false, false));
  // Stands for a call made before the inline declaration. The warning tells that this call could
  // not be inlined, but the flag is still merged into the first declaration, as checked next.
  called->used = 1;
  pushdecl(function(true, false));
  EXPECT_TRUE(as_decl(called)->inline_flag);
  finish();
  EXPECT_EQ(diagnostics, "input.c:1: warning: `f' declared inline after being called\n");
  begin("");
  pushdecl(function(false, true));
  pushdecl(function(true, false));
  finish();
  EXPECT_EQ(diagnostics, "input.c:1: warning: `f' declared inline after its definition\n");
}

TEST_F(DeclTest, ImplicitDeclarationAfterABlockExtern) {
  options.warn_traditional = 1;
  begin("");
  enter_function("fn");
  pushlevel(0);
  tree e = build_decl(function_decl, get_identifier("g"), default_function_type);
  as_decl(e)->external = 1;
  e->public_flag = 1;
  pushdecl(e);
  poplevel(0, 0, 0);
  // Called when the block that declared g is closed but fn is still open. The name is out of
  // scope, so this is a new implicit declaration, yet the earlier one is remembered and reported
  // under warn_traditional.
  implicitly_declare(get_identifier("g"));
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c: In function `fn':",
                "input.c:1: warning: function `g' was previously declared within a block"}));
  options = front_end_options{};
}

TEST_F(DeclTest, TraditionalImplicitDeclarationsAreGlobal) {
  options.traditional = 1;
  begin("char *foo();");
  enter_function("fn");
  pushlevel(0);
  // Called with a block open, yet the function is bound at file scope and not in the block. In the
  // default mode it would be found as a local, as ImplicitDeclarations shows through its limbo
  // messages.
  tree implicit = implicitly_declare(get_identifier("foo"));
  // An external declaration goes to the file scope.
  EXPECT_EQ(global("foo"), implicit);
  EXPECT_EQ(getdecls(), nullptr);
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  // The real declaration replaces the implicit one's type without a word.
  EXPECT_EQ(diagnostics, "");
  // The real declaration is merged into the implicit node, so earlier uses that point to it see
  // the new return type, a char pointer.
  EXPECT_EQ(global("foo"), implicit);
  EXPECT_EQ(implicit->type->type, string_type_node);
  options = front_end_options{};
}

TEST_F(DeclTest, StaticDefinitionsAfterExternUses) {
  auto static_definition = [](const char *name) {
    // Leaves public_flag clear, which is what makes the function static, and marks a body. Both
    // definitions follow external uses of the same names, which were public.
    tree f = build_decl(function_decl, get_identifier(name), default_function_type);
    as_decl(f)->initial = error_mark_node;
    return f;
  };
  begin("");
  enter_function("fn");
  pushlevel(0);
  implicitly_declare(get_identifier("imp"));
  tree e = build_decl(function_decl, get_identifier("ext"), default_function_type);
  as_decl(e)->external = 1;
  e->public_flag = 1;
  pushdecl(e);
  poplevel(0, 0, 0);
  poplevel(0, 0, 1);
  // The function must be left before the definitions are pushed, so that they go to file scope and
  // the messages carry no function heading.
  current_function_decl = nullptr;
  pushdecl(static_definition("imp"));
  pushdecl(static_definition("ext"));
  // A name whose undeclared use was reported is declared afterwards.
  as_c_identifier(get_identifier("late"))->global = error_mark_node;
  pushdecl(var("late"));
  finish();
  EXPECT_EQ(lines_of(diagnostics),
            (std::vector<std::string>{
                "input.c:1: warning: `imp' was declared implicitly `extern' and later `static'",
                "input.c:1: warning: `ext' was declared `extern' and later `static'",
                "input.c:1: `late' used prior to declaration"}))
      << diagnostics;
}

TEST_F(DeclTest, AddressedInlineFunctionsOfALevel) {
  begin("");
  enter_function("fn");
  pushlevel(0);
  // A block-scope copy of an inline function whose address is taken marks
  // the function it stands for.
  tree origin = build_decl(function_decl, get_identifier("inl"), default_function_type);
  tree copy = build_decl(function_decl, get_identifier("inl"), default_function_type);
  as_decl(copy)->initial = error_mark_node;
  // This link is the path by which the address-taken mark travels. The original is never bound
  // here, so closing the level can reach it only through the copy.
  as_decl(copy)->abstract_origin = origin;
  copy->addressable = 1;
  pushdecl(copy);
  poplevel(0, 0, 0);
  EXPECT_TRUE(origin->addressable);
  poplevel(0, 0, 1);
  current_function_decl = nullptr;
  finish();
  EXPECT_EQ(diagnostics, "");
}

TEST_F(DeclTest, RedundantRedeclarations) {
  options.warn_redundant_decls = 1;
  // y is not reported, because an extern declaration followed by a tentative definition says
  // something new. The repeated x and the repeated prototype of f add nothing, so each gives a
  // pair of lines.
  begin("int x; int x; extern int y; int y; int f(int); int f(int);");
  finish();
  EXPECT_EQ(
      lines_of(diagnostics),
      (std::vector<std::string>{"input.c:1: warning: redundant redeclaration of `x' in same scope",
                                "input.c:1: warning: previous declaration of `x'",
                                "input.c:1: warning: redundant redeclaration of `f' in same scope",
                                "input.c:1: warning: previous declaration of `f'"}))
      << diagnostics;
  options = front_end_options{};
}

TEST_F(DeclTest, SystemHeaderMallocKeepsTheVoidPointerType) {
  begin("void *malloc(unsigned);");
  // Raised only while the header's declaration is built and bound. It must be back at 0 before
  // finish, so that the input counts as user code. The header's version returns a char pointer and
  // comes first; the input's void pointer version then merges with it in silence, and void pointer
  // is the type that stays.
  in_system_header = 1;
  tree old_decl = build_decl(function_decl, get_identifier("malloc"),
                             build_function_type(string_type_node, nullptr));
  old_decl->public_flag = 1;
  as_decl(old_decl)->external = 1;
  as_decl(old_decl)->in_system_header = 1;
  pushdecl(old_decl);
  in_system_header = 0;
  finish();
  EXPECT_EQ(diagnostics, "");
  EXPECT_EQ(global("malloc")->type->type, ptr_type_node);
}

} // namespace
