// Declarations: C inputs run through the parser with the real declaration
// actions, their diagnostics compared line by line with the CHECK lines of
// the input file; and the scopes, types and layouts the declarations leave.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "c-test-support.h"
#include "c/c-lang.h"
#include "c/c-lex.h"
#include "c/c-parse.h"
#include "c/c-tree.h"
#include "driver/flags.h"
#include "driver/toplev.h"
#include "tree/tree.h"

#ifndef DECL_INPUTS_DIR
#error "DECL_INPUTS_DIR names the folder of the input files"
#endif

namespace {

std::vector<std::string> lines_of(const std::string &text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty())
      out.push_back(line);
  return out;
}

class DeclTest : public FrontEndTest {
protected:
  // Parses text; the diagnostics are kept in `diagnostics`.
  int parse(const std::string &text) {
    start(text);
    testing::internal::CaptureStderr();
    lang_init();
    int result = yyparse();
    diagnostics = testing::internal::GetCapturedStderr();
    return result;
  }

  // Applies the options of an "// OPTIONS:" line.
  void apply_options(const std::string &line) {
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
    ASSERT_TRUE(in) << name;
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    options = front_end_options{};
    std::vector<std::string> expected;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); number++) {
      size_t at = line.find("// CHECK: ");
      if (at != std::string::npos)
        expected.push_back(expand_line_numbers(line.substr(at + 10), number));
      at = line.find("// OPTIONS: ");
      if (at != std::string::npos)
        apply_options(line.substr(at + 12));
    }
    // The compiler reads preprocessed input: the comments go, the lines stay.
    std::string source;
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

  tree global(const char *name) { return as_c_identifier(get_identifier(name))->global; }
  tree tag(const char *name) {
    return lookup_tag(record_type, get_identifier(name), current_binding_level, 0);
  }
  int size_in_bits(tree type) { return static_cast<int>(tree_int_cst_low(as_type(type)->size)); }

  std::string diagnostics;
};

// ---- Diagnostics of whole inputs -------------------------------------------

TEST_F(DeclTest, InputDiagnostics) {
  for (const char *name : {
           "redeclarations.c",
           "builtins.c",
           "specifiers.c",
           "specifiers-pedantic.c",
           "storage-classes.c",
           "declarators.c",
           "arrays.c",
           "arrays-pedantic.c",
           "structs.c",
           "structs-pedantic.c",
           "bitfields.c",
           "enums.c",
           "enums-pedantic.c",
           "attributes.c",
           "initializers.c",
           "empty-declarations.c",
           "parameters.c",
           "strict-prototypes.c",
       }) {
    SCOPED_TRACE(name);
    run_input(name);
  }
}

} // namespace
