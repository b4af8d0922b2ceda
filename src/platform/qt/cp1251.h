// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the program's cp1251 short strings meet Qt's Unicode.
#pragma once

#include <QString>

#include "platform/short_string.h"

namespace trv {

char16_t Cp1251ToUnicode(unsigned char c);
// Characters outside code page 1251 become '?'.
unsigned char UnicodeToCp1251(char16_t u);

QString ToQt(const ShortString& s);
QString ToQt(std::string_view s);
ShortString FromQt(const QString& s);
// An answer field's text: trimmed before the 255 cut (see FieldText).
ShortString FieldFromQt(const QString& s);

// The Symbol font's character codes as Unicode: Greek letters on Latin keys and
// the few signs the formulas use (45 minus, 43 plus, 163, 179, 180, 182, 189).
char16_t SymbolToUnicode(unsigned char c);
QString SymbolToQt(const ShortString& s);

}  // namespace trv
