#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package a school installs, built with cpack from a build tree into a scratch
# folder: it holds every program that was built with its desktop entry and the icon, names
# the libraries the programs need, and a program unpacked from it runs.
# Usage: package_test.sh BUILD_DIR PROGRAM...
set -u
build=$1
shift
programs=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
[ ${#programs[@]} -gt 0 ] || fail "no programs named"
for tool in cpack dpkg-deb; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

# cpack first brings the build tree up to date (its preinstall step), then installs it into a
# staging folder and packs that.
if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    find "$work/out" -name PreinstallOutput.log -exec tail -n 30 {} \;
    fail "cpack did not build the package"
fi
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "expected one .deb"; }
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = fractions-suite ] || fail "package name: $(field Package)"
[ "$(field Section)" = education ] || fail "section: $(field Section)"
field Maintainer | grep -q '<scuole@example.org>' || fail "maintainer: $(field Maintainer)"
depends=$(field Depends)
for library in libsdl2-2.0-0 libpng16-16 libstdc++6; do
    printf '%s\n' "$depends" | grep -q "\\b$library\\b" || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$deb")
listed() { printf '%s\n' "$contents" | grep -qE " \\./usr/$1\$"; }
for program in "${programs[@]}"; do
    listed "bin/$program" || fail "usr/bin/$program is not in the package"
    listed "share/applications/$program.desktop" || fail "no desktop entry for $program"
done
listed share/icons/hicolor/scalable/apps/fractions-suite.svg || fail "no icon"
entries=$(printf '%s\n' "$contents" | grep -c '\.desktop$')
[ "$entries" -eq ${#programs[@]} ] || fail "$entries desktop entries for ${#programs[@]} programs"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
version=$(field Version)
for program in "${programs[@]}"; do
    out=$("$root/usr/bin/$program" --version </dev/null) || fail "$program --version failed"
    [ "$out" = "$program $version" ] || fail "$program --version says '$out', the package is $version"
    entry="$root/usr/share/applications/$program.desktop"
    for line in "Type=Application" "Exec=$program" "Icon=fractions-suite" "Terminal=false"; do
        grep -qx "$line" "$entry" || fail "$program.desktop lacks $line"
    done
    grep -q '^Categories=Education;' "$entry" || fail "$program.desktop is not in Education"
    grep -qE '^Name=.+' "$entry" && grep -qE '^Comment=.+' "$entry" || fail "$program.desktop lacks Name or Comment"
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$entry" || fail "$program.desktop is not a valid desktop entry"
    fi
done
echo "package $(basename "$deb"): ${#programs[@]} programs, Depends: $depends"
