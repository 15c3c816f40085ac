#!/usr/bin/env bash
# Builds the .deb in a scratch folder and has lintian judge it: it must say nothing. The manual page must name every
# option that the app's --help lists.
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
page=$(zcat "$scratch/root/usr/share/man/man6/hollowmere2.6.gz")
for option in $("$build/hollowmere2" --help | grep -oE -- '--[a-z-]+' | sort -u); do
  grep -qF -- "${option//-/\\-}" <<<"$page" || { echo "FAILED: the manual page has no $option"; exit 1; }
done
[ -L "$scratch/root/usr/games/hollowmere2" ] || { echo "FAILED: the package has no /usr/games/hollowmere2"; exit 1; }
echo "the package passes lintian, and its manual page names every option"
