#!/bin/sh
# The build's refusal of MDBTools' libraries in the program, on small projects: a program
# that links no such library configures; one that links libmdb or libmdbsql, by target, by
# file or by flag, directly or through a library it links, is stopped with the link named.
# Usage: test_refused_links.sh <source tree>
set -eu
root=$1
needs="cmake"
. "$(dirname "$0")/script_test.sh"

# configure <links of the library the program links>: configures the project in $work/build.
configure() {
    rm -rf "$work/project" "$work/build"
    mkdir -p "$work/project"
    cat >"$work/project/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(refused LANGUAGES NONE)
include($root/cmake/refused_links.cmake)
add_library(PkgConfig::MDB INTERFACE IMPORTED)
add_library(helper INTERFACE)
target_link_libraries(helper INTERFACE PkgConfig::MDB)
add_library(middle INTERFACE)
target_link_libraries(middle INTERFACE $1)
add_library(program INTERFACE)
target_link_libraries(program INTERFACE middle)
quillmere_refuse_links(program "mdb")
EOF
    cmake -S "$work/project" -B "$work/build" >"$work/out" 2>&1
}

configure "odbc /usr/lib/libxlsxwriter.so -lodbcinst" || fail "a program without MDBTools was refused: $(cat "$work/out")"

while IFS='|' read -r links named; do
    if configure "$links"; then
        fail "$links was let through"
    fi
    grep -qF "program links $named" "$work/out" || fail "$links was refused without naming $named: $(cat "$work/out")"
done <<'EOF'
PkgConfig::MDB|PkgConfig::MDB
helper|PkgConfig::MDB
/usr/lib/x86_64-linux-gnu/libmdb.so.3|/usr/lib/x86_64-linux-gnu/libmdb.so.3
-lmdbsql|-lmdbsql
$<LINK_ONLY:mdb>|mdb
EOF
echo "PASS"
