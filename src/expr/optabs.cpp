// The operation tables and the support-library routine symbols: their
// creation and defaults, the machine description's bindings, the names.

#include "expr/optabs.h"

#include <cctype>
#include <string>

#include "base/services.h"
#include "rtl/emit-rtl.h"
#include "target/target-facts.h"
#include "target/recog.h"

// Holds the tables that the expanders consult to learn which operations the machine has patterns
// for and which routines stand in for the rest. init_optabs fills them in layers: first the empty
// state, then the machine's patterns, then routine names built by rule, and last the names that
// break the rule. Later layers overwrite earlier ones, so the order matters, and the expanders may
// run only after it has finished. The tables are global and shared by all of them.
optab add_optab, sub_optab, smul_optab, smul_highpart_optab, umul_highpart_optab, smul_widen_optab,
    umul_widen_optab, sdiv_optab, sdivmod_optab, udiv_optab, udivmod_optab, smod_optab, umod_optab,
    flodiv_optab, ftrunc_optab, and_optab, ior_optab, xor_optab, ashl_optab, ashr_optab, lshr_optab,
    rotl_optab, rotr_optab, smin_optab, smax_optab, umin_optab, umax_optab, mov_optab,
    movstrict_optab, cmp_optab, ucmp_optab, tst_optab, neg_optab, abs_optab, one_cmpl_optab,
    ffs_optab, sqrt_optab, sin_optab, cos_optab, strlen_optab;

// Finds the table from an rtx code. Operations created with code 0 have no entry here.
optab code_to_optab[num_rtx_codes];

int32_t extendtab[num_machine_modes][num_machine_modes][2];
int32_t fixtab[num_machine_modes][num_machine_modes][2];
int32_t fixtrunctab[num_machine_modes][num_machine_modes][2];
int32_t floattab[num_machine_modes][num_machine_modes][2];
int32_t setcc_gen_code[num_rtx_codes];
// Not reset by init_optabs: as a static array it starts out null, which expand_abs tests before
// calling through it.
bcc_gen_fn bcc_gen_fctn[num_rtx_codes];
int32_t movcc_gen_code[num_machine_modes];
int32_t movstr_optab[num_machine_modes];
int32_t reload_in_optab[num_machine_modes];
int32_t reload_out_optab[num_machine_modes];

// The same list is expanded twice, here to define the variables and at the end of init_optabs to
// assign their symbols, so a new entry gets both.
#define DEF_LIBFUNC(global, name) rtx global;
#include "expr/libfuncs.def"
#undef DEF_LIBFUNC

namespace {

// A pointer-mode symbol_ref naming a routine; the name lasts the whole run.
rtx libfunc_symbol(const char *name) {
  return gen_rtx(SYMBOL_REF, pointer_mode(), name);
}

} // namespace

// Allocates a table with neither pattern nor routine in any mode. The memory comes from xmalloc
// uninitialized, so both fields of the entries must be set here.
optab init_optab(int code) {
  optab op = static_cast<optab>(xmalloc(sizeof(optab_def)));
  op->operation = code;
  for (auto &e : op->per_mode) {
    // The number of patterns is itself no valid pattern index, so it marks a mode without one.
    e.insn_code = insn_code_count;
    e.libfunc = nullptr;
  }
  // When two tables share a code the later one wins: DIV is given to sdiv_optab first and ends up
  // at flodiv_optab.
  if (code != 0)
    code_to_optab[code] = op;
  return op;
}

// Names one routine per mode, both ends of the range included, and so relies on the modes being
// adjacent in the enumeration. Stem "add", a mode named SI and suffix '3' give "__addsi3".
// Existing entries are overwritten.
void init_libfuncs(optab table, int first_mode, int last_mode, const char *stem, char suffix) {
  for (int mode = first_mode; mode <= last_mode; mode++) {
    // The symbol_ref interns its name: the buffer need not outlive it.
    std::string name = "__";
    name += stem;
    for (const char *m = mode_name[mode]; *m; m++)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(*m)));
    name += suffix;
    table->per_mode[mode].libfunc = libfunc_symbol(name.c_str());
  }
}

void init_integral_libfuncs(optab table, const char *stem, char suffix) {
  init_libfuncs(table, SImode, TImode, stem, suffix);
}

void init_floating_libfuncs(optab table, const char *stem, char suffix) {
  init_libfuncs(table, SFmode, TFmode, stem, suffix);
}

void init_complex_libfuncs(optab table, const char *stem, char suffix) {
  init_libfuncs(table, SCmode, TCmode, stem, suffix);
}

// Must run before any expansion and before the routine symbols are read. Running it again would
// allocate new tables and leave the old ones behind.
void init_optabs() {
  for (int i = 0; i < num_machine_modes; i++)
    for (int j = 0; j < num_machine_modes; j++)
      for (int k = 0; k < 2; k++)
        fixtab[i][j][k] = fixtrunctab[i][j][k] = floattab[i][j][k] = extendtab[i][j][k] =
            insn_code_count;
  for (auto &c : setcc_gen_code)
    c = insn_code_count;
  for (auto &c : movcc_gen_code)
    c = insn_code_count;

  add_optab = init_optab(PLUS);
  sub_optab = init_optab(MINUS);
  smul_optab = init_optab(MULT);
  smul_highpart_optab = init_optab(0);
  umul_highpart_optab = init_optab(0);
  smul_widen_optab = init_optab(0);
  umul_widen_optab = init_optab(0);
  sdiv_optab = init_optab(DIV);
  sdivmod_optab = init_optab(0);
  udiv_optab = init_optab(UDIV);
  udivmod_optab = init_optab(0);
  smod_optab = init_optab(MOD);
  umod_optab = init_optab(UMOD);
  // Division has separate integer and floating tables, so the two can be bound to different
  // patterns although both use DIV.
  flodiv_optab = init_optab(DIV);
  ftrunc_optab = init_optab(0);
  and_optab = init_optab(AND);
  ior_optab = init_optab(IOR);
  xor_optab = init_optab(XOR);
  ashl_optab = init_optab(ASHIFT);
  ashr_optab = init_optab(ASHIFTRT);
  lshr_optab = init_optab(LSHIFTRT);
  rotl_optab = init_optab(ROTATE);
  rotr_optab = init_optab(ROTATERT);
  smin_optab = init_optab(SMIN);
  smax_optab = init_optab(SMAX);
  umin_optab = init_optab(UMIN);
  umax_optab = init_optab(UMAX);
  mov_optab = init_optab(0);
  movstrict_optab = init_optab(0);
  cmp_optab = init_optab(0);
  ucmp_optab = init_optab(0);
  tst_optab = init_optab(0);
  neg_optab = init_optab(NEG);
  abs_optab = init_optab(ABS);
  one_cmpl_optab = init_optab(NOT);
  ffs_optab = init_optab(FFS);
  sqrt_optab = init_optab(SQRT);
  sin_optab = init_optab(0);
  cos_optab = init_optab(0);
  strlen_optab = init_optab(0);

  // These tables are indexed by mode alone, and they too must be emptied before the machine's
  // patterns are entered.
  for (int i = 0; i < num_machine_modes; i++)
    movstr_optab[i] = reload_out_optab[i] = reload_in_optab[i] = insn_code_count;

  // Comes after the tables exist and are cleared; done earlier, the bindings would have no table
  // to go into or would be wiped.
  init_all_optabs();
  init_mov_optab();

  init_integral_libfuncs(add_optab, "add", '3');
  init_floating_libfuncs(add_optab, "add", '3');
  init_integral_libfuncs(sub_optab, "sub", '3');
  init_floating_libfuncs(sub_optab, "sub", '3');
  init_integral_libfuncs(smul_optab, "mul", '3');
  init_floating_libfuncs(smul_optab, "mul", '3');
  init_integral_libfuncs(sdiv_optab, "div", '3');
  // The suffix digit counts operands with results included: '4' for two inputs with quotient and
  // remainder, '3' for two inputs and a result, '2' for one input and a result.
  init_integral_libfuncs(sdivmod_optab, "divmod", '4');
  init_integral_libfuncs(udiv_optab, "udiv", '3');
  init_integral_libfuncs(udivmod_optab, "udivmod", '4');
  init_integral_libfuncs(smod_optab, "mod", '3');
  init_integral_libfuncs(umod_optab, "umod", '3');
  init_floating_libfuncs(flodiv_optab, "div", '3');
  init_floating_libfuncs(ftrunc_optab, "ftrunc", '2');
  init_integral_libfuncs(and_optab, "and", '3');
  init_integral_libfuncs(ior_optab, "ior", '3');
  init_integral_libfuncs(xor_optab, "xor", '3');
  init_integral_libfuncs(ashl_optab, "ashl", '3');
  init_integral_libfuncs(ashr_optab, "ashr", '3');
  init_integral_libfuncs(lshr_optab, "lshr", '3');
  init_integral_libfuncs(smin_optab, "min", '3');
  init_floating_libfuncs(smin_optab, "min", '3');
  init_integral_libfuncs(smax_optab, "max", '3');
  init_floating_libfuncs(smax_optab, "max", '3');
  init_integral_libfuncs(umin_optab, "umin", '3');
  init_integral_libfuncs(umax_optab, "umax", '3');
  init_integral_libfuncs(cmp_optab, "cmp", '2');
  init_floating_libfuncs(cmp_optab, "cmp", '2');
  init_integral_libfuncs(ucmp_optab, "ucmp", '2');
  init_integral_libfuncs(neg_optab, "neg", '2');
  init_floating_libfuncs(neg_optab, "neg", '2');
  init_integral_libfuncs(one_cmpl_optab, "one_cmpl", '2');
  init_integral_libfuncs(ffs_optab, "ffs", '2');

  // The complex modes get no names by rule for this operation, so only DCmode has a routine, the C
  // library's cabs.
  abs_optab->per_mode[DCmode].libfunc = libfunc_symbol("cabs");
  // The mode of the C int type.
  machine_mode int_mode = int_type_size() == 64 ? DImode : SImode;
  // Replaces the name the rule gave this mode a few lines above, so it must stay after that call.
  // With a 32-bit int, SImode uses ffs while DImode and TImode keep their built names.
  ffs_optab->per_mode[int_mode].libfunc = libfunc_symbol("ffs");

#define DEF_LIBFUNC(global, name) global = libfunc_symbol(name);
#include "expr/libfuncs.def"
#undef DEF_LIBFUNC
}
