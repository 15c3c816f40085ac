#!/usr/bin/env bash
# The app's command line, as seen from outside: help and version without a display, and one line naming the file, with
# exit code 2, for a descriptor or configuration that is missing or malformed.
set -uo pipefail
app=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY
failures=0

expect() { # code pattern arguments...
  local code=$1 pattern=$2
  shift 2
  local output status
  output=$("$app" "$@" 2>&1)
  status=$?
  if [ "$status" != "$code" ] || ! grep -qE "$pattern" <<<"$output"; then
    echo "FAILED: hollowmere2 $*: exit $status, output: $output"
    failures=$((failures + 1))
  elif [ "$code" = 2 ] && [ "$(wc -l <<<"$output")" != 1 ]; then
    echo "FAILED: hollowmere2 $*: more than one line: $output"
    failures=$((failures + 1))
  fi
}

echo '<application><id>x</application>' >"$scratch/broken.xml"
echo '{"servers": ' >"$scratch/broken.json"
echo '[]' >"$scratch/list.json"
echo '{"servers": "offline"}' >"$scratch/servers.json"
echo '{"servers": {"adverts": 8080}}' >"$scratch/address.json"
echo '<?xml version="1.0"?><directLinks/>' >"$scratch/links.xml"

expect 0 'Usage: hollowmere2' --help
expect 0 '^hollowmere2 [0-9]+\.[0-9]+\.[0-9]+$' --version
expect 2 'missing.xml' --descriptor "$scratch/missing.xml"
expect 2 'broken.xml' --descriptor "$scratch/broken.xml"
expect 2 'missing.json' --config "$scratch/missing.json"
expect 2 'broken.json' --config "$scratch/broken.json"
expect 2 'list.json' --config "$scratch/list.json"
expect 2 'servers.json: "servers"' --config "$scratch/servers.json"
expect 2 'address.json: "servers"' --config "$scratch/address.json"
expect 2 'links.xml: not an app descriptor' --descriptor "$scratch/links.xml"
long=$(printf 'n%.0s' {1..256})
expect 2 "$long.json" --config "$scratch/$long.json"
expect 2 "$long.xml" --descriptor "$scratch/$long.xml"
expect 2 'bogus' --bogus
exit $((failures > 0))
