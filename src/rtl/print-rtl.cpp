// The RTL dump: the printer of the one textual form of RTL, and its reader.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "internal-error.h"
#include "rtl/rtl.h"
#include "tree/storage.h"

// ---- Printer state ---------------------------------------------------------------

static FILE *outfile;
// Set when the last thing printed was a closing bracket, a string or (nil). The next print_rtx or
// vector then starts on a fresh line instead of continuing this one.
static int sawclose;
// Nesting depth in half-steps: new_line doubles it, so an operand that adds 2 moves four columns
// to the right.
static int indent;
int debug_rtx_count;
const char *const *insn_name_ptr;

// A run of blanks from which new_line prints a tail. Its length is the deepest indentation
// possible; deeper nesting stays at that column.
static const char spaces[] =
    "                                                                                "
    "                                                                                ";

// The dump's own names of the hard registers.
static const char *const dump_reg_names[hard_register_count] = {
    "$0",   "at",   "v0",   "v1",   "a0",   "a1",   "a2",    "a3",    "t0",   "t1",
    "t2",   "t3",   "t4",   "t5",   "t6",   "t7",   "s0",    "s1",    "s2",   "s3",
    "s4",   "s5",   "s6",   "s7",   "t8",   "t9",   "k0",    "k1",    "gp",   "sp",
    "$fp",  "ra",   "$f0",  "$f1",  "$f2",  "$f3",  "$f4",   "$f5",   "$f6",  "$f7",
    "$f8",  "$f9",  "$f10", "$f11", "$f12", "$f13", "$f14",  "$f15",  "$f16", "$f17",
    "$f18", "$f19", "$f20", "$f21", "$f22", "$f23", "$f24",  "$f25",  "$f26", "$f27",
    "$f28", "$f29", "$f30", "$f31", "hi",   "lo",   "accum", "$fcr31"};

// Breaks the line and indents by printing the last n characters of spaces. With indent at 4, n is
// 8 and the pointer lands eight blanks before the terminator. Clamping n at both ends keeps that
// pointer inside the array.
static void new_line() {
  int n = 2 * indent;
  int room = static_cast<int>(sizeof spaces) - 1;
  if (n > room)
    n = room;
  if (n < 0)
    n = 0;
  std::fprintf(outfile, "\n%s", spaces + (room - n));
}

// Writes one expression to outfile, which print_rtl or debug_rtx must have set. The operands
// follow the letters of rtx_format, and nested expressions and vectors recurse. On return sawclose
// is always 1, so whatever expression comes next breaks the line first.
void print_rtx(rtx in_rtx) {
  if (sawclose) {
    new_line();
    sawclose = 0;
  }
  if (in_rtx == nullptr) {
    std::fputs("(nil)", outfile);
    sawclose = 1;
    return;
  }

  rtx_code code = in_rtx->code;
  std::fprintf(outfile, "(%s", rtx_name[code]);
  if (in_rtx->s_flag)
    std::fputs("/s", outfile);
  if (in_rtx->v_flag)
    std::fputs("/v", outfile);
  if (in_rtx->u_flag)
    std::fputs("/u", outfile);
  if (in_rtx->i_flag)
    std::fputs("/i", outfile);
  // VOIDmode is left out. In list nodes the mode field holds a register note kind rather than a
  // machine mode, so the name comes from reg_note_name.
  if (in_rtx->mode != VOIDmode) {
    if (code == EXPR_LIST || code == INSN_LIST)
      std::fprintf(outfile, ":%s", reg_note_name[in_rtx->mode]);
    else
      std::fprintf(outfile, ":%s", mode_name[in_rtx->mode]);
  }

  const char *fmt = rtx_format[code];
  for (int i = 0; i < rtx_length[code]; i++) {
    switch (fmt[i]) {
    case 'e':
      indent += 2;
      // When a line break is pending the nested call makes it, and a space here would only trail
      // at the end of the line.
      if (!sawclose)
        std::fputc(' ', outfile);
      print_rtx(xexp(in_rtx, i));
      indent -= 2;
      break;
    case 'E':
    case 'V':
      indent += 2;
      if (sawclose) {
        new_line();
        sawclose = 0;
      }
      std::fputs("[ ", outfile);
      if (xvec(in_rtx, i) != nullptr) {
        indent += 2;
        // Pretends that a bracket was just closed, so that the first element gets its own line
        // like the later ones. An empty vector leaves the flag at 0 and prints as "[ ] ", the same
        // as a null one.
        if (xveclen(in_rtx, i))
          sawclose = 1;
        for (int j = 0; j < xveclen(in_rtx, i); j++)
          print_rtx(xvecexp(in_rtx, i, j));
        indent -= 2;
      }
      // The last element left the flag set, so the closing bracket goes on its own line, at the
      // indentation of the vector and not of its elements.
      if (sawclose)
        new_line();
      std::fputs("] ", outfile);
      sawclose = 1;
      indent -= 2;
      break;
    case 's':
    case 'S':
      if (xstr(in_rtx, i) == nullptr)
        std::fputs(" \"\"", outfile);
      else
        std::fprintf(outfile, " (\"%s\")", xstr(in_rtx, i));
      sawclose = 1;
      break;
    case 'i': {
      int value = xint(in_rtx, i);
      // A hard register gets its name after the number: 29 prints as " 29 sp". Numbers outside the
      // table print alone.
      if (code == REG && value >= 0 && value < hard_register_count)
        std::fprintf(outfile, " %d %s", value, dump_reg_names[value]);
      else
        std::fprintf(outfile, " %d", value);
      // Operand 4 of an insn is its insn code. A negative code has no pattern name, and neither
      // has any code while insn_name_ptr is unset.
      if (rtx_class[code] == 'i' && i == 4 && insn_name_ptr && value >= 0)
        std::fprintf(outfile, " {%s}", insn_name_ptr[value]);
      sawclose = 0;
      break;
    }
    case 'n': {
      int value = xint(in_rtx, i);
      // A positive value prints as a number. Zero or a negative value is a note kind whose
      // negation indexes note_insn_name, so -3 prints entry 3.
      if (value > 0)
        std::fprintf(outfile, " %d", value);
      else
        std::fprintf(outfile, " %s", note_insn_name[-value]);
      sawclose = 0;
      break;
    }
    case 'u':
      // Only the uid of the insn referred to is printed. Recursing here would follow the links
      // from insn to insn and print the neighbours inside one another.
      if (xexp(in_rtx, i) != nullptr)
        std::fprintf(outfile, " %d", insn_uid(xexp(in_rtx, i)));
      else
        std::fputs(" 0", outfile);
      sawclose = 0;
      break;
    case 'w':
      std::fprintf(outfile, " %d", static_cast<int>(xwint(in_rtx, i)));
      break;
    case '0':
      break;
    case '*':
      std::fputs(" Unknown", outfile);
      sawclose = 0;
      break;
    default:
      std::fprintf(stderr, "switch format wrong in rtl.print_rtx(). format was: %c.\n", fmt[i]);
      internal_error("print_rtx: unhandled ' '");
    }
  }
  std::fputc(')', outfile);
  sawclose = 1;
}

// Given an insn, prints it and everything after it in the chain, each followed by a newline; given
// another expression, prints just that, without a final newline.
void print_rtl(FILE *file, rtx x) {
  outfile = file;
  // A flag left over from an earlier dump would put an empty line at the start of this one.
  sawclose = 0;
  if (x == nullptr) {
    std::fputs("(nil)\n", outfile);
    return;
  }
  if (insn_kind_p(x->code)) {
    for (rtx insn = x; insn; insn = insn_next(insn)) {
      print_rtx(insn);
      std::fputc('\n', outfile);
    }
    return;
  }
  print_rtx(x);
}

void debug_rtx(rtx x) {
  outfile = stderr;
  print_rtx(x);
  std::fputc('\n', stderr);
}

// Prints a window of the chain to stderr. Zero means one insn and a positive n means x and its
// successors. A negative n centres the window on x: -5 steps back at most two insns and prints
// five. Returns the insn after the last one printed, or null at the end of the chain.
rtx debug_rtx_list(rtx x, int n) {
  int count = n == 0 ? 1 : n < 0 ? -n : n;
  if (n < 0)
    for (int i = count / 2; i > 0; i--) {
      if (insn_previous(x) == nullptr)
        break;
      x = insn_previous(x);
    }
  rtx insn = x;
  for (int i = count; i > 0 && insn; i--, insn = insn_next(insn))
    debug_rtx(insn);
  return insn;
}

// Searches forward from x only, then prints around the match with debug_rtx_count as the window
// size. Returns the matching insn, not the end of the window.
rtx debug_rtx_find(rtx x, int uid) {
  while (x != nullptr && insn_uid(x) != uid)
    x = insn_next(x);
  if (x != nullptr) {
    debug_rtx_list(x, debug_rtx_count);
    return x;
  }
  std::fprintf(stderr, "insn uid %d not found\n", uid);
  return nullptr;
}

// ---- The reader ----------------------------------------------------------------------

// While a chain is read in the dump notation: insn references are uids to
// resolve once the whole chain is in, hard registers carry their dump name,
// insn codes their pattern name and notes their kind name.
namespace {
// A reference waiting for its insn. slot points into the operand of a node already built, so that
// node must stay where it is until read_rtx_chain has stored the target.
struct uid_fixup {
  rtx *slot;
  int uid;
};
// Selects the dump notation in read_rtx. It is shared state because the nested calls, including
// those through read_vector, must all read the same notation.
bool reading_chain;
uid_fixup *chain_fixups;
int chain_fixup_count;
int chain_fixup_cap;

void add_uid_fixup(rtx *slot, int uid) {
  if (chain_fixup_count == chain_fixup_cap) {
    // The table starts at 64 entries and doubles when full. It begins as a null pointer, for which
    // realloc acts as malloc.
    chain_fixup_cap = chain_fixup_cap ? 2 * chain_fixup_cap : 64;
    void *grown =
        std::realloc(chain_fixups, sizeof(uid_fixup) * static_cast<size_t>(chain_fixup_cap));
    if (grown == nullptr)
      internal_error("add_uid_fixup: grown is null");
    chain_fixups = static_cast<uid_fixup *>(grown);
  }
  chain_fixups[chain_fixup_count++] = {slot, uid};
}
} // namespace

// Reports a syntax error with up to 200 characters of the input that follows, which it consumes. A
// negative expected_c leaves out the line about the expected character. Callers have no recovery
// path after it and count on control not coming back.
void dump_and_abort(int expected_c, int actual_c, FILE *infile) {
  if (expected_c >= 0)
    std::fprintf(stderr, "Expected character %c.  Found character %c.", expected_c, actual_c);
  std::fprintf(stderr, "  At file position: %ld\n", std::ftell(infile));
  std::fputs("Following characters are:\n\t", stderr);
  for (int i = 0; i < 200; i++) {
    int c = std::getc(infile);
    if (c == EOF)
      break;
    std::putc(c, stderr);
  }
  std::fputs("Aborting.\n", stderr);
  internal_error("read_rtx: unexpected character in the rtl input");
}

int read_skip_spaces(FILE *infile) {
  for (;;) {
    int c = std::getc(infile);
    if (c == ' ' || c == '\t' || c == '\n' || c == '\f')
      continue;
    if (c == ';') {
      while ((c = std::getc(infile)) != '\n' && c != EOF)
        ;
      continue;
    }
    if (c == '/') {
      c = std::getc(infile);
      if (c != '*')
        dump_and_abort('*', c, infile);
      int prevc = 0;
      while ((c = std::getc(infile)) != EOF) {
        if (prevc == '*' && c == '/')
          break;
        prevc = c;
      }
      continue;
    }
    return c;
  }
}

// Reads a token into str (at most size - 1 characters).
static void read_name(char *str, int size, FILE *infile) {
  int c = read_skip_spaces(infile);
  int n = 0;
  for (;;) {
    if (c == ' ' || c == '\n' || c == '\t' || c == '\f' || c == EOF)
      break;
    // A delimiter is pushed back because the caller still has to act on it, as with the colon
    // before a mode. White space that ends a token is consumed.
    if (c == ':' || c == ')' || c == ']' || c == '"' || c == '/' || c == '(' || c == '[') {
      std::ungetc(c, infile);
      break;
    }
    // Characters beyond the buffer are dropped but still read, so an overlong token does not spill
    // into the next one.
    if (n < size - 1)
      str[n++] = static_cast<char>(c);
    c = std::getc(infile);
  }
  if (n == 0) {
    std::fputs("missing name or number", stderr);
    dump_and_abort(-1, -1, infile);
  }
  str[n] = '\0';
}

// A string in double quotes, optionally inside parentheses, on rtl_obstack.
static const char *read_string(FILE *infile) {
  int c = read_skip_spaces(infile);
  bool saw_paren = false;
  if (c == '(') {
    saw_paren = true;
    c = read_skip_spaces(infile);
  }
  if (c != '"')
    dump_and_abort('"', c, infile);
  for (;;) {
    c = std::getc(infile);
    if (c == EOF)
      dump_and_abort('"', c, infile);
    if (c == '\\') {
      c = std::getc(infile);
      // Backslash and semicolon become the four characters \n\t, spelled out as escapes. Any other
      // escaped character is stored without its backslash, which lets a string contain a quote.
      if (c == ';') {
        obstack_grow(rtl_obstack, "\\n\\t", 4);
        continue;
      }
      if (c == EOF)
        dump_and_abort('"', c, infile);
    } else if (c == '"') {
      break;
    }
    obstack_1grow(rtl_obstack, static_cast<char>(c));
  }
  obstack_1grow(rtl_obstack, '\0');
  const char *s = static_cast<const char *>(obstack_finish(rtl_obstack));
  if (saw_paren) {
    c = read_skip_spaces(infile);
    if (c != ')')
      dump_and_abort(')', c, infile);
  }
  return s;
}

static rtvec read_vector(FILE *infile) {
  int c = read_skip_spaces(infile);
  if (c != '[')
    dump_and_abort('[', c, infile);
  // Elements are collected on the heap first: the vector's size is unknown.
  int count = 0, cap = 8;
  rtx *elems = static_cast<rtx *>(std::malloc(sizeof(rtx) * static_cast<size_t>(cap)));
  if (elems == nullptr)
    internal_error("read_vector: elems is null");
  while ((c = read_skip_spaces(infile)) != ']') {
    if (c == EOF)
      dump_and_abort(']', c, infile);
    // read_rtx expects to see the opening parenthesis itself.
    std::ungetc(c, infile);
    if (count == cap) {
      cap *= 2;
      rtx *grown = static_cast<rtx *>(std::realloc(elems, sizeof(rtx) * static_cast<size_t>(cap)));
      if (grown == nullptr)
        internal_error("read_vector: grown is null");
      elems = grown;
    }
    elems[count++] = read_rtx(infile);
  }
  // An empty pair of brackets gives a null vector, not one of length zero.
  rtvec v = nullptr;
  if (count > 0) {
    v = rtvec_alloc(count);
    for (int i = 0; i < count; i++)
      v->elements[i] = elems[i];
  }
  std::free(elems);
  return v;
}

// Reads one parenthesised expression: code name, flags, optional mode, then the operands that
// rtx_format prescribes for the code. Nested expressions recurse, directly or through read_vector.
// With reading_chain set it accepts what print_rtx writes, including the names added after
// numbers. Returns null for the NIL code.
rtx read_rtx(FILE *infile) {
  char tmp[1024];
  int c = read_skip_spaces(infile);
  if (c != '(')
    dump_and_abort('(', c, infile);

  read_name(tmp, sizeof tmp, infile);
  int code = -1;
  for (int i = 0; i < num_rtx_codes; i++)
    if (std::strcmp(tmp, rtx_name[i]) == 0) {
      code = i;
      break;
    }
  if (code < 0) {
    std::fprintf(stderr, "Unknown rtx read in rtl.read_rtx(). Code name was %s .", tmp);
    code = 0;
  }
  if (code == NIL) {
    while ((c = std::getc(infile)) != ')' && c != EOF)
      ;
    return nullptr;
  }

  rtx x = rtx_alloc(static_cast<rtx_code>(code));
  // Read directly and not with read_skip_spaces, which would take the slash of a flag for the
  // start of a comment.
  c = std::getc(infile);
  while (c == '/') {
    switch (c = std::getc(infile)) {
    case 's':
      x->s_flag = 1;
      break;
    case 'v':
      x->v_flag = 1;
      break;
    case 'u':
      x->u_flag = 1;
      break;
    case 'i':
      x->i_flag = 1;
      break;
    default:
      dump_and_abort('s', c, infile);
    }
    c = std::getc(infile);
  }
  if (c == ':') {
    read_name(tmp, sizeof tmp, infile);
    int m = num_machine_modes;
    for (int i = 0; i < num_machine_modes; i++)
      if (std::strcmp(tmp, mode_name[i]) == 0) {
        m = i;
        break;
      }
    // In list nodes the mode field carries a note kind, so a match in reg_note_name replaces any
    // match found among the mode names.
    if (code == EXPR_LIST || code == INSN_LIST)
      for (int i = 1; i < 16; i++)
        if (std::strcmp(tmp, reg_note_name[i]) == 0) {
          m = i;
          break;
        }
    x->mode = static_cast<machine_mode>(m);
  } else {
    std::ungetc(c, infile);
  }

  const char *fmt = rtx_format[code];
  for (int i = 0; i < rtx_length[code]; i++) {
    switch (fmt[i]) {
    case '0':
      break;
    case 'u':
      // The dump gives a uid here, which may belong to an insn not read yet. The operand stays
      // null and is queued for read_rtx_chain to fill; uid 0 means null and needs no entry.
      if (reading_chain) {
        read_name(tmp, sizeof tmp, infile);
        int uid = static_cast<int>(std::strtol(tmp, nullptr, 10));
        xexp(x, i) = nullptr;
        // The neighbours of an insn follow from the order of the chain.
        if (uid != 0 &&
            !(rtx_class[code] == 'i' || code == BARRIER || code == CODE_LABEL || code == NOTE))
          add_uid_fixup(&xexp(x, i), uid);
        break;
      }
      xexp(x, i) = read_rtx(infile);
      break;
    case 'e':
      xexp(x, i) = read_rtx(infile);
      break;
    case 'V':
    case 'E':
      // This operand may be missing at the end of an expression. Peeking at the next character and
      // finding the closing parenthesis makes it null.
      if (fmt[i] == 'V') {
        c = read_skip_spaces(infile);
        std::ungetc(c, infile);
        if (c == ')') {
          xvec(x, i) = nullptr;
          break;
        }
      }
      xvec(x, i) = read_vector(infile);
      break;
    case 'S':
    case 's':
      if (fmt[i] == 'S') {
        c = read_skip_spaces(infile);
        std::ungetc(c, infile);
        if (c == ')') {
          xstr(x, i) = nullptr;
          break;
        }
      }
      if (reading_chain) {
        // The dump writes a null string as "".
        c = read_skip_spaces(infile);
        // Non-null strings are dumped inside parentheses, so a quote in first place can only be
        // the null form and must be followed at once by its closing quote.
        if (c == '"') {
          c = std::getc(infile);
          if (c != '"')
            dump_and_abort('"', c, infile);
          xstr(x, i) = nullptr;
          break;
        }
        std::ungetc(c, infile);
      }
      xstr(x, i) = read_string(infile);
      break;
    case 'n':
      read_name(tmp, sizeof tmp, infile);
      // Note kinds are dumped by name and stored as the negated table index, so the name at entry
      // 3 gives -3. Tokens that start with a digit or a minus sign are taken as numbers. An
      // unknown name ends the read.
      if (reading_chain && !(std::isdigit(static_cast<unsigned char>(tmp[0])) || tmp[0] == '-')) {
        int kind = 0;
        for (int k = 1; k < 14; k++)
          if (std::strcmp(tmp, note_insn_name[k]) == 0)
            kind = -k;
        if (kind == 0)
          dump_and_abort(-1, -1, infile);
        xint(x, i) = kind;
        break;
      }
      xint(x, i) = static_cast<int>(std::strtol(tmp, nullptr, 10));
      break;
    case 'w':
      read_name(tmp, sizeof tmp, infile);
      xwint(x, i) = static_cast<host_wide_int>(std::strtoll(tmp, nullptr, 10));
      break;
    case 'i':
      read_name(tmp, sizeof tmp, infile);
      xint(x, i) = static_cast<int>(std::strtol(tmp, nullptr, 10));
      if (reading_chain) {
        c = read_skip_spaces(infile);
        // The number already holds the value, so the names that print_rtx adds are read and thrown
        // away. Without this step the next operand would start at "sp" in "29 sp".
        if (code == REG && xint(x, i) >= 0 && xint(x, i) < hard_register_count && c != ')') {
          // The register's dump name.
          std::ungetc(c, infile);
          read_name(tmp, sizeof tmp, infile);
        } else if (c == '{') {
          // The pattern name after an insn code.
          while ((c = std::getc(infile)) != '}' && c != EOF)
            ;
        } else {
          std::ungetc(c, infile);
        }
      }
      break;
    case '*':
      // The printer writes the single word Unknown for such an operand. It is skipped and nothing
      // is stored.
      if (reading_chain) {
        read_name(tmp, sizeof tmp, infile);
        break;
      }
      [[fallthrough]];
    default:
      std::fprintf(stderr, "switch format wrong in rtl.read_rtx(). format was: %c.\n", fmt[i]);
      std::fprintf(stderr, "\tfile position: %ld\n", std::ftell(infile));
      internal_error("read_rtx: unhandled ' '");
    }
  }

  c = read_skip_spaces(infile);
  if (c != ')')
    dump_and_abort(')', c, infile);
  return x;
}

// Reads insns up to the end of the input and links them in the order they appear. References by
// uid are resolved in a second pass, since they can point forward. Returns the first insn, or null
// for empty input.
rtx read_rtx_chain(FILE *infile) {
  reading_chain = true;
  chain_fixup_count = 0;
  rtx first = nullptr, last = nullptr;
  int max_uid = 0;
  for (;;) {
    int c = read_skip_spaces(infile);
    if (c == EOF)
      break;
    std::ungetc(c, infile);
    rtx insn = read_rtx(infile);
    // Only insn kinds have the link operands set below, so any other expression, or a null one, is
    // rejected first.
    if (insn == nullptr || !insn_kind_p(insn->code))
      dump_and_abort(-1, -1, infile);
    insn_previous(insn) = last;
    insn_next(insn) = nullptr;
    if (last)
      insn_next(last) = insn;
    else
      first = insn;
    last = insn;
    if (insn_uid(insn) > max_uid)
      max_uid = insn_uid(insn);
  }
  // Later direct calls of read_rtx go back to the plain notation.
  reading_chain = false;

  for (int f = 0; f < chain_fixup_count; f++) {
    rtx target = nullptr;
    // The scan runs to the end of the chain for each reference, so if a uid occurs twice the later
    // insn is taken.
    for (rtx insn = first; insn; insn = insn_next(insn))
      if (insn_uid(insn) == chain_fixups[f].uid)
        target = insn;
    if (target == nullptr) {
      std::fprintf(stderr, "insn uid %d not found in the chain\n", chain_fixups[f].uid);
      internal_error("read_rtx_chain: insn uid not in the chain");
    }
    *chain_fixups[f].slot = target;
  }
  // Only the count is reset; the table itself is kept for the next chain.
  chain_fixup_count = 0;
  return first;
}
