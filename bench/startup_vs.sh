#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to first paint and peak memory of this program against other X11
# programs (KBruch by default), side by side on one Xvfb screen, alternating
# runs; prints each run, then medians and ranges, and each program's ratio to
# the last one named.
#   bench/startup_vs.sh BUILD_DIR [RUNS] [PROGRAM...]
# PROGRAM defaults to kbruch; name an older build's torvinka before it to set a
# before and an after side by side.
set -eu
build=$(cd "${1:?usage: startup_vs.sh BUILD_DIR [RUNS] [PROGRAM...]}" && pwd)
runs=${2:-15}
shift; [ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- kbruch
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
g++ -O2 -o "$work/first_paint" "$here/first_paint.cpp" -lX11 -l:libXdamage.so.1
display=:77
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM
# The program reads and writes its files in the current directory.
mkdir -p "$work/run"
[ -d "$build/run" ] && cp -r "$build/run/." "$work/run/"
cd "$work/run"
programs="$build/torvinka $*"
n=0
for p in $programs; do
  n=$((n + 1))
  : >"$work/times.$n"
  # One untimed start each, so all find the file cache warm.
  "$work/first_paint" "$p" >/dev/null 2>&1
done
i=0
while [ $i -lt "$runs" ]; do
  n=0
  for p in $programs; do
    n=$((n + 1))
    "$work/first_paint" "$p" 2>/dev/null | tee -a "$work/times.$n" | sed "s|^|$p |"
  done
  i=$((i + 1))
done
median() {  # column of "ms=.. peak_rss_kb=.." lines -> median, min, max
  sed 's/ms=\([0-9.]*\) peak_rss_kb=\([0-9]*\)/\1 \2/' "$1" | awk -v col="$2" '{ print $col }' | sort -n |
    awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
last=$(echo $programs | wc -w)
set -- $(median "$work/times.$last" 1) $(median "$work/times.$last" 2)
base_ms=$1 base_kb=$4
n=0
for p in $programs; do
  n=$((n + 1))
  set -- $(median "$work/times.$n" 1) $(median "$work/times.$n" 2)
  awk -v p="$p" -v m="$1" -v lo="$2" -v hi="$3" -v k="$4" -v klo="$5" -v khi="$6" -v bm="$base_ms" -v bk="$base_kb" 'BEGIN {
    printf "%s: first paint median %.1f ms (range %.1f..%.1f), peak RSS median %.1f MB (range %.1f..%.1f); %.2f x and %.2f x the last\n",
      p, m, lo, hi, k / 1024, klo / 1024, khi / 1024, m / bm, k / bk }'
done
