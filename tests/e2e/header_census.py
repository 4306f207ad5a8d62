#!/usr/bin/env python3
"""The header census: every header of the cross glibc that a C program may
include compiles with zol-cc at -O0 -Wall -Werror, and every structure and
union type it declares has the size, alignment and member offsets clang
gives it for the same target.

For each header, clang's AST of a file including it (glibc's own headers)
names the tagged and typedef'd records and their members (members of an
anonymous member count as the record's own, except glibc's reserved
alternative names for them); a generated program prints sizeof, the
alignment and offsetof of each named member; zol-cc and clang build it and
qemu runs both.

    header_census.py --zol-cc BUILD/zol-cc --work DIR --endian eb|el [--jobs N] [HEADER...]

Skipped: the kernel's headers (linux-libc-dev: asm/, linux/, drm/...),
glibc's bits/ and gnu/ (included only by other headers), and the headers
listed in SKIPPED below, each with its reason.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
ORDERS = {
    "eb": ("mips-linux-gnu", "-EB", "qemu-mips", "mips"),
    "el": ("mipsel-linux-gnu", "-EL", "qemu-mipsel", "mipsel"),
}

# Headers a program cannot include alone (the reason is what they need).
SKIPPED = {
    "regexp.h": "an #error: the C library has withdrawn it",
    "complex.h": "C99 complex types, which ZOL's dialect does not have",
    "tgmath.h": "C99 type-generic macros over complex types (an #error for other compilers)",
    "finclude/mips-linux-gnu/math-vector-fortran.h": "Fortran",
    "finclude/mipsel-linux-gnu/math-vector-fortran.h": "Fortran",
}


# Members that ZOL's headers name otherwise, since ZOL has no anonymous
# members ((header or "*", type.member): each with the reason).  No
# difference of size, alignment or offset is accepted.
KNOWN = {}
# The union of struct __ptrace_syscall_info is its member __u for ZOL.
KNOWN.update((("*", "struct __ptrace_syscall_info.%s" % m), "reached through __u")
             for m in ("entry", "exit", "seccomp"))
# One of the two sets of names of struct udphdr and struct tcphdr (the
# Linux ones unless the program asks for the BSD ones).
KNOWN.update((("*", "struct %s.%s" % (t, m)), "BSD names with __FAVOR_BSD")
             for t, names in (("udphdr", "uh_sport uh_dport uh_ulen uh_sum"),
                              ("tcphdr", "th_sport th_dport th_seq th_ack th_flags th_win "
                                         "th_sum th_urp"))
             for m in names.split())


def known(header, what):
    return (header, what) in KNOWN or ("*", what) in KNOWN


def headers(endian):
    """The C library's own public headers (from its package's file list)."""
    pkg = "libc6-dev-%s-cross" % ORDERS[endian][3]
    inc = "/usr/%s/include/" % ORDERS[endian][0]
    out = subprocess.run(["dpkg", "-L", pkg], stdout=subprocess.PIPE, text=True, check=True).stdout
    names = sorted(p[len(inc):] for p in out.split() if p.startswith(inc) and p.endswith(".h"))
    return [n for n in names if not n.startswith(("bits/", "gnu/")) and n not in SKIPPED]


_resource_dir = None


def clang_flags(endian):
    """clang for the target with glibc's headers and its own (none of ZOL's)."""
    global _resource_dir
    if _resource_dir is None:
        _resource_dir = subprocess.run(["clang", "-print-resource-dir"], stdout=subprocess.PIPE,
                                       text=True, check=True).stdout.strip()
    sysroot = "/usr/%s" % ORDERS[endian][0]
    return ["clang", "--target=" + ORDERS[endian][0], "-march=mips2", "-G0", "-fno-pic",
            "-mno-abicalls", "-fno-addrsig", "-std=gnu89", "-nostdinc",
            "-isystem", sysroot + "/include", "-isystem", os.path.join(_resource_dir, "include"),
            "-w"]


RESERVED = re.compile(r"^(__|_[A-Z])")


def records(ast):
    """[(type name, [member designators])] of the complete records the
    translation unit declares with a tag or through a typedef."""
    by_id = {}

    def index(node):
        by_id[node.get("id")] = node
        for child in node.get("inner", []):
            index(child)
    index(ast)

    def bitfields(rec):
        """Names of the bit-fields of REC and of its anonymous members."""
        names = set()
        for m in rec.get("inner", []):
            if m.get("kind") == "FieldDecl" and m.get("isBitfield") and m.get("name"):
                names.add(m["name"])
            elif m.get("kind") == "RecordDecl":
                names |= bitfields(m)
        return names

    def members(rec, prefix, depth):
        out = []
        bits = bitfields(rec)
        for m in rec.get("inner", []):
            kind = m.get("kind")
            name = m.get("name")
            if kind == "FieldDecl" and name and not m.get("isBitfield"):
                out.append(prefix + name)
                inner = anonymous_type(m)
                if inner is not None and depth < 3:
                    out += members(inner, prefix + name + ".", depth + 1)
            elif (kind == "IndirectFieldDecl" and name and not RESERVED.match(name)
                  and name not in bits):
                # Reached only through a chain of anonymous members.
                if not prefix:
                    out.append(name)
        return out

    def anonymous_type(field):
        """The untagged record a named member is declared with, if any."""
        owned = field.get("type", {}).get("qualType", "")
        if "(unnamed" not in owned and "(anonymous" not in owned:
            return None
        for cand in rec_nodes:
            if cand.get("loc", {}).get("offset") is not None and owned.endswith(
                    "at %s)" % loc_text(cand)):
                return cand
        return None

    def loc_text(node):
        loc = node.get("loc", {})
        return "%s:%s:%s" % (loc.get("file", ""), loc.get("line", ""), loc.get("col", ""))

    rec_nodes = []

    def collect(node):
        if node.get("kind") == "RecordDecl" and node.get("completeDefinition"):
            rec_nodes.append(node)
        for child in node.get("inner", []):
            collect(child)
    collect(ast)
    out = []
    seen = set()
    for node in ast.get("inner", []):
        kind = node.get("kind")
        if kind == "RecordDecl" and node.get("name") and node.get("completeDefinition"):
            name = "%s %s" % (node["tagUsed"], node["name"])
            rec = node
        elif kind == "TypedefDecl":
            owned = node.get("inner", [{}])[0]
            decl = owned.get("ownedTagDecl") or owned.get("decl") or {}
            rec = by_id.get(decl.get("id"))
            if rec is None and owned.get("kind") == "ElaboratedType":
                inner = owned.get("inner", [{}])[0]
                rec = by_id.get((inner.get("decl") or {}).get("id"))
            if (rec is None or rec.get("kind") != "RecordDecl" or not rec.get("completeDefinition")
                    or rec.get("name")):
                continue
            name = node["name"]
        else:
            continue
        if name in seen:
            continue
        seen.add(name)
        out.append((name, members(rec, "", 0)))
    return out


def program(header, recs):
    lines = ["#include <%s>" % header, "extern int printf(const char *, ...);",
             "#define CENSUS_OFF(T, m) ((unsigned long) &((T *) 0)->m)"]
    for n, (name, _) in enumerate(recs):
        lines.append("struct census_align_%d { char c; %s t; };" % (n, name))
    lines.append("int main(void)\n{")
    for n, (name, mems) in enumerate(recs):
        lines.append('  printf("%s size %%lu align %%lu\\n", (unsigned long) sizeof (%s), '
                     "CENSUS_OFF(struct census_align_%d, t));" % (name, name, n))
        for m in mems:
            lines.append('  printf("%s.%s %%lu\\n", CENSUS_OFF(%s, %s));' % (name, m, name, m))
    lines.append("  return 0;\n}")
    return "\n".join(lines) + "\n"


def run(cmd, **kw):
    return subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, timeout=300, **kw)


def census_one(header, endian, zol_cc, work, support):
    """None when the header agrees, else the text of the differences."""
    d = os.path.join(work, header.replace("/", "_")[:-2])
    os.makedirs(d, exist_ok=True)
    src = os.path.join(d, "census.c")
    with open(src, "w") as fh:
        fh.write("#define _GNU_SOURCE 1\n#include <%s>\n" % header)
    # The records as the C library declares them for clang, and as ZOL sees
    # them (its preprocessed text, read by clang): the program asks for
    # those in both; a name a program may write that ZOL's view lacks is a
    # difference.
    p = run(clang_flags(endian) + ["-fsyntax-only", "-Xclang", "-ast-dump=json", src])
    if p.returncode != 0:
        return "clang cannot compile it alone:\n" + p.stdout.decode(errors="replace")[:2000]
    gnu = records(json.loads(p.stdout))
    ii = os.path.join(d, "census.i")
    p = run([zol_cc, ORDERS[endian][1], "-E", src, "-o", ii])
    if p.returncode != 0:
        return "zol-cc -E: " + p.stdout.decode(errors="replace")[:2000]
    p = subprocess.run(clang_flags(endian) + ["-x", "cpp-output", "-fsyntax-only", "-Xclang",
                                              "-ast-dump=json", ii], stdin=subprocess.DEVNULL,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ours = dict(records(json.loads(p.stdout))) if p.stdout else {}
    recs, missing = [], []
    for name, mems in gnu:
        if name not in ours:
            if not RESERVED.match(name.split()[-1]) and not known(header, name):
                missing.append("  %s is not declared for ZOL" % name)
            continue
        have = set(ours[name])
        for m in mems:
            if m not in have and not RESERVED.match(m.split(".")[-1]) \
                    and not known(header, "%s.%s" % (name, m)):
                missing.append("  %s has no member %s for ZOL" % (name, m))
        recs.append((name, [m for m in mems if m in have]))
    with open(src, "w") as fh:
        fh.write("#define _GNU_SOURCE 1\n" + program(header, recs))
    target, order, qemu, _ = ORDERS[endian]
    lib = "/usr/%s/lib" % target
    asm = os.path.join(d, "clang.s")
    p = run(clang_flags(endian) + ["-S", src, "-o", asm])
    if p.returncode != 0:
        return "clang: the census program does not compile:\n" + p.stdout.decode(errors="replace")[:3000]
    exe_c = os.path.join(d, "clang")
    for cmd in (["mips-linux-gnu-as", order, "-32", "-mips2", "-G", "0", asm, "-o", asm[:-2] + ".o"],
                ["mips-linux-gnu-ld", order, "-static", "-o", exe_c, lib + "/crt1.o", lib + "/crti.o",
                 asm[:-2] + ".o", "-L" + lib, "--start-group", "-lc", support, "--end-group",
                 lib + "/crtn.o"]):
        p = run(cmd)
        if p.returncode != 0:
            return "clang build: " + p.stdout.decode(errors="replace")[:2000]
    exe_z = os.path.join(d, "zol")
    p = run([zol_cc, order, "-O0", "-Wall", "-Werror", src, "-o", exe_z])
    if p.returncode != 0 or p.stdout:
        return "zol-cc -O0 -Wall -Werror: status %d\n%s" % (p.returncode,
                                                           p.stdout.decode(errors="replace")[:3000])
    want = run([qemu, exe_c]).stdout.decode(errors="replace").splitlines()
    got = run([qemu, exe_z]).stdout.decode(errors="replace").splitlines()
    diff = missing + ["  zol %s | clang %s" % (g, w) for g, w in zip(got, want)
                      if g != w and not known(header, g.split(" ")[0])
                      and not known(header, " ".join(g.split(" ")[:2]))]
    if not diff and len(got) == len(want):
        return None
    if len(got) != len(want):
        diff.append("  zol printed %d lines, clang %d" % (len(got), len(want)))
    return "differs:\n" + "\n".join(diff[:40])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zol-cc", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--endian", choices=sorted(ORDERS), required=True)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("headers", nargs="*")
    a = ap.parse_args()
    zol_cc = os.path.abspath(a.zol_cc)
    support = os.path.join(os.path.dirname(zol_cc), "lib", "zol", a.endian, "libzolsupport.a")
    work = os.path.join(os.path.abspath(a.work), "census-" + a.endian)
    names = a.headers or headers(a.endian)
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda h: (h, census_one(h, a.endian, zol_cc, work, support)),
                                names))
    bad = [(h, r) for h, r in results if r is not None]
    for h, r in bad:
        print("%s %s: %s" % (h, a.endian, r))
    print("header census %s: %d headers, %d agree, %d differ (skipped: %s)"
          % (a.endian, len(names), len(names) - len(bad), len(bad),
             ", ".join("%s (%s)" % kv for kv in sorted(SKIPPED.items()))))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
