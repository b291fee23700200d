#!/usr/bin/env bash
# Runs one test program many times, some at a time, each through run_isolated.sh (its own
# HOME), to bring out failures that come by chance. Prints the number of failed runs and
# the output of the first one; the exit code is 1 when a run failed.
#
#   tests/stress.sh [-n RUNS] [-p PARALLEL] PROGRAM [ARGUMENTS...]
#
# e.g. tests/stress.sh -n 300 -p 2 build-rel/tests/app/test_datamanager
set -u
runs=100
parallel=2
while getopts "n:p:" option; do
    case $option in
    n) runs=$OPTARG ;;
    p) parallel=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
if [ $# -lt 1 ]; then
    echo "usage: $0 [-n RUNS] [-p PARALLEL] PROGRAM [ARGUMENTS...]" >&2
    exit 2
fi
program=$(realpath "$1")
shift
isolated=$(dirname "$(realpath "$0")")/run_isolated.sh
outputs=$(mktemp -d /tmp/velmark-stress.XXXXXX)
trap 'rm -rf "$outputs"' EXIT

# One run: its output goes to run-N.log, renamed to failed-N.log when it fails.
export program isolated outputs
run_one() {
    local log="$outputs/run-$1.log"
    if ! bash "$isolated" "$program" "${@:2}" >"$log" 2>&1; then
        mv "$log" "$outputs/failed-$1.log"
    fi
}
export -f run_one

start=$SECONDS
seq "$runs" | xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$@"
failed=$(cd "$outputs" && ls | grep '^failed-' | sort -V)
count=$(printf '%s' "$failed" | grep -c .)
echo "$(basename "$program"): $count of $runs runs failed ($parallel at a time, $((SECONDS - start)) s)"
if [ "$count" -gt 0 ]; then
    # How often each test function failed, over all runs.
    (cd "$outputs" && cat $failed) | sed -n 's/^FAIL!  : \([^ (]*\).*/\1/p' | sort | uniq -c
    first=$(printf '%s\n' "$failed" | head -n 1)
    echo "--- first failed run ($first):"
    # The failures with their details, or the end of the output when none was reported.
    grep -A 4 -E '^(FAIL!|XPASS|QFATAL|.*ERROR: )' "$outputs/$first" || tail -n 40 "$outputs/$first"
    exit 1
fi
