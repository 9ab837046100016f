#!/usr/bin/env bash
# Regenerates the pictures in docs/screenshots/ on a virtual display (xvfb-run) with Mesa's
# software renderer, so they come out the same on any machine:
#   demo.png            the window app on the Demo scene, frame 10 at 1280x720
#   render-smoke.png    the renderer's own test frame
#   gameplay.png        level 8 from the hall, the objective closed at once
#   objective.png       level 4 opening on its objective popup, part of the text typed
#   revive-popup.png    level 5 with no input: the enemy catches the player, the revive popup
#   level-complete.png  level 4 played to its win by scripts/screenshots/level4-win.txt
#   hint-guide.png      level 4 after the hint button: the hint in the bar, the guide's arrow
#   rooms/*.png         every room from its doorway and the kid walking (rooms/views.json,
#                       through hushhouse-views; furniture models when the package is installed)
#   tool-tray.png       level 5 with two saved tools in the tray, the cushion's slot lit at its spot
#   keypad.png          level 2's code panel at the gate, the first digit typed
#   hint-tutorial.png   level 2: the hint tutorial panel after bumping the locked gate, its arrow
#                       pointing at the hint button
#   ghost-tutorial.png  level 3's first run: the ghost-indicator panel under the gauge, its button
#   cctv.png            level 10: the CCTV view in the top-left corner watching the kitchen
#   radar.png           level 8 from the hall: the radar with the enemy's blip, the sprint button
#   thunder.png         level 2 in the garden as the lightning flashes (seed 7: the first burst)
#   settings-zh.png     the settings panel opened from the pause screen, in Chinese (sound page)
#   settings-en.png     the same in English, on its controls page
#   hud-en.png          level 8's HUD in English
#   gauge.png           level 9 from the hall: the kid walks down the hall toward the player, the
#                       proximity gauge near with its warning
#   menu.png            the main menu over the house at night
#   level-screen.png    the medium episode with level 7 the current one: open, current, locked
#   storyboard.png      the storyboard's second page, on the way into level 1 the first time
#   credits.png         the menu's Credits panel: every credited model, its creator and licence
#   explore-guests.png  the explore episode started from the menu: the ghost butler and a ghost
#                       guest walking the hall
#   effects/*.png       level 16's fire set pieces: the toy pile lit, the trap with the room ablaze
#                       (effects/views.json), level 2's footprint trails to the shed and on to
#                       the gate (effects/l2-views.json), through hushhouse-views
#   explore/*.png       the explore episode's set pieces: the pool table playing by itself, the
#                       portrait, the air-conditioner tilted, the toy chest open, the butler with
#                       the rose (explore/views.json, through hushhouse-views)
#   dog.png             level 15 from the playroom door: the guard dog by the trapdoor lever
#   gate-cinematic.png  level 1's gate fly-over: the kid's silhouette in the dormer window, the
#                       controls hidden
#   levels/*.png        every level's start view and one of its set pieces, at 960 x 540
#                       (levels/views/levelNN.json through hushhouse-views; level 13 played by
#                       screenshots/level13-glue.txt to its glued weapons)
#   start-cinematic.png level 7's start cinematic: the kid at his bedroom mirror, the murderer's
#                       shadow behind him, the controls hidden while it plays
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
cmake --build "$build" -j "${HH_JOBS:-$(nproc)}" --target hushhouse hushhouse-sim test_render hushhouse-views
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
# Game frames step a fixed 1/60 s, so frame N is the same picture on every run.
# SAVED: the saved tool list the level starts with ("" for none), preset through the runner.
game() {
  local level="$1" frames="$2" out="$3" saved="$4"
  shift 4
  rm -rf "$data/store" && mkdir -p "$data/store"
  if [ -n "$saved" ]; then
    "$build/apps/sim/hushhouse-sim" --scene GamePlay --level "$level" --frames 1 --data-dir "$data/store" \
      --tools "$saved" >/dev/null
  fi
  virtual "$build/apps/window/hushhouse" --scene GamePlay --level "$level" --size 1280x720 --frames "$frames" \
    --screenshot "$shots/$out" --data-dir "$data/store" "$@"
}
game 8 120 gameplay.png "" --input scripts/screenshots/close-objective.txt
game 4 150 objective.png ""
game 5 2140 revive-popup.png ""
game 4 1300 level-complete.png "0" --input scripts/screenshots/level4-win.txt
game 4 150 hint-guide.png "" --input scripts/screenshots/level4-hint.txt --advert-seconds 0
game 5 600 tool-tray.png "2,3" --input scripts/screenshots/level5-tray.txt
game 2 1300 keypad.png "" --input scripts/screenshots/level2-keypad.txt
game 2 1300 hint-tutorial.png "" --input scripts/screenshots/level2-hint-tutorial.txt
game 3 600 ghost-tutorial.png "" --input scripts/screenshots/level3-ghost-tutorial.txt
game 10 400 cctv.png "" --input scripts/screenshots/close-objective.txt
game 8 300 radar.png "" --input scripts/screenshots/close-objective.txt
game 2 1023 thunder.png "" --seed 7 --input scripts/screenshots/close-objective.txt
game 8 120 settings-zh.png "" --language zh --input scripts/screenshots/open-settings.txt
game 8 120 settings-en.png "" --language en --input scripts/screenshots/open-settings-controls.txt
game 8 120 hud-en.png "" --language en --input scripts/screenshots/close-objective.txt
game 9 2050 gauge.png "" --input scripts/screenshots/close-objective.txt
game 15 1600 dog.png "" --input scripts/screenshots/level15-dog.txt
game 7 370 start-cinematic.png ""
game 1 1260 gate-cinematic.png "" --input scripts/screenshots/level1-gate.txt
rm -rf "$data/store" && mkdir -p "$data/store"
virtual "$build/apps/tools/hushhouse-views" docs/screenshots/rooms/views.json --out "$shots/rooms"
virtual "$build/apps/tools/hushhouse-views" docs/screenshots/effects/views.json --out "$shots/effects"
virtual "$build/apps/tools/hushhouse-views" docs/screenshots/effects/l2-views.json --out "$shots/effects"
virtual "$build/apps/tools/hushhouse-views" docs/screenshots/explore/views.json --out "$shots/explore"
# Every level at 960 x 540: its start view, the objective closed at once, and one set piece
# (levels/views/levelNN.json; level 13's glued weapons played there by level13-glue.txt).
mkdir -p "$shots/levels"
for n in $(seq 1 16); do
  nn=$(printf %02d "$n")
  rm -rf "$data/store" && mkdir -p "$data/store"
  virtual "$build/apps/window/hushhouse" --scene GamePlay --level "$n" --seed 1 --size 960x540 --frames 150 \
    --screenshot "$shots/levels/level$nn-start.png" --data-dir "$data/store" \
    --input scripts/screenshots/close-objective.txt
  if [ -f "docs/screenshots/levels/views/level$nn.json" ]; then
    virtual "$build/apps/tools/hushhouse-views" "docs/screenshots/levels/views/level$nn.json" --out "$shots/levels" \
      --width 960 --height 540
  fi
done
rm -rf "$data/store" && mkdir -p "$data/store"
virtual "$build/apps/window/hushhouse" --scene GamePlay --level 13 --seed 1 --size 960x540 --frames 7030 \
  --screenshot "$shots/levels/level13-weapon-wall.png" --data-dir "$data/store" \
  --input scripts/screenshots/level13-glue.txt
# The menu: a fresh store, or one with level 7 unlocked (written by the runner).
menu() {
  local frames="$1" out="$2"
  shift 2
  virtual "$build/apps/window/hushhouse" --scene Menu --size 1280x720 --frames "$frames" \
    --screenshot "$shots/$out" --data-dir "$data/store" "$@"
}
# The first-launch note read once, as every later start has it.
fresh_menu_store() {
  rm -rf "$data/store" && mkdir -p "$data/store"
  "$build/apps/sim/hushhouse-sim" --scene Demo --frames 1 --data-dir "$data/store" --set Settings.ContentNoteSeen=1 "$@" \
    >/dev/null
}
fresh_menu_store
menu 60 menu.png
fresh_menu_store --set LevelLocked=7
menu 90 level-screen.png --input scripts/screenshots/menu-medium.txt
fresh_menu_store
menu 380 storyboard.png --input scripts/screenshots/menu-storyboard.txt
fresh_menu_store
menu 150 credits.png --input scripts/screenshots/open-credits.txt
fresh_menu_store
menu 600 explore-guests.png --input scripts/screenshots/explore-guests.txt
echo "screenshots: wrote demo.png, render-smoke.png, gameplay.png, objective.png, revive-popup.png, level-complete.png, hint-guide.png, tool-tray.png, keypad.png, hint-tutorial.png, ghost-tutorial.png, cctv.png, radar.png, thunder.png, settings-zh.png, settings-en.png, hud-en.png, gauge.png, dog.png, start-cinematic.png, gate-cinematic.png, rooms/, menu.png, level-screen.png, storyboard.png, credits.png, explore-guests.png, effects/, explore/ and levels/ in $shots"
