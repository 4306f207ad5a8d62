// The bytecode writer: segments, symbols, relocations, the per-function
// segments, opcodes with their literals, labels and the arity table.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "bytecode/bc-emit.h"
#include "bytecode/bc-typecd.h"
#include "base/state-reset.h"

namespace {

using bytes = std::vector<unsigned>;

// Copies the bytes from `from` up to but not including `to`. A negative `to` stands for the
// segment's size, so contents(a, 12) on an 18-byte segment gives its last six bytes. The range is
// not checked against the size. Widening to unsigned lets a vector compare directly with lists of
// opcodes and small numbers.
bytes contents(const bc_segment *seg, int from = 0, int to = -1) {
  if (to < 0)
    to = seg->size;
  bytes out;
  for (int i = from; i < to; i++)
    out.push_back(seg->data[i]);
  return out;
}

// Gives each TEST_F fresh global state with the function "f" already open, so bc_function has its
// segments before the body runs. The reset comes before bc_initialize, because the symbol table,
// the counters and the current segment are global and would otherwise carry over from the previous
// test. Expected names such as *LB0 and *LP0 depend on this restart.
struct BytecodeWriterTest : testing::Test {
  void SetUp() override {
    reset_translation_unit_state();
    bc_initialize();
    bc_begin_function("f");
  }
  void TearDown() override { reset_translation_unit_state(); }

  // Valid while a function is open: bc_end_function sets bc_function.bytecode to null, and
  // contents() would then read through it.
  static bytes code(int from = 0) { return contents(bc_function.bytecode, from); }
};

// ---- Segments ------------------------------------------------------------------------

TEST_F(BytecodeWriterTest, SegmentsGrowByDoublingAndKeepTheirBytes) {
  bc_segment *seg = seg_create();
  EXPECT_EQ(seg->capacity, 256);
  std::vector<unsigned char> data(1000);
  for (size_t i = 0; i < data.size(); i++)
    data[i] = static_cast<unsigned char>(i * 7);
  seg_data(seg, data.data(), 300);
  // 300 bytes do not fit in 256, so one doubling gives 512. The next write brings the total to
  // 1000, which needs 1024, and the skip to 1100 needs 2048.
  EXPECT_EQ(seg->capacity, 512);
  seg_data(seg, data.data() + 300, 700);
  EXPECT_EQ(seg->capacity, 1024);
  ASSERT_EQ(seg->size, 1000);
  EXPECT_EQ(std::memcmp(seg->data, data.data(), 1000), 0);
  seg_skip(seg, 100);
  EXPECT_EQ(seg->capacity, 2048);
  // Offset 1099 is the last byte of the skipped stretch, so this shows that the zero fill reaches
  // the end of the new area after the buffer has grown.
  EXPECT_EQ(seg->data[1099], 0);
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, AlignmentPadsWithZeroBytes) {
  bc_segment *seg = seg_create();
  const unsigned char five[] = {1, 2, 3, 4, 5};
  seg_data(seg, five, 5);
  // The second argument is a power of two, not a byte count: 3 asks for a multiple of 8, so 5
  // bytes become 8.
  seg_align(seg, 3);
  EXPECT_EQ(contents(seg), (bytes{1, 2, 3, 4, 5, 0, 0, 0}));
  seg_align(seg, 3); // already aligned
  // 2 to the power 0 is 1, which any size already satisfies, so nothing is added.
  seg_align(seg, 0);
  EXPECT_EQ(seg->size, 8);
  seg_data(seg, five, 1);
  // One more byte makes the size 9, and alignment to 2 adds a single zero to reach 10.
  seg_align(seg, 1);
  EXPECT_EQ(seg->size, 10);
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, SymbolIsDefinedOnceAtTheSegmentSize) {
  bc_segment *seg = seg_create();
  seg_skip(seg, 6);
  EXPECT_EQ(seg_defsym(seg, "x"), 1);
  seg_skip(seg, 6);
  // The second definition is refused with 0 and changes nothing: the value stays 6 although the
  // segment has grown to 12, and no second record joins the list of definitions.
  EXPECT_EQ(seg_defsym(seg, "x"), 0);
  bc_symbol *x = sym_lookup("x");
  EXPECT_TRUE(x->defined);
  EXPECT_EQ(x->val, 6);
  ASSERT_NE(seg->defs, nullptr);
  EXPECT_EQ(seg->defs->sym, x);
  EXPECT_EQ(seg->defs->next, nullptr);
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, SymbolTableHashesAndMakesSymbolsOnce) {
  // h = rotl3(rotl3(0) + 'a') + 'b' = 776 + 98; the characters count signed.
  EXPECT_EQ(bc_symbol_hash("ab"), 874 % 509);
  // As a signed char this byte is -1, which wraps to 0xffffffff in the unsigned hash before the
  // remainder is taken. Counting characters unsigned would hash 255 instead and put the name in
  // another bucket.
  EXPECT_EQ(bc_symbol_hash("\xff"), static_cast<int>(0xffffffffu % 509));
  bc_symbol *s = sym_lookup("counter");
  EXPECT_STREQ(s->name, "counter");
  EXPECT_FALSE(s->defined || s->global || s->common);
  EXPECT_EQ(s->val, 0);
  // A lookup creates a missing symbol and afterwards returns the same pointer. Relocations and
  // definitions hold that pointer, so comparing addresses is enough to tell whether two records
  // mean the same name.
  EXPECT_EQ(sym_lookup("counter"), s);
  EXPECT_NE(sym_lookup("counter2"), s);
}

TEST_F(BytecodeWriterTest, RelocationRecordsItsSlotAndAppendsTheAddend) {
  bc_segment *seg = seg_create();
  seg_skip(seg, 2);
  // The recorded offset is the size before the write, here 2. The addend then takes four bytes,
  // low byte first, and so reserves the slot that the symbol's address belongs in.
  seg_refsym(seg, "target", 0x01020304);
  EXPECT_EQ(contents(seg), (bytes{0, 0, 4, 3, 2, 1}));
  ASSERT_NE(seg->relocs, nullptr);
  EXPECT_EQ(seg->relocs->offset, 2);
  EXPECT_EQ(seg->relocs->sym, sym_lookup("target"));
  // Referring to a name enters it in the symbol table but leaves it undefined until seg_defsym is
  // called for it.
  EXPECT_FALSE(sym_lookup("target")->defined);
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, ConcatenationMovesSymbolsAndRelocations) {
  bc_segment *a = seg_create();
  bc_segment *b = seg_create();
  seg_defsym(a, "in_a");
  seg_skip(a, 11);
  seg_refsym(b, "ref", 7);
  seg_defsym(b, "in_b");
  const unsigned char tail[] = {9, 9};
  seg_data(b, tail, 2);
  // The 11 bytes of a are padded to 12 before b is appended, and everything recorded in b moves by
  // that 12: the relocation goes from 0 to 12 and in_b from 4 to 16. Symbols already in a keep
  // their values.
  seg_concat(a, b);
  EXPECT_EQ(a->size, 12 + 6);
  EXPECT_EQ(a->data[11], 0);
  EXPECT_EQ(sym_lookup("in_a")->val, 0);
  EXPECT_EQ(sym_lookup("in_b")->val, 16);
  ASSERT_NE(a->relocs, nullptr);
  EXPECT_EQ(a->relocs->offset, 12);
  EXPECT_EQ(contents(a, 12), (bytes{7, 0, 0, 0, 9, 9}));
  // The moved records come first.
  ASSERT_NE(a->defs, nullptr);
  EXPECT_EQ(a->defs->sym, sym_lookup("in_b"));
  ASSERT_NE(a->defs->next, nullptr);
  EXPECT_EQ(a->defs->next->sym, sym_lookup("in_a"));
  seg_free(a);
}

// ---- Writers -------------------------------------------------------------------------------

std::string written(void (*write)(FILE *, void *), void *arg) {
  char *buf = nullptr;
  size_t size = 0;
  // The stream fills in buf and size when it is flushed or closed, so both are read after fclose.
  // The buffer comes from malloc and belongs to the caller, hence the copy into a string before
  // free.
  FILE *f = open_memstream(&buf, &size);
  write(f, arg);
  std::fclose(f);
  std::string s(buf, size);
  std::free(buf);
  return s;
}

TEST_F(BytecodeWriterTest, SegmentWriterBreaksLinesAtDefinitionsRelocationsAndEveryEightBytes) {
  bc_segment *seg = seg_create();
  seg_skip(seg, 3);
  seg_defsym(seg, "at3");
  seg_skip(seg, 5);
  seg_refsym(seg, "r", 0); // at 8: a multiple of 8, no break
  seg_skip(seg, 1);
  seg_refsym(seg, "s", 0); // at 13
  seg_skip(seg, 10);       // 17 .. 26: 23 ends a line
  // A lambda without captures converts to the plain function pointer that written() takes, so the
  // segment has to travel through the void pointer.
  auto write = [](FILE *f, void *s) { bc_seg_write(static_cast<bc_segment *>(s), f); };
  // at3, byte 7, reloc at 13, byte 23.
  EXPECT_EQ(written(write, seg), "\n\n\n\n");
  // The lists are left as they were.
  EXPECT_EQ(seg->relocs->sym, sym_lookup("s"));
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, SegmentWriterAbortsOnARelocationPastTheEnd) {
  bc_segment *seg = seg_create();
  seg_refsym(seg, "r", 0);
  // The segment is 4 bytes long, so a walk over its bytes never reaches offset 40 and the
  // relocation would be left over. EXPECT_DEATH runs the call in a child process, which is why the
  // parent can still free the segment afterwards.
  seg->relocs->offset = 40;
  EXPECT_DEATH(bc_seg_write(seg, stderr), "");
  seg_free(seg);
}

TEST_F(BytecodeWriterTest, SymbolWriterListsGlobalsAndCommons) {
  bc_globalize_label("g");
  EXPECT_EQ(bc_emit_common("g", 16), 1);
  // A second size for the same common symbol is refused with 0, and the first one, 16, is what
  // gets written below.
  EXPECT_EQ(bc_emit_common("g", 32), 0);
  // A leading star means the name is written as it stands, without the star and without the
  // underscore that "g" and "loc" receive.
  bc_globalize_label("*h");
  EXPECT_EQ(bc_emit_common("loc", 8), 1);
  auto write = [](FILE *f, void *) { bc_sym_write(f); };
  std::string s = written(write, nullptr);
  EXPECT_NE(s.find("\n\t.globl _g\n\n\t.comm _g, 16\n"), std::string::npos) << s;
  EXPECT_NE(s.find("\n\t.globl h\n"), std::string::npos) << s;
  // "loc" was never made global, so its common storage is written as local, with .lcomm in place
  // of .comm.
  EXPECT_NE(s.find("\n\t.lcomm _loc, 8\n"), std::string::npos) << s;
  EXPECT_EQ(s.find("comm h"), std::string::npos) << s;
}

// ---- Functions -------------------------------------------------------------------------------

TEST_F(BytecodeWriterTest, FunctionEndJoinsItsSegmentsOntoTheText) {
  // bc_begin_function("f") ran: f is defined at the start of its trampoline.
  const char *code_start = bc_emit_trampoline("*.LX0");
  EXPECT_STREQ(code_start, "*LB0");
  bc_emit_instruction(bc_op_ret);
  // The result is the slot's byte offset in the pointer table, 0 and then 4, as each slot takes
  // four bytes.
  EXPECT_EQ(bc_define_pointer("data"), 0);
  EXPECT_EQ(bc_define_pointer("more"), 4);
  int text_before = 3;
  bc_emit_const_skip(text_before);
  const char *table = bc_end_function();
  EXPECT_STREQ(table, "*LP0");
  EXPECT_EQ(bc_function.bytecode, nullptr);
  // text: 3 bytes, padding to 4, f and *LB0 at 4, the code byte, padding,
  // *LP0 at 6 with the two pointer slots.
  EXPECT_EQ(sym_lookup("f")->val, 4);
  EXPECT_EQ(sym_lookup("*LB0")->val, 4);
  EXPECT_EQ(sym_lookup("*LP0")->val, 6);
  // The parts add up as 3 bytes of text, 1 of padding, 1 of code, 1 of padding and 8 of pointer
  // slots, which is 14. The trampoline adds no bytes, so f and *LB0 share offset 4.
  EXPECT_EQ(bc_text_seg->size, 14);
  EXPECT_EQ(bc_text_seg->data[4], static_cast<unsigned>(bc_op_ret));
  std::set<int> reloc_offsets;
  for (bc_segment_reloc *r = bc_text_seg->relocs; r; r = r->next)
    reloc_offsets.insert(r->offset);
  // The slots were recorded at 0 and 4 within the pointer table and have moved by the table's
  // place in the text, 6.
  EXPECT_EQ(reloc_offsets, (std::set<int>{6, 10}));
  // The counters go on in the next function.
  bc_begin_function("g");
  EXPECT_STREQ(bc_emit_trampoline("*.LX1"), "*LB1");
  EXPECT_STREQ(bc_end_function(), "*LP1");
}

TEST_F(BytecodeWriterTest, CurrentSegmentFollowsTextAndData) {
  bc_text();
  const unsigned char one = 1;
  bc_emit(&one, 1);
  bc_data();
  bc_emit_skip(5);
  // Five data bytes are padded to 8, d is defined there, and the four bytes of the reference bring
  // the data segment to 12.
  bc_align(3);
  EXPECT_EQ(bc_emit_labeldef("d"), 1);
  bc_emit_labelref("t", 2);
  EXPECT_EQ(bc_text_seg->size, 1);
  EXPECT_EQ(bc_data_seg->size, 12);
  EXPECT_EQ(sym_lookup("d")->val, 8);
  // From here the calls name their segment themselves. The data skip makes 13, while the const
  // calls write to the text although data is current: 1 byte is padded to 4, c is defined there,
  // and the reference ends at 8.
  bc_emit_data_skip(1);
  bc_align_const(2);
  EXPECT_EQ(bc_emit_const_labeldef("c"), 1);
  bc_emit_const_labelref("d", 0);
  EXPECT_EQ(bc_text_seg->size, 8);
  EXPECT_EQ(sym_lookup("c")->val, 4);
  EXPECT_EQ(bc_data_seg->size, 13);
}

// ---- Opcodes and literals
// ------------------------------------------------------------------------

TEST_F(BytecodeWriterTest, InstructionAppendsItsLiteralsLittleEndian) {
  bc_emit_instruction(8, {bc_literal(5)});
  EXPECT_EQ(code(), (bytes{8, 5, 0, 0, 0}));
  EXPECT_EQ(stack_depth, 1);
  EXPECT_EQ(max_stack_depth, 1);

  // The bytes do not depend on the host's order.
  bc_emit_instruction(bc_op_const_SI, {bc_literal(-2)});
  bc_emit_instruction(bc_op_const_DI, {bc_literal(int64_t{0x0102030405060708})});
  // The width comes from the opcode's entry in the arity table, not from the C++ type of the
  // argument: an int of -1 fills eight bytes here.
  bc_emit_instruction(bc_op_const_DI, {bc_literal(-1)}); // widened with its sign
  bc_emit_instruction(bc_op_const_DF, {bc_literal(1.0)});
  bc_emit_instruction(bc_op_local_address, {bc_literal(uint32_t{0x80000000})});
  EXPECT_EQ(code(5), (bytes{bc_op_const_SI,      0xfe, 0xff, 0xff, 0xff,                         //
                            bc_op_const_DI,      8,    7,    6,    5,    4,    3,    2,    1,    //
                            bc_op_const_DI,      0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, //
                            bc_op_const_DF,      0,    0,    0,    0,    0,    0,    0xf0, 0x3f, //
                            bc_op_local_address, 0,    0,    0,    0x80}));
  // Each of the six instructions so far takes nothing from the stack and pushes one value.
  EXPECT_EQ(stack_depth, 6);

  const unsigned char xf[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  int before = bc_function.bytecode->size;
  bc_emit_instruction(bc_op_const_XF, {bc_literal::extended(xf)});
  EXPECT_EQ(code(before), (bytes{bc_op_const_XF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Case dispatch takes three word literals.
  before = bc_function.bytecode->size;
  bc_emit_instruction(bc_op_case_SI, {bc_literal(1), bc_literal(2), bc_literal(3)});
  EXPECT_EQ(code(before), (bytes{bc_op_case_SI, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}));
}

TEST_F(BytecodeWriterTest, SingleFloatLiteralsAndWrongLiteralCountsAbort) {
  // The arity table has an entry for this opcode, but the emitter refuses the literal. Float
  // constants are pushed as doubles and converted.
  EXPECT_DEATH(bc_emit_instruction(bc_op_const_SF, {bc_literal(1.0)}), "");
  EXPECT_DEATH(bc_emit_instruction(bc_op_const_SI), "");
}

TEST_F(BytecodeWriterTest, StackDepthGoesNegativeWithoutCountingOutputs) {
  bc_emit_instruction(bc_op_const_SI, {bc_literal(1)});
  bc_emit_instruction(bc_op_duplicate);
  EXPECT_EQ(stack_depth, 2);
  bc_emit_instruction(bc_op_drop);
  // Depth 1 less three inputs is -2, and an output is added only when the depth is not negative,
  // so the result is not counted. The later constant has no inputs and leaves -2 for the same
  // reason.
  bc_emit_instruction(bc_op_load_bitfield_signed); // 3 in, 1 out
  EXPECT_EQ(stack_depth, -2);
  EXPECT_EQ(max_stack_depth, 2);
  bc_emit_instruction(bc_op_const_SI, {bc_literal(1)}); // still negative: no output counted
  EXPECT_EQ(stack_depth, -2);
  EXPECT_EQ(max_stack_depth, 2);
}

TEST_F(BytecodeWriterTest, LabelReferencesArePatchedWhenTheFunctionEnds) {
  bc_label *later = bc_get_bytecode_label();
  bc_label *never = bc_get_bytecode_label();
  EXPECT_FALSE(later->defined);
  bc_emit_bytecode(bc_op_jump);
  // A reference writes four zero bytes and remembers the label, since its offset is still unknown.
  // The label is defined later at 11, after two jumps of five bytes and one return.
  bc_emit_bytecode_labelref(later);
  bc_emit_bytecode(bc_op_jump);
  bc_emit_bytecode_labelref(never);
  EXPECT_EQ(code(), (bytes{bc_op_jump, 0, 0, 0, 0, bc_op_jump, 0, 0, 0, 0}));
  bc_emit_instruction(bc_op_ret);
  EXPECT_EQ(bc_emit_bytecode_labeldef(later), 1);
  EXPECT_EQ(later->offset, 11);
  int uid = later->uid;
  EXPECT_GT(uid, 0);
  // Defining a label again, or passing null, returns 0. The uid is given out at the successful
  // definition, so these two calls do not use one up and the third label gets the next number.
  EXPECT_EQ(bc_emit_bytecode_labeldef(later), 0);
  EXPECT_EQ(bc_emit_bytecode_labeldef(nullptr), 0);
  bc_label *third = bc_get_bytecode_label();
  bc_emit_bytecode_labeldef(third);
  EXPECT_EQ(third->uid, uid + 1);
  // Patching overwrites the zeros of defined labels. The reference to `never` has no offset to
  // take and stays 0.
  bc_patch_label_references();
  EXPECT_EQ(code(), (bytes{bc_op_jump, 11, 0, 0, 0, bc_op_jump, 0, 0, 0, 0, bc_op_ret}));
}

TEST_F(BytecodeWriterTest, CodeLabelReferenceIndexesThePointerTable) {
  bc_define_pointer("first");
  // The code receives the slot's index, 1, not its byte offset 4. The addend 12 goes into the slot
  // itself, and the relocation for "sym" is recorded there.
  bc_emit_code_labelref("sym", 12);
  EXPECT_EQ(code(), (bytes{1, 0, 0, 0}));
  EXPECT_EQ(contents(bc_function.ptrconsts), (bytes{0, 0, 0, 0, 12, 0, 0, 0}));
  EXPECT_EQ(bc_function.ptrconsts->relocs->sym, sym_lookup("sym"));
  EXPECT_EQ(bc_function.ptrconsts->relocs->offset, 4);
  bc_align_bytecode(3);
  EXPECT_EQ(bc_function.bytecode->size, 8);
}

// ---- The arity table
// ------------------------------------------------------------------------------------

struct arity_case {
  // Both ends of the opcode range are inclusive, so a single opcode has first equal to last.
  int first, last;
  int in, out, nlit;
  int lit0;
};

// A plain TEST is enough: the table is constant data and needs neither a reset nor an open
// function.
TEST(BytecodeArityTable, GroupsHaveTheirShapes) {
  static_assert(bc_opcode_count == 232, "opcodes 0 .. 231");
  const arity_case cases[] = {
      {0, 0, 0, 0, 0, bc_code_none},     {1, 1, 1, 0, 0, bc_code_none},
      {2, 3, 1, 2, 0, bc_code_none},     {4, 5, 0, 0, 1, bc_code_SI},
      {6, 6, 0, 1, 1, bc_code_QI},       {7, 7, 0, 1, 1, bc_code_HI},
      {8, 8, 0, 1, 1, bc_code_SI},       {9, 9, 0, 1, 1, bc_code_DI},
      {10, 10, 0, 1, 1, bc_code_SF},     {11, 11, 0, 1, 1, bc_code_DF},
      {12, 12, 0, 1, 1, bc_code_XF},     {13, 13, 0, 1, 1, bc_code_P},
      {14, 21, 1, 1, 0, bc_code_none},   {22, 29, 2, 0, 0, bc_code_none},
      {30, 30, 3, 0, 0, bc_code_none},   {31, 31, 2, 0, 0, bc_code_none},
      {32, 32, 1, 1, 1, bc_code_SI},     {33, 33, 1, 1, 0, bc_code_none},
      {34, 35, 0, 1, 1, bc_code_SI},     {36, 84, 1, 1, 0, bc_code_none},
      {85, 86, 3, 1, 0, bc_code_none},   {87, 87, 4, 0, 0, bc_code_none},
      {88, 175, 2, 1, 0, bc_code_none},  {176, 183, 1, 1, 0, bc_code_none},
      {184, 191, 2, 1, 0, bc_code_none}, {192, 192, 4, 1, 0, bc_code_none},
      {193, 200, 2, 1, 0, bc_code_none}, {201, 201, 4, 1, 0, bc_code_none},
      {202, 209, 2, 1, 0, bc_code_none}, {210, 210, 4, 1, 0, bc_code_none},
      {211, 218, 2, 1, 0, bc_code_none}, {219, 219, 4, 1, 0, bc_code_none},
      {220, 221, 1, 0, 1, bc_code_SI},   {222, 222, 0, 0, 1, bc_code_SI},
      {223, 223, 0, 0, 0, bc_code_none}, {224, 227, 1, 0, 3, bc_code_SI},
      {228, 228, 3, 0, 0, bc_code_none}, {229, 229, 0, 1, 0, bc_code_none},
      {230, 230, 0, 0, 0, bc_code_none}, {231, 231, 0, 0, 1, bc_code_SI},
  };
  int covered = 0;
  // The groups run on from one another without a gap, and `covered` counts the opcodes visited. An
  // opcode added without a group here makes the final count differ from bc_opcode_count.
  for (const arity_case &c : cases)
    for (int op = c.first; op <= c.last; op++, covered++) {
      const bc_arity &a = arityvec[op];
      EXPECT_EQ(a.ninputs, c.in) << op;
      EXPECT_EQ(a.noutputs, c.out) << op;
      EXPECT_EQ(a.nliterals, c.nlit) << op;
      EXPECT_EQ(a.literal_type[0], c.lit0) << op;
      // Slots beyond the literal count must be empty, so that a count and its types cannot
      // disagree unnoticed.
      for (int i = a.nliterals; i < 5; i++)
        EXPECT_EQ(a.literal_type[i], bc_code_none) << op;
    }
  EXPECT_EQ(covered, bc_opcode_count);
  // The groups check the type of the first literal alone, so the third one of a case dispatch is
  // looked at separately.
  EXPECT_EQ(arityvec[bc_op_case_DU].literal_type[2], bc_code_SI);
  // The groups go by number, so these lines tie some enumerators to their places. Inserting an
  // opcode in the middle would shift them and fail here.
  EXPECT_EQ(static_cast<int>(bc_op_plus_SI), 88);
  EXPECT_EQ(static_cast<int>(bc_op_lt_SI), 132);
  EXPECT_EQ(static_cast<int>(bc_op_lt_P), 139);
  EXPECT_EQ(static_cast<int>(bc_op_and_SI), 118);
  EXPECT_EQ(static_cast<int>(bc_op_ior_SI), 120);
}

} // namespace
