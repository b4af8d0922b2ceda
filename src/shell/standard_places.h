// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's file places from the system's standard folders: the data folders
// (the one beside the program's own "bin" first, then the XDG data folders) and
// the user's configuration folder.
#pragma once

namespace trv {

// Decides where the articles, the languages and ZR.PRM are (see foundation/places.h)
// and makes it so. Called once by the program at start, after the application object.
void UseStandardPlaces();

}  // namespace trv
