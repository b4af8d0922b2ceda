#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to first paint and peak memory of this program against another X11
# program (KBruch by default), side by side on one Xvfb screen, alternating runs;
# prints each run, then medians and ranges.
#   bench/startup_vs.sh BUILD_DIR [RUNS] [OTHER_PROGRAM]
set -eu
build=$(cd "${1:?usage: startup_vs.sh BUILD_DIR [RUNS] [OTHER]}" && pwd)
runs=${2:-15}
other=${3:-kbruch}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
g++ -O2 -o "$work/first_paint" "$here/first_paint.cpp" -lX11 -l:libXdamage.so.1
display=:77
Xvfb $display -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
unset QT_QPA_PLATFORM
# The program reads and writes its files in the current directory.
mkdir -p "$work/run" && cp -r "$build/run/." "$work/run/" 2>/dev/null || true
cd "$work/run"
# One untimed start each, so both find the file cache warm.
"$work/first_paint" "$build/torvinka" >/dev/null
"$work/first_paint" "$other" >/dev/null
: >"$work/ours"; : >"$work/theirs"
i=0
while [ $i -lt "$runs" ]; do
  "$work/first_paint" "$build/torvinka" | tee -a "$work/ours" | sed 's/^/torvinka /'
  "$work/first_paint" "$other" | tee -a "$work/theirs" | sed "s/^/$other /"
  i=$((i + 1))
done
summary() {
  sed 's/ms=\([0-9.]*\) peak_rss_kb=\([0-9]*\)/\1 \2/' "$1" | sort -n | awk -v name="$2" '
    { ms[NR] = $1; kb[NR] = $2 }
    END {
      n = NR; for (i = 1; i <= n; i++) k[i] = kb[i]
      # kb sorted separately
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (k[j] < k[i]) { t = k[i]; k[i] = k[j]; k[j] = t }
      m = (n % 2) ? ms[(n + 1) / 2] : (ms[n / 2] + ms[n / 2 + 1]) / 2
      r = (n % 2) ? k[(n + 1) / 2] : (k[n / 2] + k[n / 2 + 1]) / 2
      printf "%s: first paint median %.1f ms (range %.1f..%.1f), peak RSS median %.1f MB (range %.1f..%.1f)\n",
        name, m, ms[1], ms[n], r / 1024, k[1] / 1024, k[n] / 1024
      print m, r > ("/dev/stderr")
    }'
}
summary "$work/ours" torvinka 2>"$work/o.med"
summary "$work/theirs" "$other" 2>"$work/t.med"
awk 'NR == FNR { om = $1; ok = $2; next } { printf "ratio: time %.2f x, memory %.2f x\n", om / $1, ok / $2 }' "$work/o.med" "$work/t.med"
