# SPDX-License-Identifier: GPL-3.0-or-later
# What the report's test scripts share: the test files beside them, a scratch folder that goes
# away at the end, and a failure that shows what the report said on standard error. Sourced.
here=$(cd "$(dirname "${BASH_SOURCE[1]}")" && pwd)
fixtures=$here/fixtures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    [ -f "$work/err" ] && sed 's/^/  stderr: /' "$work/err"
    exit 1
}
