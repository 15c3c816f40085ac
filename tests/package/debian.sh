#!/usr/bin/env bash
# Builds the .deb in a scratch folder and has lintian judge it: it must say nothing. In the package as dpkg unpacks it
# the copyright file must be machine-readable and true to what the package ships (copyright.py), and the manual page
# must name every option that the program's --help lists. Then installs it with dpkg, as a user's system would: its
# dependencies are checked against the system's packages, the triggers of the packages that watch its folders run, and
# the package database lists its files. The install goes into an overlay of the whole system in a mount namespace of
# the test's own, so the system itself is left as it was. On the installed system the program must start from
# /usr/games as an ordinary user: its window opens and its data goes under that user's own folder.
#   tests/package/debian.sh BUILD_DIR
# Installing needs root, as it does on a user's system: anyone else has the package judged all the same, and is told
# that the install and the run were skipped.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")

# On the overlaid system, in the private mount namespace: debian.sh BUILD_DIR --installed SCRATCH
installed() {
  local scratch=$1 system=$1/system layer=$1/layer
  mkdir "$system" "$layer"
  mount -t tmpfs layer "$layer"
  mkdir "$layer/upper" "$layer/work"
  mount -t overlay system -o "lowerdir=/,upperdir=$layer/upper,workdir=$layer/work" "$system"
  for folder in proc sys dev; do mount --rbind "/$folder" "$system/$folder"; done
  on_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }

  # The overlay shows the scratch folder as it was when it was laid, the package in it.
  on_system dpkg -i "$(echo "$scratch"/*.deb)" >"$scratch/dpkg.log" 2>&1 ||
    { echo "FAILED: dpkg could not install the package:"; cat "$scratch/dpkg.log"; exit 1; }
  on_system dpkg-query -L hollowmere2 | grep -qx /usr/games/hollowmere2 ||
    { echo "FAILED: the package database lists no /usr/games/hollowmere2"; exit 1; }

  # The run is an ordinary user's: nobody, who can write only where the run gives it a folder.
  local home=$scratch/home display
  mkdir "$system$home"
  chown 65534:65534 "$system$home"
  # Started by chroot itself, not through a function, so that each id is the program's own and the kill reaches it.
  chroot "$system" Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  server=$!
  trap 'kill $server 2>/dev/null' EXIT
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  display=":$(cat "$scratch/display")"
  chroot "$system" setpriv --reuid=65534 --regid=65534 --clear-groups \
    env -i PATH=/usr/bin:/bin HOME="$home" XDG_DATA_HOME="$home/data" DISPLAY="$display" \
    /usr/games/hollowmere2 >"$scratch/run.log" 2>&1 &
  game=$!
  trap 'kill $game $server 2>/dev/null' EXIT
  on_system DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name "^Hollowmere 2$" >/dev/null ||
    { echo "FAILED: the installed program opened no window as an ordinary user:"; cat "$scratch/run.log"; exit 1; }
  kill -0 $game 2>/dev/null || { echo "FAILED: the installed program stopped:"; cat "$scratch/run.log"; exit 1; }
  [ -d "$system$home/data/hollowmere2" ] || { echo "FAILED: the program kept no data in the user's folder"; exit 1; }
}

build=$1
if [ "${2:-}" = --installed ]; then
  installed "$3"
  exit
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; exit 1; }
rm -rf "$scratch/_CPack_Packages" "$scratch/cpack.log"
verdict=$(lintian --fail-on none "$scratch"/*.deb 2>/dev/null)
[ -z "$verdict" ] || { echo "FAILED: lintian says:"; echo "$verdict"; exit 1; }

unpacked=$scratch/unpacked
dpkg-deb --extract "$(echo "$scratch"/*.deb)" "$unpacked"
/usr/bin/python3 "$here/copyright.py" "$unpacked"
page=$(zcat "$unpacked/usr/share/man/man6/hollowmere2.6.gz")
options=$("$unpacked/usr/games/hollowmere2" --help | grep -oE -- '--[a-z-]+' | sort -u) ||
  { echo "FAILED: the packaged program's --help lists no options"; exit 1; }
for option in $options; do
  grep -qF -- "${option//-/\\-}" <<<"$page" || { echo "FAILED: the manual page has no $option"; exit 1; }
done
if [ "$(id -u)" != 0 ]; then
  echo "SKIPPED: installing the package into an overlay of the system and running it as nobody, which need root"
  echo "the package passes lintian, and its copyright file and its manual page are sound"
  exit 0
fi

chmod a+rx "$scratch"
unshare --mount --propagation private "$0" "$build" --installed "$scratch"
echo "the package passes lintian, installs with dpkg, its copyright file and its manual page are sound, and it runs" \
  "as an ordinary user"
