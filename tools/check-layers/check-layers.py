#!/usr/bin/env python3
"""Fails when a library calls into a layer above its own, except through an
upward call the table below lists.

Each ARCHIVE is one library of the compiler (libNAME.a is library NAME).  A
library may use what its own layer and the layers below it define, and what
no given library defines (the C and C++ runtime).  A symbol it leaves
undefined that only a higher layer defines is a call upwards: it passes only
when UPWARD lists it for that pair of libraries, and is otherwise reported
with the objects that use it.  The check fails too when a given library is in
no layer, when a library of the table is not given, and when an upward call
UPWARD lists is no longer made (the table says what the code does, no more).
--table FILE reads LAYERS and UPWARD from the Python file FILE instead (the
tool's own test).

usage: check-layers.py [--table FILE] ARCHIVE...
"""
import os
import subprocess
import sys

# The layers from the bottom up, each with its libraries.  The libraries of a
# layer may call each other.
LAYERS = [
    ("base", ["zol_base"]),
    ("real arithmetic", ["zol_real"]),
    ("tree and RTL", ["zol_tree", "zol_rtl"]),
    ("back ends", ["zol_target", "zol_bytecode"]),
    ("passes", ["zol_expand", "zol_expr", "zol_regalloc", "zol_output", "zol_opt",
                "zol_combine", "zol_sched"]),
    ("front end and driver", ["zol_c", "zol_driver"]),
]

# The calls upwards the design has: (caller, callee) -> (why, the names the
# caller may use).  A name is a variable or a function without its parameter
# types.
UPWARD = {
    ("zol_target", "zol_expr"): (
        "the machine description's expanders and splitters emit through the expression "
        "expander: its move, conversion and copy routines, library calls and the optabs "
        "(the tables are the expander's; the target fills in its insn codes)",
        ["abs_optab", "add_optab", "and_optab", "ashl_optab", "ashr_optab", "bcc_gen_fctn",
         "change_address", "cmp_optab", "convert_move", "convert_to_mode", "copy_addr_to_reg",
         "copy_to_mode_reg", "do_pending_stack_adjust", "eliminate_constant_term",
         "emit_library_call", "emit_move_insn", "extendtab", "ffs_optab", "fixtrunctab",
         "floattab", "flodiv_optab", "force_not_mem", "force_reg", "gen_lowpart", "ior_optab",
         "lshr_optab", "mov_optab", "movcc_gen_code", "movstr_optab", "neg_optab",
         "one_cmpl_optab", "reload_in_optab", "reload_out_optab", "sdiv_optab", "sdivmod_optab",
         "setcc_gen_code", "smod_optab", "smul_highpart_optab", "smul_optab",
         "smul_widen_optab", "sqrt_optab", "sub_optab", "tst_optab", "udiv_optab",
         "udivmod_optab", "umod_optab", "umul_highpart_optab", "umul_widen_optab",
         "xor_optab"]),
    ("zol_target", "zol_output"): (
        "the machine description's output routines write through final: output_asm_insn, "
        "the operand, address and name printers, the delay-slot sequence being written and "
        "final_scan_insn for the insn that fills a slot; a conditional branch reads the "
        "lengths and addresses of the shorten step to choose its long form",
        ["assemble_name", "final_scan_insn", "final_sequence", "get_attr_length",
         "insn_address_of", "insn_current_address", "insn_lengths", "output_addr_const",
         "output_address", "output_asm_insn", "split_double"]),
    ("zol_target", "zol_expand"): (
        "the frame layout, the prologue and the epilogue read the state of the function "
        "that function expansion keeps (its frame size, its calls of alloca and setjmp, its "
        "outgoing arguments, the epilogue's delay list, how it returns a structure)",
        ["aggregate_value_p", "current_function_calls_alloca", "current_function_calls_setjmp",
         "current_function_epilogue_delay_list", "current_function_outgoing_args_size",
         "current_function_returns_pcc_struct", "get_frame_size"]),
    ("zol_target", "zol_regalloc"): (
        "the frame layout and the operand constraints read the register allocation: the "
        "registers ever live, the fixed, call-used and global registers, whether a frame "
        "pointer is needed, and reload's operand matching",
        ["call_used_regs", "fixed_regs", "frame_pointer_needed", "global_regs",
         "operands_match_p", "regs_ever_live", "safe_from_earlyclobber"]),
    ("zol_bytecode", "zol_expand"): (
        "the bytecode statements keep their loops, blocks and cases on the statement "
        "expander's nesting stack",
        ["pop_nesting_to", "push_nesting_entry", "stmt_state"]),
    ("zol_bytecode", "zol_output"): (
        "the bytecode back end writes its data and constants through the assembly output's "
        "sections and constant writers",
        ["data_section", "decode_addr_const", "output_addressed_constants", "output_constant",
         "output_constant_def", "text_section", "var_labelno"]),
    ("zol_expand", "zol_driver"): (
        "the inliner writes out a saved inline function late through the driver's pass "
        "sequence",
        ["rest_of_compilation"]),
    ("zol_expr", "zol_c"): (
        "the expander asks the front end for the cleanup of a declaration (C has none)",
        ["maybe_build_cleanup"]),
    ("zol_output", "zol_c"): (
        "the debug information names the source language, which -traditional chooses",
        ["flag_traditional"]),
}

DEFINED = set("TDBRCGVW")


def library_name(path):
    name = os.path.basename(path)
    if name.startswith("lib"):
        name = name[3:]
    return name[:-2] if name.endswith(".a") else name


def symbols(path):
    """(undefined symbols with the members that use them, defined symbols)."""
    out = subprocess.run(["nm", "-A", path], capture_output=True, text=True)
    if out.returncode != 0:
        sys.exit(f"check-layers: nm failed on {path}: {out.stderr.strip()}")
    undefined, defined = {}, set()
    for line in out.stdout.splitlines():
        # "archive:member:value type name", the value blank when undefined
        fields = line.split()
        if len(fields) != 3:
            continue
        prefix, kind, name = fields
        if kind == "U":
            parts = prefix.split(":")
            member = parts[1] if len(parts) > 2 else parts[0]
            undefined.setdefault(name, set()).add(member)
        elif kind in DEFINED:
            defined.add(name)
    return undefined, defined


def demangle(names):
    names = sorted(names)
    out = subprocess.run(["c++filt"], input="\n".join(names), capture_output=True, text=True)
    shown = out.stdout.splitlines() if out.returncode == 0 else []
    if len(shown) != len(names):
        shown = names
    return dict(zip(names, shown))


def short_name(shown):
    """A function's name without its parameter types; a variable's name."""
    return shown.split("(", 1)[0] if "(" in shown else shown


def check(layers, upward, archives):
    """The faults found, one line each."""
    level = {}
    for index, (_, libs) in enumerate(layers):
        for lib in libs:
            level[lib] = index
    faults = []
    given = {}
    for path in archives:
        lib = library_name(path)
        if lib not in level:
            faults.append(f"{lib} ({path}) is in no layer of the table")
        else:
            given[lib] = symbols(path)
    for lib in sorted(set(level) - set(given)):
        faults.append(f"{lib} of layer {layers[level[lib]][0]} was not given")
    for (caller, callee) in upward:
        if caller not in level or callee not in level:
            faults.append(f"upward call {caller} -> {callee}: a library in no layer")
        elif level[callee] <= level[caller]:
            faults.append(f"upward call {caller} -> {callee}: {callee} is not above {caller}")
    where_defined = {}
    for lib, (_, defined) in given.items():
        for sym in defined:
            where_defined.setdefault(sym, set()).add(lib)
    calls = []  # (caller, symbol, libraries above that define it, members)
    for lib, (undefined, _) in sorted(given.items()):
        for sym, members in undefined.items():
            owners = where_defined.get(sym)
            if not owners or min(level[o] for o in owners) <= level[lib]:
                continue
            calls.append((lib, sym, sorted(owners), sorted(members)))
    shown = demangle({sym for _, sym, _, _ in calls})
    used = set()
    for lib, sym, owners, members in sorted(calls, key=lambda c: (c[0], shown[c[1]])):
        name = short_name(shown[sym])
        allowed = [o for o in owners if name in upward.get((lib, o), ("", []))[1]]
        if allowed:
            used.update((lib, o, name) for o in allowed)
            continue
        faults.append(f"{lib} calls {shown[sym]} of {', '.join(owners)} (from "
                      f"{', '.join(members)}): not an upward call the table lists")
    for (caller, callee), (_, names) in sorted(upward.items()):
        if caller in given and callee in given:
            for name in names:
                if (caller, callee, name) not in used:
                    faults.append(f"{caller} no longer uses {name} of {callee}: "
                                  "take it out of the table")
    return faults


def main(argv):
    args = argv[1:]
    layers, upward = LAYERS, UPWARD
    if args[:1] == ["--table"]:
        if len(args) < 2:
            sys.exit(__doc__)
        table = {}
        with open(args[1]) as f:
            exec(f.read(), table)
        layers, upward = table["LAYERS"], table["UPWARD"]
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    faults = check(layers, upward, args)
    if faults:
        sys.stderr.write("check-layers: calls against the layering:\n" + "\n".join(faults) + "\n")
        return 1
    print("check-layers: " + ", ".join(name for name, _ in layers)
          + " call upwards only as the table lists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
