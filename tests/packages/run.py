#!/usr/bin/env python3
"""Builds Debian source packages with zol-cc and runs their own test suites
under qemu, and builds each with clang (clang-cc) as the reference.

    run.py --all                       every package, -O0 and -O2, both byte orders
    run.py zlib pcre3 --levels=-O2     some packages at some levels
    run.py --ci                        the budgeted subset ctest runs
    run.py zlib --option-sets='-O3 -funroll-loops;-O2 -mips2'
                                       ZOL's builds at whole option sets

Each recipe in recipes/NAME.sh names the Debian version it was tried with
(VERSION=), the packages it needs built first (DEPENDS=), and defines the
shell functions build (configure and make, test programs included), check
(the package's own tests: its exit status decides), SKIP_LEVELS= the
levels ZOL's build is not tried at (the recipe says why), and optionally install
(for a package others depend on) and compare (copies outputs into $OUT: they
must be the same bytes as the clang build's).  lib.sh holds their helpers.

Sources come from Debian's archive with `apt-get source --download-only`
into the cache folder (--sources, default WORK/sources): a `deb-src` entry is
added beside the system's `deb` entry for bookworm when apt has none.  Each
build unpacks a fresh copy (dpkg-source -x, Debian's patches applied) under
WORK/NAME/CONFIG/, where its log (build.log) stays.  Test programs, MIPS
executables, run under qemu through wrapper scripts (lib.sh: wrap_mips).

Exit status 0 when every build of every package passes its tests (and, with
the clang build, gives the same compared outputs).
"""

import argparse
import concurrent.futures
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e"))
import e2e  # noqa: E402  (outlive_guard)
RECIPES = os.path.join(HERE, "recipes")

ORDERS = {
    "eb": ("mips-linux-gnu", "-EB", "qemu-mips"),
    "el": ("mipsel-linux-gnu", "-EL", "qemu-mipsel"),
}
# The subset `run.py --ci` runs (a few minutes at -O2 in both byte orders);
# tests/packages/CMakeLists.txt registers the same list with ctest.
CI_PACKAGES = ["zlib", "lzo2", "libogg", "libmd", "libyaml", "tinycdb", "bzip2", "lua5.1", "mawk",
               "cjson", "pcre3", "jansson", "sqlite3", "lmdb", "popt", "libgsm", "indent", "libexif"]
TOOLS = {"apt-get": "apt", "dpkg-source": "dpkg-dev", "make": "make", "clang": "clang",
         "mips-linux-gnu-as": "binutils-mips-linux-gnu",
         "mipsel-linux-gnu-ar": "binutils-mipsel-linux-gnu", "qemu-mips": "qemu-user",
         "mcpp": "mcpp"}


def recipe_names():
    return sorted(os.path.basename(p)[:-3] for p in glob.glob(os.path.join(RECIPES, "*.sh")))


def recipe_field(name, field):
    with open(os.path.join(RECIPES, name + ".sh")) as fh:
        m = re.search(r"^%s=\"?([^\"\n]*)\"?$" % field, fh.read(), re.M)
    return m.group(1).split() if m else []


# --- sources ---------------------------------------------------------------

def apt_has_deb_src():
    files = glob.glob("/etc/apt/sources.list") + glob.glob("/etc/apt/sources.list.d/*.list") \
        + glob.glob("/etc/apt/sources.list.d/*.sources")
    for f in files:
        with open(f) as fh:
            text = fh.read()
        if re.search(r"^\s*deb-src\s", text, re.M) or re.search(r"^Types:.*\bdeb-src\b", text,
                                                                   re.M):
            return True
    return False


def add_deb_src():
    """Adds the deb-src form of the system's bookworm entry (deb822 or
    one-line) and updates apt's lists."""
    entry = None
    for f in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        with open(f) as fh:
            for stanza in fh.read().split("\n\n"):
                if re.search(r"^Types:.*\bdeb\b", stanza, re.M) and \
                        re.search(r"^Suites:.*\bbookworm\b", stanza, re.M):
                    lines = [l for l in stanza.splitlines() if not l.startswith("#")]
                    entry = "\n".join("Types: deb-src" if l.startswith("Types:") else l
                                      for l in lines) + "\n"
                    break
        if entry:
            path = "/etc/apt/sources.list.d/zol-deb-src.sources"
            break
    if entry is None:
        for f in glob.glob("/etc/apt/sources.list") + glob.glob("/etc/apt/sources.list.d/*.list"):
            with open(f) as fh:
                for line in fh:
                    m = re.match(r"\s*deb\s+(.*\bbookworm\b.*)$", line)
                    if m:
                        entry = "deb-src %s\n" % m.group(1)
                        break
            if entry:
                path = "/etc/apt/sources.list.d/zol-deb-src.list"
                break
    if entry is None:
        sys.exit("run.py: no bookworm entry in apt's sources to add deb-src to")
    print("adding %s:\n%s" % (path, entry), flush=True)
    with open(path, "w") as fh:
        fh.write(entry)
    subprocess.run(["apt-get", "update", "-qq"], check=True)


def fetch(name, cache):
    """The .dsc of NAME in CACHE/NAME/, downloaded when missing (the
    recipe's version when apt still has it, else the current one)."""
    d = os.path.join(cache, name)
    dscs = sorted(glob.glob(os.path.join(d, "*.dsc")))
    if dscs:
        return dscs[-1]
    os.makedirs(d, exist_ok=True)
    if not apt_has_deb_src():
        add_deb_src()
    version = recipe_field(name, "VERSION")
    tries = ([name + "=" + version[0]] if version else []) + [name]
    for spec in tries:
        p = subprocess.run(["apt-get", "source", "--download-only", "-qq", spec], cwd=d,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if p.returncode == 0:
            break
        if "deb-src" in p.stdout:
            add_deb_src()
            p = subprocess.run(["apt-get", "source", "--download-only", "-qq", spec], cwd=d,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if p.returncode == 0:
                break
    else:
        sys.exit("run.py: apt-get source %s failed:\n%s" % (name, p.stdout))
    dscs = sorted(glob.glob(os.path.join(d, "*.dsc")))
    if not dscs:
        sys.exit("run.py: apt-get source %s gave no .dsc" % name)
    return dscs[-1]


def unpack(dsc, dest):
    if os.path.exists(dest):
        shutil.rmtree(dest)
    p = subprocess.run(["dpkg-source", "--no-check", "-x", dsc, dest], stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True)
    if p.returncode != 0:
        raise RuntimeError("dpkg-source -x %s failed:\n%s" % (dsc, p.stdout))


def dsc_version(dsc):
    with open(dsc, errors="replace") as fh:
        m = re.search(r"^Version:\s*(\S+)", fh.read(), re.M)
    return m.group(1) if m else "?"


# --- builds ----------------------------------------------------------------

class Config:
    def __init__(self, compiler, level, endian):
        self.compiler, self.level, self.endian = compiler, level, endian

    @property
    def name(self):
        # An option set such as "-O2 -mips2" names its folder zol-O2_-mips2-eb.
        return "%s%s-%s" % (self.compiler, re.sub(r"[^-+.=,\w]", "_", self.level), self.endian)


def shell_step(recipe, steps, cwd, env, log, timeout):
    script = "set -e -o pipefail\n. %s\n. %s\n%s\n" % (
        os.path.join(HERE, "lib.sh"), os.path.join(RECIPES, recipe + ".sh"), "\n".join(steps))
    log.write("+ [%s] %s\n" % (recipe, "; ".join(steps)))
    log.flush()
    # A session of its own, so that a step that runs too long is ended
    # with everything it started; outlive_guard ends it if this script is
    # killed first.
    p = e2e.start_step(["bash", "-c", script], timeout, cwd=cwd, env=env,
                       stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
    try:
        return p.wait(timeout=timeout) == 0
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)
        p.wait()
        log.write("\n*** timed out after %d s\n" % timeout)
        return False
    finally:
        e2e.running_groups.discard(p.pid)


def build_one(name, cfg, args):
    """Builds NAME (after its dependencies) for CFG and runs its tests.
    Returns (name, cfg, status, seconds) with status "pass" or the step
    that failed."""
    start = time.time()
    root = os.path.join(args.work, name, cfg.name)
    if os.path.exists(root):
        shutil.rmtree(root)
    prefix, out = os.path.join(root, "prefix"), os.path.join(root, "out")
    os.makedirs(prefix)
    os.makedirs(out)
    target, flag, qemu = ORDERS[cfg.endian]
    driver = args.zol_cc if cfg.compiler == "zol" else os.path.join(HERE, "clang-cc")
    env = dict(os.environ, LC_ALL="C", CC="%s %s" % (driver, flag),
               CFLAGS=" ".join([cfg.level] + args.cflags), HOST=target,
               AR=target + "-ar", RANLIB=target + "-ranlib", STRIP=target + "-strip",
               QEMU=qemu, JOBS=str(args.make_jobs), PKG_FULL="1" if args.full else "",
               PREFIX=prefix, PKGDIR=HERE, OUT=out, ZOL_LIBDIR=args.libdir)
    env.pop("MAKEFLAGS", None)
    env.pop("MFLAGS", None)
    with open(os.path.join(root, "build.log"), "w") as log:
        try:
            for dep in recipe_field(name, "DEPENDS"):
                src = os.path.join(root, "dep-" + dep)
                unpack(args.dsc[dep], src)
                if not shell_step(dep, ["build", "install"], src, env, log, args.timeout):
                    return name, cfg, "build of " + dep, time.time() - start
            src = os.path.join(root, "src")
            unpack(args.dsc[name], src)
            if not shell_step(name, ["build"], src, env, log, args.timeout):
                return name, cfg, "build", time.time() - start
            if not shell_step(name, ["wrap_mips", "check"], src, env, log, args.timeout):
                return name, cfg, "tests", time.time() - start
            if not shell_step(name, ["if declare -F compare >/dev/null; then compare; fi"], src,
                              env, log, args.timeout):
                return name, cfg, "compare step", time.time() - start
        except RuntimeError as e:
            log.write(str(e))
            return name, cfg, "unpack", time.time() - start
    if not args.keep:
        shutil.rmtree(os.path.join(root, "src"), ignore_errors=True)
    return name, cfg, "pass", time.time() - start


def compare_outputs(name, cfg, args):
    """The files the recipe's compare step kept must match the clang build
    of the same byte order."""
    ref = os.path.join(args.work, name, Config("clang", args.clang_level, cfg.endian).name, "out")
    mine = os.path.join(args.work, name, cfg.name, "out")
    a, b = sorted(os.listdir(ref)), sorted(os.listdir(mine))
    if a != b:
        return "outputs %s, clang's %s" % (" ".join(b), " ".join(a))
    for f in a:
        with open(os.path.join(ref, f), "rb") as x, open(os.path.join(mine, f), "rb") as y:
            if x.read() != y.read():
                return "output %s differs from clang's" % f
    return None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("packages", nargs="*")
    ap.add_argument("--all", action="store_true", help="every recipe")
    ap.add_argument("--ci", action="store_true", help="the ctest subset: -O2, no clang build")
    ap.add_argument("--zol-cc", default=os.path.join(TOP, "build-rel", "zol-cc"))
    ap.add_argument("--work", default=os.path.join(TOP, "build-rel", "packages"))
    ap.add_argument("--sources", help="source cache (default WORK/sources)")
    ap.add_argument("--levels", default="-O0,-O2", help="ZOL's levels, comma-separated")
    ap.add_argument("--option-sets",
                    help="ZOL's option sets, semicolon-separated (e.g. '-O1;-O2 -mips2'); "
                    "replaces --levels, each set is one build")
    ap.add_argument("--endians", default="eb,el")
    ap.add_argument("--cflags", default="", help="more options for every build")
    ap.add_argument("--no-clang", action="store_true", help="skip the clang builds")
    ap.add_argument("--clang-level", default="-O2")
    ap.add_argument("--jobs", type=int, default=4, help="builds side by side")
    ap.add_argument("--make-jobs", type=int, default=2, help="make -j of each build")
    ap.add_argument("--timeout", type=int, default=1800, help="seconds per step")
    ap.add_argument("--keep", action="store_true", help="keep the build trees")
    ap.add_argument("--full", action="store_true",
                    help="the slow parts of test suites too (PKG_FULL for the recipes)")
    ap.add_argument("--fetch-only", action="store_true")
    args = ap.parse_args()
    args.cflags = args.cflags.split()
    if args.ci:
        args.packages = args.packages or CI_PACKAGES
        args.levels = "-O2"
        args.no_clang = True
    names = recipe_names() if args.all else args.packages
    if not names:
        ap.error("name packages, or --all / --ci")
    for n in names:
        if n not in recipe_names():
            ap.error("no recipe %s (have: %s)" % (n, " ".join(recipe_names())))
    missing = ["%s (%s)" % (t, p) for t, p in TOOLS.items() if not shutil.which(t)]
    if missing:
        sys.exit("run.py: missing tools: " + ", ".join(missing))
    args.zol_cc = os.path.abspath(args.zol_cc)
    args.work = os.path.abspath(args.work)
    libdir = os.path.join(os.path.dirname(args.zol_cc), "lib", "zol")
    args.libdir = os.environ.get("ZOL_LIBDIR", libdir)
    cache = os.path.abspath(args.sources or os.path.join(args.work, "sources"))

    wanted = []
    for n in names:
        for d in recipe_field(n, "DEPENDS") + [n]:
            if d not in wanted:
                wanted.append(d)
    args.dsc = {n: fetch(n, cache) for n in wanted}
    if args.fetch_only:
        return 0

    levels = [" ".join(o.split()) for o in args.option_sets.split(";")] \
        if args.option_sets else args.levels.split(",")
    configs = []
    endians = args.endians.split(",")
    for e in endians:
        if not args.no_clang:
            configs.append(Config("clang", args.clang_level, e))
        for lvl in levels:
            configs.append(Config("zol", lvl, e))
    jobs = [(n, c) for n in names for c in configs
            if not (c.compiler == "zol" and c.level.split()[0] in recipe_field(n, "SKIP_LEVELS"))]
    results = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = [pool.submit(build_one, n, c, args) for n, c in jobs]
        for f in concurrent.futures.as_completed(futures):
            n, c, status, secs = f.result()
            results[(n, c.name)] = status
            print("%-10s %-10s %s (%.0f s)" % (n, c.name, status, secs), flush=True)

    failed = 0
    print()
    for n in names:
        line = []
        for c in configs:
            if (n, c.name) not in results:
                line.append("%s skipped" % c.name)
                continue
            status = results[(n, c.name)]
            if status == "pass" and c.compiler == "zol" and not args.no_clang and \
                    results[(n, Config("clang", args.clang_level, c.endian).name)] == "pass":
                diff = compare_outputs(n, c, args)
                if diff:
                    status = diff
            if status != "pass":
                failed += 1
                print("FAIL %s %s: %s (log: %s)" % (n, c.name, status,
                                                    os.path.join(args.work, n, c.name,
                                                                 "build.log")))
            line.append("%s %s" % (c.name, "ok" if status == "pass" else "FAIL"))
        print("%s %s: %s" % (n, dsc_version(args.dsc[n]), ", ".join(line)))
    total = len(jobs)
    print("packages: %d passed, %d failed" % (total - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
