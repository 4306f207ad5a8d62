// The rtx object model: the code and mode tables, allocation and copying.
#include "rtl/rtl.h"
#include "rtl/emit-rtl.h"

#include <cstdlib>
#include <cstring>

#include "base/services.h"
#include "tree/obstack-line.h"
#include "tree/storage.h"

// ---- Code tables -----------------------------------------------------------

const char *const rtx_name[num_rtx_codes] = {
#define DEF_RTL_EXPR(ENUM, NAME, FORMAT, CLASS) NAME,
#include "rtl/rtl.def"
#undef DEF_RTL_EXPR
};

const char *rtx_format[num_rtx_codes] = {
#define DEF_RTL_EXPR(ENUM, NAME, FORMAT, CLASS) FORMAT,
#include "rtl/rtl.def"
#undef DEF_RTL_EXPR
};

const char rtx_class[num_rtx_codes] = {
#define DEF_RTL_EXPR(ENUM, NAME, FORMAT, CLASS) CLASS,
#include "rtl/rtl.def"
#undef DEF_RTL_EXPR
};

int rtx_length[num_rtx_codes + 1];

// ---- Per-function state read with the chain ----------------------------------

rtx stack_slot_list;

// ---- Mode tables -----------------------------------------------------------

const char *const mode_name[num_machine_modes] = {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) NAME,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
};

machine_mode_class mode_class[num_machine_modes] = {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) CLASS,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
};

int mode_size[num_machine_modes] = {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) SIZE,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
};

int mode_unit_size[num_machine_modes] = {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) UNIT,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
};

machine_mode mode_wider_mode[num_machine_modes] = {
#define DEF_MACHMODE(SYM, NAME, CLASS, SIZE, UNIT, WIDER) WIDER,
#include "rtl/machmode.def"
#undef DEF_MACHMODE
};

machine_mode class_narrowest_mode[max_mode_class];

// ---- Note names ------------------------------------------------------------

const char *const note_insn_name[14] = {nullptr,
                                        "NOTE_INSN_DELETED",
                                        "NOTE_INSN_BLOCK_BEG",
                                        "NOTE_INSN_BLOCK_END",
                                        "NOTE_INSN_LOOP_BEG",
                                        "NOTE_INSN_LOOP_END",
                                        "NOTE_INSN_FUNCTION_END",
                                        "NOTE_INSN_SETJMP",
                                        "NOTE_INSN_LOOP_CONT",
                                        "NOTE_INSN_LOOP_VTOP",
                                        "NOTE_INSN_PROLOGUE_END",
                                        "NOTE_INSN_EPILOGUE_BEG",
                                        "NOTE_INSN_DELETED_LABEL",
                                        "NOTE_INSN_FUNCTION_BEG"};

const char *const reg_note_name[16] = {"",
                                       "REG_DEAD",
                                       "REG_INC",
                                       "REG_EQUIV",
                                       "REG_WAS_0",
                                       "REG_EQUAL",
                                       "REG_RETVAL",
                                       "REG_LIBCALL",
                                       "REG_NONNEG",
                                       "REG_NO_CONFLICT",
                                       "REG_UNUSED",
                                       "REG_CC_SETTER",
                                       "REG_CC_USER",
                                       "REG_LABEL",
                                       "REG_DEP_ANTI",
                                       "REG_DEP_OUTPUT"};

// ---- init_rtl --------------------------------------------------------------

void init_rtl() {
  // Internal-error reports print the offending insn in the dump format.
  ir_access.debug_rtx = debug_rtx;

  for (int i = 0; i < num_rtx_codes; i++)
    rtx_length[i] = static_cast<int>(std::strlen(rtx_format[i]));

  // A const_double must hold a real value: two words plus the memory copy
  // and the chain link.  A real_value is 8 bytes, an integer operand 4.
  int min_const_double = static_cast<int>(sizeof(real_value) / sizeof(host_wide_int)) + 2;
  if (rtx_length[CONST_DOUBLE] < min_const_double) {
    char *s = static_cast<char *>(xmalloc(min_const_double + 1));
    s[0] = 'e';
    s[1] = '0';
    for (int i = 2; i < min_const_double; i++)
      s[i] = 'w';
    s[min_const_double] = '\0';
    rtx_format[CONST_DOUBLE] = s;
    rtx_length[CONST_DOUBLE] = min_const_double;
  }

  // The extra condition-code modes are copies of CCmode.
  for (int i = CC_EQmode; i <= CC_REV_FPmode; i++) {
    mode_class[i] = cc_class;
    mode_size[i] = mode_size[CCmode];
    mode_unit_size[i] = mode_unit_size[CCmode];
    mode_wider_mode[i - 1] = static_cast<machine_mode>(i);
    mode_wider_mode[i] = VOIDmode;
  }

  int min_class_size[max_mode_class];
  for (int c = 0; c < max_mode_class; c++)
    min_class_size[c] = 1000;
  for (int m = 0; m < num_machine_modes; m++) {
    int c = mode_class[m];
    if (mode_size[m] < min_class_size[c]) {
      class_narrowest_mode[c] = static_cast<machine_mode>(m);
      min_class_size[c] = mode_size[m];
    }
  }
}

// ---- Allocation ------------------------------------------------------------

namespace {

// The passes walk the insn chain over and over, reading the first fields of
// each element (code, flags, uid, links, pattern).  The elements are kept in
// the obstack's line region, each head in one cache line and next to the
// element made before it, so that once the chain outgrows the caches a walk
// reads lines one after another, which the processor fetches ahead, instead
// of a line somewhere among the patterns at every step.
bool chain_element_code_p(rtx_code code) {
  switch (code) {
  case INSN:
  case JUMP_INSN:
  case CALL_INSN:
  case BARRIER:
  case CODE_LABEL:
  case NOTE:
    return true;
  default:
    return false;
  }
}

} // namespace

rtx rtx_alloc(rtx_code code) {
  size_t size = sizeof(rtunion) * (1 + static_cast<size_t>(rtx_length[code]));
  void *p = chain_element_code_p(code) ? obstack_alloc_lines(rtl_obstack, size)
                                       : obstack_alloc(rtl_obstack, size);
  rtx x = static_cast<rtx>(p);
  std::memset(static_cast<void *>(x), 0, sizeof(rtunion));
  x->code = code;
  return x;
}

rtvec rtvec_alloc(int count) {
  size_t size = sizeof(rtvec_def) + sizeof(rtx) * static_cast<size_t>(count);
  rtvec v = static_cast<rtvec>(obstack_alloc(rtl_obstack, size));
  v->count = count;
  for (int i = 0; i < count; i++)
    v->elements[i] = nullptr;
  return v;
}

void rtx_free(rtx x) {
  // A chain element lives in the obstack's line region, which is freed with
  // the obstack.
  if (!chain_element_code_p(x->code))
    obstack_free(rtl_obstack, x);
}

// ---- Logarithms ------------------------------------------------------------

int exact_log2_wide(uint32_t x) {
  if (x == 0 || (x & (x - 1)) != 0)
    return -1;
  return floor_log2_wide(x);
}

int floor_log2_wide(uint32_t x) {
  int log = -1;
  while (x != 0) {
    log++;
    x >>= 1;
  }
  return log;
}

// ---- Copying ---------------------------------------------------------------

// A new rtx of the code of orig with its mode and the four copied flags.
static rtx copy_header(rtx orig) {
  rtx copy = rtx_alloc(orig->code);
  copy->mode = orig->mode;
  copy->s_flag = orig->s_flag;
  copy->v_flag = orig->v_flag;
  copy->u_flag = orig->u_flag;
  copy->i_flag = orig->i_flag;
  return copy;
}

rtx copy_rtx(rtx orig) {
  switch (orig->code) {
  case CODE_LABEL:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case REG:
  case SCRATCH:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return orig;
  case CONST:
    if (const_symbol_plus_int_p(orig))
      return orig;
    break;
  default:
    break;
  }

  rtx copy = copy_header(orig);
  const char *fmt = rtx_format[orig->code];
  for (int i = 0; i < rtx_length[orig->code]; i++) {
    switch (fmt[i]) {
    case '0':
    case 'S':
    case 'i':
    case 's':
    case 'u':
    case 'w':
      copy->fld[i] = orig->fld[i];
      break;
    case 'e':
      xexp(copy, i) = xexp(orig, i) ? copy_rtx(xexp(orig, i)) : nullptr;
      break;
    case 'E':
    case 'V':
      if (xvec(orig, i) == nullptr) {
        xvec(copy, i) = nullptr;
      } else {
        int n = xveclen(orig, i);
        xvec(copy, i) = rtvec_alloc(n);
        for (int j = 0; j < n; j++)
          xvecexp(copy, i, j) = copy_rtx(xvecexp(orig, i, j));
      }
      break;
    default:
      internal_error("copy_rtx: unhandled format letter");
    }
  }
  return copy;
}

rtx copy_most_rtx(rtx orig, rtx may_share) {
  if (orig == may_share)
    return orig;
  switch (orig->code) {
  case CODE_LABEL:
  case CONST_INT:
  case CONST_DOUBLE:
  case PC:
  case REG:
  case SYMBOL_REF:
  case CC0:
  case QUEUED:
    return orig;
  default:
    break;
  }

  rtx copy = copy_header(orig);
  const char *fmt = rtx_format[orig->code];
  for (int i = 0; i < rtx_length[orig->code]; i++) {
    switch (fmt[i]) {
    case '0':
    case 'S':
    case 'i':
    case 'n':
    case 's':
    case 'u':
    case 'w':
      copy->fld[i] = orig->fld[i];
      break;
    case 'e': {
      rtx op = xexp(orig, i);
      xexp(copy, i) = (op == nullptr || op == may_share) ? op : copy_most_rtx(op, may_share);
      break;
    }
    case 'E':
    case 'V':
      if (xvec(orig, i) == nullptr) {
        xvec(copy, i) = nullptr;
      } else {
        int n = xveclen(orig, i);
        xvec(copy, i) = rtvec_alloc(n);
        for (int j = 0; j < n; j++)
          xvecexp(copy, i, j) = copy_most_rtx(xvecexp(orig, i, j), may_share);
      }
      break;
    default:
      internal_error("copy_most_rtx: unhandled format letter");
    }
  }
  return copy;
}
