#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the tree names its licence in one of its first three lines, so a file
# copied out of the suite still says under which terms it may be shared. Data without comments
# (JSON, CSV, the fuzz corpus, the Debian changelog) and prose (Markdown, the licence itself) are
# left out.
set -u
top=${1:?usage: licence_lines_test.sh SOURCE_DIR}
cd "$top" || exit 1
tag='SPDX-License-Identifier: GPL-3.0-or-later'
missing=0
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files --cached --others --exclude-standard)
else
    files=$(find . -path ./build -prune -o -type f -print | sed 's|^\./||')
fi
while IFS= read -r f; do
    [ -f "$f" ] || continue
    case "$f" in
        fuzz/corpus/*|*.json|*.csv|*.md|*.png|LICENSE|.gitignore|*/.gitignore|build/*|*/node_modules/*) continue ;;
        */debian/changelog) continue ;;
    esac
    if ! head -n 3 "$f" | grep -qF "$tag"; then
        echo "no licence line: $f"
        missing=$((missing + 1))
    fi
done <<< "$files"
[ "$missing" -eq 0 ] || { echo "$missing file(s) without the licence line"; exit 1; }
echo "every source file names its licence"
