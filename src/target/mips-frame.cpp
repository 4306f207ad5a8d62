// The stack frame of the function being compiled: its layout, the prologue
// insns emitted after reload, the prologue and epilogue text of the final
// pass, and the epilogue questions of the optimisers.
#include "target/mips-frame.h"

#include <cstdlib>
#include <cstring>

#include "base/flags.h"
#include "base/state-reset.h"
#include "base/services.h"
#include "expand/function.h"
#include "insn-emit.h"
#include "output/final.h"
#include "output/varasm.h"
#include "regalloc/regclass.h"
#include "regalloc/flow.h"
#include "regalloc/reload.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/target.h"
#include "target/mips-asm-file.h"
#include "target/mips-move.h"
#include "target/mips-options.h"
#include "target/mips-print.h"
#include "target/mips-regs.h"
#include "tree/tree.h"

// Lays out the stack frame and emits the code that builds and removes it. compute_frame_size fills
// current_frame_info, which the rest of the code reads; before reload has finished the result is
// provisional and frame_info computes it again on demand. mips_expand_prologue emits the saves as
// insns, function_prologue prints the directives and, for abicalls, the stack adjustment, and
// function_epilogue prints the restores and the return. The epilogue clears the layout at its end,
// so the next function starts afresh.
static_assert(mask_abicalls == target_fact_abicalls_bit);

// The layout of the current function. All zero means not yet computed; once finalized is set,
// frame_info returns it without recomputing.
mips_frame_layout current_frame_info;
const mips_frame_layout zero_frame_info = {};

namespace {

void reset_frame_info() {
  current_frame_info = zero_frame_info;
}
state_reset_registration reset_frame(state_scope::function, reset_frame_info, "mips-frame");

constexpr int reg_large_size = 12; // the frame size when it exceeds 16 bits
constexpr int reg_large_base = 13; // the base of a far save area

// Rounds up to a multiple of 8: 0 stays 0, 1 and 8 both give 8, and 12 gives 16.
int32_t round8(int32_t n) {
  return (n + 7) & ~7;
}

int word_size() {
  return (target_flags & mask_64bit) ? 8 : 4;
}
bool abicalls() {
  return (target_flags & mask_abicalls) != 0;
}
bool long64() {
  return (target_flags & mask_long64) != 0;
}
// With 64-bit or single-precision-only floating registers each register is saved by itself;
// otherwise an even and odd pair is saved as one double.
bool fp_single_register_units() {
  return (target_flags & (mask_fp64 | mask_single_float)) != 0;
}
int fp_regs_per_unit() {
  return fp_single_register_units() ? 1 : 2;
}
// Gives 8 bytes for one 64-bit register, 4 for one single-precision register and 8 for a pair of
// 32-bit registers.
int fp_unit_size() {
  return ((target_flags & mask_fp64) ? 8 : 4) * fp_regs_per_unit();
}
const char *addu() {
  return long64() ? "daddu" : "addu";
}

// The reference is to the shared layout, so its contents change when the layout is computed again
// or cleared.
const mips_frame_layout &frame_info() {
  if (!current_frame_info.finalized)
    compute_frame_size(get_frame_size());
  return current_frame_info;
}

rtx hard_reg(machine_mode mode, int regno) {
  return gen_rtx(REG, mode, regno);
}

// One save or restore base: a register and the stack offset it holds.
struct save_base {
  int regno;
  int32_t offset;
  // Lets the floating-point part reuse $13 instead of loading it a second time.
  bool set_up; // $13 was loaded for it
};

// Accepts only slots at or below the base, at most 32767 bytes away. With the base at 40000, slots
// at 39996 and 39960 give 4 and 40 and pass. A slot at 40004 gives -4, which as unsigned is huge,
// and fails.
bool in_16_bits(int32_t base_offset, int32_t offset, int32_t end) {
  return static_cast<uint32_t>(base_offset - offset) <= 32767 &&
         static_cast<uint32_t>(base_offset - end) <= 32767;
}

// Points $13 at $sp plus large_offset (held in large_reg).
save_base base_from_large_reg(rtx large_reg, int32_t large_offset, FILE *file) {
  machine_mode pmode = pointer_mode();
  // A file means the final pass, where text is printed; without one the same step is emitted as
  // insns for the prologue.
  if (file)
    std::fprintf(file, "\t%s\t%s,%s,%s\n", addu(), reg_names[reg_large_base],
                 reg_names[reg_number(large_reg)], reg_names[stack_pointer_regnum]);
  else
    emit_insn(gen_rtx(SET, VOIDmode, hard_reg(pmode, reg_large_base),
                      gen_rtx(PLUS, pmode, large_reg, stack_pointer_rtx)));
  return {reg_large_base, large_offset, true};
}

// Points $13 at $sp plus offset.
save_base base_from_constant(int32_t offset, FILE *file) {
  machine_mode pmode = pointer_mode();
  if (file) {
    // The hexadecimal form is the operand; the decimal value follows as an assembler comment.
    std::fprintf(file, "\tli\t%s,0x%.08lx\t# %ld\n\t%s\t%s,%s,%s\n", reg_names[reg_large_base],
                 static_cast<unsigned long>(static_cast<uint32_t>(offset)),
                 static_cast<long>(offset), addu(), reg_names[reg_large_base],
                 reg_names[reg_large_base], reg_names[stack_pointer_regnum]);
  } else {
    rtx base = hard_reg(pmode, reg_large_base);
    emit_insn(gen_rtx(SET, VOIDmode, base, gen_const_int(offset)));
    emit_insn(gen_rtx(SET, VOIDmode, base, gen_rtx(PLUS, pmode, base, stack_pointer_rtx)));
  }
  return {reg_large_base, offset, true};
}

void save_or_restore_one(int store, machine_mode mode, int regno, const save_base &base,
                         int32_t offset, FILE *file, const char *store_op, const char *load_op) {
  // Slot offsets count from $sp, so the base's own offset is taken off: slot 39996 from a $13 that
  // stands at 40000 becomes -4.
  int32_t disp = offset - base.offset;
  if (file) {
    std::fprintf(file, "\t%s\t%s,%ld(%s)\n", store ? store_op : load_op, reg_names[regno],
                 static_cast<long>(disp), reg_names[base.regno]);
    return;
  }
  // The stack pointer has one shared rtx, which is used here instead of a new REG.
  rtx base_reg =
      base.regno == stack_pointer_regnum ? stack_pointer_rtx : hard_reg(pointer_mode(), base.regno);
  rtx addr = disp == 0 ? base_reg : gen_rtx(PLUS, pointer_mode(), base_reg, gen_const_int(disp));
  rtx slot = gen_rtx(MEM, mode, addr);
  rtx reg = hard_reg(mode, regno);
  if (store)
    emit_insn(gen_rtx(SET, VOIDmode, slot, reg));
  else
    emit_insn(gen_rtx(SET, VOIDmode, reg, slot));
}

} // namespace

// From $sp upwards the frame holds outgoing arguments, the extra area, local variables, integer
// saves and floating-point saves. For example, 32-bit registers with 16 argument bytes, 8 bytes of
// variables and two integer saves, without abicalls, give a total of 32. The top integer slot is
// then at 28, which is -4 from the top of the frame.
int32_t compute_frame_size(int32_t size) {
  const int w = word_size();
  mips_frame_layout f = {};
  f.vars_bytes = round8(size);
  f.args_bytes = round8(current_function_outgoing_args_size);
  // A function that calls alloca but has no outgoing arguments still reserves four words, 16 or 32
  // bytes, at the bottom of its frame.
  if (f.args_bytes == 0 && current_function_calls_alloca)
    f.args_bytes = 4 * w;
  f.extra_bytes = abicalls() ? 8 : 0;

  // Saved are the live call-saved registers, the frame pointer when one is needed, and $31 if it
  // is ever live, whatever call_used_regs says about it.
  for (int regno = 0; regno < 32; regno++)
    if ((regs_ever_live[regno] && !call_used_regs[regno]) ||
        (regno == frame_pointer_regnum && frame_pointer_needed) ||
        (regno == 31 && regs_ever_live[31])) {
      f.gp_save_bytes += w;
      f.gp_mask |= 1u << regno;
    }

  const int per_unit = fp_regs_per_unit();
  // A pair sets two adjacent mask bits, though it takes one slot and one step of the loop.
  const uint32_t unit_bits = per_unit == 1 ? 1u : 3u;
  const int unit = fp_unit_size();
  for (int regno = 32; regno < 64; regno += per_unit)
    if (regs_ever_live[regno] && !call_used_regs[regno]) {
      f.fp_save_bytes += unit;
      f.fp_mask |= unit_bits << (regno - 32);
    }

  int32_t total = f.vars_bytes + f.args_bytes + f.extra_bytes + round8(f.gp_save_bytes) +
                  round8(f.fp_save_bytes);
  // If only the fixed extra area is left, the function needs no frame at all and the total drops
  // to zero.
  if (total == f.extra_bytes) {
    total = 0;
    f.extra_bytes = 0;
  } else if (abicalls()) {
    // A function that has a frame under abicalls also gets a slot for the global pointer. The
    // total is summed anew because of the rounding: going from 4 to 8 save bytes changes nothing,
    // from 8 to 12 adds 8.
    f.gp_save_bytes += w;
    f.gp_mask |= 1u << pic_offset_table_regnum;
    total = f.vars_bytes + f.args_bytes + f.extra_bytes + round8(f.gp_save_bytes) +
            round8(f.fp_save_bytes);
  }

  f.total_bytes = total;
  // Before reload the set of live registers can still grow, so the layout is not marked as final.
  f.finalized = reload_completed;
  f.gp_count = f.gp_save_bytes / w;
  f.fp_count = f.fp_save_bytes / unit;

  if (f.gp_mask) {
    // Measured from the lowered $sp to the highest integer slot; the mask offset below gives the
    // same slot from the top of the frame and so is negative.
    f.gp_top_slot_sp_offset = f.args_bytes + f.extra_bytes + f.vars_bytes + f.gp_save_bytes - w;
    f.gp_mask_offset = f.gp_top_slot_sp_offset - total;
  }
  if (f.fp_mask) {
    f.fp_top_slot_sp_offset = f.args_bytes + f.extra_bytes + f.vars_bytes +
                              round8(f.gp_save_bytes) + f.fp_save_bytes - unit;
    f.fp_mask_offset = f.fp_top_slot_sp_offset - total + w;
  }
  current_frame_info = f;
  return total;
}

// Saves when store is nonzero, restores otherwise. It reads current_frame_info directly, so the
// layout must have been computed first. If large_reg is given, it must hold large_offset when the
// code runs. $13 may be overwritten.
void save_restore_insns(int store, rtx large_reg, int32_t large_offset, FILE *file) {
  const mips_frame_layout &f = current_frame_info;
  const int w = word_size();
  if (frame_pointer_needed && !(f.gp_mask & (1u << frame_pointer_regnum)))
    internal_error("save_restore_insns: frame pointer needed but not saved");
  if (f.gp_mask == 0 && f.fp_mask == 0)
    return;

  save_base base = {stack_pointer_regnum, 0, false};
  bool gp64 = (target_flags & mask_64bit) != 0;

  if (f.gp_mask) {
    int32_t offset = f.gp_top_slot_sp_offset;
    // The lowest slot: with the top slot at 28 and 8 save bytes of 4-byte words, it is at 24.
    int32_t end = offset - (f.gp_save_bytes - w);
    if (offset < 0 || end < 0)
      fatal("gp_offset (%ld) or end_offset (%ld) is less than zero.", static_cast<long>(offset),
            static_cast<long>(end));
    // If the highest slot is within reach of $sp, so are those below it. Otherwise $13 becomes the
    // base, preferably from the size already in large_reg, which saves loading another constant.
    if (offset <= 32767)
      base = {stack_pointer_regnum, 0, false};
    else if (large_reg && in_16_bits(large_offset, offset, end))
      base = base_from_large_reg(large_reg, large_offset, file);
    else
      base = base_from_constant(offset, file);

    // Registers go from high to low, as do the slots, so $31 has the top slot if it is saved.
    // Saving and restoring must walk in the same order to meet the same slots.
    for (int regno = 31; regno >= 0; regno--)
      if (f.gp_mask & (1u << regno)) {
        // Under abicalls the epilogue does not reload the global pointer, but the offset below
        // still moves past its slot so that the remaining registers match.
        if (store || !(abicalls() && regno == pic_offset_table_regnum))
          save_or_restore_one(store, word_mode, regno, base, offset, file, gp64 ? "sd" : "sw",
                              gp64 ? "ld" : "lw");
        offset -= w;
      }
  }

  if (f.fp_mask) {
    const int per_unit = fp_regs_per_unit();
    const int unit = fp_unit_size();
    int32_t offset = f.fp_top_slot_sp_offset;
    int32_t end = offset - (f.fp_save_bytes - unit);
    if (offset < 0 || end < 0)
      fatal("fp_offset (%ld) or end_offset (%ld) is less than zero.", static_cast<long>(offset),
            static_cast<long>(end));
    // These slots lie above the integer ones. A $13 set to the integer part's own top slot is
    // therefore too low to be reused; one made from large_reg can serve if it is close enough.
    if (offset <= 32767)
      base = {stack_pointer_regnum, 0, false};
    else if (base.set_up && in_16_bits(base.offset, offset, end))
      ; // the integer part's base reaches these slots too
    else if (large_reg && in_16_bits(large_offset, offset, end))
      base = base_from_large_reg(large_reg, large_offset, file);
    else
      base = base_from_constant(offset, file);

    bool single = (target_flags & mask_single_float) != 0;
    machine_mode mode = single ? SFmode : DFmode;
    // Pairs start at even numbers, so the walk begins at 62 for pairs and at 63 for single
    // registers.
    int top = per_unit == 1 ? 63 : 62;
    for (int regno = top; regno >= 32; regno -= per_unit)
      if (f.fp_mask & (1u << (regno - 32))) {
        save_or_restore_one(store, mode, regno, base, offset, file, single ? "s.s" : "s.d",
                            single ? "l.s" : "l.d");
        offset -= unit;
      }
  }
}

// First walks the parameters as function_arg placed them, to learn which argument registers are
// taken, then undoes the caller's shifts, stores the registers of a variadic function, lowers $sp,
// saves registers and sets the frame pointer. The value 8 for last_arg_reg means that none of $4
// to $7 is left to store.
void mips_expand_prologue() {
  const int w = word_size();
  machine_mode pmode = pointer_mode();
  tree fndecl = current_function_decl;
  tree fntype = fndecl->type;
  cumulative_args cum;
  init_cumulative_args(&cum, fntype, nullptr);

  int last_arg_reg = 4;
  const char *last_arg_name = nullptr;
  bool walking = true;
  // A function returning an aggregate in memory receives its address as a hidden first argument,
  // which takes a register before the declared ones.
  if (aggregate_value_p(as_decl(fndecl)->result) && !current_function_returns_pcc_struct) {
    rtx entry = function_arg(&cum, pmode, nullptr, 1);
    if (!entry) {
      last_arg_reg = 8;
      walking = false;
    } else {
      last_arg_reg = reg_number(entry) + (get_mode_size(pmode) + 3) / 4 - 1;
      function_arg_advance(&cum, pmode, nullptr, 1);
    }
  }
  for (tree parm = as_decl(fndecl)->arguments; walking && parm; parm = parm->chain) {
    // The type in which the argument was passed, where one is recorded, can differ from the
    // declared type and decides the registers used.
    tree type = as_decl(parm)->initial ? as_decl(parm)->initial : parm->type;
    machine_mode mode = as_type(type)->mode;
    // Objects that need constructing are passed by address, so they count as a pointer.
    if (as_type(type)->needs_constructing) {
      type = build_pointer_type(type);
      mode = pmode;
    }
    rtx entry = function_arg(&cum, mode, type, 1);
    // From the first argument outside the integer registers on, no further register is assigned,
    // and the walk stops.
    if (!entry || get_code(entry) != REG) {
      last_arg_reg = 8;
      break;
    }
    // BLKmode has no size of its own, so the size comes from the type.
    int size = mode == BLKmode ? int_size_in_bytes(type) : get_mode_size(mode);
    last_arg_reg = reg_number(entry) + (size + 3) / 4 - 1;
    function_arg_advance(&cum, mode, type, 1);
    if (!parm->chain && as_decl(parm)->name)
      last_arg_name = identifier_pointer(as_decl(parm)->name);
  }

  rtx shifts = function_arg(&cum, VOIDmode, nullptr, 0);
  if (shifts && get_code(shifts) == PARALLEL) {
    for (int i = 0; i < xveclen(shifts, 0); i++) {
      rtx elem = xvecexp(shifts, 0, i);
      if (get_code(elem) != SET || get_code(set_src(elem)) != ASHIFT)
        abort_with_insn(elem, "Insn is not a shift");
      // The caller shifted small aggregates left within their registers before the call; turning
      // the same insns into right shifts brings the values back into place. The rtl is changed in
      // place before it is emitted.
      put_code(set_src(elem), ASHIFTRT);
      emit_insn(elem);
    }
  }

  int32_t tsize = compute_frame_size(get_frame_size());

  tree arg_types = as_type(fntype)->arg_types;
  // A prototype whose type list does not end in void is variadic. Old-style functions have no such
  // list and are recognised by the name of the last parameter.
  if ((arg_types && tree_value(tree_last(arg_types)) != void_type_node) ||
      (last_arg_name && (std::strcmp(last_arg_name, "__builtin_va_alist") == 0 ||
                         std::strcmp(last_arg_name, "va_alist") == 0))) {
    // Register $4 has its home slot at the entry stack pointer, $5 one word above it: with 4-byte
    // words, $6 goes to offset 8. Under abicalls function_prologue has already lowered $sp in its
    // text, so tsize is added to reach the same slots.
    int32_t offset = (last_arg_reg - 4) * w;
    if (abicalls())
      offset += tsize;
    for (int regno = last_arg_reg; regno <= 7; regno++) {
      rtx addr = offset == 0 ? stack_pointer_rtx
                             : gen_rtx(PLUS, pmode, stack_pointer_rtx, gen_const_int(offset));
      emit_insn(gen_rtx(SET, VOIDmode, gen_rtx(MEM, word_mode, addr), hard_reg(word_mode, regno)));
      offset += w;
    }
  }

  if (tsize > 0) {
    rtx large = nullptr;
    // Under abicalls the subtraction is left to function_prologue, which prints it after .cpload;
    // doing it here too would lower $sp twice.
    if (!abicalls()) {
      rtx amount = gen_const_int(tsize);
      // A size above 32767 does not fit an immediate. Register $12 keeps it afterwards, so
      // save_restore_insns can form its base from it.
      if (tsize > 32767) {
        large = hard_reg(pmode, reg_large_size);
        emit_insn(gen_rtx(SET, VOIDmode, large, amount));
        amount = large;
      }
      emit_insn(gen_rtx(SET, VOIDmode, stack_pointer_rtx,
                        gen_rtx(MINUS, pmode, stack_pointer_rtx, amount)));
    }
    save_restore_insns(1, large, tsize, nullptr);
    // Must follow the saves, since it overwrites the caller's frame pointer.
    if (frame_pointer_needed) {
      machine_mode m = (target_flags & mask_64bit) ? DImode : SImode;
      emit_insn(gen_rtx(SET, VOIDmode, hard_reg(m, frame_pointer_regnum),
                        hard_reg(m, stack_pointer_regnum)));
    }
  }

  // The blockage keeps the scheduler from moving insns of the body up across the profiling code.
  if (profile_flag || profile_block_flag)
    emit_insn(gen_blockage());
}

void function_prologue(FILE *file, int size) {
  (void)size;
  tree fndecl = current_function_decl;
  mips_output_filename(file, as_decl(fndecl)->file);
  const char *name = xstr(mem_address(as_decl(fndecl)->rtl), 0);
  std::fputs("\t.ent\t", file);
  assemble_name(file, name);
  std::fputs("\n", file);
  assemble_name(file, name);
  std::fputs(":\n", file);

  // The size parameter is ignored; the numbers printed come from the cached layout.
  const mips_frame_layout &f = frame_info();
  std::fprintf(file, "\t.frame\t%s,%d,%s\t\t# vars= %d, regs= %d/%d, args= %d, extra= %d\n",
               frame_pointer_needed ? "$fp" : "$sp", f.total_bytes, "$31", f.vars_bytes, f.gp_count,
               f.fp_count, current_function_outgoing_args_size, f.extra_bytes);
  // The masks tell debuggers which registers are saved, and the offsets where the highest one lies
  // relative to the top of the frame.
  std::fprintf(file, "\t.mask\t0x%08lx,%d\n\t.fmask\t0x%08lx,%d\n",
               static_cast<unsigned long>(f.gp_mask), f.gp_mask_offset,
               static_cast<unsigned long>(f.fp_mask), f.fp_mask_offset);

  if (abicalls()) {
    // .cpload computes the global pointer from the function's address in $25. It stands under
    // noreorder so that the assembler keeps its insns in place, ahead of the stack adjustment.
    std::fprintf(file, "\t.set\tnoreorder\n\t.cpload\t%s\n\t.set\treorder\n", "$25");
    if (f.total_bytes > 0) {
      std::fprintf(file, "\t%s\t%s,%s,%d\n", long64() ? "dsubu" : "subu", "$sp", "$sp",
                   f.total_bytes);
      // The slot just above the outgoing arguments, in the extra area, is where the assembler
      // stores the global pointer and reloads it after calls.
      std::fprintf(file, "\t.cprestore %d\n", f.args_bytes);
    }
  }
}

void function_epilogue(FILE *file, int size) {
  if (dslots_number_nops == 1) {
    dslots_number_nops = 0;
    dslots_load_filled++;
  } else if (dslots_number_nops > 1) {
    // Prints one marker less than the count: 3 gives two lines. The loop leaves the counter below
    // 1, hence the reset after it.
    while (dslots_number_nops-- > 1)
      std::fputs("\t#nop\n", asm_out_file);
    dslots_number_nops = 0;
  }

  // A .set state left on by the body would carry over into the next function, so each one is
  // closed as well as reported.
  if (set_noat) {
    set_noat = 0;
    std::fputs("\t.set\tat\n", file);
    error("internal zol error: .set noat left on in epilogue");
  }
  if (set_nomacro) {
    set_nomacro = 0;
    std::fputs("\t.set\tmacro\n", file);
    error("internal zol error: .set nomacro left on in epilogue");
  }
  if (set_noreorder) {
    set_noreorder = 0;
    std::fputs("\t.set\treorder\n", file);
    error("internal zol error: .set noreorder left on in epilogue");
  }
  if (set_volatile) {
    set_volatile = 0;
    std::fprintf(file, "\t%s.set\tnovolatile\n", (target_flags & mask_zas) ? "#" : "");
    error("internal zol error: .set volatile left on in epilogue");
  }

  int32_t tsize = current_frame_info.finalized ? current_frame_info.total_bytes
                                               : compute_frame_size(round8(size));
  const mips_frame_layout &f = current_frame_info;
  rtx delay = current_function_epilogue_delay_list;
  bool noreorder = delay != nullptr;
  bool omitted = false;
  // Without a frame, a function whose last insn, apart from one trailing note, is a barrier never
  // reaches its end, and the return is left out.
  if (tsize == 0 && !noreorder) {
    rtx last = get_last_insn();
    if (last && get_code(last) == NOTE)
      last = insn_previous(last);
    omitted = last && get_code(last) == BARRIER;
  }

  bool delay_in_jump_slot = false;
  if (!omitted) {
    rtx large = nullptr;
    if (noreorder)
      std::fputs("\t.set\tnoreorder\n", file);
    // $12 is needed twice, as the base for far restores and for the final addition, so nothing
    // between may change it.
    if (tsize > 32767) {
      std::fprintf(file, "\tli\t%s,0x%.08lx\t# %ld\n", "$12",
                   static_cast<unsigned long>(static_cast<uint32_t>(tsize)),
                   static_cast<long>(tsize));
      large = hard_reg(pointer_mode(), reg_large_size);
    }
    // alloca may have moved $sp, so it is taken back from the frame pointer before the restores,
    // which address their slots through $sp and reload $fp itself.
    if (frame_pointer_needed)
      std::fprintf(file, "\tmove\t%s,%s\t\t\t# sp not trusted here\n", "$sp", "$fp");
    save_restore_insns(0, large, tsize, file);

    uint32_t gp_mask = f.gp_mask;
    if (abicalls())
      gp_mask &= ~(1u << pic_offset_table_regnum);
    // The global pointer is masked out because it is not restored, so its slot does not count
    // here.
    bool only_r31 = gp_mask == (1u << 31) && f.fp_mask == 0;

    auto release = [&] {
      if (tsize > 32767)
        std::fprintf(file, "\t%s\t%s,%s,%s\n", addu(), "$sp", "$sp", "$12");
      else if (tsize > 0)
        std::fprintf(file, "\t%s\t%s,%s,%d\n", addu(), "$sp", "$sp", tsize);
    };
    if (noreorder) {
      bool delay_used = false;
      if (only_r31) {
        if (delay) {
          // The insn from the delay list stands between the load of $31 and the jump that uses it,
          // which fills the load delay.
          final_scan_insn(xexp(delay, 0), file, 1, -2, 1);
          delay_used = true;
        } else {
          std::fputs("\tnop\n", file);
        }
      }
      std::fprintf(file, "\tj\t%s\n", "$31");
      // What follows the jump runs in its delay slot: the stack adjustment if there is a frame,
      // otherwise the listed insn unless it was already printed. In the reorder case below, the
      // assembler fills the slot.
      if (tsize > 0) {
        release();
      } else if (!delay_used && delay) {
        final_scan_insn(xexp(delay, 0), file, 1, -2, 1);
        delay_in_jump_slot = true;
      }
      std::fputs("\t.set\treorder\n", file);
    } else {
      release();
      std::fprintf(file, "\tj\t%s\n", "$31");
    }
  }

  const char *name = xstr(mem_address(as_decl(current_function_decl)->rtl), 0);
  std::fputs("\t.end\t", file);
  assemble_name(file, name);
  std::fputs("\n", file);

  if (target_flags & mask_stats) {
    // Counts in units of 4 bytes for integer registers and 8 bytes for floating ones, whatever the
    // actual register width.
    int g = f.gp_save_bytes / 4;
    int fl = f.fp_save_bytes / 8;
    dslots_load_total += g + fl;
    if (!omitted)
      dslots_jump_total++;
    if (noreorder) {
      dslots_load_filled += g + fl;
      if (tsize > 0 || delay_in_jump_slot)
        dslots_jump_filled++;
    }
    std::fprintf(stderr,
                 "%-20s fp=%c leaf=%c alloca=%c setjmp=%c stack=%4ld arg=%3ld reg=%2d/%d "
                 "delay=%3d/%3dL %3d/%3dJ refs=%3d/%3d/%3d",
                 name[0] == '*' ? name + 1 : name, frame_pointer_needed ? 'y' : 'n',
                 (f.gp_mask & (1u << 31)) ? 'n' : 'y', current_function_calls_alloca ? 'y' : 'n',
                 current_function_calls_setjmp ? 'y' : 'n', static_cast<long>(f.total_bytes),
                 static_cast<long>(current_function_outgoing_args_size), g, fl, dslots_load_total,
                 dslots_load_filled, dslots_jump_total, dslots_jump_filled, num_refs[0],
                 num_refs[1], num_refs[2]);
    std::fputs("\n", stderr);
  }

  // The counters are cleared for the next function whether or not statistics were printed.
  dslots_load_total = dslots_load_filled = dslots_jump_total = dslots_jump_filled = 0;
  num_refs[0] = num_refs[1] = num_refs[2] = 0;
  mips_load_reg = mips_load_reg2 = nullptr;
  current_frame_info = zero_frame_info;
  if (target_flags & mask_gpopt)
    asm_out_file = asm_out_data_file;
}

// True when returning takes nothing but the jump. Before reload the frame is not settled, so the
// answer is no.
bool simple_epilogue_p() {
  if (!reload_completed)
    return 0;
  return frame_info().total_bytes == 0;
}

// The two cases with a slot match the places where function_epilogue can put an insn: the jump's
// delay slot when there is no frame, and the load delay of $31 when that is the only register
// saved.
int target_epilogue_delay_slots() {
  const mips_frame_layout &f = frame_info();
  if (f.total_bytes == 0)
    return 1;
  if (f.gp_mask == (1u << 31) && f.fp_mask == 0)
    return 1;
  return 0;
}

// Tells whether x uses a register that the epilogue changes or depends on, which bars the insn
// from the epilogue's delay slot. A null rtx mentions nothing.
bool epilogue_reg_mentioned_p(rtx x) {
  if (!x)
    return 0;
  switch (get_code(x)) {
  case LABEL_REF:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case SCRATCH:
  case CC0:
    return 0;
  case REG: {
    int regno = reg_number(x);
    if (regno == stack_pointer_regnum || (regno == frame_pointer_regnum && frame_pointer_needed))
      return 1;
    // Only frames above 32767 bytes make the epilogue load $12 and $13; in smaller ones an insn
    // may use them freely.
    if ((regno == reg_large_size || regno == reg_large_base) && frame_info().total_bytes > 32767)
      return 1;
    // With $31 saved, the one slot the epilogue offers is the load delay of
    // its restore: an insn there would read the old $31 or race the load.
    if (regno == 31 && (frame_info().gp_mask & (1u << 31)))
      return 1;
    // Call-saved registers may already hold the caller's values again at that point.
    if (regno < hard_register_count && !call_used_regs[regno])
      return 1;
    return 0;
  }
  default:
    break;
  }
  rtx_code code = get_code(x);
  const char *fmt = get_rtx_format(code);
  for (int i = get_rtx_length(code) - 1; i >= 0; i--) {
    // Descends into operands that are expressions or vectors of them; integers, strings and other
    // operand kinds cannot name a register here.
    if (fmt[i] == 'e') {
      if (epilogue_reg_mentioned_p(xexp(x, i)))
        return 1;
    } else if (fmt[i] == 'E' && xvec(x, i)) {
      for (int j = xveclen(x, i) - 1; j >= 0; j--)
        if (epilogue_reg_mentioned_p(xvecexp(x, i, j)))
          return 1;
    }
  }
  return 0;
}
