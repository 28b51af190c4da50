#!/usr/bin/env bash
# Runs each fuzz target of the saved files (or those of FUZZ_TARGETS) for the given seconds,
# FUZZ_JOBS (2) at a time, on a corpus
# in build/fuzz/corpus that starts from the real files in fuzz/corpus and grows from run to
# run. Prints each target's executions and coverage; an input that breaks a target is kept in
# build/fuzz/findings and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${FUZZ_JOBS:-2}"
targets="${FUZZ_TARGETS:-CloudCopyFuzz ProfileFileFuzz SettingsFileFuzz}"
mkdir -p build/fuzz/findings build/fuzz/logs

run() {
    local target="$1" seconds="$2" corpus
    corpus="$(echo "$target" | sed -E 's/(File|Copy)Fuzz$//' | tr 'A-Z' 'a-z')"
    mkdir -p "build/fuzz/corpus/$corpus"
    local log="build/fuzz/logs/$target.log"
    if "build/fuzz/bin/$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
        -rss_limit_mb=4096 -artifact_prefix="build/fuzz/findings/$target-" \
        "build/fuzz/corpus/$corpus" "fuzz/corpus/$corpus" >"$log" 2>&1; then
        echo "$target: $(grep -oE 'stat::number_of_executed_units: [0-9]+' "$log" | grep -oE '[0-9]+') runs," \
            "$(grep -E '(DONE|pulse|NEW|REDUCE) ' "$log" | tail -n 1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [^ ]+')"
    else
        echo "FAILED $target:"
        tail -n 40 "$log"
        return 1
    fi
}
export -f run

printf '%s\n' $targets |
    xargs -n 1 -P "$jobs" bash -c 'run "$1" '"$seconds" _
