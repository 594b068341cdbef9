#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 the Cribbage authors
# SPDX-License-Identifier: MIT

"""How long a first visit takes to the title page, and what it sends, over a slow link.

The page (BUILD_WEB_DIR/site/) is served by a server that compresses nothing and counts every
byte it sends, headers included, to a fresh headless Chromium with a profile of its own each
time, over an emulated link of 1.6 Mbit/s with 150 ms latency (the app test's visit). The time
is from the request to the title page first seen; the bytes are those sent once the service
worker has kept its copies.

Usage: first_visit.py BUILD_WEB_DIR [VISITS] (5 by default). Prints each visit, then the median
and the extremes. Exit status 0 when it measured, 1 when a visit failed, 77 when Chromium or its
driver is missing.
"""
import os
import statistics
import sys

sys.dont_write_bytecode = True  # nothing of the benchmark is left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tests',
                                'web'))
from app_test import WINDOW, counting_server, visit_over_slow_link  # noqa: E402
from browser_test import Page  # noqa: E402

import engines  # noqa: E402


def one_visit(site, artifacts, number):
    """The ms to the title page and the bytes sent, or None when the visit failed."""
    server = counting_server(site)
    engine = engines.Chromium(os.path.join(artifacts, f'visit-{number}-browser.log'), WINDOW)
    page = Page(engine, artifacts)
    try:
        title_ms, sent = visit_over_slow_link(page, server)
    finally:
        engine.quit()
        server.close()
    return None if page.failures else (title_ms, sum(sent.values()))


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else 'build-web')
    visits = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    artifacts = os.path.join(build, 'artifacts', 'first-visit')
    os.makedirs(artifacts, exist_ok=True)
    times, sizes = [], []
    for number in range(1, visits + 1):
        measured = one_visit(os.path.join(build, 'site'), artifacts, number)
        if measured is None:
            print(f'visit {number} failed')
            return 1
        times.append(measured[0])
        sizes.append(measured[1])
        print(f'visit {number}: title page at {measured[0]:.0f} ms, {measured[1]} bytes sent')
    print(f'median of {visits}: title page at {statistics.median(times):.0f} ms '
          f'(from {min(times):.0f} to {max(times):.0f}), {statistics.median(sizes):.0f} bytes '
          f'(from {min(sizes)} to {max(sizes)}), over 1.6 Mbit/s with 150 ms latency')
    return 0


if __name__ == '__main__':
    sys.exit(main())
