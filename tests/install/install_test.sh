#!/usr/bin/env bash
# cmake --install into a fresh prefix, then: the desktop entry and the AppStream metainfo
# validate, the icons are in the hicolor theme, the model cache is installed with the content
# (when the build made one), and the installed runner plays level 1 for a few
# seconds from the installed content with no content flag (a scene that exists only in the
# installed copy proves which content it read).
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build="${1:?usage: install_test.sh BUILD_DIR}"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
share="$prefix/share"
for f in bin/hushhouse bin/hushhouse-sim share/hushhouse/content/scenes/GamePlay.json \
         share/applications/com.hushhouse.game.desktop share/metainfo/com.hushhouse.game.metainfo.xml \
         share/icons/hicolor/48x48/apps/com.hushhouse.game.png share/icons/hicolor/128x128/apps/com.hushhouse.game.png \
         share/icons/hicolor/256x256/apps/com.hushhouse.game.png share/icons/hicolor/scalable/apps/com.hushhouse.game.svg; do
  [ -e "$prefix/$f" ] || fail "cmake --install left out $f"
done
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (bash scripts/install-deps.sh)"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing (bash scripts/install-deps.sh)"
desktop-file-validate "$share/applications/com.hushhouse.game.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/com.hushhouse.game.metainfo.xml" || fail "the metainfo does not validate"

# The imported model cache goes with the content, where the installed window looks for it.
if [ -f "$build/models/models.hhm" ]; then
  cmp -s "$build/models/models.hhm" "$share/hushhouse/content/models/models.hhm" ||
    fail "cmake --install left out the model cache (share/hushhouse/content/models/models.hhm)"
fi

cp "$share/hushhouse/content/scenes/Demo.json" "$share/hushhouse/content/scenes/InstalledOnly.json"
sed -i 's/"scene": "Demo"/"scene": "InstalledOnly"/' "$share/hushhouse/content/scenes/InstalledOnly.json"
data="$prefix/data"
env -u HH_CONTENT_DIR "$prefix/bin/hushhouse-sim" --scene InstalledOnly --frames 2 --data-dir "$data" >/dev/null ||
  fail "the installed runner did not load a scene of the installed content"
out="$(env -u HH_CONTENT_DIR "$prefix/bin/hushhouse-sim" --scene GamePlay --level 1 --seconds 3 --data-dir "$data")" ||
  fail "the installed runner could not play level 1"
grep -q "LevelSpawner: level 1 of episode 1" <<<"$out" || fail "level 1 did not start: $out"
echo "install test: installed into $prefix, validated, level 1 played"
