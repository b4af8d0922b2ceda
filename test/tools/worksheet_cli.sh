#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# torvinka --worksheet with no display at all: the PDF is written, a bad command
# line is told with a non-zero status and no file.
set -eu
torvinka=$1
here=$(mktemp -d)
trap 'rm -rf "$here"' EXIT
cd "$here"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$torvinka" "$@"; }
run --worksheet w.pdf --seed 11 >out.txt 2>err.txt || { echo "worksheet failed:"; cat err.txt; exit 1; }
pages=$(pdfinfo w.pdf | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 2 ] || { echo "worksheet has ${pages:-no} pages"; exit 1; }
[ ! -s err.txt ] || { echo "a written worksheet says more than it should:"; cat err.txt; exit 1; }
for bad in "--bogus" "--seed abc --worksheet x.pdf" "--worksheet" "--seed 3"; do
  # shellcheck disable=SC2086
  status=0
  run $bad >/dev/null 2>err.txt || status=$?
  [ "$status" -eq 2 ] || { echo "$bad: status $status"; exit 1; }
  grep -q "torvinka: " err.txt || { echo "$bad: no message"; exit 1; }
done
[ ! -e x.pdf ] || { echo "a refused command wrote a file"; exit 1; }
status=0
run --worksheet nowhere/w.pdf 2>err.txt || status=$?
[ "$status" -eq 1 ] || { echo "a missing folder: status $status"; exit 1; }
grep -q "nowhere/w.pdf" err.txt || { echo "the failure does not name the file"; exit 1; }
echo "worksheet command: 1 passed, 0 failed"
