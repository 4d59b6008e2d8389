#!/usr/bin/env bash
# Runs one driver script and compares what it prints with NAME.expected.
# The script's header lines say how to run it:
#   # program: pethouse | demo        (default pethouse)
#   # args: --device --clock 1700000000   ($SCENARIOS: the scenarios folder)
#   # status: 2                        (expected exit status, default 0)
#   # runs: 2                          (runs it that many times over the same data folder,
#                                       as an app started again; the outputs follow each other)
# NAME.stderr, where present, must match the error stream too.
set -u
game=$1; demo=$2; script=$3
expected=${script%.script}.expected
program=$(sed -n 's/^# program: *//p' "$script" | head -n1)
args=$(sed -n 's/^# args: *//p' "$script" | head -n1)
status=$(sed -n 's/^# status: *//p' "$script" | head -n1)
runs=$(sed -n 's/^# runs: *//p' "$script" | head -n1)
# $SCENARIOS in the arguments stands for this folder.
args=${args//\$SCENARIOS/$(cd "$(dirname "$script")" && pwd)}
bin=$game
[ "$program" = demo ] && bin=$demo
data=$(mktemp -d)
# The error stream is kept outside the data folder, which is the game's own.
errors=$(mktemp)
trap 'rm -rf "$data" "$errors"' EXIT
fail=0
actual=""
for run in $(seq "${runs:-1}"); do
  # shellcheck disable=SC2086
  out=$("$bin" --headless --script "$script" --data "$data" $args 2>>"$errors")
  rc=$?
  actual="$actual${actual:+$'\n'}$out"
  if [ "$rc" != "${status:-0}" ]; then
    echo "run $run: exit status $rc, expected ${status:-0}"; fail=1
  fi
done
if ! diff -u "$expected" <(printf '%s\n' "$actual"); then
  fail=1
fi
# NAME.stderr, where present, is what the run must print on its error stream.
if [ -f "${script%.script}.stderr" ] && ! diff -u "${script%.script}.stderr" "$errors"; then
  fail=1
fi
if [ $fail = 1 ]; then
  echo "--- stderr:"; cat "$errors"
fi
exit $fail
