#!/usr/bin/env bash
# Runs the fuzz targets (scene and template loader, input scripts, saved-data store) side by side
# for a bounded time each, seeded from the shipped content and from stores the game writes. A
# crash or hang leaves its input under BUILD/fuzz-crashes/TARGET/ and fails the run: copy it to
# tests/fuzz/fixtures/TARGET/ with the fix, so the suite replays it from then on.
#
#   bash scripts/fuzz.sh [--seconds S] [--build DIR] [--seed N] [--targets "scene input_script store"]
#
# Defaults: 60 s per target, the build-asan folder when it has the targets (else build), a
# seed from the clock (printed; the same seed and build try the same inputs). Works with the
# seeded driver of a g++ build and with libFuzzer targets of the `fuzz` preset alike.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
build=""
seed=$(date +%s)
targets="scene input_script store"
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --targets) targets=$2; shift 2 ;;
    *) echo "fuzz.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ -z "$build" ]; then
  build=build
  [ -x build-asan/tests/fuzz/fuzz_scene ] && build=build-asan
fi
for t in $targets; do
  [ -x "$build/tests/fuzz/fuzz_$t" ] || { echo "fuzz.sh: $build/tests/fuzz/fuzz_$t is not built" >&2; exit 2; }
done

work="$build/fuzz-work"
crashes="$build/fuzz-crashes"
rm -rf "$work" "$crashes"
mkdir -p "$work"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export ASAN_OPTIONS="abort_on_error=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export HH_CONTENT_DIR="$PWD/content"

# Seeds of the store: the files the game itself writes, a fresh one and one after a won level.
sim="$build/apps/sim/hushhouse-sim"
mkdir -p "$work/seeds-store"
if [ -x "$sim" ]; then
  "$sim" --scene Demo --frames 2 --data-dir "$work/store-a" --set Level1=3 --set LevelLocked=4 \
    --set Settings.Language=en >/dev/null 2>&1 || true
  "$sim" --scene GamePlay --level 4 --set LevelLocked=4 --tools 0 --input scripts/screenshots/level4-win.txt --seconds 60 \
    --until "LevelComplete: level 4 won" --data-dir "$work/store-b" >/dev/null 2>&1 || true
  for s in a b; do [ -f "$work/store-$s/save.db" ] && cp "$work/store-$s/save.db" "$work/seeds-store/game-$s.db"; done
fi
# Seeds of the input scripts: the shipped scripts and the documented examples.
mkdir -p "$work/seeds-input_script"
awk '/^```$/ {inside = !inside; if (!inside) n++; next} inside {print > (dir "/doc-" n ".txt")}' \
  dir="$work/seeds-input_script" docs/input-script.md

seeds() {
  case "$1" in
    scene) echo "content/scenes content/prefabs tests/fuzz/fixtures/scene" ;;
    input_script) echo "scripts/screenshots $work/seeds-input_script tests/fuzz/fixtures/input_script" ;;
    store) echo "$work/seeds-store tests/fuzz/fixtures/store" ;;
  esac
}

echo "fuzz.sh: targets: $targets; $seconds s each; seed $seed; build $build"
pids=()
for t in $targets; do
  bin="$build/tests/fuzz/fuzz_$t"
  mkdir -p "$crashes/$t" "$work/corpus-$t"
  args=(-max_total_time="$seconds" -seed="$seed" -timeout=25 -max_len=1048576 -artifact_prefix="$crashes/$t/")
  # libFuzzer writes what it learns into its first corpus folder; the driver only reads.
  # (The help is read whole first: grep -q closing the pipe early would fail the test under pipefail.)
  help=$("$bin" -help=1 2>&1 || true)
  if [[ "$help" == *libFuzzer* ]]; then
    args+=(-rss_limit_mb=4096 -print_final_stats=1 "$work/corpus-$t")
  fi
  # shellcheck disable=SC2046
  ( rc=0; timeout $((seconds + 300)) "$bin" "${args[@]}" $(seeds "$t") > "$work/$t.log" 2>&1 || rc=$?
    echo "$rc" > "$work/$t.rc" ) &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || true; done

failed=0
for t in $targets; do
  rc=$(cat "$work/$t.rc")
  found=$(find "$crashes/$t" -type f | wc -l)
  # libFuzzer ends with "Done N runs", the driver with "tried N inputs".
  tried=$( (grep -o -E "Done [0-9]+ runs|tried [0-9]+ inputs" "$work/$t.log" || true) | awk '{print $2}' | tail -1)
  echo "fuzz.sh: $t: ${tried:-?} inputs tried, exit $rc, $found crash/hang input(s) in $crashes/$t"
  if [ "$rc" != 0 ] || [ "$found" != 0 ]; then
    failed=1
    grep -E "ERROR|runtime error|fuzz: |Assertion|terminate" "$work/$t.log" | head -20 || true
  fi
done
exit $failed
