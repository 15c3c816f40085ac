#!/usr/bin/env bash
# Installs the app into a scratch prefix, makes the prefix read-only and plays to the first find from there, as an
# ordinary user when this runs as root: the installed app needs nothing of the source tree, the build or Node.
# Run it under a display that any user may reach (xvfb-run -s -ac).
#   tests/install/installed-app.sh BUILD_DIR GALLERY
set -euo pipefail
build=$1 gallery=$2
here=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'chmod -R u+w "$scratch"; rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/usr" >/dev/null
app=$scratch/usr/bin/hollowmere2
for file in usr/share/applications/hollowmere2.desktop usr/share/icons/hicolor/256x256/apps/hollowmere2.png \
  usr/share/metainfo/com.quorvel.hollowmere2.metainfo.xml usr/share/doc/hollowmere2/copyright; do
  [ -s "$scratch/$file" ] || { echo "FAILED: the install has no $file"; exit 1; }
done
chmod -R a-w "$scratch/usr"
mkdir "$scratch/shots"
chmod a+rwx "$scratch" "$scratch/shots"
cp "$here"/../smoke/*.mjs "$scratch"

as_player=()
[ "$(id -u)" != 0 ] || as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)
(cd "$scratch" && env -u XAUTHORITY PATH=/usr/bin:/bin "${as_player[@]}" node first-find.mjs "$app" shots)
mkdir -p "$gallery"
for shot in "$scratch"/shots/*.png; do cp "$shot" "$gallery/installed-$(basename "$shot")"; done
