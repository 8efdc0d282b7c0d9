#!/bin/sh
# Fails when a C++ source file under src/, tests/ or bench/ includes a file by a path that
# climbs out of a folder (a ".." part) or by an absolute path, naming each such include.
# Those paths reach any folder of the tree, past the include roots that keep the rooms
# apart; a file is included by its room's name ("browser/…") or from its own folder.
# Usage: check-includes.sh [tree]   (the tree this script lies in by default)
set -eu
tree=${1:-"$(dirname "$0")/.."}
cd "$tree"

folders=""
for folder in src tests bench; do
    if [ -d "$folder" ]; then folders="$folders $folder"; fi
done
[ -n "$folders" ] || exit 0

# An include directive whose name starts with "/" or holds ".." as a whole part.
directive='^[[:space:]]*#[[:space:]]*(include|include_next|import)[[:space:]]*'
outside='["<](/|([^">]*/)?\.\.(/|[">]))'
# shellcheck disable=SC2086 # the folders are words of their own
found=$(find $folders -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' -o -name '*.cc' \
    -o -name '*.cxx' \) -exec grep -nHE "$directive$outside" {} + | sort)
if [ -n "$found" ]; then
    echo "check-includes: an include reaches past its room's include roots (include it by its" >&2
    echo "room's name, such as \"browser/...\", or from its own folder):" >&2
    printf '%s\n' "$found" | sed 's/^/  /' >&2
    exit 1
fi
echo "check-includes: every include is found through its room's include roots"
