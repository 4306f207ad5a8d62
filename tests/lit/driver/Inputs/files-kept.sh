#!/bin/bash
# files-kept.sh ZOL CASE [-- CASE]...: runs ZOL -quiet CASE (its arguments)
# for each case in the current folder and prints the case, ZOL's exit
# status, its messages and each entry of the folder the run added, removed
# or changed: "was:" and "now:" lines with the entry's kind and its link
# target or checksum.  A named pipe of the folder gets a reader while ZOL
# runs.  Standard input is empty; with SIGNAL and OUTPUT set, it is a pipe
# that gives nothing, and ZOL gets the signal once it has OUTPUT open.
zol=$1
shift
snapshot() {
  for f in *; do
    if [ -L "$f" ]; then
      echo "$f: link to $(readlink "$f")"
    elif [ -p "$f" ]; then
      echo "$f: pipe"
    elif [ -f "$f" ]; then
      echo "$f: file $(cksum < "$f")"
    elif [ -e "$f" ]; then
      echo "$f: other"
    fi
  done
}
run() {
  echo "case: $*"
  snapshot > ../before
  readers=
  for f in *; do
    if [ -p "$f" ]; then
      cat "$f" > /dev/null &
      readers="$readers $!"
    fi
  done
  if [ -n "$SIGNAL" ]; then
    rm -f ../src && mkfifo ../src
    exec 3<> ../src
    # A background job of a script starts with SIGINT ignored: it gets
    # the default back, as a command run from a terminal has it.
    env --default-signal=INT "$zol" -quiet "$@" < ../src 2> ../messages &
    pid=$!
    i=0
    until ls -l /proc/$pid/fd 2> /dev/null | grep -q " -> $PWD/$OUTPUT\$" || [ $i -ge 600 ]; do
      sleep 0.05
      i=$((i + 1))
    done
    [ $i -lt 600 ] && echo "$OUTPUT open"
    kill -s "$SIGNAL" $pid
    wait $pid
    status=$?
    exec 3>&-
  else
    "$zol" -quiet "$@" < /dev/null 2> ../messages
    status=$?
  fi
  echo "status $status"
  for p in $readers; do
    kill "$p" 2> /dev/null
    wait "$p" 2> /dev/null
  done
  sed 's/^/message: /' ../messages
  snapshot > ../after
  diff ../before ../after | sed -n -e 's/^< /was: /p' -e 's/^> /now: /p'
}
args=()
for a in "$@" --; do
  if [ "$a" = -- ]; then
    run "${args[@]}"
    args=()
  else
    args+=("$a")
  fi
done
