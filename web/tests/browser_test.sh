#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web pages (the web preset), runs the unit tests of the screen model and of the
# report compiled to WebAssembly under Node, then the browser tests on the pages in the system's
# Chromium: the pages themselves, then the site installed as an app and used offline. Needs the
# Debian packages emscripten, node-acorn, librsvg2-bin, chromium, nodejs, npm and googletest, and
# for the screen reader's test orca, at-spi2-core and dbus-x11; the tests' one npm package comes
# from the lock file beside this script.
# Usage: web/tests/browser_test.sh [path/to/native/exercise_workshop [path/to/native/fractions_report]]
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
cd "$root" || exit 1

for tool in em++ chromium firefox-esr node npm; do
    command -v "$tool" >/dev/null || { echo "browser test: $tool is missing"; exit 1; }
done

cmake --preset web >/dev/null || { echo "browser test: configuring the web preset failed"; exit 1; }
cmake --build --preset web -j "$(nproc)" || { echo "browser test: building the web pages failed"; exit 1; }

# The screen model's unit tests as WebAssembly, with the web build's own libraries.
if [ -d /usr/src/googletest ]; then
    cmake --build --preset web -j "$(nproc)" --target web_model_tests >/dev/null ||
        { echo "browser test: building the model tests for WebAssembly failed"; exit 1; }
    node build/web/web/web_model_tests.js --gtest_brief=1 ||
        { echo "browser test: the model tests failed in WebAssembly"; exit 1; }
    cmake --build --preset web -j "$(nproc)" --target web_report_tests >/dev/null ||
        { echo "browser test: building the report tests for WebAssembly failed"; exit 1; }
    node build/web/web/web_report_tests.js --gtest_brief=1 ||
        { echo "browser test: the report tests failed in WebAssembly"; exit 1; }
else
    echo "browser test: no /usr/src/googletest (package googletest): model tests in WebAssembly skipped"
fi

cd "$here" || exit 1
npm ci --no-audit --no-fund --loglevel=error || { echo "browser test: npm ci failed"; exit 1; }
# Given the native exercise_workshop, the pages' screens are also compared with its headless run;
# given the native fractions_report too, its page is checked and compared with the index's view.
native=${1:+$(cd "$root" && realpath "$1")}
report=${2:+$(cd "$root" && realpath "$2")}
status=0
# The pages by touch alone on tablets, phones and whiteboards in Chromium, with axe-core's
# accessibility checks; then the checks below in the system's Firefox ESR (Debian package
# firefox-esr) before Chromium. These npm packages come from the same lock file.
node touch_test.mjs "$root/build/site" || status=1
WEB_TEST_BROWSER=firefox node browser_test.mjs "$root/build/site" ${native:+"$native"} ${report:+"$report"} || status=1
node browser_test.mjs "$root/build/site" ${native:+"$native"} ${report:+"$report"} || status=1
# The report's page as a teacher reads and prints it: the grid's marks, A4 sheets.
if [ -n "$report" ]; then node report_page_test.mjs "$report" || status=1; fi
# The site installed as an app and used with the network off.
node offline_test.mjs "$root/build/site" || status=1
# The pages read by a real screen reader, compared with the native programs' headless runs; the
# keys typed through the X server by the window probe of the native build.
if [ -n "$native" ]; then
    build=$(dirname "$(dirname "$native")")
    "$here/orca_test.sh" "$root/build/site" "$build" "$build/tests/window_probe" || status=1
fi
exit "$status"
