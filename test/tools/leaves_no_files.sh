#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every given test program from an empty folder and fails when any file is
# left there, in the temporary folder (a fresh TMPDIR for the run) or when the
# run folder's files change: a test works in its own folder and removes it.
set -eu
run_dir=$1; shift
here=$(mktemp -d)
tmp=$(mktemp -d)
trap 'rm -rf "$here" "$tmp"' EXIT
before=$(cd "$run_dir" && ls -lA --time-style=full-iso)
cd "$here"
for t in "$@"; do
  TMPDIR=$tmp QT_QPA_PLATFORM=offscreen "$t" --gtest_brief=1 >"$here.log" 2>&1 || { tail -n 30 "$here.log"; rm -f "$here.log"; exit 1; }
done
rm -f "$here.log"
left=$(ls -A)
if [ -n "$left" ]; then echo "left in the folder the tests started in: $left"; exit 1; fi
# Qt's fallback for a missing XDG_RUNTIME_DIR is its own to keep.
left=$(cd "$tmp" && ls -A | grep -v '^runtime-' || true)
if [ -n "$left" ]; then echo "left in the temporary folder: $left"; exit 1; fi
after=$(cd "$run_dir" && ls -lA --time-style=full-iso)
if [ "$before" != "$after" ]; then echo "the run folder changed:"; echo "$before"; echo "$after"; exit 1; fi
