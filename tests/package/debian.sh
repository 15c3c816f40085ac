#!/usr/bin/env bash
# Builds the .deb in a scratch folder and has lintian judge it: it must say nothing. Its copyright file must be
# machine-readable and true to what the package ships (copyright.py). The manual page must name every
# option that the app's --help lists, and the program as packaged must start as an ordinary user: its window opens
# and its data goes under that user's own folder.
#   tests/package/debian.sh BUILD_DIR
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" ||
  { cat "$scratch/cpack.log"; exit 1; }
deb=$(echo "$scratch"/*.deb)
verdict=$(lintian --fail-on none "$deb" 2>/dev/null)
[ -z "$verdict" ] || { echo "FAILED: lintian says:"; echo "$verdict"; exit 1; }

dpkg-deb -x "$deb" "$scratch/root"
/usr/bin/python3 "$(dirname "$0")/copyright.py" "$scratch/root"
page=$(zcat "$scratch/root/usr/share/man/man6/hollowmere2.6.gz")
for option in $("$build/hollowmere2" --help | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -qF -- "${option//-/\\-}" <<<"$page" || { echo "FAILED: the manual page has no $option"; exit 1; }
done
[ -L "$scratch/root/usr/games/hollowmere2" ] || { echo "FAILED: the package has no /usr/games/hollowmere2"; exit 1; }

# As root, the run is an ordinary user's: nobody, who can write only where the run gives it a folder.
chmod -R a+rX "$scratch"
mkdir "$scratch/home"
as_user=()
if [ "$(id -u)" = 0 ]; then
  chown 65534:65534 "$scratch/home"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
display=":$(cat "$scratch/display")"
"${as_user[@]}" env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_DATA_HOME="$scratch/home/data" DISPLAY="$display" \
  "$scratch/root/usr/games/hollowmere2" >"$scratch/run.log" 2>&1 &
game=$!
DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name "^Hollowmere 2$" >/dev/null ||
  { echo "FAILED: the packaged program opened no window as an ordinary user:"; cat "$scratch/run.log"; exit 1; }
kill -0 $game 2>/dev/null || { echo "FAILED: the packaged program stopped:"; cat "$scratch/run.log"; exit 1; }
kill $game
[ -d "$scratch/home/data/hollowmere2" ] || { echo "FAILED: the program kept no data in the user's folder"; exit 1; }
echo "the package passes lintian, its copyright file and its manual page are sound, and it runs as an ordinary user"
