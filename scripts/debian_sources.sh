#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks Debian source packages for the web build, which compiles some of the
# libraries the programs use to WebAssembly: DEST/PACKAGE holds each one, as dpkg-source unpacks
# it. The packages come from the machine's own Debian archive, through apt with a private list
# of its sources (the machine's own entries with "deb-src" for "deb"), so the machine's set-up is
# left as it was and its keyring checks what is fetched. A package already unpacked is kept.
# Usage: scripts/debian_sources.sh DEST PACKAGE...
set -u
dest=$1
shift
mkdir -p "$dest" || exit 1
dest=$(cd "$dest" && pwd)
missing=()
for package in "$@"; do
    [ -f "$dest/$package/.unpacked" ] || missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0
for tool in apt-get dpkg-source; do
    command -v "$tool" >/dev/null || { echo "debian_sources: $tool is missing (Debian packages apt, dpkg-dev)"; exit 1; }
done

apt=$dest/.apt
rm -rf "$apt"
mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" || exit 1
: >"$apt/sources.list"
if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list >>"$apt/sources.list"
fi
for file in /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$apt/sources.list"
done
for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt/parts/$(basename "$file")"
done
options=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=$apt/parts"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
         -q)
apt-get "${options[@]}" update >"$apt/update.log" 2>&1 ||
    { echo "debian_sources: apt-get update failed:"; cat "$apt/update.log"; exit 1; }
work=$apt/download
mkdir -p "$work" || exit 1
for package in "${missing[@]}"; do
    # The newest version first; an archive that lists a version it does not serve (a mirror of
    # updates without their sources) gives way to the next.
    fetched=no
    for version in "" $(apt-cache "${options[@]}" showsrc "$package" 2>/dev/null |
                        sed -n "/^Package: $package\$/,/^\$/s/^Version: //p"); do
        if (cd "$work" && apt-get "${options[@]}" source --download-only "$package${version:+=$version}") \
            >>"$apt/$package.log" 2>&1; then
            fetched=yes
            break
        fi
        rm -f "$work/${package}_"*
    done
    [ "$fetched" = yes ] ||
        { echo "debian_sources: cannot fetch the source of $package:"; cat "$apt/$package.log"; exit 1; }
    dsc=$(ls "$work/${package}_"*.dsc 2>/dev/null | head -n 1)
    [ -n "$dsc" ] || { echo "debian_sources: no ${package}_*.dsc was fetched"; exit 1; }
    rm -rf "${dest:?}/$package"
    dpkg-source --no-check -x "$dsc" "$dest/$package" >>"$apt/$package.log" 2>&1 ||
        { echo "debian_sources: cannot unpack $dsc:"; cat "$apt/$package.log"; exit 1; }
    basename "$dsc" >"$dest/$package/.unpacked"
done
# dpkg-source leaves the upstream archives beside what it unpacked.
rm -f "$dest/"*.orig.tar.* "$dest/"*.debian.tar.*
rm -rf "$apt"
