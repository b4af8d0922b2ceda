#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Input to paint of the pupil's actions on real X servers: runs x_actions's
# scenarios on an Xvfb screen of 1280 x 1024 and one of 1920 x 1080 (each
# started with xvfb-run -a), every build in turn for every scenario (alternating
# runs), and prints each action's median and range per build.
#   bench/x_actions.sh [RUNS] BUILD_DIR...
# Name an older build first to set a before beside an after (bench/build_rev.sh
# builds x_actions in an older tree). SCENARIOS narrows the list, for example
# SCENARIOS="test viewer" or SCENARIOS="trainer".
set -eu
here=$(cd "$(dirname "$0")" && pwd)

if [ "${1:-}" = --screen ]; then
  # One screen, on the display xvfb-run gave: --screen WxH SIZES OUT RUNS BUILD...
  screen=$2 sizes=$3 out=$4 runs=$5
  shift 5
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  n=0
  for b in "$@"; do
    n=$((n + 1))
    mkdir -p "$work/run.$n"
    cp -r "$b/run/." "$work/run.$n/"
  done
  scenarios=""
  for s in ${SCENARIOS:-blank test viewer trainer}; do
    case $s in
      blank | test | viewer) for z in $sizes; do scenarios="$scenarios $s:$z"; done ;;
      trainer) for t in 2 3 4 5 6 7 8 9 10; do for z in 11 32; do scenarios="$scenarios trainer:$t:$z"; done; done ;;
    esac
  done
  i=0
  while [ $i -lt "$runs" ]; do
    for s in $scenarios; do
      n=0
      for b in "$@"; do
        n=$((n + 1))
        rm -f "$work/run.$n/ZR.PRM"
        args=$(echo "$s" | tr ':' ' ')
        # The same questions for every build in a round, other ones in the next.
        (cd "$work/run.$n" && XA_SEED=$((i + 1)) timeout 120 "$b/x_actions" $args 2>"$work/err") |
          awk -F '\t' -v s="$screen" -v b="$n" -v z="${s##*:}" '{ print s "\t" b "\t" $1 " at " z "\t" $2 }' >>"$out" ||
          { echo "x_actions $args ($b) failed:" >&2; cat "$work/err" >&2; }
      done
    done
    i=$((i + 1))
    echo "$screen: run $i of $runs done" >&2
  done
  exit 0
fi

runs=5
case ${1:-} in [0-9]*) runs=$1; shift ;; esac
[ $# -gt 0 ] || { echo "usage: x_actions.sh [RUNS] BUILD_DIR..." >&2; exit 2; }
builds=""
for b in "$@"; do
  b=$(cd "$b" && pwd)
  [ -x "$b/x_actions" ] || { echo "$b has no x_actions (the X11, Xdamage and Xtst development files?)" >&2; exit 2; }
  builds="$builds $b"
done
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# The test and the viewer at the sizes the slow cases were reported at; every
# trainer at 11 and 32 on both screens.
xvfb-run -a -s "-screen 0 1280x1024x24" "$here/x_actions.sh" --screen 1280x1024 "11" "$out" "$runs" $builds
xvfb-run -a -s "-screen 0 1920x1080x24" "$here/x_actions.sh" --screen 1920x1080 "24" "$out" "$runs" $builds
n=0
for b in $builds; do n=$((n + 1)); echo "build $n: $b"; done
# Per screen and action: each build's median (range) in ms, and how many samples.
awk -F '\t' '
  { key = $1 "\t" $3; if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
    k = key SUBSEP $2; cnt[k]++; val[k, cnt[k]] = $4; if ($2 > nb) nb = $2 }
  END {
    for (i = 1; i <= keys; i++) {
      split(order[i], p, "\t"); line = sprintf("%-10s %-40s", p[1], p[2])
      for (b = 1; b <= nb; b++) {
        k = order[i] SUBSEP b; m = cnt[k]
        if (!m) { line = line sprintf("  %-24s", "-"); continue }
        for (x = 1; x <= m; x++) v[x] = val[k, x] + 0
        for (x = 2; x <= m; x++) { t = v[x]; y = x - 1; while (y >= 1 && v[y] > t) { v[y + 1] = v[y]; y-- } v[y + 1] = t }
        med = (m % 2) ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
        line = line sprintf("  %6.1f (%5.1f-%5.1f) n=%-3d", med, v[1], v[m], m)
      }
      print line
    }
  }' "$out"
