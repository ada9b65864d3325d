#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web pages measured in the system's headless Chromium (see web/tests/bench.mjs): page
# sizes, load to the first drawn frame (also on an emulated phone with a slowed processor),
# processor time while waiting at a prompt, the pace of an animation. Builds the web preset
# first; exits non-zero when a page is over the budget the README states.
# Usage: bench/web_bench.sh [loads per page]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
cd web/tests
npm ci --no-audit --no-fund --loglevel=error
node bench.mjs "$root/build/site" "${1:-10}"
