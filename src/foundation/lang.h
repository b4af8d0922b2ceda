// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Language files "TRK.L*" and article files "TRV.Fnn" in the current directory,
// and the lookup every interface text passes through.
#pragma once

#include "foundation/star.h"
#include "platform/short_string.h"

namespace trv {

extern bool LangActive;      // a language other than the built-in one is selected
extern STAR LangList;        // the loaded language file
extern bool ArticlesLoaded;  // ArticleList holds a loaded article file
extern STAR ArticleList;     // the article file of the selected language

// Longest chain of "@ s i" redirections that LangText follows.
inline constexpr int kMaxRedirections = 32;

// "TRV.F" + n with at least two digits.
ShortString ArticleFileName(int n);
bool LangFileValid(std::string_view fileName);
int LangCount();
// The n-th usable language file (sorted by name), "" when there is none.
ShortString LangFileName(int n);
ShortString LangName(int n);
// 0 = the built-in language.
void LangSelect(int n);
ShortString LangText(const ShortString& defaultText, int section, int item);

// Texts many windows share; the main menu refills them at every language change.
extern ShortString TxtCompute;      // (6, 2)
extern ShortString MsgWholeWrong;   // (6, 3)
extern ShortString MsgEnterAnswer;  // (7, 3)
extern ShortString MsgRight;        // (7, 4)
extern ShortString MsgWrong;        // (7, 2)
extern ShortString MsgNoPlus;       // (6, 4)
extern ShortString TxtAny;          // (7, 5)
extern ShortString TxtAnswer;       // (8, 7)
extern ShortString TxtFindReal;     // (5, 9)
extern ShortString TxtRootsOf;      // (5, 10)
extern ShortString TxtFindRoots;    // TxtFindReal + " " + TxtRootsOf
extern ShortString TxtYes;          // (6, 5), empty until the first refill
extern ShortString TxtNo;           // (6, 6), empty until the first refill

void RefillSharedTexts();

}  // namespace trv
