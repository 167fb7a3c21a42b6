# The jobs a script starts, and their ending with everything they started. Sourced by scripts/lib/common.sh, whose
# cleanup ends the jobs left when the script ends: on success, on failure, on TERM and on Ctrl-C.

# The script's jobs not yet waited for: a build left going would race the next run's, tests left going keep their
# lanes and stand-ins, and a prefix still being made is left unmarked (made again next time).
tovimo_job_pids=()

# tovimo_start_job COMMAND...: runs the command (a function too) as a job of the script; $! is its id.
tovimo_start_job() {
  "$@" &
  tovimo_job_pids+=("$!")
}

# tovimo_wait_job PID: waits for a job of tovimo_job_pids and forgets it (its id may be another process's later);
# returns the job's status. Bash runs a trap on TERM or Ctrl-C while it waits, but only after a command in the
# foreground has ended: a long step runs as a job so that the script ends at once.
tovimo_wait_job() {
  local rc=0 pid kept=()
  wait "$1" || rc=$?
  for pid in "${tovimo_job_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  tovimo_job_pids=("${kept[@]}")
  return "$rc"
}

# tovimo_run_job COMMAND...: runs the command as a job and waits for it; returns its status.
tovimo_run_job() {
  tovimo_start_job "$@"
  tovimo_wait_job "$!"
}

# tovimo_process_state PID: prints the process's state letter (R, S, T, Z, ...) and its parent's id; fails when
# there is no such process.
tovimo_process_state() {
  local stat state parent
  { read -r stat <"/proc/$1/stat"; } 2>/dev/null || return 1
  # After the program's name, which may hold blanks and parentheses.
  read -r state parent _ <<<"${stat##*) }"
  echo "$state $parent"
}

# tovimo_running PID...: prints those of the processes that have not ended (one that has ended but is not yet
# collected by its parent has).
tovimo_running() {
  local pid state
  for pid; do
    state=$(tovimo_process_state "$pid") || continue
    [ "${state%% *}" = Z ] || echo "$pid"
  done
}

# tovimo_end_jobs: ends the script's jobs that still run, each with every process under it, and waits for them.
# Each process is stopped before its children are listed, so that none starts a child unseen (ended child first,
# a parent could start new ones meanwhile): the processes are listed again until a listing finds no new child of a
# stopped one. Then all are ended, parents first; what has not ended after 5 s is killed.
tovimo_end_jobs() {
  local tree=() left=() pid parent state i found=1
  for pid in "${tovimo_job_pids[@]}"; do
    # Only a job that is still this shell's child: the id of one that has ended may be another process's now.
    state=$(tovimo_process_state "$pid") || continue
    [ "${state#* }" = "$$" ] && kill -STOP "$pid" 2>/dev/null && tree+=("$pid")
  done
  while [ "${#tree[@]}" -gt 0 ] && [ "$found" -eq 1 ]; do
    found=0
    while read -r pid parent; do
      if [[ " ${tree[*]} " == *" $parent "* && " ${tree[*]} " != *" $pid "* ]] && kill -STOP "$pid" 2>/dev/null; then
        tree+=("$pid")
        found=1
      fi
    done < <(ps -e -o pid=,ppid=)
  done
  if [ "${#tree[@]}" -gt 0 ]; then
    # A stopped process takes TERM only once it runs again.
    kill -TERM "${tree[@]}" 2>/dev/null || true
    kill -CONT "${tree[@]}" 2>/dev/null || true
    for i in $(seq 50); do
      mapfile -t left < <(tovimo_running "${tree[@]}")
      [ "${#left[@]}" -gt 0 ] || break
      sleep 0.1
    done
    [ "${#left[@]}" -eq 0 ] || kill -KILL "${left[@]}" 2>/dev/null || true
  fi
  for pid in "${tovimo_job_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  tovimo_job_pids=()
}
