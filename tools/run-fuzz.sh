#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for the same time, a few side by side:
#   tools/run-fuzz.sh <build>/fuzz <seconds per target> [targets at once]
# Each target starts from its committed seed corpus, tests/fuzz/<target>/, and
# keeps what it finds in <build>/fuzz-corpus/<target>/ (the committed corpus
# stays as it is); a finding is saved in <build>/fuzz-findings/<target>/.
# Prints each target's executions and coverage; exits non-zero when a target
# found something.
set -uo pipefail
bin_dir=${1:?usage: run-fuzz.sh <build>/fuzz <seconds> [jobs]}
seconds=${2:?usage: run-fuzz.sh <build>/fuzz <seconds> [jobs]}
jobs=${3:-1}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=$(cd "$bin_dir/.." && pwd)

run_target() {
  local target=$1 seconds=$2 source_dir=$3 build_dir=$4
  local corpus="$build_dir/fuzz-corpus/$target" findings="$build_dir/fuzz-findings/$target"
  local log="$build_dir/fuzz-logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  local seeds=()
  [ -d "$source_dir/tests/fuzz/$target" ] && seeds=("$source_dir/tests/fuzz/$target")
  "$build_dir/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1
  local status=$?
  local execs cov
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  cov=$(grep -E '^#[0-9]+.*(DONE|INITED)' "$log" | tail -1 | grep -o 'cov: [0-9]* ft: [0-9]*')
  if [ $status -eq 0 ]; then
    printf '%-22s clean    %12s executions  %s\n' "$target" "${execs:-?}" "${cov:-}"
  else
    printf '%-22s FINDING  %12s executions  %s  (see %s)\n' "$target" "${execs:-?}" "${cov:-}" "$log"
  fi
  return $status
}
export -f run_target

targets=$(find "$bin_dir" -maxdepth 1 -type f -executable -printf '%f\n' | sort)
[ -n "$targets" ] || { echo "no fuzz targets in $bin_dir" >&2; exit 1; }
printf '%s\n' $targets |
  xargs -P "$jobs" -I{} bash -c 'run_target "$@"' _ {} "$seconds" "$source_dir" "$build_dir"
