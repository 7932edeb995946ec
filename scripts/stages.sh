# shellcheck shell=bash
# Sourced by the set-up scripts, from the project's folder. A stage prints at most one line; what its commands say goes
# to build/logs/NAME.log, and only when they fail does the end of that log appear, with its path. On a terminal a stage
# may also keep a count that moves in place on a line of its own (see progress); elsewhere it prints nothing more.

logs=build/logs
# A line that failed_stage adds, to say what else can be done.
stage_advice=

# stage NAME MESSAGE COMMAND...
# Prints MESSAGE unless it is empty and runs COMMAND into the log NAME. When it fails, shows the end of the log and
# exits with its status; when it is interrupted, says so and nothing more. COMMAND may print to descriptor 3, which
# stays on standard output.
stage() {
  local log=$logs/$1.log status
  mkdir -p "$logs"
  [[ -z $2 ]] || echo "$2"
  # The commands hear Ctrl-C as well and stop; this shell waits for them and then ends the stage quietly.
  trap 'interrupted' INT
  # In a subshell of its own, so that a failing command inside a function still ends the stage.
  set +e
  (set -e; "${@:3}") 3>&1 >"$log" 2>&1 </dev/null
  status=$?
  set -e
  trap - INT
  ((status != 130)) || interrupted
  ((status == 0)) || failed_stage "$log" "$status"
}

interrupted() {
  [[ ! -t 2 ]] || printf '\r\e[K' >&2
  echo "interrupted" >&2
  exit 130
}

# progress TEXT: on a terminal (descriptor 3 of a stage), shows TEXT in place of what the last call showed.
progress() {
  [[ ! -t 3 ]] || printf '\r\e[K%s' "$1" >&3
}

# progress_done: ends the line that progress kept, leaving its last text.
progress_done() {
  [[ ! -t 3 ]] || printf '\n' >&3
}

# failed_stage LOG STATUS: shows the end of LOG, or from ninja's first FAILED line on when it has one, without the
# commands and the progress of others, and exits.
failed_stage() {
  {
    if grep -q '^FAILED: ' "$1"; then
      awk '/^FAILED: / { failed = 1; print; getline; next } failed && !/^\[[0-9]+\/[0-9]+\] /' "$1" | head -n 40
    else
      tail -n 25 "$1"
    fi
    echo "failed (status $2); all that it printed is in $1"
    [[ -z $stage_advice ]] || echo "$stage_advice"
  } >&2
  exit "$2"
}
