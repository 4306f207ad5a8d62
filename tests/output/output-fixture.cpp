/*
 * Builds fresh compiler state for each test, makes small type, constant and declaration trees for
 * it, and captures the assembly written to asm_out_file in a memory stream. SetUp has to run
 * before the tree helpers, because they use the obstacks and the standard types that it stores in
 * static members. TearDown closes the stream and releases the obstacks, so a tree must not be kept
 * from one test to the next. A test reads the captured output in pieces through text() and can
 * hand such text to assemble(), which runs the external assembler on it.
 */
#include "output-fixture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "output/final.h"
#include "output/varasm.h"
#include "real/real.h"
#include "regalloc/regclass.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/mips-options.h"
#include "target/mips-regs.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"
#include "tree/storage.h"
#include "tree/tree.h"

namespace output_test {

tree OutputTest::int_type, OutputTest::unsigned_type, OutputTest::char_type, OutputTest::short_type,
    OutputTest::long_long_type, OutputTest::float_type, OutputTest::double_type;

namespace {

// Rounds up to the next standard width. The sign request matters only for 17 to 32 bits: 20 bits
// with uns set gives unsigned_type, while 8 bits gives the signed char_type either way.
tree type_for_size(unsigned bits, int uns) {
  if (bits <= 8)
    return OutputTest::char_type;
  if (bits <= 16)
    return OutputTest::short_type;
  if (bits <= 32)
    return uns ? OutputTest::unsigned_type : OutputTest::int_type;
  return OutputTest::long_long_type;
}

// Types are compared by node identity, so two separately made 32-bit types still get a nop_expr
// between them. No constant is folded here.
tree convert_plain(tree type, tree expr) {
  return expr->type == type ? expr : build1(nop_expr, type, expr);
}

int at_file_scope() {
  return 1;
}

tree real_type_of(int precision) {
  tree t = make_node(real_type);
  // The precision has to be set before layout_type, which chooses the machine mode from it.
  as_type(t)->precision = static_cast<uint8_t>(precision);
  layout_type(t);
  return t;
}

} // namespace

void OutputTest::SetUp() {
  reset_translation_unit_state();
  init_obstacks();
  clear_type_hash_table();
  reset_size_table();
  init_tree_codes();
  init_rtl();
  set_identifier_size(sizeof(tree_identifier));
  target_flags = mask_big_endian;
  mips_init_register_tables();
  // Global register variables of an earlier test are forgotten.
  init_reg_sets();
  init_regs();
  target_section_threshold = 0;
  optimize = 0;
  flag_pic = 0;
  flag_no_common = 0;
  flag_writable_strings = 0;
  flag_inhibit_size_directive = 0;
  flag_print_asm_name = 0;
  flag_volatile_global = 0;
  profile_flag = 0;
  profile_block_flag = 0;
  write_symbols = 0;
  debug_info_level = 0;
  output_bytecode = 0;
  warn_id_clash = 0;
  errorcount = 0;
  current_function_decl = nullptr;
  input_filename = "t.c";
  main_input_filename = "t.c";
  lineno = 1;
  init_emit_once(0);
  dconst0 = ereal_atof("0.0", DFmode);
  dconst1 = ereal_atof("1.0", DFmode);
  // Clearing the whole table first drops hooks that an earlier test installed; only the three
  // below are then set.
  lang_hooks = lang_tree_hooks{};
  lang_hooks.convert = convert_plain;
  lang_hooks.type_for_size = type_for_size;
  lang_hooks.global_bindings_p = at_file_scope;

  error_mark_node = make_node(error_mark);
  // Being its own type lets code that asks for the type of an erroneous tree get the error mark
  // again instead of null.
  error_mark_node->type = error_mark_node;
  // The old pointer refers to a node of the previous test, whose storage is gone, so it is cleared
  // before the new type is laid out. The size constants below need the new sizetype in place.
  sizetype = nullptr;
  sizetype = make_unsigned_type(32);
  size_zero_node = size_int(0);
  size_one_node = size_int(1);
  int_type = make_signed_type(32);
  integer_type_node = int_type;
  unsigned_type = make_unsigned_type(32);
  char_type = make_signed_type(8);
  short_type = make_signed_type(16);
  long_long_type = make_signed_type(64);
  void_type_node = make_node(void_type);
  layout_type(void_type_node);
  float_type = real_type_of(32);
  double_type = real_type_of(64);
  integer_zero_node = int_cst(int_type, 0);
  integer_one_node = int_cst(int_type, 1);

  buffer_ = nullptr;
  size_ = read_ = 0;
  // The stream updates buffer_ and size_ only when it is flushed or closed, and it may move the
  // buffer as it grows.
  asm_out_file = open_memstream(&buffer_, &size_);
}

void OutputTest::TearDown() {
  // Closing comes before the free, because fclose still writes to the buffer and stores its final
  // address in buffer_.
  std::fclose(asm_out_file);
  asm_out_file = nullptr;
  std::free(buffer_);
  // A null object releases the obstack completely, so it can't be used again until SetUp has
  // called init_obstacks.
  for (obstack *h : {&permanent_obstack, &temporary_obstack, &momentary_obstack,
                     &maybepermanent_obstack, &temp_decl_obstack, &obstack_stack_obstack})
    obstack_free(h, nullptr);
  std::free(tree_code_type);
  std::free(tree_code_length);
  std::free(tree_code_name);
}

// The flush makes buffer_ and size_ current, and read_ marks what was already returned. If 10
// bytes were read and 6 more written, size_ is 16 and the result is the last 6 bytes.
std::string OutputTest::text() {
  std::fflush(asm_out_file);
  std::string s(buffer_ + read_, size_ - read_);
  read_ = size_;
  return s;
}

// The value is a 64-bit pair and is not cut to the type. Minus one therefore needs high = -1; low
// 0xffffffff with the default high means 4294967295.
tree OutputTest::int_cst(tree type, uint32_t low, int32_t high) {
  tree t = build_int_2(low, high);
  t->type = type;
  return t;
}

tree OutputTest::real_cst_of(tree type, const char *decimal) {
  return build_real(type, ereal_atof(decimal, as_type(type)->mode));
}

// The index type takes the highest index, not the count: 3 elements give the bound 2.
tree OutputTest::array_of(tree element, int count) {
  return build_array_type(element, build_index_type(int_cst(sizetype, count - 1)));
}

// The length covers every byte of the array, including a final zero if one is wanted:
// string_of("s", 2) holds the letter and its terminator.
tree OutputTest::string_of(const char *bytes, int length) {
  tree s = build_string(length, bytes);
  s->type = array_of(char_type, length);
  s->constant = 1;
  return s;
}

tree OutputTest::variable(const char *name, tree type, bool is_public, tree initial) {
  tree d = build_decl(var_decl, get_identifier(name), type);
  as_decl(d)->assembler_name = get_identifier(name);
  d->public_flag = is_public;
  d->static_flag = 1;
  as_decl(d)->initial = initial;
  // The name and flags are set by now because the RTL is made from them. The initial value is only
  // attached; no data is written here.
  make_decl_rtl(d, nullptr, 1);
  return d;
}

tree OutputTest::record_of(const char *name,
                           std::initializer_list<std::pair<const char *, tree>> fields) {
  tree rec = make_node(record_type);
  as_type(rec)->name = get_identifier(name);
  tree chain = nullptr, last = nullptr;
  for (auto &f : fields) {
    tree fd = build_decl(field_decl, get_identifier(f.first), f.second);
    as_decl(fd)->context = rec;
    if (last)
      last->chain = fd;
    else
      chain = fd;
    last = fd;
  }
  as_type(rec)->fields = chain;
  // Layout walks the field chain to place the fields, so the chain must be complete and attached
  // first.
  layout_type(rec);
  return rec;
}

// Sizes and positions are set by hand and layout_type is not called, so fields may cross a word
// boundary. Widths 3, 5 and 30 start at bits 0, 3 and 8.
tree OutputTest::bitfield_record(std::initializer_list<int> widths) {
  tree rec = make_node(record_type);
  tree chain = nullptr, last = nullptr;
  int pos = 0, n = 0;
  for (int w : widths) {
    char name[16];
    std::snprintf(name, sizeof name, "f%d", n++);
    tree fd = build_decl(field_decl, get_identifier(name), int_type);
    declaration_node *d = as_decl(fd);
    d->context = rec;
    d->built_in = 1; // a bit-field
    d->size = size_int(static_cast<uint32_t>(w));
    d->bitpos = size_int(static_cast<uint32_t>(pos));
    pos += w;
    if (last)
      last->chain = fd;
    else
      chain = fd;
    last = fd;
  }
  type_node *t = as_type(rec);
  t->fields = chain;
  // Rounds the used bits up to whole 32-bit words: 38 bits give (38 + 31) / 32 * 4 = 8 bytes, and
  // an empty list gives 0.
  int bytes = (pos + 31) / 32 * 4;
  t->size = size_int(static_cast<uint32_t>(bytes * 8));
  t->align = 32;
  t->mode = BLKmode;
  return rec;
}

// Each pair is an index or field followed by its value, and the list keeps the order given. The
// constant and static flags mark the result as usable for static data.
tree OutputTest::constructor_of(tree type, std::initializer_list<std::pair<tree, tree>> elements) {
  tree list = nullptr, last = nullptr;
  for (auto &e : elements) {
    tree l = build_tree_list(e.first, e.second);
    if (last)
      last->chain = l;
    else
      list = l;
    last = l;
  }
  tree c = build(constructor, type, nullptr, list);
  c->constant = 1;
  c->static_flag = 1;
  return c;
}

bool assembler_present() {
  // Holds -1 until the first call, then 0 or 1, so the shell command runs once per process.
  static int present = -1;
  if (present < 0)
    present = std::system("mips-linux-gnu-as --version >/dev/null 2>&1") == 0;
  return present == 1;
}

// A missing assembler gives the same empty string as success; a caller that must tell them apart
// asks assembler_present().
std::string assemble(const std::string &text, const std::string &options) {
  if (!assembler_present())
    return "";
  char src[] = "/tmp/zol-output-XXXXXX.s";
  // The 2 is the length of the ".s" suffix, which mkstemps keeps while it replaces the X
  // characters in place.
  int fd = mkstemps(src, 2);
  if (fd < 0)
    return "cannot create a temporary file";
  FILE *f = fdopen(fd, "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::string base(src, std::strlen(src) - 2);
  std::string obj = base + ".o", log = base + ".log";
  std::string cmd =
      "mips-linux-gnu-as -32 -mips2 " + options + " -o " + obj + " " + src + " 2>" + log;
  int status = std::system(cmd.c_str());
  std::string errors;
  if (FILE *l = std::fopen(log.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, l))
      if (!std::strstr(buf, "Assembler messages"))
        errors += buf;
    std::fclose(l);
  }
  std::remove(src);
  std::remove(obj.c_str());
  std::remove(log.c_str());
  if (status != 0 && errors.empty())
    errors = "the assembler failed";
  // Warnings from a successful run are dropped, since a non-empty result means failure. The source
  // text is appended so that line numbers in the messages can be looked up.
  return status == 0 ? "" : errors + "--- text ---\n" + text;
}

} // namespace output_test
