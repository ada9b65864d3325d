#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the command-line messages of the programs' frame and of the report from the code into
# a template (.pot), for the .po files beside this script: the texts given to tr(), tr_n(),
# to_translate() and message().
# Usage: po/gather_messages.sh OUTPUT.pot
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root" || exit 1
mapfile -t sources < <(find common/src report -name '*.cpp' | LC_ALL=C sort)
exec xgettext --language=C++ --from-code=UTF-8 --keyword=tr --keyword=tr_n:1,2 \
    --keyword=to_translate --keyword=message --flag=message:1:c-format --no-wrap --no-location \
    --package-name=fractions-suite --output="$1" "${sources[@]}"
