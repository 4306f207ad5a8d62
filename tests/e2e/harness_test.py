#!/usr/bin/env python3
"""The harness's time limits reach everything it starts: a run that
outlives its limit is stopped and reported as a time-out, and the processes
a killed or terminated harness leaves behind end too."""
import os
import signal
import subprocess
import sys
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import e2e  # noqa: E402


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    # A zombie not yet reaped by init counts as ended.
    with open("/proc/%d/stat" % pid) as f:
        return f.read().split(")")[-1].split()[0] != "Z"


class Limits(unittest.TestCase):
    def test_limit_reached_is_a_timeout(self):
        start = time.monotonic()
        with self.assertRaises(subprocess.TimeoutExpired):
            e2e.run_limited(["sh", "-c", "sleep 60 & sleep 60"], 1,
                            stdout=subprocess.PIPE)
        self.assertLess(time.monotonic() - start, 30)

    def stop_harness_of(self, step, stop):
        """Runs STEP (a shell command that prints the pid of a process it
        starts) under a harness, stops the harness with STOP, and checks
        that the process ends too."""
        script = ("import sys, subprocess; sys.path.insert(0, %r); import e2e\n"
                  "e2e.run_limited(['sh', '-c', %r], 600)\n" % (HERE, step))
        harness = subprocess.Popen([sys.executable, "-c", script], stdout=subprocess.PIPE)
        pid = int(harness.stdout.readline())
        self.addCleanup(lambda: alive(pid) and os.kill(pid, signal.SIGKILL))
        self.assertTrue(alive(pid))
        stop(harness)
        harness.wait()
        harness.stdout.close()
        for _ in range(100):
            if not alive(pid):
                break
            time.sleep(0.05)
        self.assertFalse(alive(pid))

    def test_step_ends_with_a_killed_harness(self):
        # SIGKILL, as ctest may end a test that reached the test's own limit:
        # the step's first process goes with the harness.
        self.stop_harness_of("echo $$; exec sleep 600 >/dev/null 2>&1", subprocess.Popen.kill)

    def test_step_ends_with_a_terminated_harness(self):
        # SIGTERM, as ctest or a closed terminal sends it, takes the whole
        # step with the harness, the step's own children too.
        self.stop_harness_of("sleep 600 >/dev/null 2>&1 & echo $!; wait", subprocess.Popen.terminate)

    def test_grandchildren_get_a_cpu_limit(self):
        p = e2e.run_limited(["sh", "-c", "sh -c 'ulimit -t'"], 5, stdout=subprocess.PIPE)
        self.assertEqual(p.stdout.decode().strip(), "40")


if __name__ == "__main__":
    unittest.main()
