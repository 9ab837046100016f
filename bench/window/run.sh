#!/bin/sh
# Frames per second of the Demo scene in the real window app at 1280x720, on a virtual display
# (xvfb-run) with Mesa's software renderer: no vsync, no frame cap, real frame time, after a
# 30-frame warm-up. Prints one line from the app.
# Usage: sh bench/window/run.sh HUSHHOUSE_BINARY [FRAMES] [SCENE]   (defaults: 600 frames, Demo)
set -eu
app="${1:?usage: run.sh HUSHHOUSE_BINARY [FRAMES] [SCENE]}"
frames="${2:-600}"
scene="${3:-Demo}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 \
  xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
  "$app" --scene "$scene" --size 1280x720 --bench-frames "$frames" --data-dir "$data" 2>/dev/null |
  grep '^hushhouse bench:'
