#!/usr/bin/env bash
# Regenerates the pictures in docs/screenshots/ on a virtual display (xvfb-run) with Mesa's
# software renderer, so they come out the same on any machine:
#   demo.png          the window app on the Demo scene, frame 10 at 1280x720
#   render-smoke.png  the renderer's own test frame
# Usage: bash scripts/screenshots.sh [BUILD_DIR]   (default: build, configured with the default
# preset when it does not exist yet); builds what it needs first (HH_JOBS parallel jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$build" != "build" ]; then
    echo "screenshots: $build is not a configured build folder" >&2
    exit 2
  fi
  cmake --preset default
fi
cmake --build "$build" -j "${HH_JOBS:-$(nproc)}" --target hushhouse test_render
command -v xvfb-run >/dev/null || { echo "screenshots: xvfb-run is missing (bash scripts/install-deps.sh)" >&2; exit 2; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
shots="$PWD/docs/screenshots"
mkdir -p "$shots"
virtual() {
  env -u DISPLAY -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" "$@"
}

virtual "$build/apps/window/hushhouse" --scene Demo --size 1280x720 --frames 10 \
  --screenshot "$shots/demo.png" --data-dir "$data"
HH_RENDER_SCREENSHOT="$shots/render-smoke.png" \
  virtual "$build/tests/test_render" --gtest_filter=WindowSmoke.RendersLitRoomPictureInPictureAndChineseText
echo "screenshots: wrote $shots/demo.png and $shots/render-smoke.png"
