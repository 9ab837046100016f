#!/bin/sh
# Runs a command with a display: the current one, else a virtual one from xvfb-run when it is
# installed. Without either, the window tests skip themselves. HH_TEST_PRELOAD, when set (the
# sanitizer build's window tests), is preloaded into the command only, never into xvfb-run.
set -- env ${HH_TEST_PRELOAD:+LD_PRELOAD="$HH_TEST_PRELOAD"} "$@"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || ! command -v xvfb-run >/dev/null 2>&1; then
  exec "$@"
fi
# -noreset: the server stays up between windows. By default it resets when its last client
# closes, and a window opened during the reset (slow on a busy machine) finds no display.
exec xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp -noreset" "$@"
