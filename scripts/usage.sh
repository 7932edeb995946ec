# shellcheck shell=bash
# Sourced by a script before it does anything: with -h or --help it prints the comment at the script's head, its usage,
# and ends there, so that asking for help never starts a build or a run.
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
  sed -n '2,/^[^#]/{/^#/s/^# \{0,1\}//p}' "$0"
  exit 0
fi
