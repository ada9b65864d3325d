#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every message in the code has its translation in each .po file here, none of them left fuzzy
# by a change of the English text: a message added without one would reach an Italian teacher
# in English.
# Usage: po/translated_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/gather_messages.sh" "$work/messages.pot" || { echo "FAIL: cannot gather the messages"; exit 1; }
status=0
for po in "$here"/*.po; do
    msgmerge --quiet --no-wrap --no-location "$po" "$work/messages.pot" -o "$work/merged.po" ||
        { echo "FAIL: cannot merge $po"; exit 1; }
    missing=$(msgattrib --untranslated --no-obsolete --no-wrap "$work/merged.po" | grep -c '^msgid ')
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete --no-wrap "$work/merged.po" | grep -c '^msgid ')
    if [ "$missing" -gt 0 ] || [ "$fuzzy" -gt 0 ]; then
        echo "FAIL: $(basename "$po"): messages without a translation or to be checked again:"
        # Each list without its first entry, the header.
        msgattrib --untranslated --no-obsolete --no-wrap "$work/merged.po" | sed '1,/^$/d'
        msgattrib --only-fuzzy --no-obsolete --no-wrap "$work/merged.po" | sed '1,/^$/d'
        echo "  (cmake --build --preset release --target fractions_update_po, then translate them)"
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "every message translated in $(ls "$here"/*.po | wc -l) language(s): ok"
exit "$status"
