# What ./play and ./check share. Source it from the repository's root.

# Prints the Debian packages that playing needs, with "checks" those of the tests too, or with "fuzz" all of them.
wanted_packages() {
  local last='/^# Checks/'
  [ "$1" != checks ] || last='/^# Fuzzing/'
  [ "$1" != fuzz ] || last='$'
  sed -n "1,${last}p" packaging/debian-packages.txt | grep -v -e '^#' -e '^$'
  command -v node >/dev/null || echo nodejs
  command -v npm >/dev/null || echo npm
}

install_debian_packages() {
  local wanted missing as_root=()
  wanted=$(wanted_packages "$1" | sort)
  if ! command -v apt-get >/dev/null; then
    [ -d build ] || echo "This is not Debian. Install your system's equivalents of:" $wanted >&2
    return
  fi
  missing=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
    sed -n 's/^installed //p' | sort | comm -13 - <(echo "$wanted")) || true
  [ -n "$missing" ] || return 0

  echo "Installing" $missing >&2
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

install_npm_packages() {
  local installed=art/node_modules/.installed-lock.json
  cmp -s art/package-lock.json "$installed" && return
  (cd art && npm ci --no-audit --no-fund --ignore-scripts) >&2
  cp art/package-lock.json "$installed"
}

# set_up play|checks|fuzz
set_up() {
  install_debian_packages "$1"
  install_npm_packages
}
