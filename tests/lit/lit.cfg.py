# lit configuration for the compile tests: small C files run through zol,
# checked with FileCheck for diagnostics, exit status and assembly text.
import os
import lit.formats

config.name = "zol"
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = [".c", ".i", ".test"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(__file__)
# Test outputs go to the build tree, never next to the sources.
if lit_config.params.get("exec_root"):
    config.test_exec_root = lit_config.params["exec_root"]

params = lit_config.params
zol = params.get("zol")
if not zol:
    lit_config.fatal("run lit with -Dzol=PATH-TO-ZOL")
filecheck = params.get("filecheck", "FileCheck-14")
llvm_bin = params.get("llvm_bin", "/usr/lib/llvm-14/bin")

# The pass-test tool (tests/driver/one-pass-tool.cpp) comes first: "%zol"
# is a prefix of its substitution name.
if params.get("rtl_pass"):
    config.substitutions.append(("%zol-rtl-pass", params["rtl_pass"]))
config.substitutions.append(("%zol", zol))
# The sanitizer build: its runtime, not zol, handles a fault such as the C
# stack running out.
if params.get("sanitize") == "1":
    config.available_features.add("sanitizer")
config.substitutions.append(("FileCheck", filecheck))
config.substitutions.append(("%not", os.path.join(llvm_bin, "not")))
config.environment["PATH"] = os.pathsep.join(
    [llvm_bin, config.environment.get("PATH", os.environ.get("PATH", ""))])
# Diagnostics must not depend on the caller's locale or working directory.
config.environment["LC_ALL"] = "C"
