#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Instructions per action, repeatable where times are not: one x_actions
# scenario under callgrind on an Xvfb screen (xvfb-run -a), the counts of each
# action from its input to its paint (x_actions marks them), in millions.
#   bench/x_actions_counts.sh BUILD_DIR WxH SCENARIO ARGS...
#   bench/x_actions_counts.sh build 1920x1080 test 24
# The profiles stay in $KEEP when it names a folder (callgrind_annotate reads them);
# XA_SEED (1) chooses the test's questions.
set -eu
build=$(cd "${1:?usage: x_actions_counts.sh BUILD_DIR WxH SCENARIO ARGS...}" && pwd)
screen=${2:?usage: x_actions_counts.sh BUILD_DIR WxH SCENARIO ARGS...}
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/run"
cp -r "$build/run/." "$work/run/"
# Pauses forty times as long: idle work started by an action ends before the next.
(cd "$work/run" && XA_SLOW=40 XA_SEED=${XA_SEED:-1} xvfb-run -a -s "-screen 0 ${screen}x24" \
  valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" "$build/x_actions" "$@" >/dev/null 2>"$work/err") ||
  { cat "$work/err" >&2; exit 1; }
for f in "$work"/cg.*.*; do
  row=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f" | head -n 1)
  case $row in before*) continue ;; esac
  echo "${f##*.} $(sed -n 's/^summary: //p' "$f" | head -n 1) $row"
done | sort -n | awk '{ n = $2; $1 = ""; $2 = ""; sub(/^  /, ""); printf "%8.1f M  %s\n", n / 1e6, $0 }'
if [ -n "${KEEP:-}" ]; then mkdir -p "$KEEP" && cp "$work"/cg.* "$KEEP/"; fi
