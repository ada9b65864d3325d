#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package a school installs, built with cpack from a build tree into a scratch
# folder: Debian's checker finds nothing wrong with it; it holds every program that was built
# with its desktop entry (valid, with the reading-aloud action), every command (the teacher's
# report) with none, each with its manual pages in English and Italian (formatting without a
# warning and naming every option the program knows), the icon, the copyright and changelog,
# and software-centre metainfo that validates and lists the programs and their screenshots; it
# names the libraries the programs need; the changelog, the metainfo, the manual pages and every
# program's --version give the package's version; and a program unpacked from it runs.
# Usage: package_test.sh BUILD_DIR PROGRAM... [--commands COMMAND...]
set -u
build=$1
shift
programs=()
while [ $# -gt 0 ] && [ "$1" != --commands ]; do programs+=("$1"); shift; done
[ $# -gt 0 ] && shift
commands=("$@")
everything=("${programs[@]}" "${commands[@]}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}
[ ${#programs[@]} -gt 0 ] || fail "no programs named"
for tool in cpack dpkg-deb dpkg-parsechangelog lintian desktop-file-validate appstreamcli man; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

# Lintian tags that a package built here may carry, each with the reason; anything else of
# level warning or error fails. None is needed today.
allowed_tags=(
)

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
for library in libsdl2-2.0-0 libpng16-16 libxlsxwriter4 libstdc++6; do
    printf '%s\n' "$depends" | grep -q "\\b$library\\b" || fail "Depends lacks $library: $depends"
done
for speech in speech-dispatcher speech-dispatcher-espeak-ng; do
    field Recommends | tr ',' '\n' | grep -qx " *$speech" || fail "Recommends lacks $speech: $(field Recommends)"
done
version=$(field Version)

# Debian's checker: errors and warnings fail, pedantic notes included, apart from the allowed.
suppress=()
for entry in "${allowed_tags[@]}"; do suppress+=("${entry%% *}"); done
lintian_args=(--pedantic --fail-on error,warning)
[ ${#suppress[@]} -gt 0 ] && lintian_args+=(--suppress-tags "$(IFS=,; echo "${suppress[*]}")")
if ! lintian "${lintian_args[@]}" "$deb" >"$work/lintian.log" 2>&1; then
    grep -v 'running with root privileges' "$work/lintian.log"
    fail "lintian found errors or warnings in the package"
fi
grep -E '^[EWP]: ' "$work/lintian.log" && fail "lintian reported the tags above"

contents=$(dpkg-deb -c "$deb")
listed() { printf '%s\n' "$contents" | grep -qE " \\./usr/$1\$"; }
for program in "${everything[@]}"; do
    listed "bin/$program" || fail "usr/bin/$program is not in the package"
    listed "share/man/man[1-9]/$program\\.[1-9]\\.gz" || fail "no English manual page for $program"
    listed "share/man/it/man[1-9]/$program\\.[1-9]\\.gz" || fail "no Italian manual page for $program"
done
for program in "${programs[@]}"; do
    listed "share/applications/$program.desktop" || fail "no desktop entry for $program"
done
listed share/icons/hicolor/scalable/apps/fractions-suite.svg || fail "no icon"
listed share/doc/fractions-suite/copyright || fail "no copyright file"
listed share/doc/fractions-suite/changelog.gz || fail "no changelog"
listed share/locale/it/LC_MESSAGES/fractions-suite.mo || fail "no Italian messages"
entries=$(printf '%s\n' "$contents" | grep -c '\.desktop$')
[ "$entries" -eq ${#programs[@]} ] || fail "$entries desktop entries for ${#programs[@]} programs"
binaries=$(printf '%s\n' "$contents" | grep -c ' \./usr/bin/.')
[ "$binaries" -eq ${#everything[@]} ] || fail "$binaries programs in usr/bin for ${#everything[@]} named"

root="$work/root"
dpkg-deb -x "$deb" "$root" || fail "the package does not unpack"
doc="$root/usr/share/doc/fractions-suite"
head -n 1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
changelog_version=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l- -S Version) ||
    fail "the changelog does not parse"
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version, the package is $version"

# The software centre's view: valid (no network here to fetch the screenshots, so their
# addresses are checked as addresses), the desktop entries found beside it, every program
# provided and every screenshot shipped in the package at its size.
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "expected one metainfo file"
metainfo=${metainfo[0]}
appstreamcli validate --no-net --explain "$metainfo" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the metainfo does not validate"; }
appstreamcli validate-tree --no-net "$root" >"$work/appstream.log" 2>&1 ||
    { cat "$work/appstream.log"; fail "the installed tree does not validate for software centres"; }
grep -q "<release version=\"$version\" " "$metainfo" || fail "the metainfo's release is not $version"
provided=$(grep -o '<binary>[^<]*</binary>' "$metainfo" | sed 's/<[^>]*>//g' | sort)
[ "$provided" = "$(printf '%s\n' "${everything[@]}" | sort)" ] ||
    fail "the metainfo provides '$(echo $provided)', the package holds '${everything[*]}'"
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo" | sed 's/<[^>]*>//g')
[ -n "$shots" ] || fail "the metainfo has no screenshot"
for url in $shots; do
    png="$root/usr/share/fractions-suite/screenshots/$(basename "$url")"
    [ -f "$png" ] || fail "screenshot $url is not shipped in the package"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
    [ "$size" = 00000500000003c0 ] || fail "$png is not 1280x960 (IHDR $size)"
done

for program in "${everything[@]}"; do
    out=$("$root/usr/bin/$program" --version </dev/null) || fail "$program --version failed"
    [ "$out" = "$program $version" ] || fail "$program --version says '$out', the package is $version"
done
for program in "${programs[@]}"; do
    entry="$root/usr/share/applications/$program.desktop"
    for line in "Type=Application" "Exec=$program" "Icon=fractions-suite" "Terminal=false" \
                "Actions=voce;" "[Desktop Action voce]" "Name=Con lettura ad alta voce" \
                "Exec=$program --voice"; do
        grep -qxF "$line" "$entry" || fail "$program.desktop lacks $line"
    done
    grep -q '^Categories=Education;' "$entry" || fail "$program.desktop is not in Education"
    grep -qE '^Name=.+' "$entry" && grep -qE '^Comment=.+' "$entry" || fail "$program.desktop lacks Name or Comment"
    desktop-file-validate "$entry" || fail "$program.desktop is not a valid desktop entry"
done
for program in "${everything[@]}"; do
    # Each manual page formats without a warning, shows the package's version and documents
    # every option the program's own usage lists.
    options=$("$root/usr/bin/$program" --help </dev/null | grep -oE '^ +--[a-z-]+' | tr -d ' ' | sort -u)
    [ -n "$options" ] || fail "$program --help lists no option"
    for page in "$root"/usr/share/man/man[1-9]/"$program".[1-9].gz "$root"/usr/share/man/it/man[1-9]/"$program".[1-9].gz; do
        [ -f "$page" ] || fail "no manual page $page"
        name=${page#"$root"}
        warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$name formats with warnings: $warnings"
        text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
        printf '%s\n' "$text" | grep -q "fractions-suite $version" || fail "$name does not show version $version"
        for option in $options; do
            printf '%s\n' "$text" | grep -qE "^ +$option([= ]|\$)" || fail "$name does not document $option"
        done
    done
done
echo "package $(basename "$deb"): ${#programs[@]} programs in the menu, ${#commands[@]} command(s), lintian clean, Depends: $depends"
