// Bytecode declarations and data output.

#include "bytecode/bc-data.h"

#include <cstdio>
#include <cstdlib>

#include "bytecode/bc-emit.h"
#include "bytecode/bc-expand.h"
#include "base/services.h"
#include "output/varasm.h"
#include "target/target-facts.h"
#include "tree/fold-const.h"
#include "tree/storage.h"
#include "tree/tree.h"

// Turns static declarations, strings and constants into bytecode output, partly as assembler text
// and partly as bytes in the current bytecode segment. A declaration gets its symbol name here,
// and bc_assemble_integer later refers to that name when a constant is an address. Numbers become
// little-endian words through bc_store_word_le, while addresses go out as label references with a
// byte offset. The segment must be chosen beforehand, since the integer and real writers append
// wherever output currently stands.
void bc_make_decl_rtl(tree decl, const char *asmspec, int top_level) {
  declaration_node *d = as_decl(decl);
  if (d->rtl)
    return;
  if (d->regdecl) {
    if (decl->code == function_decl)
      error("function declared `register'");
    else
      error("global register variables not supported in the interpreter");
  }
  const char *name = identifier_pointer(d->assembler_name);
  // Only a nested declaration that is not external and has no explicit assembler name gets a
  // numbered label, which keeps equal names in different functions apart.
  if (!top_level && !d->external && !asmspec) {
    // The first snprintf only measures; the added 1 holds the terminating null. With name "count"
    // and var_labelno 12 the label is "count.12", so n is 9.
    int n = std::snprintf(nullptr, 0, "%s.%d", name, var_labelno) + 1;
    char *label = savealloc(n);
    std::snprintf(label, static_cast<size_t>(n), "%s.%d", name, var_labelno);
    var_labelno++;
    name = label;
  }
  d->rtl = bc_gen_rtx(name, 0, nullptr);
}

void bc_output_ascii(FILE *file, const char *bytes, int size) {
  std::fputs("\t.ascii \"", file);
  for (int i = 0; i < size; i++) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\')
      std::fprintf(file, "\\%c", c);
    else if (c >= ' ' && c < 0177)
      std::fputc(c, file);
    else
      std::fprintf(file, "\\%03o", c);
  }
  std::fputs("\"\n", file);
}

void bc_output_constructor(tree constructor, int size) {
  if (!constructor->constant)
    internal_error("bc_output_constructor: constructor->constant is null");
  text_section();
  output_constant(constructor, size);
}

void bc_output_data_constructor(tree constructor) {
  (void)constructor;
  data_section();
}

void bc_emit_real(real_value value, machine_mode mode) {
  uint32_t image[2];
  int words;
  if (mode == SFmode) {
    image[0] = etarsingle(value);
    words = 1;
  } else if (mode == DFmode) {
    etardouble(value, image);
    words = 2;
  } else {
    internal_error("bc_emit_real: unhandled mode");
  }
  unsigned char bytes[8];
  for (int i = 0; i < words; i++)
    bc_store_word_le(bytes + 4 * i, image[i]);
  bc_emit(bytes, 4 * words);
}

void bc_assemble_integer(tree exp, int size) {
  exp = fold(exp);
  // Conversions that fold leaves in place are skipped; the width written comes from size, not from
  // the type of the expression.
  while (exp->code == nop_expr || exp->code == convert_expr || exp->code == non_lvalue_expr)
    exp = tree_operand(exp, 0);
  tree addr = nullptr;
  tree constant = nullptr;
  if (exp->code == integer_cst) {
    constant = exp;
  } else if (exp->code == plus_expr) {
    tree a = strip_nops(tree_operand(exp, 0));
    tree b = strip_nops(tree_operand(exp, 1));
    if (a->code == integer_cst && b->code == addr_expr) {
      constant = a;
      addr = b;
    } else if (a->code == addr_expr && b->code == integer_cst) {
      addr = a;
      constant = b;
    } else {
      internal_error("bc_assemble_integer: unhandled tree code");
    }
  } else if (exp->code == addr_expr) {
    addr = exp;
  } else {
    internal_error("bc_assemble_integer: unhandled tree code");
  }
  uint32_t low = constant ? tree_int_cst_low(constant) : 0;
  auto high = constant ? static_cast<uint32_t>(tree_int_cst_high(constant)) : 0u;

  if (addr) {
    if (size != 4)
      internal_error("bc_assemble_integer: size is not 4");
    tree object = tree_operand(addr, 0);
    // Without RTL there is no symbol to decode, so the assembler name is used directly.
    if (object->code == var_decl && !as_decl(object)->rtl) {
      bc_emit_labelref(identifier_pointer(as_decl(object)->assembler_name),
                       static_cast<int32_t>(low));
      return;
    }
    // Functions, fields and elements of variables and pooled constants are
    // relocated against the symbol of the object that holds them.
    address_constant value;
    decode_addr_const(addr, &value);
    const char *name = bc_rtx_name(value.base);
    if (!name)
      internal_error("bc_assemble_integer: name is null");
    // The sum is taken in unsigned arithmetic, so a negative constant wraps correctly: an offset
    // of 8 plus 0xfffffffc (-4) gives 4.
    bc_emit_labelref(name, static_cast<int32_t>(low + static_cast<uint32_t>(value.offset)));
    return;
  }
  unsigned char bytes[8];
  switch (size) {
  case 1:
  case 2:
  case 4:
    bc_store_word_le(bytes, low);
    bc_emit(bytes, size);
    return;
  case 8:
    // The target's endianness decides only the order of the two words. For high 1 and low 2, a
    // big-endian target gets 1 then 2, any other 2 then 1.
    bc_store_word_le(bytes, target_big_endian() ? high : low);
    bc_store_word_le(bytes + 4, target_big_endian() ? low : high);
    bc_emit(bytes, 8);
    return;
  default:
    return;
  }
}
