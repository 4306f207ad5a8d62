// asm statements: the text alone, or one insn holding asm_operands with the
// user's constraints, the operands as RTL and the clobbered registers.
#include <cstring>
#include <vector>

#include "bytecode/bc-stmt.h"
#include "base/flags.h"
#include "base/services.h"
#include "expand/function.h"
#include "expand/stmt-internal.h"
#include "expr/expr.h"
#include "output/varasm.h"
#include "rtl/emit-rtl.h"
#include "target/recog.h"
#include "target/target.h"
#include "tree/lang-hooks.h"

namespace {

// The most operands the recogniser and the constraint matcher handle.
constexpr int max_asm_operands = 10;

// The register a clobber names: decode_reg_name's answer, except that
// "cc" stands for the condition codes, which an asm clobbers without naming
// a register (-3).
int decode_clobber(const char *name) {
  if (std::strcmp(strip_reg_name(name), "cc") == 0)
    return -3;
  return decode_reg_name(name);
}

const char *string_text(tree s) {
  return as_string(s)->pointer;
}
int string_length(tree s) {
  return as_string(s)->length;
}

// Constraint letters that say nothing about registers: the generic ones
// and the target's operand letters.
bool output_letter_ignored(char c) {
  return std::strchr("!%&*,0123456789<>?EFVXimnos", c) != nullptr || target_operand_letter_p(c);
}
bool input_letter_ignored(char c) {
  return std::strchr("!%&*,<>?EFVXimnos", c) != nullptr || target_operand_letter_p(c);
}

// Whether a constraint lets an operand be a symbolic constant itself.
bool takes_symbol_p(const char *text, int len) {
  for (int j = 0; j < len; j++)
    if (std::strchr("sigX", text[j]) != nullptr)
      return true;
  return false;
}

} // namespace

void expand_asm(tree body) {
  if (output_bytecode) {
    bc_expand_asm();
    return;
  }
  if (body->code == addr_expr)
    body = tree_operand(body, 0);
  emit_insn(gen_rtx(ASM_INPUT, VOIDmode, string_text(body)));
  stmt_state.last_expr_type = nullptr;
}

void expand_asm_operands(tree string, tree outputs, tree inputs, tree clobbers, int vol,
                         const char *filename, int line) {
  if (output_bytecode) {
    bc_expand_asm();
    return;
  }
  int noutputs = list_length(outputs);
  int ninputs = list_length(inputs);
  int nclobbers = 0;
  std::vector<rtx> output_rtx(noutputs);

  for (tree tail = clobbers; tail; tail = tail->chain) {
    const char *regname = string_text(tree_value(tail));
    int i = decode_clobber(regname);
    if (i >= 0 || i == -4)
      nclobbers++;
    else if (i == -2)
      error("unknown register name `%s' in `asm'", regname);
  }

  stmt_state.last_expr_type = nullptr;

  int i = 0;
  for (tree tail = outputs; tail; tail = tail->chain, i++) {
    tree val = tree_value(tail);
    tree type = val->type;
    if (type == error_mark_node)
      return;
    tree constraint = tree_purpose(tail);
    const char *text = string_text(constraint);
    int len = string_length(constraint) - 1;
    bool found_equal = false;
    bool allows_reg = false;
    for (int j = 0; j < len; j++) {
      char c = text[j];
      if (c == '+') {
        error("output operand constraint contains `+'");
        return;
      }
      if (c == '=')
        found_equal = true;
      else if (!output_letter_ignored(c))
        allows_reg = true;
    }
    if (!found_equal) {
      error("output operand constraint lacks `='");
      return;
    }

    char cls = tree_code_class(val->code);
    bool promoted_decl = cls == 'd' && as_decl(val)->rtl && get_code(as_decl(val)->rtl) == REG &&
                         get_mode(as_decl(val)->rtl) != as_type(type)->mode;
    if ((allows_reg && val->code != indirect_ref && cls != 'd') || promoted_decl) {
      // The output goes to a temporary; the front end copies it to the
      // operand afterwards.
      machine_mode mode = as_type(type)->mode;
      if (mode == BLKmode) {
        output_rtx[i] = assign_stack_temp(BLKmode, int_size_in_bytes(type), 0);
        set_mem_in_aggregate(output_rtx[i], aggregate_type_p(type));
      } else {
        output_rtx[i] = gen_reg_rtx(mode);
      }
      tree_value(tail) = make_tree(type, output_rtx[i]);
    } else {
      if (!allows_reg)
        lang_hooks.mark_addressable(val);
      output_rtx[i] = expand_expr(val, nullptr, VOIDmode, 0);
      if (!allows_reg && get_code(output_rtx[i]) != MEM)
        error("output number %d not directly addressable", i);
    }
  }

  if (ninputs + noutputs > max_asm_operands) {
    error("more than %d operands in `asm'", max_asm_operands);
    return;
  }

  rtvec argvec = rtvec_alloc(ninputs);
  rtvec constraints = rtvec_alloc(ninputs);
  rtx body = gen_rtx(ASM_OPERANDS, VOIDmode, string_text(string), "", 0, argvec, constraints,
                     filename, line);
  set_asm_volatile(body, vol != 0);

  i = 0;
  for (tree tail = inputs; tail; tail = tail->chain, i++) {
    tree val = tree_value(tail);
    tree type = val->type;
    if (type == error_mark_node)
      return;
    if (!tree_purpose(tail)) {
      error("hard register `%s' listed as input operand to `asm'", string_text(tree_value(tail)));
      return;
    }
    tree constraint = tree_purpose(tail);
    const char *text = string_text(constraint);
    int len = string_length(constraint) - 1;
    bool allows_reg = false;
    for (int j = 0; j < len; j++) {
      char c = text[j];
      if (c == '+' || c == '=') {
        error("input operand constraint contains `%c'", c);
        return;
      }
      if (!input_letter_ignored(c))
        allows_reg = true;
    }

    machine_mode mode = as_type(type)->mode;
    // An address operand is loaded into a base register: a value of no
    // machine mode (a structure) has no move into one.
    if (text[0] == 'p' && mode == BLKmode) {
      error("inconsistent operand constraints in an `asm'");
      return;
    }
    if (!allows_reg)
      lang_hooks.mark_addressable(val);
    rtx op = expand_expr(val, nullptr, VOIDmode, 0);
    // A text address under embedded PIC is the function's own address plus
    // an offset, a sequence that needs a new register: reload, which would
    // load the constant for a register operand, cannot make one.
    if (constant_p(op) &&
        (!general_operand(op, mode) ||
         (allows_reg && embedded_pic_relative_p(op) && !takes_symbol_p(text, len)))) {
      if (allows_reg)
        op = force_reg(mode, op);
      else
        op = force_const_mem(mode, op);
    }
    if (!allows_reg && (get_code(op) == REG || get_code(op) == SUBREG || get_code(op) == CONCAT)) {
      rtx memloc = assign_stack_temp(mode, int_size_in_bytes(type), 1);
      set_mem_in_aggregate(memloc, aggregate_type_p(type));
      emit_move_insn(memloc, op);
      op = memloc;
    }
    rtvec_elem(argvec, i) = op;
    rtvec_elem(constraints, i) = gen_rtx(ASM_INPUT, mode, text);
  }

  for (i = 0; i < ninputs; i++)
    rtvec_elem(argvec, i) = protect_from_queue(rtvec_elem(argvec, i), 0);
  for (i = 0; i < noutputs; i++)
    output_rtx[i] = protect_from_queue(output_rtx[i], 1);

  if (noutputs == 1 && nclobbers == 0) {
    asm_operands_output_constraint(body) = string_text(tree_purpose(outputs));
    emit_insn(gen_rtx(SET, VOIDmode, output_rtx[0], body));
  } else if (noutputs == 0 && nclobbers == 0) {
    emit_insn(body);
  } else {
    int num = noutputs == 0 ? 1 : noutputs;
    rtx parallel = gen_rtx(PARALLEL, VOIDmode, rtvec_alloc(num + nclobbers));
    i = 0;
    for (tree tail = outputs; tail; tail = tail->chain, i++) {
      rtx op = gen_rtx(ASM_OPERANDS, VOIDmode, string_text(string), string_text(tree_purpose(tail)),
                       i, argvec, constraints, filename, line);
      set_asm_volatile(op, vol != 0);
      xvecexp(parallel, 0, i) = gen_rtx(SET, VOIDmode, output_rtx[i], op);
    }
    if (i == 0)
      xvecexp(parallel, 0, i++) = body;
    for (tree tail = clobbers; tail; tail = tail->chain) {
      int j = decode_clobber(string_text(tree_value(tail)));
      if (j == -4) {
        xvecexp(parallel, 0, i++) =
            gen_rtx(CLOBBER, VOIDmode, gen_rtx(MEM, BLKmode, gen_rtx(SCRATCH, VOIDmode)));
      } else if (j >= 0) {
        xvecexp(parallel, 0, i++) = gen_rtx(CLOBBER, VOIDmode, gen_rtx(REG, QImode, j));
      }
    }
    emit_insn(parallel);
  }
  free_temp_slots();
}
