#!/bin/sh
# Installs the packages of a list, by default debian-packages.txt, that are missing. With none missing it does nothing.
set -eu
list="${1:-$(dirname "$0")/debian-packages.txt}"

if ! command -v dpkg-query >/dev/null; then
  echo "This is no Debian system: make sure the equivalents of $list are installed."
  exit 0
fi

missing=
for package in $(grep -v '^#' "$list"); do
  [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing="$missing $package"
done
[ -n "$missing" ] || exit 0

echo "Installing the missing packages:$missing"
sudo=
[ "$(id -u)" -eq 0 ] || sudo=sudo
$sudo apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
