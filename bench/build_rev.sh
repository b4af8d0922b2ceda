#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Torvinka authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program of an older revision with today's x_actions beside it, so
# that bench/x_actions.sh and bench/startup_vs.sh can set a before beside an
# after:
#   bench/build_rev.sh REV DIR [JOBS]      -> DIR/build (torvinka, x_actions, run/)
# The tree goes to DIR/src (git archive, not a worktree); the build is the one
# make uses (RelWithDebInfo).
set -eu
rev=${1:?usage: build_rev.sh REV DIR [JOBS]}
dir=${2:?usage: build_rev.sh REV DIR [JOBS]}
jobs=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
top=$(git -C "$here" rev-parse --show-toplevel)
mkdir -p "$dir/src"
git -C "$top" archive "$rev" | tar -x -C "$dir/src"
cp "$here/x_actions.cpp" "$here/x_actions.cmake" "$dir/src/bench/"
grep -q 'bench/x_actions.cmake' "$dir/src/CMakeLists.txt" || echo 'include(bench/x_actions.cmake)' >>"$dir/src/CMakeLists.txt"
cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir/build" -j "$jobs" --target torvinka x_actions run_files
