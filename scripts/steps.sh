# Sourced by the test scripts: each step says how long it took, on the
# clock and in CPU time (user and system time of every process it ran), so
# that the next person sees where the minutes go; a step can run in the
# background beside the others, its output shown when it is joined.
#
#   timed NAME COMMAND...        runs a step in the foreground
#   started NAME COMMAND...      starts a step in the background
#   joined NAME                  waits for it, shows its output; fails as it did
#   lowered BY COMMAND...        runs a command at a priority lowered by BY
#   stop_steps                   ends the steps still running (at the exit)

step_logs="$(mktemp -d)"
declare -A step_pids=()

# step_cpu VARIABLE: sets VARIABLE to the CPU seconds of this shell and of
# the processes it has waited for (`times` must run in this shell, not in a
# command substitution's).
step_cpu() {
  times >"$step_logs/times"
  printf -v "$1" '%s' "$(awk '{ for (i = 1; i <= NF; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } }
    END { printf "%.0f\n", s }' "$step_logs/times")"
}

timed() {
  local name="$1" since=$SECONDS before after
  shift
  step_cpu before
  echo "== $name"
  "$@"
  step_cpu after
  echo "== $name: $((SECONDS - since)) s, CPU $((after - before)) s"
}

started() {
  local name="$1"
  shift
  (timed "$name" "$@") >"$step_logs/${name// /_}.log" 2>&1 </dev/null &
  step_pids[$name]=$!
}

joined() {
  local name="$1" status=0
  wait "${step_pids[$name]}" || status=$?
  unset "step_pids[$name]"
  cat "$step_logs/${name// /_}.log"
  if [ "$status" -ne 0 ]; then
    echo "== $name failed (status $status)" >&2
    return "$status"
  fi
}

lowered() {
  renice -n "$1" -p "$BASHPID" >/dev/null
  shift
  "$@"
}

# A step's processes, its own last.
stop_tree() {
  local child
  for child in $(pgrep -P "$1"); do stop_tree "$child"; done
  kill "$1" 2>/dev/null || true
}

stop_steps() {
  local name
  for name in "${!step_pids[@]}"; do
    stop_tree "${step_pids[$name]}"
  done
  rm -rf "$step_logs"
}
