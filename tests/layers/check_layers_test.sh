#!/usr/bin/env bash
# Runs the layer check over small trees that use the real layers.txt: an include of an earlier row passes, one of the
# same row or a later row fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# expect PASS|FAIL FOLDER INCLUDED
expect() {
  rm -rf "$work/src" && mkdir -p "$work/src/$2"
  cp "$root/src/layers.txt" "$work/src/"
  printf '#include "%s/thing.h"\n' "$3" >"$work/src/$2/user.cpp"
  if "$root/scripts/check-layers" "$work/src" >/dev/null; then got=PASS; else got=FAIL; fi
  if [[ $got != "$1" ]]; then
    echo "$2 including $3: expected $1, got $got" >&2
    exit 1
  fi
}

expect PASS preparation_event events
expect PASS events ui
expect PASS shell preparation_event
expect FAIL daily_challenge preparation_event
expect FAIL tournaments liveops
expect FAIL events preparation_event
expect FAIL game_screen daily_challenge
echo "layer rows hold"
