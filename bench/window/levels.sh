#!/bin/sh
# Frames per second of GamePlay levels in the real window app at 1280x720, on a virtual display
# (xvfb-run) with Mesa's software renderer. Each level plays gameplay.txt (closes the objective,
# then turns once around on the spot) stepping a fixed 1/30 s per frame, so every run draws the
# same frames whatever its speed. Prints one line per level: the rate, then where the time went.
# Usage: sh bench/window/levels.sh HUSHHOUSE_BINARY [FRAMES] [LEVEL...]   (defaults: 300 frames, 1-16)
set -eu
app="${1:?usage: levels.sh HUSHHOUSE_BINARY [FRAMES] [LEVEL...]}"
frames="${2:-300}"
[ $# -ge 2 ] && shift 2 || shift $#
levels="${*:-1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16}"
here="$(cd "$(dirname "$0")" && pwd)"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# A level whose start has no look pad (a held start) is measured from its still opening view.
bench() {
  lv="$1"
  shift
  rm -rf "$data/store" && mkdir -p "$data/store"
  env -u DISPLAY -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    "$app" --scene GamePlay --level "$lv" --size 1280x720 --bench-frames "$frames" --bench-step 0.0333 \
    --data-dir "$data/store" "$@" 2>/dev/null | grep '^hushhouse bench:' || true
}
for level in $levels; do
  out="$(bench "$level" --input "$here/gameplay.txt")"
  [ -n "$out" ] || out="$(bench "$level" | sed 's/fps (/fps, still view (/')"
  printf '%s\n' "$out" | sed "s/^hushhouse bench:/level $level:/"
done
