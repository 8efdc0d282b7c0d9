#!/usr/bin/env bash
# Generation runs against a peer generator, kysely-codegen, and against a second build of
# this program (a previous release), on the same PostgreSQL database of N synthetic tables
# (an id key, 8 typed columns, a foreign key to the table before), in one alternated series:
# each round runs the peer once and each of our runs once with each build, the builds in
# turn (this one first in odd rounds, the other first in even ones), so the machine's drift
# falls on all of them. Our figure is the in-window run (click to "End of Generation"), the
# peer's its whole process. Prints medians, the ratios of each round's pairs (median), our
# processor time against wall time, peak memory (our process's, the peer's whole process's)
# and how each run grows from the first N to the last, in time and in peak memory.
#
#   bench/against_peer.sh BUILD_DIR [--base OTHER_BUILD_DIR] [--tables "1000 4000"] [--rounds 5]
#                         [--runs "vbnet classes solution"]
#
# OTHER_BUILD_DIR is a build of another commit (a separate worktree, for example
# `git worktree add --detach ../base 0b476c6`, built with the target bench_window_run); without
# it our runs are timed against the peer alone.
# PostgreSQL comes from QUILLMERE_PG_HOST, QUILLMERE_PG_PORT and QUILLMERE_PG_USER
# (scripts/pg-test-server.sh starts one). The peer (kysely-codegen 0.20.0, kysely 0.28.20,
# pg 8.23.1, typescript 5.9.3) is installed with npm into QUILLMERE_PEER_DIR, by default a
# folder of the benchmark's own under ~/.cache, never into the repository; when it cannot be
# installed the peer is skipped with a message and our runs are timed alone. The SQLite runs
# use a database of the same schema of their own. The machine's load is printed with each
# round: on a shared machine, quote the ratios.
set -euo pipefail

usage() {
    echo "usage: $0 BUILD_DIR [--base OTHER_BUILD_DIR] [--tables \"1000 4000\"] [--rounds N]" \
        "[--runs \"vbnet classes solution\"]" >&2
    exit 2
}

[ $# -ge 1 ] || usage
build=$1
shift
base_build=
tables="1000 4000"
rounds=5
runs="vbnet classes solution"
while [ $# -gt 0 ]; do
    case $1 in
    --base) base_build=$2; shift 2 ;;
    --tables) tables=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    *) usage ;;
    esac
done
program_of() {
    local program=$1/bench/bench_window_run
    [ -x "$program" ] || { echo "$program not built (cmake --build $1 --target bench_window_run)" >&2; exit 1; }
    echo "$program"
}
declare -A program
program[now]=$(program_of "$build")
builds=now
if [ -n "$base_build" ]; then
    program[base]=$(program_of "$base_build")
    builds="now base"
fi
: "${QUILLMERE_PG_HOST:?set QUILLMERE_PG_HOST, QUILLMERE_PG_PORT and QUILLMERE_PG_USER}"
: "${QUILLMERE_PG_PORT:?}" "${QUILLMERE_PG_USER:?}"
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed for the peer's peak memory" >&2; exit 1; }

peer_dir=${QUILLMERE_PEER_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmere-bench-peer}
peer=$peer_dir/node_modules/.bin/kysely-codegen
peer_packages="kysely-codegen@0.20.0 kysely@0.28.20 pg@8.23.1 typescript@5.9.3"
repo=$(cd "$(dirname "$0")/.." && pwd)
case "$(cd "$(dirname "$peer_dir")" 2>/dev/null && pwd)/" in
"$repo"/*) echo "QUILLMERE_PEER_DIR must lie outside the repository" >&2; exit 2 ;;
esac
if [ ! -x "$peer" ] || [ "$(cat "$peer_dir/.installed" 2>/dev/null)" != "$peer_packages" ]; then
    mkdir -p "$peer_dir"
    # shellcheck disable=SC2086
    if command -v npm >/dev/null &&
        npm install --prefix "$peer_dir" --no-audit --no-fund --silent $peer_packages >"$peer_dir/npm.log" 2>&1; then
        echo "$peer_packages" >"$peer_dir/.installed"
    else
        echo "kysely-codegen could not be installed with npm (see $peer_dir/npm.log): the peer is skipped"
        peer=
    fi
fi

work=$(mktemp -d)
databases=()
cleanup() {
    for db in "${databases[@]}"; do
        psql -h "$QUILLMERE_PG_HOST" -p "$QUILLMERE_PG_PORT" -U "$QUILLMERE_PG_USER" -d postgres -q \
            -c "DROP DATABASE IF EXISTS $db" >/dev/null 2>&1 || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
psql_on() { psql -h "$QUILLMERE_PG_HOST" -p "$QUILLMERE_PG_PORT" -U "$QUILLMERE_PG_USER" -q -v ON_ERROR_STOP=1 "$@"; }

median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
median_of() { echo "${result[$1]:-}" | tr ' ' '\n' | grep . | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

# One of our runs with build $1: prints "wall_ms cpu_ms peak_mb".
our_run() {
    local line which=$1
    shift
    line=$("${program[$which]}" "$@" 2>>"$work/ours.err") ||
        { echo "our run failed ($which): $*" >&2; tail -3 "$work/ours.err" >&2; return 1; }
    echo "$line" | sed -E 's/.*: ([0-9.]+) ms, .* processor ([0-9.]+) ms.* peak memory ([0-9.]+) MB.*/\1 \2 \3/'
}

# The peer's whole run: prints "wall_ms peak_mb".
peer_run() {
    /usr/bin/time -f '%e %M' -o "$work/peer.time" \
        "$peer" --dialect postgres --url "$1" --out-file "$work/db.d.ts" --log-level error >/dev/null
    awk '{ printf "%.0f %.0f\n", $1 * 1000, $2 / 1024 }' "$work/peer.time"
}

declare -A result
for n in $tables; do
    db=qm_bench_peer_${n}_$$
    "${program[now]}" --backend pg --tables "$n" --write-schema "$work/schema_$n.sql"
    psql_on -d postgres -c "CREATE DATABASE $db"
    databases+=("$db")
    psql_on -d "$db" -f "$work/schema_$n.sql" >/dev/null
    cnx="DRIVER={PostgreSQL Unicode};Server=$QUILLMERE_PG_HOST;Port=$QUILLMERE_PG_PORT;Database=$db;Uid=$QUILLMERE_PG_USER;Pwd=;BoolsAsChar=0;"
    url="postgres://$QUILLMERE_PG_USER@$QUILLMERE_PG_HOST:$QUILLMERE_PG_PORT/$db"
    for round in $(seq "$rounds"); do
        peer_ms=
        if [ -n "$peer" ]; then
            read -r peer_ms peer_mb < <(peer_run "$url")
            result[$n,peer]+="$peer_ms "
            result[$n,peer,mb]+="$peer_mb "
        fi
        order=$builds
        [ $((round % 2)) -eq 0 ] && order=$(echo "$builds" | tr ' ' '\n' | tac | tr '\n' ' ')
        for run in $runs; do
            for backend in pg sqlite; do
                declare -A ms_of=()
                for which in $order; do
                    if [ "$backend" = pg ]; then
                        read -r ms cpu mb < <(our_run "$which" --backend pg --tables "$n" --run "$run" --connection "$cnx")
                    else
                        read -r ms cpu mb < <(our_run "$which" --backend sqlite --tables "$n" --run "$run")
                    fi
                    ms_of[$which]=$ms
                    key=$n,$run,$backend,$which
                    result[$key]+="$ms "
                    result[$key,mb]+="$mb "
                    result[$key,cpu]+="$(ratio "$cpu" "$ms") "
                    [ -n "$peer_ms" ] && result[$key,peer]+="$(ratio "$ms" "$peer_ms") "
                done
                [ -n "$base_build" ] && result[$n,$run,$backend,vsbase]+="$(ratio "${ms_of[now]}" "${ms_of[base]}") "
            done
        done
        echo "N=$n round $round of $rounds done (load $(cut -d' ' -f1-3 /proc/loadavg))" >&2
    done
done

echo
echo "Medians of $rounds alternated rounds; ratios are medians of each round's pairs."
printf '%-9s %-6s %-7s %9s %9s %9s %9s %9s %9s %9s %12s\n' run N db "now ms" "base ms" "peer ms" \
    "now/base" "now/peer" "base/peer" "cpu/wall" "peak MB n/b/p"
for n in $tables; do
    for run in $runs; do
        for backend in pg sqlite; do
            printf '%-9s %-6s %-7s %9s %9s %9s %9s %9s %9s %9s %12s\n' "$run" "$n" "$backend" \
                "$(median_of "$n,$run,$backend,now")" "$(median_of "$n,$run,$backend,base")" \
                "$(median_of "$n,peer")" "$(median_of "$n,$run,$backend,vsbase")" \
                "$(median_of "$n,$run,$backend,now,peer")" "$(median_of "$n,$run,$backend,base,peer")" \
                "$(median_of "$n,$run,$backend,now,cpu")" \
                "$(median_of "$n,$run,$backend,now,mb")/$(median_of "$n,$run,$backend,base,mb")/$(median_of "$n,peer,mb")"
        done
    done
done
first=${tables%% *}
last=${tables##* }
if [ "$first" != "$last" ]; then
    echo
    echo "growth from N=$first to N=$last (medians), time and peak memory:"
    printf '  %-9s %-7s %-6s %8s %8s\n' run db build time memory
    for run in $runs; do
        for backend in pg sqlite; do
            for which in $builds; do
                printf '  %-9s %-7s %-6s %8s %8s\n' "$run" "$backend" "$which" \
                    "x$(ratio "$(median_of "$last,$run,$backend,$which")" "$(median_of "$first,$run,$backend,$which")")" \
                    "x$(ratio "$(median_of "$last,$run,$backend,$which,mb")" "$(median_of "$first,$run,$backend,$which,mb")")"
            done
        done
    done
    if [ -n "$peer" ]; then
        printf '  %-9s %-7s %-6s %8s %8s\n' peer pg - \
            "x$(ratio "$(median_of "$last,peer")" "$(median_of "$first,peer")")" \
            "x$(ratio "$(median_of "$last,peer,mb")" "$(median_of "$first,peer,mb")")"
    fi
fi
echo
echo "targets at N=$first: vbnet <= 0.5 of the peer (pg and sqlite), solution <= 0.9; now/base <= 1;"
echo "from N=$first to N=$last: time x4.6 at most, peak memory x4.5 at most"
