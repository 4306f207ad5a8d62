#!/usr/bin/env python3
"""Distributes the compiles of a package through distcc to a daemon on the
loopback address: zlib (Debian's source, fetched as run.py does) configured
with CC="distcc ZOL-CC" and built with make -j8, big- and little-endian.

Checks that
  - the daemon compiled every object of the build (its log names each
    one: none was compiled on the client),
  - the result passes zlib's own tests under qemu (as the zlib recipe runs
    them),
  - the daemon refuses a compiler its command list does not name.

The daemon runs with the safe configuration: it listens on 127.0.0.1 and
allows 127.0.0.1 only, and serves only the commands of its DISTCC_CMDLIST
file (zol-cc's absolute path), without --enable-tcp-insecure.  It is
stopped however the test ends.

    distcc_test.py --zol-cc BUILD/zol-cc --work DIR [--sources DIR]
"""

import argparse
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import run  # noqa: E402  (the source fetching of run.py)

ORDERS = {"eb": ("-EB", "mips-linux-gnu", "qemu-mips"),
          "el": ("-EL", "mipsel-linux-gnu", "qemu-mipsel")}


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


class Daemon:
    def __init__(self, work, zol_cc):
        self.dir = tempfile.mkdtemp(prefix="distccd-", dir=work)
        # distccd started by root runs its jobs as the user distcc: its log
        # and scratch space must be writable by that user.
        os.chmod(self.dir, 0o1777)
        self.log = os.path.join(self.dir, "distccd.log")
        open(self.log, "w").close()
        os.chmod(self.log, 0o666)
        self.cmdlist = os.path.join(self.dir, "cmdlist")
        with open(self.cmdlist, "w") as fh:
            fh.write(zol_cc + "\n")
        os.chmod(self.cmdlist, 0o644)
        self.proc = None
        self.port = None

    def start(self):
        for attempt in range(5):
            self.port = free_port()
            env = dict(os.environ, DISTCC_CMDLIST=self.cmdlist, DISTCCD_PATH="/usr/bin:/bin",
                       TMPDIR=self.dir)
            self.proc = subprocess.Popen(
                ["distccd", "--daemon", "--no-detach", "--allow", "127.0.0.1",
                 "--listen", "127.0.0.1", "--port", str(self.port), "--jobs", "8",
                 "--log-file", self.log, "--log-level", "info"],
                env=env, stdin=subprocess.DEVNULL, start_new_session=True)
            deadline = time.time() + 20
            while time.time() < deadline and self.proc.poll() is None:
                with open(self.log) as fh:
                    if "listening on 127.0.0.1:%d" % self.port in fh.read():
                        return
                time.sleep(0.2)
            self.stop()
        sys.exit("FAIL: distccd did not start (log %s)" % self.log)

    def stop(self):
        if self.proc is None or self.proc.poll() is not None:
            return
        # The daemon and the children it preforked share its process group.
        try:
            os.killpg(self.proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            return
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.proc.pid, signal.SIGKILL)
            self.proc.wait()

    def log_size(self):
        return os.path.getsize(self.log)

    def compiled(self, since):
        """The object files the daemon compiled successfully, from offset
        SINCE of its log on."""
        with open(self.log, "rb") as fh:
            fh.seek(since)
            text = fh.read().decode(errors="replace")
        # "compile from SRC to OBJ" opens a job, "COMPILE_OK" closes it.
        jobs = {}
        for pid, what in re.findall(r"^distccd\[(\d+)\] (.*)$", text, re.M):
            m = re.match(r"compile from (\S+) to (\S+)$", what)
            if m:
                jobs[pid] = m.group(2)
            elif "COMPILE_OK" in what and pid in jobs:
                yield os.path.basename(jobs.pop(pid))


def sh(cmd, cwd, env, log):
    log.write("+ %s\n" % cmd)
    log.flush()
    p = subprocess.run(["bash", "-c", "set -e -o pipefail\n" + cmd], cwd=cwd, env=env,
                       stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                       timeout=900)
    return p.returncode == 0


def build(daemon, endian, dsc, zol_cc, work):
    flag, target, qemu = ORDERS[endian]
    src = os.path.join(work, "zlib-" + endian)
    run.unpack(dsc, src)
    distcc_dir = os.path.join(work, "distcc-client")
    os.makedirs(distcc_dir, exist_ok=True)
    env = dict(os.environ, LC_ALL="C", DISTCC_HOSTS="127.0.0.1:%d/8" % daemon.port,
               DISTCC_FALLBACK="0", DISTCC_SKIP_LOCAL_RETRY="1", DISTCC_DIR=distcc_dir,
               CC="distcc %s %s" % (zol_cc, flag), CFLAGS="-O2", HOST=target,
               AR=target + "-ar", RANLIB=target + "-ranlib", QEMU=qemu, JOBS="8",
               PREFIX=os.path.join(src, "prefix"), PKGDIR=HERE, OUT=os.path.join(work, "out"))
    env.pop("MAKEFLAGS", None)
    failures = []
    with open(os.path.join(work, "zlib-%s.log" % endian), "w") as log:
        recipe = ". %s/lib.sh; . %s/recipes/zlib.sh; " % (HERE, HERE)
        since = daemon.log_size()
        if not sh(recipe + "build", src, env, log):
            return ["%s: the build through distcc failed (%s)" % (endian, log.name)]
        objs = sorted(f for f in os.listdir(src) if f.endswith(".o"))
        remote = set(daemon.compiled(since))
        local = [o for o in objs if o not in remote]
        # 15 of the library, example.o and minigzip.o.
        if len(objs) < 17:
            failures.append("%s: only %d objects built" % (endian, len(objs)))
        if local:
            failures.append("%s: not compiled by the daemon: %s" % (endian, " ".join(local)))
        passed = sh(recipe + "wrap_mips; check", src, env, log)
        if not passed:
            failures.append("%s: zlib's tests fail (%s)" % (endian, log.name))
        print("%s: %d objects, %d compiled by distccd; tests %s"
              % (endian, len(objs), len(objs) - len(local), "pass" if passed else "fail"))
    return failures


def refused(daemon, work):
    """A compiler outside the command list is not run by the daemon."""
    c = os.path.join(work, "refused.c")
    with open(c, "w") as fh:
        fh.write("int x;\n")
    env = dict(os.environ, DISTCC_HOSTS="127.0.0.1:%d" % daemon.port, DISTCC_FALLBACK="0",
               DISTCC_DIR=os.path.join(work, "distcc-client"))
    p = subprocess.run(["distcc", "/usr/bin/clang", "--target=mips-linux-gnu", "-c", c, "-o",
                        c[:-2] + ".o"], env=env, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, timeout=120)
    if p.returncode == 0:
        return ["the daemon ran /usr/bin/clang, which its command list does not name"]
    with open(daemon.log, errors="replace") as fh:
        if "lookup of /usr/bin/clang in DISTCC_CMDLIST failed" not in fh.read():
            return ["the daemon's log does not say it refused /usr/bin/clang (%s)" % daemon.log]
    print("the daemon refuses a compiler outside its command list")
    return []


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--zol-cc", required=True)
    ap.add_argument("--work", required=True)
    ap.add_argument("--sources")
    ap.add_argument("--endians", default="eb,el")
    args = ap.parse_args()
    for tool, pkg in (("distcc", "distcc"), ("distccd", "distcc"), ("qemu-mips", "qemu-user"),
                      ("dpkg-source", "dpkg-dev")):
        if not shutil.which(tool):
            sys.exit("FAIL: %s missing (apt-get install %s)" % (tool, pkg))
    zol_cc = os.path.abspath(args.zol_cc)
    work = os.path.abspath(args.work)
    if os.path.exists(work):
        shutil.rmtree(work)
    os.makedirs(work)
    os.chmod(work, 0o755)
    cache = os.path.abspath(args.sources or os.path.join(os.path.dirname(work), "sources"))
    dsc = run.fetch("zlib", cache)
    daemon = Daemon(work, zol_cc)
    failures = []
    try:
        daemon.start()
        print("distccd on 127.0.0.1:%d (log %s)" % (daemon.port, daemon.log))
        for e in args.endians.split(","):
            failures += build(daemon, e, dsc, zol_cc, work)
        failures += refused(daemon, work)
    finally:
        daemon.stop()
    for f in failures:
        print("FAIL: " + f)
    print("distcc: %d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
