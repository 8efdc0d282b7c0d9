#!/bin/sh
# The include check on small trees: includes by a room's name, from the file's own folder
# or of the system pass; one that climbs out of a folder or names an absolute path is
# refused, in src/, tests/ and bench/ alike, with its file and line.
# Usage: test_check_includes.sh <source tree>
set -eu
root=$1
needs="find grep"
. "$(dirname "$0")/script_test.sh"

check() { sh "$root/scripts/check-includes.sh" "$1" >"$work/out" 2>&1; }

# A tree whose every include is legal.
legal_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/src/connection" "$work/tree/src/kit/look" "$work/tree/tests/app" "$work/tree/bench/browser"
    cat >"$work/tree/src/connection/logins.cpp" <<'EOF'
#include "connection/logins.h"
#include "logins.h"
#include "./history_file.h"
#include "platform/settings_store.h"
#include <QString>
#include "names..h"
EOF
    printf '#include "look/look_rules.h"\n' >"$work/tree/src/kit/controls.cpp"
    printf '#include "support/temp_home.h"\n#include "window_fixture.h"\n' >"$work/tree/tests/app/test_pages.cpp"
    printf '#  include <browser/grid_export.h>\n' >"$work/tree/bench/browser/bench_browser.cpp"
}

legal_tree
check "$work/tree" || fail "a tree of legal includes was refused: $(cat "$work/out")"

# Each case: a file of the legal tree, the line added to its end, the line number it gets.
while IFS='|' read -r file line number; do
    legal_tree
    printf '%s\n' "$line" >>"$work/tree/$file"
    if check "$work/tree"; then
        fail "$file: $line was let through"
    fi
    grep -qF "$file:$number:$line" "$work/out" || fail "$file: $line was refused without naming it: $(cat "$work/out")"
done <<'CASES'
src/connection/logins.cpp|#include "../browser/browser_queries.h"|7
src/connection/logins.cpp|#include "connection/../browser/browser_queries.h"|7
src/connection/logins.cpp|#include "/work/src/browser/browser_queries.h"|7
src/kit/controls.cpp|#include </usr/include/sql.h>|2
src/kit/controls.cpp|#include <../../app/main_window.h>|2
tests/app/test_pages.cpp|  #  include "../browser/browser_fixture.h"|3
bench/browser/bench_browser.cpp|#include_next "/tmp/x.h"|2
bench/browser/bench_browser.cpp|#include "browser/.."|2
CASES

echo "PASS"
