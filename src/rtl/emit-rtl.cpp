// Rtx construction: gen_rtx with its shared constants and registers, vectors,
// pseudo registers and their tables, code labels, the unsharing walk, the
// re-registration of a saved function's registers and the objects made once
// per run.
#include "rtl/emit-rtl.h"

#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/services.h"
#include "internal-error.h"
#include "tree/storage.h"
#include "tree/tree.h"

// ---- State -------------------------------------------------------------------

int reload_in_progress;
// Either reload flag forbids new pseudos in gen_reg_rtx, but only reload_in_progress turns off the
// sharing of the fixed pointer registers in gen_rtx_v.
int reload_completed;
int16_t *reg_renumber;

// The number the next pseudo will get, so one more than the highest in use.
int reg_rtx_no = first_ordinary_pseudo;
rtx *regno_reg_rtx;
char *regno_pointer_flag;
// The allocated length of both regno_reg_rtx and regno_pointer_flag; the two tables grow together
// and must keep the same length.
int regno_pointer_flag_length;
int label_num = 1;
int first_label_num;
int last_label_num;
int base_label_num;

machine_mode byte_mode;
machine_mode word_mode;
machine_mode ptr_mode;
rtx pc_rtx;
rtx cc0_rtx;
// The value v sits at index v + 64, which covers -64 through 64.
rtx const_int_rtx[129];
rtx const0_rtx;
rtx const1_rtx;
rtx const2_rtx;
rtx constm1_rtx;
rtx const_true_rtx;
// Indexed by value (0, 1 or 2) and then by mode. Condition code modes get an entry for 0 only.
rtx const_tiny_rtx[3][num_machine_modes];
rtx stack_pointer_rtx;
rtx frame_pointer_rtx;
rtx hard_frame_pointer_rtx;
rtx arg_pointer_rtx;
rtx virtual_incoming_args_rtx;
rtx virtual_stack_vars_rtx;
rtx virtual_stack_dynamic_rtx;
rtx virtual_outgoing_args_rtx;
rtx static_chain_rtx;
rtx static_chain_incoming_rtx;
rtx pic_offset_table_rtx;
rtx struct_value_rtx;
rtx struct_value_incoming_rtx;

real_value dconst0;
real_value dconst1;
real_value dconst2;
real_value dconstm1;

// ---- gen_rtx -------------------------------------------------------------------

rtx gen_const_int(host_wide_int value) {
  // Small values come from the table, so they can be compared by pointer; -1 is found at index 63.
  // A larger value gets a fresh rtx on each call and must be compared by intval. The last test
  // covers calls made before init_emit_once has filled the table.
  if (value >= -64 && value <= 64 && const_int_rtx[value + 64])
    return const_int_rtx[value + 64];
  rtx x = rtx_alloc(CONST_INT);
  intval(x) = value;
  return x;
}

// Symbol names are kept as identifier texts, so that two symbol_refs of the
// same name hold the same pointer (and a name built in a scratch buffer
// outlives it).  They are assembler names, not identifiers of the program:
// no clash warnings for them.
static const char *intern_symbol_name(const char *name) {
  if (name == nullptr)
    return nullptr;
  int saved_warn_id_clash = warn_id_clash;
  warn_id_clash = 0;
  const char *text = identifier_pointer(get_identifier(name));
  warn_id_clash = saved_warn_id_clash;
  return text;
}

// Arguments are matched by position to the letters of the code's format string. CONST_INT and REG
// are handled first because they may give back a shared object instead of a new one.
rtx gen_rtx_v(rtx_code code, machine_mode mode, int nargs, const rtx_arg *args) {
  if (code == CONST_INT) {
    if (nargs < 1 || !args[0].is_int)
      internal_error("gen_rtx_v: unexpected nargs < 1 or args[0].is_int is null");
    return gen_const_int(args[0].value.rt_wint);
  }
  if (code == REG) {
    if (nargs < 1 || !args[0].is_int)
      internal_error("gen_rtx_v: unexpected nargs < 1 or args[0].is_int is null");
    int regno = args[0].value.rt_int;
    // In pointer mode these three registers are single objects, so other code can recognize them
    // by pointer. During reload, or in another mode, the same number gives a separate REG.
    if (mode == pointer_mode() && !reload_in_progress) {
      if (regno == frame_pointer_regnum && frame_pointer_rtx)
        return frame_pointer_rtx;
      if (regno == arg_pointer_regnum && arg_pointer_rtx)
        return arg_pointer_rtx;
      if (regno == stack_pointer_regnum && stack_pointer_rtx)
        return stack_pointer_rtx;
    }
    rtx x = rtx_alloc(REG);
    x->mode = mode;
    reg_number(x) = regno;
    return x;
  }

  rtx x = rtx_alloc(code);
  x->mode = mode;
  const char *fmt = rtx_format[code];
  int next = 0;
  for (int i = 0; i < rtx_length[code]; i++) {
    char c = fmt[i];
    // A '0' field is cleared and uses up no argument, so callers pass values only for the other
    // letters.
    if (c == '0') {
      xexp(x, i) = nullptr;
      continue;
    }
    if (c != 'e' && c != 'E' && c != 'i' && c != 's' && c != 'u' && c != 'w')
      internal_error("gen_rtx_v: unhandled format letter");
    if (next >= nargs)
      internal_error("gen_rtx_v: unexpected next >= nargs");
    const rtx_arg &a = args[next++];
    if (c == 'i' || c == 'w') {
      if (!a.is_int)
        internal_error("gen_rtx_v: a.is_int is null");
      xint(x, i) = a.value.rt_int;
    } else if (a.is_int) {
      // A literal 0 stands for a null operand.
      if (a.value.rt_int != 0)
        internal_error("gen_rtx_v: a.value.rt_int is not 0");
      xexp(x, i) = nullptr;
    } else {
      x->fld[i] = a.value;
    }
  }
  // The name is replaced only after the fields are filled, since the caller's string may be in a
  // buffer that is soon reused.
  if (code == SYMBOL_REF)
    symbol_ref_name(x) = intern_symbol_name(symbol_ref_name(x));
  return x;
}

// An empty vector is represented by null, which is why the walkers below test xvec before they ask
// for its length.
rtvec gen_rtvec_v(int count, const rtx *elements) {
  if (count == 0)
    return nullptr;
  rtvec v = rtvec_alloc(count);
  for (int i = 0; i < count; i++)
    v->elements[i] = elements[i];
  return v;
}

// ---- Pseudo registers ------------------------------------------------------------

// The mode of the class whose size is exactly bits; BLKmode when none.
static machine_mode mode_of_size(int bits, machine_mode_class mc) {
  for (machine_mode m = class_narrowest_mode[mc]; m != VOIDmode; m = mode_wider_mode[m])
    if (get_mode_bitsize(m) == bits)
      return m;
  return BLKmode;
}

// Copies both tables into larger ones and zeroes the new tail; restore_reg_data relies on a null
// entry meaning that no rtx is registered. new_length must not be below the current length.
// Pointers to the old tables no longer see updates after this.
static void grow_register_tables(int new_length) {
  char *new_flags = oballoc(new_length);
  std::memset(new_flags, 0, static_cast<size_t>(new_length));
  std::memcpy(new_flags, regno_pointer_flag, static_cast<size_t>(regno_pointer_flag_length));
  rtx *new_regs = reinterpret_cast<rtx *>(oballoc(new_length * static_cast<int>(sizeof(rtx))));
  std::memset(static_cast<void *>(new_regs), 0, static_cast<size_t>(new_length) * sizeof(rtx));
  std::memcpy(static_cast<void *>(new_regs), regno_reg_rtx,
              static_cast<size_t>(regno_pointer_flag_length) * sizeof(rtx));
  regno_pointer_flag = new_flags;
  regno_reg_rtx = new_regs;
  regno_pointer_flag_length = new_length;
}

// Numbers a new pseudo and records it in regno_reg_rtx. The result is not always a REG: a complex
// mode gives a CONCAT of two pseudos.
rtx gen_reg_rtx(machine_mode mode) {
  if (reload_in_progress || reload_completed)
    internal_error("gen_reg_rtx: new pseudo during or after reload");

  machine_mode_class mc = mode_class[mode];
  if (mc == complex_int_class || mc == complex_float_class) {
    // The unit size is in bytes, so a complex value with 4-byte parts asks for a 32-bit part mode.
    // Each part is a pseudo with its own number, and the CONCAT itself is not entered in the
    // table.
    machine_mode part = mode_of_size(get_mode_unit_size(mode) * 8,
                                     mc == complex_float_class ? float_class : int_class);
    rtx realpart = gen_reg_rtx(part);
    rtx imagpart = gen_reg_rtx(part);
    return gen_rtx(CONCAT, mode, realpart, imagpart);
  }

  // With a length of 100 and numbers 0 to 99 taken, the next pseudo would be written past the end,
  // so the tables double to 200 first.
  if (reg_rtx_no == regno_pointer_flag_length)
    grow_register_tables(regno_pointer_flag_length * 2);

  rtx val = gen_rtx(REG, mode, reg_rtx_no);
  regno_reg_rtx[reg_rtx_no++] = val;
  return val;
}

// The register number must already be below regno_pointer_flag_length, as nothing grows the table
// here.
void mark_reg_pointer(rtx reg) {
  regno_pointer_flag[reg_number(reg)] = 1;
}

int max_reg_num() {
  return reg_rtx_no;
}

// ---- Labels ------------------------------------------------------------------------

namespace {
label_maker installed_label_maker;
} // namespace

void set_label_maker(label_maker maker) {
  installed_label_maker = maker;
}

rtx gen_label_rtx() {
  // An installed maker may decline by returning null, and then an ordinary label is made. A label
  // it supplies does not advance label_num here.
  if (installed_label_maker)
    if (rtx other = installed_label_maker())
      return other;
  rtx label = rtx_alloc(CODE_LABEL);
  insn_uid(label) = 0;
  insn_previous(label) = nullptr;
  insn_next(label) = nullptr;
  code_label_number(label) = label_num++;
  code_label_user_name(label) = nullptr;
  label->fld[5].rt_rtx = nullptr;
  code_label_use_count(label) = 0;
  return label;
}

// After set_new_first_and_last_label_num the given last number is the answer until another label
// is made. If label_num was 50 and last 20, this gives 20; after one gen_label_rtx it gives 51. A
// last of 0 turns the override off.
int max_label_num() {
  if (last_label_num && label_num == base_label_num)
    return last_label_num;
  return label_num;
}

int get_first_label_num() {
  return first_label_num;
}

void set_new_first_and_last_label_num(int first, int last) {
  // Remembers the counter so that max_label_num can tell whether a label has been made since this
  // call.
  base_label_num = label_num;
  first_label_num = first;
  last_label_num = last;
}

// ---- Unsharing -----------------------------------------------------------------------

rtx copy_rtx_if_shared(rtx orig) {
  rtx x = orig;
  if (x == nullptr)
    return nullptr;

  rtx_code code = x->code;
  switch (code) {
  // These codes may be shared freely, so they are returned without looking at the mark or setting
  // it.
  case INSN:
  case JUMP_INSN:
  case CALL_INSN:
  case BARRIER:
  case CODE_LABEL:
  case NOTE:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case REG:
  case SCRATCH:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return x;
  case CONST:
    if (const_symbol_plus_int_p(x))
      return x;
    break;
  case MEM: {
    rtx addr = xexp(x, 0);
    // The virtual registers are matched by pointer, so this holds only for the objects made in
    // init_emit_once, not for another REG with the same number.
    if (constant_address_p(addr) || addr == virtual_stack_vars_rtx ||
        addr == virtual_incoming_args_rtx)
      return x;
    if (addr->code == PLUS &&
        (xexp(addr, 0) == virtual_stack_vars_rtx || xexp(addr, 0) == virtual_incoming_args_rtx) &&
        constant_address_p(xexp(addr, 1))) {
      // This MEM stays shared by all its users, so its address is unshared on the first visit
      // only. Doing it again would find the address marked and replace it with a needless copy.
      if (!rtx_visited(x))
        xexp(x, 0) = copy_rtx_if_shared(addr);
      set_rtx_visited(x, true);
      return x;
    }
    break;
  }
  default:
    break;
  }

  bool copied = false;
  if (rtx_visited(x)) {
    rtx copy = rtx_alloc(code);
    // Copies the header and all the operand fields. The operands still point at the original's
    // children, which were marked on the earlier walk, so the loop below copies those in turn.
    std::memcpy(static_cast<void *>(copy), x,
                sizeof(rtunion) * (1 + static_cast<size_t>(rtx_length[code])));
    x = copy;
    copied = true;
  }
  set_rtx_visited(x, true);

  const char *fmt = rtx_format[code];
  for (int i = 0; i < rtx_length[code]; i++) {
    if (fmt[i] == 'e') {
      xexp(x, i) = copy_rtx_if_shared(xexp(x, i));
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      int n = xveclen(x, i);
      // The copied field still points at the original's vector. Without a new one, storing the
      // elements below would overwrite those of the original.
      if (copied && n > 0)
        xvec(x, i) = gen_rtvec_v(n, xvec(x, i)->elements);
      for (int j = 0; j < n; j++)
        xvecexp(x, i, j) = copy_rtx_if_shared(xvecexp(x, i, j));
    }
  }
  return x;
}

// Clears the marks that copy_rtx_if_shared tests. A mark left over from an earlier walk would make
// even the first visit produce a copy.
void reset_used_flags(rtx x) {
  if (x == nullptr)
    return;
  switch (x->code) {
  case INSN:
  case JUMP_INSN:
  case CALL_INSN:
  case BARRIER:
  case CODE_LABEL:
  case NOTE:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case REG:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return;
  default:
    break;
  }
  set_rtx_visited(x, false);
  const char *fmt = rtx_format[x->code];
  for (int i = 0; i < rtx_length[x->code]; i++) {
    if (fmt[i] == 'e') {
      reset_used_flags(xexp(x, i));
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      for (int j = 0; j < xveclen(x, i); j++)
        reset_used_flags(xvecexp(x, i, j));
    }
  }
}

// The marks last across the whole chain, so an rtx used by two insns is kept in the first and
// copied for the second. No marks are cleared here.
void unshare_all_rtl(rtx insn) {
  for (; insn; insn = insn_next(insn)) {
    rtx_code c = insn->code;
    if (c == INSN || c == JUMP_INSN || c == CALL_INSN) {
      insn_pattern(insn) = copy_rtx_if_shared(insn_pattern(insn));
      insn_reg_note_list(insn) = copy_rtx_if_shared(insn_reg_note_list(insn));
      insn_dependence_links(insn) = copy_rtx_if_shared(insn_dependence_links(insn));
    }
  }
  // Walked last, so when a slot reference also used by an insn has to be copied, the list gets the
  // copy and the insn keeps the original.
  stack_slot_list = copy_rtx_if_shared(stack_slot_list);
}

// ---- Registers of a saved function ---------------------------------------------------

static void restore_reg_data_1(rtx x) {
  if (x == nullptr)
    return;
  rtx_code code = x->code;
  switch (code) {
  case CODE_LABEL:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case LABEL_REF:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return;
  case REG:
    if (reg_number(x) >= first_pseudo_register) {
      int regno = reg_number(x);
      if (regno >= reg_rtx_no) {
        reg_rtx_no = regno + 1;
        // Grown only when the tables cannot hold the register itself.
        if (regno >= regno_pointer_flag_length) {
          // With a length of 100, register 120 gives the doubled 200, while register 250 needs
          // more than that and gives 280.
          int newlen = regno_pointer_flag_length * 2;
          if (newlen < regno + 30)
            newlen = regno + 30;
          grow_register_tables(newlen);
        }
      }
      // When several REG objects carry the same number, the one visited last stays in the table.
      regno_reg_rtx[regno] = x;
    }
    return;
  case MEM:
    // The address is registered first: marking it may need the grown tables.
    restore_reg_data_1(xexp(x, 0));
    // A register used directly as an address is known to hold a pointer, which restores its flag.
    if (xexp(x, 0)->code == REG)
      mark_reg_pointer(xexp(x, 0));
    return;
  default:
    break;
  }
  const char *fmt = rtx_format[code];
  for (int i = rtx_length[code] - 1; i >= 0; i--) {
    if (fmt[i] == 'e') {
      restore_reg_data_1(xexp(x, i));
    } else if (fmt[i] == 'E' && xvec(x, i) != nullptr) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        restore_reg_data_1(xvecexp(x, i, j));
    }
  }
}

void restore_reg_data(rtx first) {
  // New insns must not reuse a uid of the saved chain, so counting resumes above the largest one;
  // an empty chain gives 1.
  int max_uid = 0;
  for (rtx insn = first; insn; insn = insn_next(insn))
    if (insn_uid(insn) >= max_uid)
      max_uid = insn_uid(insn);
  cur_insn_uid = max_uid + 1;

  for (rtx insn = first; insn; insn = insn_next(insn)) {
    rtx_code c = insn->code;
    if (c == INSN || c == JUMP_INSN || c == CALL_INSN)
      restore_reg_data_1(insn_pattern(insn));
  }

  // A number that occurs in no pattern still needs an entry, since all the pseudos below
  // reg_rtx_no are expected to have an rtx. Its real mode is not known here, so word_mode is used.
  for (int i = first_pseudo_register; i < reg_rtx_no; i++)
    if (regno_reg_rtx[i] == nullptr)
      regno_reg_rtx[i] = gen_rtx(REG, word_mode, i);
}

// ---- The objects made once per run ------------------------------------------------------

static rtx new_reg(machine_mode mode, int regno) {
  rtx x = rtx_alloc(REG);
  x->mode = mode;
  reg_number(x) = regno;
  return x;
}

// The order matters: cc0_rtx, the small integers and the floating values must exist before the
// const_tiny_rtx loop, which stores pointers to the first two and converts the last.
void init_emit_once(int line_numbers) {
  no_line_numbers = !line_numbers;
  sequence_stack = nullptr;

  byte_mode = VOIDmode;
  word_mode = VOIDmode;
  for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode; m = mode_wider_mode[m]) {
    // The modes are walked from the narrowest up, and the VOIDmode test keeps the first match.
    if (get_mode_bitsize(m) == 8 && byte_mode == VOIDmode)
      byte_mode = m;
    if (get_mode_size(m) == units_per_word() && word_mode == VOIDmode)
      word_mode = m;
  }
  machine_mode pmode = pointer_mode();
  ptr_mode = mode_of_size(get_mode_bitsize(pmode), mode_class[pmode]);

  pc_rtx = rtx_alloc(PC);
  cc0_rtx = rtx_alloc(CC0);

  for (int i = 0; i < 129; i++) {
    rtx x = rtx_alloc(CONST_INT);
    intval(x) = i - 64;
    const_int_rtx[i] = x;
  }
  const0_rtx = const_int_rtx[64];
  const1_rtx = const_int_rtx[65];
  const2_rtx = const_int_rtx[66];
  constm1_rtx = const_int_rtx[63];
  // The same object as const1_rtx, so a pointer comparison cannot tell the two apart.
  const_true_rtx = const1_rtx;

  dconst0 = ereal_atof("0", DFmode);
  dconst1 = ereal_atof("1", DFmode);
  dconst2 = ereal_atof("2", DFmode);
  dconstm1 = ereal_atof("-1", DFmode);

  for (int i = 0; i <= 2; i++) {
    real_value r = i == 0 ? dconst0 : i == 1 ? dconst1 : dconst2;
    for (machine_mode m = class_narrowest_mode[float_class]; m != VOIDmode;
         m = mode_wider_mode[m]) {
      rtx x = rtx_alloc(CONST_DOUBLE);
      x->mode = m;
      // The same mark that forget_const_double_chain leaves, since these constants are not on the
      // chain.
      const_double_memory(x) = cc0_rtx;
      const_double_chain_next(x) = nullptr;
      set_const_double_real_value(x, r);
      const_tiny_rtx[i][m] = x;
    }
    // Integer modes and VOIDmode share the small const_int, as an integer constant carries no mode
    // of its own.
    const_tiny_rtx[i][VOIDmode] = const_int_rtx[i + 64];
    for (machine_mode m = class_narrowest_mode[int_class]; m != VOIDmode; m = mode_wider_mode[m])
      const_tiny_rtx[i][m] = const_int_rtx[i + 64];
    for (machine_mode m = class_narrowest_mode[partial_int_class]; m != VOIDmode;
         m = mode_wider_mode[m])
      const_tiny_rtx[i][m] = const_int_rtx[i + 64];
  }
  for (machine_mode m = class_narrowest_mode[cc_class]; m != VOIDmode; m = mode_wider_mode[m])
    const_tiny_rtx[0][m] = const0_rtx;

  stack_pointer_rtx = new_reg(pmode, stack_pointer_regnum);
  frame_pointer_rtx = new_reg(pmode, frame_pointer_regnum);
  // One object under two names, so changing it through either affects both.
  hard_frame_pointer_rtx = frame_pointer_rtx;
  arg_pointer_rtx = new_reg(pmode, arg_pointer_regnum);
  virtual_incoming_args_rtx = new_reg(pmode, virtual_incoming_args_regnum);
  virtual_stack_vars_rtx = new_reg(pmode, virtual_stack_vars_regnum);
  virtual_stack_dynamic_rtx = new_reg(pmode, virtual_stack_dynamic_regnum);
  virtual_outgoing_args_rtx = new_reg(pmode, virtual_outgoing_args_regnum);
  struct_value_rtx = nullptr;
  struct_value_incoming_rtx = nullptr;
  static_chain_rtx = new_reg(pmode, static_chain_regnum);
  static_chain_incoming_rtx = static_chain_rtx;
  pic_offset_table_rtx = new_reg(pmode, pic_offset_table_regnum);
}

// Swaps the operands of the comparison in place. The pattern must be a SET or hold one as its
// first vector element. Insns that use the result are not touched, so their conditions must be
// swapped separately.
void reverse_comparison(rtx insn) {
  rtx body = insn_pattern(insn);
  rtx comp = body->code == SET ? body : xvecexp(body, 0, 0);
  rtx src = set_src(comp);
  if (src->code == COMPARE) {
    rtx t = xexp(src, 1);
    xexp(src, 1) = xexp(src, 0);
    xexp(src, 0) = t;
  } else {
    // A bare source x stands for x compared with zero, so the swapped form is (compare 0 x).
    set_src(comp) = gen_rtx(COMPARE, VOIDmode, const_tiny_rtx[0][src->mode], src);
  }
}

rtx gen_inline_header_rtx(rtx first_insn_arg, rtx first_parm_insn, int first_labelno,
                          int last_labelno, int max_parm_regnum, int max_regnum, int args_size,
                          int pops_args, rtx stack_slots, rtx forced_labels, int function_flags,
                          int outgoing_args_size, rtvec original_arg_vector,
                          rtx original_decl_initial) {
  // The arguments follow the field order of the header. The header takes a uid of its own, so
  // cur_insn_uid advances by one.
  rtx header = gen_rtx(INLINE_HEADER, VOIDmode, cur_insn_uid++, nullptr, first_insn_arg,
                       first_parm_insn, first_labelno, last_labelno, max_parm_regnum, max_regnum,
                       args_size, pops_args, stack_slots, forced_labels, function_flags,
                       outgoing_args_size, original_arg_vector, original_decl_initial);
  return header;
}
