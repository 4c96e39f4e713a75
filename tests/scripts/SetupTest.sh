#!/usr/bin/env bash
# Usage: SetupTest.sh SETUP. Runs the set-up script as a user who isn't root, with every package missing and
# with a stand-in for sudo that is absent, refuses, or works.
set -euo pipefail

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$1" "$folder/setup"
mkdir "$folder/bin"
printf '#!/bin/sh\nexit 1\n' >"$folder/bin/dpkg-query"
touch "$folder/ran"
chmod -R a+rwX "$folder"

as_user=()
((EUID != 0)) || as_user=("$(command -v setpriv)" --reuid=65534 --regid=65534 --clear-groups)
env=$(command -v env)
bash=$(command -v bash)

failures=0
expect() {
  local sudo=$1 status=$2 says=$3 ran=$4 output actual=0
  rm -f "$folder/bin/sudo"
  [[ $sudo == absent ]] || printf '#!/bin/sh\necho "$*" >>%s/ran\n[ "$1" != -v ] || %s\n' "$folder" "$sudo" \
    >"$folder/bin/sudo"
  chmod a+rx "$folder/bin"/*
  : >"$folder/ran"
  output=$("${as_user[@]}" "$env" -i PATH="$folder/bin" "$bash" "$folder/setup" extra-package 2>&1) || actual=$?
  if ((actual != status)) || [[ ! $output =~ $says || ! $(<"$folder/ran") =~ $ran ]]; then
    echo "With sudo $sudo: expected status $status, output /$says/ and sudo /$ran/; got status $actual:"
    echo "$output"
    echo "sudo ran: $(cat "$folder/ran")"
    failures=$((failures + 1))
  fi
}

line=$'[^\n]*'
missing="Packages are missing\. Install them as root, or with sudo: apt-get update && "
missing+="apt-get install --no-install-recommends g\+\+ cmake $line extra-package$"
installing="^Installing: g\+\+ cmake $line extra-package"
expect absent 1 "^$missing" '^$'
expect false 1 "$installing"$'\n'"$missing" '^-v$'
expect true 0 "$installing$" \
  "^-v.apt-get update.env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends g\+\+ $line extra-package$"
exit $((failures > 0))
