// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Writes OUTDIR/figures-SIZE-PAGE.png for every size; returns the exit code.
int FigurePages(const std::string& outDir, const std::vector<int>& sizes);
