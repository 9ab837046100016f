#!/usr/bin/env bash
# Soak: every level played for a stretch of simulated time with seeded random input (touches
# on the stick and the look side, taps anywhere, keys, the back key) by the headless runner,
# under the sanitizer build. Reports per level: how the run ended (a crash or a sanitizer
# report fails the soak), error lines (counted, the first few shown), and the process's memory
# after loading and at the end.
#
#   bash scripts/soak.sh [--minutes M] [--levels "1 2 ... 16"] [--build DIR] [--seed N] [--jobs J]
#
# Defaults: 10 simulated minutes per level, all 16 levels, the build-asan folder, seed 1, 4 runs at
# a time. A failing level is replayed exactly with the command line the report prints.
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=10
levels="$(seq -s ' ' 1 16)"
build=build-asan
seed=1
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --minutes) minutes=$2; shift 2 ;;
    --levels) levels=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) echo "soak.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
sim="$build/apps/sim/hushhouse-sim"
[ -x "$sim" ] || { echo "soak.sh: $sim is not built (cmake --preset debug-asan && cmake --build --preset debug-asan)" >&2; exit 2; }
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%g", m * 60 }')

out="$build/soak"
rm -rf "$out"
mkdir -p "$out"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export HH_CONTENT_DIR="$PWD/content"

run_level() {
  local n=$1
  local dir="$out/level$n"
  mkdir -p "$dir"
  # Every level unlocked, as for a player who has played them all.
  local cmd=("$sim" --scene GamePlay --level "$n" --set LevelLocked=16 --seconds "$seconds" --seed "$seed"
             --random-input "$((seed * 1000 + n))" --report-memory --data-dir "$dir/data")
  printf '%q ' "${cmd[@]}" > "$dir/command"
  local start end
  start=$(date +%s)
  set +e
  "${cmd[@]}" > "$dir/log" 2>&1
  echo $? > "$dir/rc"
  set -e
  end=$(date +%s)
  echo $((end - start)) > "$dir/wall"
}

echo "soak.sh: levels $levels; $minutes simulated minute(s) each; seed $seed; build $build; $jobs at a time"
running=0
for n in $levels; do
  run_level "$n" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
printf '%-6s %-10s %-9s %-8s %-12s %-12s %s\n' level ended sanitizer errors "memory start" "memory end" "wall"
for n in $levels; do
  dir="$out/level$n"
  rc=$(cat "$dir/rc")
  log="$dir/log"
  sanitizer=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$log" || true)
  errors=$(grep -c "^error: " "$log" || true)
  mem_start=$(grep -o "sim: memory [0-9]* kB after loading" "$log" | awk '{print $3}' | head -1)
  mem_end=$(grep -o "sim: memory [0-9]* kB after [0-9]* frames" "$log" | awk '{print $3 " (" $6 " frames)"}' | tail -1)
  case "$rc" in
    0) ended="ok" ;;
    1) ended="load fail" ;;
    2) ended="usage" ;;
    *) if [ "$rc" -gt 128 ]; then ended="signal $((rc - 128))"; else ended="exit $rc"; fi ;;
  esac
  printf '%-6s %-10s %-9s %-8s %-12s %-12s %ss\n' "$n" "$ended" "$sanitizer" "$errors" "${mem_start:-?} kB" \
    "${mem_end:-?}" "$(cat "$dir/wall")"
  if [ "$rc" != 0 ] || [ "$sanitizer" != 0 ]; then
    failed=1
    echo "  replay: $(cat "$dir/command")"
    grep -E -m 12 "ERROR: |runtime error:|SUMMARY|^    #[0-9] " "$log" | sed 's/^/  /' || true
    tail -3 "$log" | sed 's/^/  last: /'
  fi
  if [ "$errors" != 0 ]; then
    grep "^error: " "$log" | sort | uniq -c | sort -rn | head -3 | sed 's/^/  /'
  fi
done
echo "soak.sh: logs in $out"
exit $failed
