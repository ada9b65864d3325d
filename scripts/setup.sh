# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up of the run and test commands: the Debian packages the suite needs, then a
# configured and built tree. Sourced, not run.

# Packages to build and start the programs (the report's workbook is written by libxlsxwriter).
# The command-line messages' translations are compiled by gettext's msgfmt.
FRACTIONS_BUILD_PACKAGES=(cmake g++ make pkg-config gettext libsdl2-dev libpng-dev libspeechd-dev
                          libxlsxwriter-dev libgtest-dev)
# Packages for every test as well: the fuzz targets (clang), the window run under Xvfb, the
# terminal run under tmux, the package test (Debian's checker, the software centres' validator,
# the manual page formatter), the benchmarks, the report's table read back by Python's csv module
# and its workbook by openpyxl, the speech service the reading aloud is tested with (and its
# Italian voice), the Italian locale the messages are tested in (made by the test itself).
FRACTIONS_TEST_PACKAGES=("${FRACTIONS_BUILD_PACKAGES[@]}" clang libbenchmark-dev xvfb libxtst-dev
                         tmux dpkg-dev desktop-file-utils lintian appstream man-db python3
                         speech-dispatcher speech-dispatcher-espeak-ng python3-openpyxl locales)
# Packages for the web pages and their browser test (web/tests/browser_test.sh): the compiler to
# WebAssembly, the JavaScript parser its optimiser needs, the SVG renderer that draws the site's
# icons, the browser the test drives, and the screen reader that reads the pages to it with the
# accessibility bus and the session bus it runs on; the index page's workbook library is compiled
# from Debian's source packages, which dpkg-source unpacks. Node.js and npm are the machine's own.
FRACTIONS_WEB_PACKAGES=(emscripten node-acorn librsvg2-bin chromium orca at-spi2-core dbus-x11
                        dpkg-dev)
FRACTIONS_TEST_PACKAGES+=("${FRACTIONS_WEB_PACKAGES[@]}")
# The second browser the browser test drives the pages in.
FRACTIONS_TEST_PACKAGES+=(firefox-esr)
# What the command sourcing this file needs; the test command widens it.
FRACTIONS_PACKAGES=("${FRACTIONS_BUILD_PACKAGES[@]}")

fractions_missing_packages() {
    local missing=() p
    for p in "${FRACTIONS_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    echo "${missing[@]}"
}

fractions_install_packages() {
    local missing
    missing=$(fractions_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "These packages are missing. Install them with:"
        echo "  sudo apt-get install -y $missing"
        exit 1
    fi
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null || { echo "apt-get update failed"; exit 1; }
    # shellcheck disable=SC2086
    apt-get install -y -q --no-install-recommends $missing >/dev/null ||
        { echo "apt-get install failed"; exit 1; }
}

fractions_build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null || exit 1
    cmake --build --preset "$preset" -j "$(nproc)" || exit 1
}
