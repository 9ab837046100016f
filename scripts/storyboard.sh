#!/usr/bin/env bash
# Renders the storyboard's four pictures and the loading screen's picture with the game's own
# renderer, from the studio scenes tools/house/make_story.py writes (StoryPage1..4, LoadingHall),
# on a virtual display (xvfb-run) with Mesa's software renderer:
#   content/ui/storyboard/page1.png .. page4.png
#   content/ui/loading/hall.png
# Usage: bash scripts/storyboard.sh [BUILD_DIR]   (default: build, configured with the default
# preset when it does not exist yet).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  if [ "$build" != "build" ]; then
    echo "storyboard: $build is not a configured build folder" >&2
    exit 2
  fi
  cmake --preset default
fi
cmake --build "$build" -j "${HH_JOBS:-$(nproc)}" --target hushhouse
command -v xvfb-run >/dev/null || { echo "storyboard: xvfb-run is missing (bash scripts/install-deps.sh)" >&2; exit 2; }

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p content/ui/storyboard content/ui/loading
render() {
  local scene="$1" out="$2"
  env -u DISPLAY -u WAYLAND_DISPLAY LIBGL_ALWAYS_SOFTWARE=1 \
    xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
    "$build/apps/window/hushhouse" --scene "$scene" --size 1280x720 --frames 3 --screenshot "$out" --data-dir "$data"
}
for n in 1 2 3 4; do
  render "StoryPage$n" "content/ui/storyboard/page$n.png"
done
render LoadingHall content/ui/loading/hall.png
echo "storyboard: wrote content/ui/storyboard/page1..4.png and content/ui/loading/hall.png"
