// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Language files "TRK.L*" and article files "TRV.Fnn" in the current directory,
// and the lookup every interface text passes through.
#pragma once

#include "foundation/star.h"
#include "foundation/texts.h"
#include "platform/short_string.h"

namespace trv {

extern bool LangActive;      // a language other than the built-in one is selected
extern STAR LangList;        // the loaded language file
extern bool ArticlesLoaded;  // ArticleList holds a loaded article file
extern STAR ArticleList;     // the article file of the selected language

// Longest chain of "@ s i" redirections that LangText follows: a chain that comes
// back to a pair it has visited, or runs longer, gives "" (and never hangs).
inline constexpr int kMaxRedirections = 32;

// "TRV.F" + n with at least two digits.
ShortString ArticleFileName(int n);
bool LangFileValid(std::string_view fileName);
int LangCount();
// The n-th usable language file (sorted by name), "" when there is none.
ShortString LangFileName(int n);
ShortString LangName(int n);
// 0 = the built-in language. A language whose file has gone (or is no longer
// usable) since the combo was filled says so once and selects the built-in one:
// LangActive is false afterwards.
void LangSelect(int n);
// The interface text of a registered pair in the active language (texts.def).
ShortString LangText(Txt text);
// The lookup itself, for any pair: the default when the built-in language is
// active, else the language file's item ("" when the file lacks it), redirections
// followed. Windows use LangText; tests, tools and fuzzing use this.
ShortString LangLookup(const ShortString& defaultText, int section, int item);
// True when the item t is a redirection "@ s i" (longer than 4 characters, "@"
// first); section and item receive its words 2 and 3, 65535 where one is not a
// number.
bool LangRedirection(const ShortString& t, int& section, int& item);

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
