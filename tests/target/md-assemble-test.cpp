// Every recognisable code printed with representative operands, in every
// alternative, for each instruction-set level, both byte orders and the
// option sets that enable the codes; the text must assemble.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>
#include <string>

#include "base/flags.h"
#include "base/services.h"
#include "md-output-support.h"
#include "md-test-support.h"
#include "output/final-output.h"
#include "rtl/emit-rtl.h"
#include "rtl/rtl.h"
#include "target/insn-data.h"
#include "target/mips-attr.h"
#include "target/mips-options.h"
#include "target/mips-predicates.h"
#include "target/mips-print.h"
#include "target/mips-regs.h"
#include "target/recog.h"

using namespace md_test;

namespace {

// The constraint text of alternative alt.
std::string alternative_text(const char *constraint, int alt) {
  // A null constraint counts as an empty one. The loop steps over alt commas: for "=d,d,R" and alt
  // 2, start moves to 3 and then to 5, leaving "R". A text with too few alternatives gives "",
  // which make() handles as an operand without a constraint.
  std::string s = constraint ? constraint : "";
  size_t start = 0;
  for (int i = 0; i < alt; i++) {
    size_t comma = s.find(',', start);
    if (comma == std::string::npos)
      return "";
    start = comma + 1;
  }
  size_t end = s.find(',', start);
  return s.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// Returns the lowest-numbered hard register of the class, or -1 if the class is empty. The
// contents are a bit set in 32-bit words: register 67 is bit 3 of word 2.
int first_reg_of_class(reg_class cls) {
  for (int r = 0; r < hard_register_count; r++)
    if (reg_class_contents[cls][r / 32] & (1u << (r % 32)))
      return r;
  return -1;
}

// Shared by both places that number labels and not reset between option sets, so no number is
// defined twice in one assembled text.
int asm_label_counter = 100;

// Builds the operands of one code for one alternative and one variant. A fresh object is needed
// for each try, since registers and labels are handed out in sequence; operands must be made in
// ascending order because a later one may repeat an earlier one.
struct synthesiser {
  // Both counters move in steps of two, so a double-word value held in a register pair, such as 8
  // and 9, does not overlap the next operand at 10.
  int next_gp = 8, next_fp = 32;
  int variant; // the constant of "I": 0, 4 or 36; 3: symbols for bare operands
  // A conditional jump has two arms, of which one is the label and the other falls through: the
  // first such operand becomes a label and later ones pc.
  bool label_given = false;
  std::vector<int> labels; // the numbers of the labels made

  rtx gp(machine_mode m) {
    int r = next_gp;
    next_gp += 2;
    return reg(r, m);
  }
  rtx fp(machine_mode m) {
    int r = next_fp;
    next_fp += 2;
    return reg(r, m);
  }

  // An operand for one alternative's constraint text.
  rtx make(int code, int opno, const std::string &text, rtx *ops) {
    machine_mode m = insn_operand_mode[code][opno];
    insn_predicate_fn pred = insn_operand_predicate[code][opno];
    // An operand without a mode of its own is treated as a word wherever a register or memory
    // reference needs a mode.
    machine_mode rm = m == VOIDmode ? SImode : m;
    if (pred == pc_or_label_operand) {
      if (label_given)
        return pc_rtx;
      label_given = true;
      labels.push_back(asm_label_counter++);
      return label(labels.back());
    }
    // Comparisons use register 8 without advancing next_gp, so the first register from gp() may be
    // the same one. That does no harm to text that only has to assemble.
    if (pred == cmp_op || pred == comparison_operator)
      return gen_rtx(LT, m, reg(8), const0_rtx);
    if (pred == equality_op)
      return gen_rtx(NE, m, reg(8), const0_rtx);
    if (pred == address_operand)
      return sym("sym");
    if (pred == call_insn_operand)
      return mem(SImode, sym("callee"));
    // Modifiers are skipped and the first letter that yields an operand wins: "=&d" gives a
    // general register, and "dR" does too, never reaching the memory form.
    for (char c : text) {
      switch (c) {
      case '=':
      case '+':
      case '&':
      case '%':
      case '*':
      case '?':
      case '!':
        continue;
      case '0':
      case '1':
      case '2':
      case '3':
      case '4':
        // A matching constraint hands back the very operand made earlier, so ops must already be
        // filled up to that number.
        return ops[c - '0'];
      case 'd':
      case 'r':
      case 'y':
        return gp(rm);
      case 'f':
        return fp(rm);
      case 'I':
        return ci(variant == 1 ? 4 : variant == 2 ? 36 : 0);
      case 'J':
        return ci(0);
      case 'K':
        // 40000 is too large for a signed 16-bit field but fits an unsigned one; 0x10000 below has
        // a zero low half, and 0x12345 has bits in both halves.
        return ci(40000);
      case 'L':
        return ci(0x10000);
      case 'M':
        return ci(0x12345);
      case 'N':
        return ci(-4);
      case 'O':
        return ci(8);
      case 'P':
        return ci(variant == 2 ? 40 : 4);
      case 'R':
      case 'm':
      case 'o':
      case 'Q':
      case 'V':
        return mem(rm, plus(reg(29), ci(16)));
      case 'G':
        return const_tiny_rtx[0][rm];
      case 'F':
      case 'E':
        return cfloat("1.5", m == VOIDmode ? DFmode : m);
      case 'S':
      case 's':
        return sym("sym");
      case 'i':
      case 'n':
        return ci(variant == 2 ? 36 : 4);
      case 'p':
        return plus(reg(29), ci(16));
      case 'X':
        return gp(rm);
      default: {
        // Any other letter is looked up as a register class and gets that class's lowest register,
        // so two operands of one class share it. A letter without a class is passed over and the
        // scan goes on.
        reg_class cls = mips_char_to_class[static_cast<unsigned char>(c)];
        if (cls != NO_REGS)
          return reg(first_reg_of_class(cls), rm);
        break;
      }
      }
    }
    // No constraint: a label inside a label_ref, a constant, or a register.
    if (!pred && m == VOIDmode) {
      // The caller tries variants in ascending order, so the symbol is reached only when the insn
      // condition has refused the label in variants 0 to 2.
      if (variant == 3)
        return sym("sym");
      rtx l = gen_label_rtx();
      labels.push_back(asm_label_counter++);
      code_label_number(l) = labels.back();
      return l;
    }
    if (pred == small_int || pred == immediate_operand || pred == const_int_operand)
      return ci(4);
    return gp(rm);
  }
};

struct option_set {
  const char *name;
  int flags;
  int cpu;
  int optimize;
  int min_isa = 1; // the levels the processor model allows
  int max_isa = 4;
  const char *as_extra = ""; // assembler options for the model
  // With this set, a level 3 run keeps mask_64bit and mask_fp64 clear and is assembled with
  // -mabi=32, as levels 1 and 2 are.
  bool narrow = false;       // 32-bit registers at any level
};

// Each row runs at every level in its range and in both byte orders. The r4650 rows allow level 3
// alone; the long64 rows lose that flag wherever registers are 32 bits wide.
const option_set option_sets[] = {
    {"plain", 0, processor_default, 0},
    {"optimizing", 0, processor_default, 1},
    {"abicalls", mask_abicalls, processor_default, 0},
    {"long calls", mask_long_calls, processor_default, 0},
    {"abicalls long calls", mask_abicalls | mask_long_calls, processor_default, 0},
    {"debugh", mask_debug_h, processor_default, 0},
    {"debugc", mask_debug_c, processor_default, 0},
    {"soft float", mask_soft_float, processor_default, 0},
    {"mad r4650", mask_mad, processor_r4650, 0, 3, 3, " -m4650"},
    {"mad r4650 32-bit", mask_mad, processor_r4650, 0, 3, 3, " -m4650", true},
    {"r4000", 0, processor_r4000, 0},
    {"embedded pic", mask_embedded_pic, processor_default, 0},
    {"long64", mask_long64, processor_default, 0},
    {"long calls long64", mask_long_calls | mask_long64, processor_default, 0},
    {"abicalls long calls long64", mask_abicalls | mask_long_calls | mask_long64, processor_default,
     0},
};

// Returns an empty string on success, otherwise the assembler's messages, each followed by the
// insn text it points at when a line number can be read from it.
std::string assemble(const std::string &text, const std::string &as_options) {
  char src[] = "/tmp/zol-md-asm-XXXXXX.s";
  // The 2 is the length of the ".s" suffix, which must survive the renaming: the message parser
  // below looks for ".s:".
  int fd = mkstemps(src, 2);
  if (fd < 0)
    return "cannot create a temporary file";
  FILE *f = fdopen(fd, "w");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  std::string obj = std::string(src) + ".o";
  std::string log = std::string(src) + ".log";
  std::string cmd = "mips-linux-gnu-as " + as_options + " -o " + obj + " " + src + " 2>" + log;
  int status = std::system(cmd.c_str());
  std::string errors;
  if (FILE *l = std::fopen(log.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, l)) {
      // Warnings and the heading are dropped, so a source that only draws warnings still counts as
      // assembled.
      if (std::strstr(buf, "Warning") || std::strstr(buf, "Assembler messages"))
        continue;
      errors += buf;
      // The offending line, after the message.
      const char *colon = std::strstr(buf, ".s:");
      int line = colon ? std::atoi(colon + 3) : 0;
      size_t pos = 0;
      for (int i = 1; i < line && pos != std::string::npos; i++)
        pos = text.find('\n', pos) == std::string::npos ? std::string::npos
                                                        : text.find('\n', pos) + 1;
      if (line > 0 && pos != std::string::npos) {
        // Searches back for the "# name/alternative" line the test prints before each insn, so
        // that the quote names the code. If there is none, begin + 1 wraps to 0 and the quote runs
        // from the start of the text.
        size_t begin = text.rfind("\n#", pos > 0 ? pos - 1 : 0);
        errors += "  in: " +
                  text.substr(begin == std::string::npos ? 0 : begin + 1,
                              text.find('\n', pos) - (begin + 1)) +
                  "\n";
      }
    }
    std::fclose(l);
  }
  // Setting this variable keeps the source under the given name; each call replaces the file, so
  // the last text assembled is the one left.
  if (getenv("ZOL_MD_ASM_KEEP"))
    std::rename(src, getenv("ZOL_MD_ASM_KEEP"));
  std::remove(src);
  std::remove(obj.c_str());
  std::remove(log.c_str());
  if (status != 0 && errors.empty())
    errors = "assembler failed";
  return errors;
}

} // namespace

TEST(AssembleTest, EveryRecognisableCodeAssembles) {
  ASSERT_EQ(std::system("mips-linux-gnu-as --version >/dev/null 2>&1"), 0)
      << "mips-linux-gnu-as is not installed (binutils-mips-linux-gnu)";
  // Collected over all levels and option sets: a code has to be printed under at least one of
  // them, not under each.
  std::set<int> printed;
  for (int isa = 1; isa <= 4; isa++) {
    for (bool big : {true, false}) {
      for (const option_set &o : option_sets) {
        if (isa < o.min_isa || isa > o.max_isa)
          continue;
        std::string text;
        start_function();
        reset_output_state();
        mips_isa = isa;
        target_cpu = o.cpu;
        optimize = o.optimize;
        // These flags must agree with the -mabi and -mfp64 options built further down, or the
        // printed 64-bit insns would be assembled for the wrong register width.
        target_flags = o.flags | (big ? mask_big_endian : 0) |
                       (isa >= 3 && !o.narrow ? mask_64bit | mask_fp64 : 0);
        if (isa < 3 || o.narrow)
          target_flags &= ~mask_long64;
        mips_abicalls = (target_flags & mask_abicalls) != 0;
        for (int code = 0; code < insn_code_count; code++) {
          if (attr_mode_of_code(code) < 0)
            continue;
          // The global-pointer set-up of the 64-bit ABI.
          if (!(target_flags & mask_64bit) && std::strcmp(insn_name[code], "loadgp") == 0)
            continue;
          // A code that lists no alternatives is still printed once, as alternative 0.
          int alternatives = insn_n_alternatives[code] > 0 ? insn_n_alternatives[code] : 1;
          for (int alt = 0; alt < alternatives; alt++) {
            // The first variant whose operands meet the insn condition is printed and ends the
            // loop. If none does, the alternative is left out under this option set.
            for (int variant = 0; variant < 4; variant++) {
              synthesiser s;
              s.variant = variant;
              rtx ops[recog_operand_limit] = {};
              for (int i = 0; i < insn_n_operands[code]; i++)
                ops[i] =
                    s.make(code, i, alternative_text(insn_operand_constraint[code][i], alt), ops);
              // Operands inside a label_ref are not counted: labels.
              for (int i = insn_n_operands[code]; i < 2; i++) {
                rtx l = gen_label_rtx();
                s.labels.push_back(asm_label_counter++);
                code_label_number(l) = s.labels.back();
                ops[i] = l;
              }
              if (!insn_condition_holds(code, ops))
                continue;
              // The pattern is only a placeholder: the code is stored by hand and the output
              // functions get their operands through ops. which_alternative has to be set before
              // they run.
              rtx insn = emit_insn(gen_rtx(USE, VOIDmode, const0_rtx));
              insn_recognized_code(insn) = code;
              which_alternative = alt;
              insn_counter++;
              begin_capture();
              std::fprintf(asm_out_file, "# %s/%d\n", insn_name[code], alt);
              // Called while capture is on, so that text an output function writes itself is kept
              // along with the template it returns.
              const char *templ =
                  insn_outfun[code] ? insn_outfun[code](ops, insn) : insn_template[code];
              output_asm_insn(templ, ops);
              std::string one = end_capture();
              // The labels the templates refer to, the numbered ones after.
              for (int l : s.labels)
                text += ".L" + std::to_string(l) + ":\n";
              // Numeric labels may be defined repeatedly in GNU as, so each insn can have its own
              // 1, 2 and 3 for templates that jump forward past themselves.
              text += one + "1:\n2:\n3:\n";
              printed.insert(code);
              break;
            }
          }
        }
        // The nesting counts must be back at zero after all the codes: a template that opens
        // noreorder, nomacro, noat or volatile has to close it.
        EXPECT_EQ(set_noreorder + set_nomacro + set_noat + set_volatile, 0) << o.name;
        // Defines the two symbols the synthesised operands name, ahead of the code that uses them.
        text = "\t.text\nsym:\ncallee:\n\tnop\n" + text;
        std::string as_options = std::string(big ? "-EB" : "-EL") + " -mips" + std::to_string(isa) +
                                 (isa >= 3 && !o.narrow ? " -mabi=64 -mfp64" : " -mabi=32") +
                                 o.as_extra;
        EXPECT_EQ(assemble(text, as_options), "")
            << "isa " << isa << (big ? " -EB " : " -EL ") << o.name;
      }
    }
  }
  std::string missing;
  for (int code = 0; code < insn_code_count; code++)
    if (attr_mode_of_code(code) >= 0 && !printed.count(code))
      missing += std::string(" ") + insn_name[code];
  EXPECT_EQ(missing, "");
}
