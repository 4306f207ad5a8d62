// Initializers: values brought to the object's type, load-time constants,
// and the brace machine, both collecting a constructor and writing a static
// variable element by element.
#include "typeck-fixture.h"

#include <functional>

#include "base/flags.h"
#include "tree/fold-const.h"
#include "tree/lang-hooks.h"
#include "tree/stor-layout.h"

namespace typeck_test {
namespace {

// Helpers feed the machine in the order the grammar would. An automatic variable ends up with a
// constructor that tests compare through show(). A static one mostly has its elements sent
// straight to the assembler output, which tests read through written().
class InitTest : public TypeckTest {
protected:
  // The data the machine wrote, one directive per line without its tabs
  // (".zero 24", ".word 0x401c0000 # 7").
  static std::string written() {
    // Taking the output also empties it, so a test with several variables sees just the data of
    // the latest one on each call.
    std::string text = take_asm_output(), out;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      // A last line without a newline runs to the end of the text; pos then moves past size() and
      // ends the loop.
      if (end == std::string::npos)
        end = text.size();
      std::string line = text.substr(pos, end - pos);
      pos = end + 1;
      bool data = false;
      // A line is kept when one of these directives occurs anywhere in it. Label lines such as
      // "lab:" are dropped, so a test on data does not depend on them.
      for (const char *d :
           {".word", ".half", ".byte", ".space", ".zero", ".ascii", ".string", ".dword"})
        data |= line.find(d) != std::string::npos;
      if (!data)
        continue;
      std::string compact;
      // Leading tabs vanish and a run of tabs becomes one space, so "\t.word\t0x1" compares as
      // ".word 0x1".
      for (char c : line)
        if (c != '\t')
          compact += c;
        else if (!compact.empty() && compact.back() != ' ')
          compact += ' ';
      out += compact + "\n";
    }
    return out;
  }

  // Runs a braced initializer for decl as the grammar does: start, the
  // contents, the closing brace, finish, then the declaration's store.
  tree braced(tree decl, int top_level, const std::function<void()> &contents) {
    // The order matters: pop_init_level must close the outer brace while the state set up by
    // start_init is still live, and finish_init ends that state before the value is stored. The
    // result is what the declaration holds afterwards, which is error_mark_node when the elements
    // were already written out.
    start_init(decl, nullptr, top_level);
    really_start_incremental_init(nullptr);
    contents();
    tree value = pop_init_level(0);
    finish_init();
    store_init_value(decl, value);
    return as_decl(decl)->initial;
  }

  // The flag has to be set before braced() runs, because it is what sends elements to the output.
  // The top_level argument does not decide this: static arrays started with 0 are written too.
  tree stat(const char *name, tree type) {
    tree d = var(name, type);
    d->static_flag = 1;
    return d;
  }

  static void elt(tree value) { process_init_element(value); }
  // A literal 0 converts equally well to int64_t and to a tree pointer, so elt(0) would be
  // ambiguous; pass a typed value or a constant node instead.
  void elt(int64_t v) { process_init_element(cst(integer_type_node, v)); }
  // A double constant of an integer value.
  static tree dbl(int64_t v) {
    // Going through an integer constant keeps the value exact and the expected words easy to
    // derive: 7 is 1.75 * 2^2, so the high word is 0x401c0000 and the low word is 0.
    return build_real_from_int_cst(double_type_node, cst(integer_type_node, v));
  }
  // A null second bound means a single index. Tests of ranges call set_init_index directly with
  // both ends, and the last one is included.
  static void index(int64_t v) { set_init_index(cst(integer_type_node, v), nullptr); }
  static void label(const char *name) { set_init_label(get_identifier(name)); }
};

// ---- Values -----------------------------------------------------------------

TEST_F(InitTest, StringsForCharacterArrays) {
  // A null message means silence is expected. "abc" needs four chars with its terminator: an array
  // of 3 loses only the terminator and passes quietly, while an array of 2 loses the "c" as well
  // and is warned about.
  struct row {
    tree type;
    const char *text;
    const char *message;
  } rows[] = {
      {array_of(char_type_node, 3), "abc", nullptr},
      {array_of(char_type_node, 4), "abc", nullptr},
      {array_of(char_type_node, 2), "abc",
       "warning: initializer-string for array of chars `s' is too long"},
      {array_of(unsigned_char_type_node, 2), "ab", nullptr},
      {array_of(integer_type_node, 4), "abc", "invalid initializer for `s'"},
      {array_of(long_integer_type_node, 4), "abc",
       "int-array `s' initialized from non-wide string"},
  };
  for (const row &r : rows) {
    tree s = var("s", r.type);
    // The brace machine is never started here, so the string reaches store_init_value whole, as an
    // initializer without braces does.
    start_init(s, nullptr, 0);
    finish_init();
    store_init_value(s, string(r.text));
    std::string expect = r.message != nullptr ? std::string("t.c:1: ") + r.message + "\n" : "";
    EXPECT_EQ(diagnostics(), expect) << r.text;
  }
  // The string node is retyped by hand as two wchar_t elements, "x" and its terminator, to get a
  // wide string without a lexer. The target is a char array of unknown bound, so length plays no
  // part in the message.
  tree wide = string("x");
  wide->type = array_of(wchar_type_node, 2);
  as_type(wide->type->type)->main_variant = wchar_type_node;
  tree s = var("s", array_of(char_type_node, -1));
  store_init_value(s, wide);
  EXPECT_EQ(diagnostics(), "t.c:1: char-array `s' initialized from wide string\n");
}

TEST_F(InitTest, ScalarInitialValues) {
  tree p = var("p", ptr(integer_type_node));
  // A pointer set from an integer is just a warning, whereas the structure given to an int below
  // is an error and leaves error_mark_node as the initial value.
  store_init_value(p, cst(integer_type_node, 3));
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: initialization makes pointer from integer without a cast\n");
  tree d = var("d", double_type_node);
  store_init_value(d, cst(integer_type_node, 3));
  // The integer 3 is converted to the declared type at once, so what is stored is a real constant
  // and not a conversion wrapped around an integer.
  EXPECT_EQ(as_decl(d)->initial->code, real_cst);
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  tree i = var("i", integer_type_node);
  store_init_value(i, var("sv", s));
  EXPECT_EQ(diagnostics(), "t.c:1: incompatible types in initialization\n");
  EXPECT_EQ(as_decl(i)->initial, error_mark_node);
}

TEST_F(InitTest, StaticValuesMustBeLoadTimeConstants) {
  tree x = stat("x", integer_type_node);
  tree ax = build_unary_op(addr_expr, x, 0);

  tree p = stat("p", ptr(integer_type_node));
  // An address plus a constant can be filled in at load time. The validity check answers with the
  // declaration the address is relative to, here x, and not with a mere yes.
  store_init_value(p, build_binary_op(plus_expr, ax, cst(integer_type_node, 1), 1));
  EXPECT_EQ(diagnostics(), "");
  EXPECT_EQ(initializer_constant_valid_p(as_decl(p)->initial, p->type), x);

  tree i = stat("i", integer_type_node);
  // An int is as wide as a pointer here, so the cast address still fits a relocated word. The cast
  // to short below cuts the address down, which cannot be done at load time.
  store_init_value(i, build_c_cast(integer_type_node, ax));
  EXPECT_EQ(diagnostics(), "");

  tree sh = stat("sh", short_integer_type_node);
  store_init_value(sh, build_c_cast(short_integer_type_node, ax));
  EXPECT_EQ(diagnostics(), "t.c:1: initializer element for `sh' is not computable at load time\n");

  tree j = stat("j", integer_type_node);
  // The value of another variable gets a different message from the short case: it is not constant
  // at all, rather than constant but not computable by the loader.
  store_init_value(j, var("k", integer_type_node));
  EXPECT_EQ(diagnostics(), "t.c:1: initializer element for `j' is not constant\n");

  // A pointer difference is never a valid static initializer.
  tree y = stat("y", array_of(integer_type_node, 4));
  tree z = stat("z", array_of(integer_type_node, 4));
  // default_conversion turns both arrays into pointers to their first elements. Their difference
  // is divided by the element size, which gives the exact_div_expr that the next check needs
  // before validity is tested.
  tree diff = build_binary_op(minus_expr, default_conversion(z), default_conversion(y), 1);
  ASSERT_EQ(diff->code, exact_div_expr);
  EXPECT_EQ(initializer_constant_valid_p(diff, ptrdiff_type_node), nullptr);
}

TEST_F(InitTest, TraditionalScalarInitializesTheFirstMember) {
  flag_traditional = 1;
  tree s = make_struct(record_type, "s", {{"a", integer_type_node}, {"b", integer_type_node}});
  tree v = var("v", s);
  // The bare 5 goes to the first member, a; b is left out of the constructor rather than listed as
  // zero.
  store_init_value(v, cst(integer_type_node, 5));
  // The element names the member it sets, as a braced initializer's does.
  EXPECT_EQ(show(as_decl(v)->initial), "(constructor [a=5])");
}

TEST_F(InitTest, VariableSizedObjectsMayNotBeInitialized) {
  // Reporting that we are not at file scope lets the array bound depend on a variable.
  lang_hooks.global_bindings_p = [] { return 0; };
  tree n = var("n", integer_type_node);
  // An index type holds the highest index, not the count, hence n - 1 for an array of n elements.
  tree vla = build_array_type(integer_type_node, build_index_type(build_binary_op(
                                                     minus_expr, n, cst(integer_type_node, 1), 1)));
  tree a = var("a", vla);
  store_init_value(a, cst(integer_type_node, 0));
  EXPECT_EQ(diagnostics(), "t.c:1: variable-sized object `a' may not be initialized\n");
  get_pending_sizes();
}

// ---- The brace machine, collecting a constructor ------------------------------

TEST_F(InitTest, DesignatedMembersComeOutInOrder) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}, {"y", integer_type_node}});
  tree v = braced(var("v", s), 0, [&] {
    // y comes before x, so it has to be held back until the members ahead of it are settled; the
    // constructor then lists them in declaration order.
    label("y");
    elt(2);
    label("x");
    elt(1);
  });
  EXPECT_EQ(show(v), "(constructor [x=1 y=2])");
  EXPECT_TRUE(v->constant);
  EXPECT_EQ(diagnostics(), "");

  braced(var("w", s), 0, [&] {
    label("x");
    elt(1);
    label("x");
    elt(2);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: field `x' already initialized\n");
  braced(var("w", s), 0, [&] {
    label("z");
    elt(1);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: unknown field `z' specified in initializer\n");
}

TEST_F(InitTest, ArrayDesignatorsAndDuplicates) {
  tree a = braced(var("a", array_of(integer_type_node, 5)), 0, [&] {
    // An element without a designator follows the last one placed, so 7 goes to [3] and 1 to [4].
    // The later [1] is sorted in front, and the unset [0] and [2] are simply absent.
    index(3);
    elt(7);
    elt(1);
    index(1);
    elt(9);
  });
  EXPECT_EQ(show(a), "(constructor [1=9 3=7 4=1])");

  braced(var("b", array_of(integer_type_node, 5)), 0, [&] {
    index(3);
    elt(7);
    index(3);
    elt(8);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: duplicate initializer for `b[3]'\n");

  braced(var("c", array_of(integer_type_node, 2)), 0, [&] {
    elt(1);
    elt(2);
    elt(3);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: warning: excess elements in array initializer after `c'\n");

  braced(var("d", array_of(integer_type_node, 4)), 0, [&] {
    // The index is a variable, so it is refused. The range after it runs from 3 down to 2 and is
    // refused as empty. Both messages name the whole array, not an element.
    set_init_index(var("n", integer_type_node), nullptr);
    elt(1);
    set_init_index(cst(integer_type_node, 3), cst(integer_type_node, 2));
    elt(1);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: nonconstant array index in initializer for `d'\n"
                           "t.c:1: empty index range in initializer for `d'\n");
}

TEST_F(InitTest, RangeEvaluatesItsValueOnce) {
  tree f = fndecl("f", function_of(integer_type_node, {}));
  tree a = braced(var("a", array_of(integer_type_node, 4)), 0, [&] {
    // The range 0 to 2 gives three list entries. They must share one save_expr node, since
    // separate copies of the call would run f three times.
    set_init_index(cst(integer_type_node, 0), cst(integer_type_node, 2));
    elt(build_function_call(f, nullptr));
  });
  ASSERT_EQ(a->code, constructor);
  tree elts = tree_operand(a, 1);
  ASSERT_EQ(list_length(elts), 3);
  tree first = tree_value(elts);
  EXPECT_EQ(first->code, save_expr_code);
  for (tree l = elts; l != nullptr; l = l->chain)
    EXPECT_EQ(tree_value(l), first);
}

TEST_F(InitTest, MissingBracesOpenImplicitLevelsAndWarnOnce) {
  warn_missing_braces = 1;
  tree m = braced(var("m", array_of(array_of(integer_type_node, 2), 2)), 0, [&] {
    // Only the outer brace is explicit. The 1 opens a level for m[0], which is full after the 2;
    // the 3 then opens one for m[1]. The closing brace must also end that implicit level, and the
    // warning is given for m[0] alone.
    elt(1);
    elt(2);
    elt(3);
    elt(4);
  });
  EXPECT_EQ(show(m), "(constructor [0=(constructor [0=1 1=2]) 1=(constructor [0=3 1=4])])");
  EXPECT_EQ(diagnostics(), "t.c:1: warning: missing braces around initializer for `m[0]'\n");
}

TEST_F(InitTest, StringInBracesReplacesTheArray) {
  tree s = var("s", array_of(char_type_node, -1));
  // A string as the first element of a braced char array stands for the whole array, not for
  // element 0, so the result is the string constant itself. Whatever follows it, like the 1 below,
  // is excess.
  tree v = braced(s, 0, [&] { elt(string("abc")); });
  EXPECT_EQ(v->code, string_cst);
  EXPECT_EQ(diagnostics(), "");
  braced(var("t", array_of(char_type_node, 8)), 0, [&] {
    elt(string("abc"));
    elt(1);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: excess elements in struct initializer after `t'\n");
}

TEST_F(InitTest, BracedScalars) {
  tree i = braced(var("i", integer_type_node), 0, [&] {
    elt(1);
    elt(2);
  });
  EXPECT_EQ(value(i), 1);
  EXPECT_EQ(diagnostics(), "t.c:1: warning: excess elements in scalar initializer after `i'\n");

  tree j = braced(var("j", integer_type_node), 0, [] {});
  EXPECT_EQ(j, error_mark_node);
  EXPECT_EQ(diagnostics(), "t.c:1: empty scalar initializer for `j'\n");

  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  tree v = braced(var("v", s), 0, [&] {
    // An inner brace group is opened with push_init_level, and its popped value must be passed
    // back as an element, or v.x would never be set. The second group finds no member left.
    push_init_level(0);
    elt(4);
    process_init_element(pop_init_level(0));
    push_init_level(0);
    process_init_element(pop_init_level(0));
  });
  // The superfluous group is reported, and its (absent) value counts as one
  // more element.
  EXPECT_EQ(diagnostics(), "t.c:1: warning: braces around scalar initializer for `v.x'\n"
                           "t.c:1: extra brace group at end of initializer for `v'\n"
                           "t.c:1: warning: excess elements in struct initializer after `v'\n");
  EXPECT_EQ(show(v), "(constructor [x=4])");
}

TEST_F(InitTest, AutomaticAggregateElementsNeedNotBeConstant) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  tree n = var("n", integer_type_node);
  // An automatic structure can be filled at run time, so n is accepted quietly, but the
  // constructor must not be marked constant.
  tree v = braced(var("v", s), 0, [&] { elt(n); });
  EXPECT_EQ(show(v), "(constructor [x=n])");
  EXPECT_FALSE(v->constant);
  EXPECT_EQ(diagnostics(), "");
  // Under -pedantic the elements of an aggregate must be load-time constants.
  pedantic = 1;
  braced(var("w", s), 0, [&] { elt(n); });
  EXPECT_EQ(diagnostics(), "t.c:1: initializer element for `w.x' is not computable at load time\n");
}

// ---- The brace machine writing a static variable --------------------------------

// Static data is written by the real output routines; the elements here are
// floating and string constants, which they write without the expander.

TEST_F(InitTest, StaticArrayIsWrittenElementByElement) {
  tree v = braced(stat("a", array_of(double_type_node, 5)), 0, [&] {
    // Three skipped doubles are 3 * 8 = 24 zero bytes. The elements fill [3] and [4], so no tail
    // follows. No tree is kept for data already written, hence error_mark_node above.
    index(3);
    elt(dbl(7));
    elt(dbl(1));
  });
  EXPECT_EQ(v, error_mark_node);
  EXPECT_EQ(written(), ".zero 24\n"
                       ".word 0x401c0000 # 7\n.word 0x00000000\n"
                       ".word 0x3ff00000 # 1\n.word 0x00000000\n");

  // [3] is still pending when the second one comes.
  braced(stat("b", array_of(double_type_node, 5)), 0, [&] {
    // Output only moves forward, so [3] must wait while [0] to [2] may still come. The first
    // value, 7, wins; after it 40 - 32 = 8 bytes of tail are zeroed.
    index(3);
    elt(dbl(7));
    index(3);
    elt(dbl(8));
  });
  EXPECT_EQ(diagnostics(), "t.c:1: duplicate initializer for `b[3]'\n");
  EXPECT_EQ(written(), ".zero 24\n.word 0x401c0000 # 7\n.word 0x00000000\n.zero 8\n");

  // Here [3] is out already.
  braced(stat("c", array_of(float_type_node, 5)), 0, [&] {
    for (int n = 0; n < 4; n++)
      elt(build_real_from_int_cst(float_type_node, cst(integer_type_node, n)));
    // Elements given in order are written at once, so [3] can no longer be changed. The index is
    // refused and the position stays at [4], which is why 8 appears as the fifth float.
    index(3);
    elt(dbl(8));
  });
  EXPECT_EQ(diagnostics(), "t.c:1: duplicate array index in initializer for `c'\n");
  EXPECT_EQ(
      written(),
      ".word 0x00000000 # 0 (float)\n.word 0x3f800000 # 1 (float)\n.word 0x40000000 # 2 (float)\n"
      ".word 0x40400000 # 3 (float)\n.word 0x41000000 # 8 (float)\n");
}

TEST_F(InitTest, StaticArrayWithGapsAndTail) {
  auto flt = [&](int v) {
    return build_real_from_int_cst(float_type_node, cst(integer_type_node, v));
  };
  braced(stat("a", array_of(float_type_node, 6)), 0, [&] {
    elt(flt(1));
    // Both [4] and [2] arrive early and wait. When the brace closes they come out in index order,
    // with four zero bytes each for [1], [3] and the tail [5].
    index(4);
    elt(flt(5));
    index(2);
    elt(flt(3));
  });
  EXPECT_EQ(written(),
            ".word 0x3f800000 # 1 (float)\n.zero 4\n.word 0x40400000 # 3 (float)\n.zero 4\n"
            ".word 0x40a00000 # 5 (float)\n.zero 4\n");
}

TEST_F(InitTest, StaticStructureWithDesignatorsAndPadding) {
  tree s = make_struct(
      record_type, "s",
      {{"c", array_of(char_type_node, 2)}, {"x", double_type_node}, {"y", double_type_node}});
  braced(stat("v", s), 1, [&] {
    // c takes 2 bytes, x starts at 8 and y at 16. After the string come 6 bytes of padding and 8
    // for the unset x, which make the single .zero 14. For w, all of 24 - 2 = 22 bytes are zeroed.
    label("y");
    elt(dbl(2));
    label("c");
    elt(string("a"));
  });
  EXPECT_EQ(diagnostics(), "");
  EXPECT_EQ(written(), ".string \"a\"\n.zero 14\n.word 0x40000000 # 2\n.word 0x00000000\n");

  braced(stat("w", s), 1, [&] { elt(string("b")); });
  EXPECT_EQ(written(), ".string \"b\"\n.zero 22\n");
}

TEST_F(InitTest, FileScopeArrayOfUnknownSizeIsCompletedBeforeTheTail) {
  tree a = var("a", array_of(double_type_node, -1));
  a->static_flag = 1;
  braced(a, 1, [&] {
    elt(dbl(1));
    elt(dbl(2));
  });
  // The bound comes from the highest index, giving 2 * 8 = 16 bytes. The size must be known before
  // the tail is worked out; here no zeros follow.
  EXPECT_EQ(int_size_in_bytes(a->type), 16);
  EXPECT_EQ(written(), ".word 0x3ff00000 # 1\n.word 0x00000000\n"
                       ".word 0x40000000 # 2\n.word 0x00000000\n");

  pedantic = 1;
  tree e = var("e", array_of(integer_type_node, -1));
  e->static_flag = 1;
  braced(e, 1, [] {});
  EXPECT_EQ(diagnostics(), "t.c:1: zero or negative array size `e'\n");
  EXPECT_EQ(int_size_in_bytes(e->type), 0);
  EXPECT_EQ(written(), "");
}

TEST_F(InitTest, StaticCharArrayFromABracedString) {
  tree s = var("s", array_of(char_type_node, -1));
  s->static_flag = 1;
  braced(s, 1, [&] { elt(string("abc")); });
  // Three characters and the terminator make 4 bytes; .string adds the terminator itself.
  EXPECT_EQ(int_size_in_bytes(s->type), 4);
  EXPECT_EQ(written(), ".string \"abc\"\n");
}

TEST_F(InitTest, RecordWithBitFieldIsNeverWrittenIncrementally) {
  // The third value makes a 3 bits wide. Such a member shares its storage unit and cannot go out
  // as data of its own, so the record is collected as a constructor even though v is static.
  tree s = make_struct(record_type, "s", {{"a", integer_type_node, 3}, {"b", integer_type_node}});
  tree v = braced(stat("v", s), 1, [&] {
    elt(1);
    elt(2);
  });
  EXPECT_EQ(written(), "");
  EXPECT_EQ(show(v), "(constructor [a=1 b=2])");
  EXPECT_TRUE(v->static_flag);
}

TEST_F(InitTest, EmptyBracesForAStaticScalarWriteZeros) {
  braced(stat("i", integer_type_node), 1, [] {});
  EXPECT_EQ(diagnostics(), "t.c:1: empty scalar initializer for `i'\n");
  // The error does not stop the output: the int still gets its 4 bytes, so the object keeps its
  // size.
  EXPECT_EQ(written(), ".zero 4\n");
}

TEST_F(InitTest, StaticElementsMustBeConstant) {
  tree d = var("d", double_type_node);
  braced(stat("a", array_of(double_type_node, 2)), 0, [&] {
    elt(d);
    elt(dbl(2));
  });
  EXPECT_EQ(diagnostics(), "t.c:1: initializer element for `a[0]' is not constant\n");
  // The rejected element keeps its room.
  EXPECT_EQ(written(), ".zero 8\n.word 0x40000000 # 2\n.word 0x00000000\n");
}

TEST_F(InitTest, ErroneousElementsGiveNoSecondMessage) {
  braced(stat("a", array_of(double_type_node, 2)), 0, [&] {
    // An erroneous element was reported where it arose, so the machine stays silent, yet it
    // reserves 8 zero bytes to keep a[1] at its proper offset.
    elt(error_mark_node);
    elt(dbl(2));
  });
  EXPECT_EQ(diagnostics(), "");
  EXPECT_EQ(written(), ".zero 8\n.word 0x40000000 # 2\n.word 0x00000000\n");

  tree e = var("e", error_mark_node);
  e->type = error_mark_node;
  // With an erroneous type there is nothing to fill, but the nested levels must still open and
  // close in balance, without a message or a stored value.
  tree v = braced(e, 0, [&] {
    elt(1);
    push_init_level(0);
    elt(2);
    process_init_element(pop_init_level(0));
  });
  EXPECT_EQ(v, nullptr);
  EXPECT_EQ(diagnostics(), "");
}

TEST_F(InitTest, TheLabelIsWrittenBeforeTheElements) {
  braced(stat("lab", array_of(double_type_node, 1)), 1, [&] { elt(dbl(1)); });
  // The raw text is read because written() would drop the label line. The label has to come first
  // for the symbol to name the start of the data.
  std::string text = take_asm_output();
  size_t label = text.find("lab:");
  ASSERT_NE(label, std::string::npos) << text;
  EXPECT_LT(label, text.find(".word"));
}

TEST_F(InitTest, NestedInitializersKeepTheirOwnState) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}, {"y", integer_type_node}});
  tree outer = var("outer", s);
  start_init(outer, nullptr, 0);
  really_start_incremental_init(nullptr);
  elt(1);
  // A declaration with its own initializer inside this one.
  tree inner = var("inner", array_of(integer_type_node, 2));
  // start_init must save the outer state and finish_init restore it. Otherwise the 2 given
  // afterwards would not land in outer.y, and messages could name the wrong variable.
  tree iv = braced(inner, 0, [&] {
    elt(5);
    elt(6);
    elt(7);
  });
  EXPECT_EQ(diagnostics(), "t.c:1: warning: excess elements in array initializer after `inner'\n");
  EXPECT_EQ(show(iv), "(constructor [0=5 1=6])");
  elt(2);
  tree ov = pop_init_level(0);
  finish_init();
  EXPECT_EQ(show(ov), "(constructor [x=1 y=2])");
}

TEST_F(InitTest, ConstructorExpressionSpellsAnonymous) {
  tree s = make_struct(record_type, "s", {{"x", integer_type_node}});
  // Without a declaration there is no name for messages and no type to take, so the type is passed
  // to really_start_incremental_init. The value is used as popped, with no store_init_value.
  start_init(nullptr, nullptr, 0);
  really_start_incremental_init(s);
  elt(1);
  elt(2);
  tree v = pop_init_level(0);
  finish_init();
  EXPECT_EQ(diagnostics(),
            "t.c:1: warning: excess elements in struct initializer after `(anonymous)'\n");
  EXPECT_EQ(show(v), "(constructor [x=1])");
}

} // namespace
} // namespace typeck_test
