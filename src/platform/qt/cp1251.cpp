// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/cp1251.h"

#include "platform/cp1251_table.h"

namespace trv {
namespace {
// Standard Symbol encoding of the Latin letter keys.
constexpr char16_t kSymbolUpper[26] = {
    0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C,
    0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
// Indexed by c - 'a', so the order is that of the Latin keys and not of the Greek alphabet: 'c' is
// entry 2 and gives 0x03C7, chi.
constexpr char16_t kSymbolLower[26] = {
    0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC,
    0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};
}  // namespace

char16_t Cp1251ToUnicode(unsigned char c) { return cp1251::ToUnicode(c); }

unsigned char UnicodeToCp1251(char16_t u) {
    const int b = cp1251::FromUnicode(u);
    // The -1 for a missing character must be caught before the cast, which would turn it into 255,
    // the byte of a real letter.
    return b < 0 ? '?' : static_cast<unsigned char>(b);
}

// Each byte becomes exactly one QChar, so positions in the two strings agree.
QString ToQt(std::string_view s) {
    QString r;
    r.reserve(static_cast<qsizetype>(s.size()));
    for (char ch : s) r.append(QChar(Cp1251ToUnicode(static_cast<unsigned char>(ch))));
    return r;
}

QString ToQt(const ShortString& s) { return ToQt(s.view()); }

// Converts by UTF-16 unit, so a character outside the basic plane, held as a surrogate pair,
// becomes two '?'.
ShortString FromQt(const QString& s) {
    std::string r;
    r.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s) r.push_back(static_cast<char>(UnicodeToCp1251(c.unicode())));
    return ShortString(r);
}

ShortString FieldFromQt(const QString& s) {
    std::string r;
    r.reserve(static_cast<std::size_t>(s.size()));
    for (QChar c : s) r.push_back(static_cast<char>(UnicodeToCp1251(c.unicode())));
    // FieldText gets the whole converted text; going through FromQt would cut it before the
    // trimming.
    return FieldText(r);
}

// Letters go through the two tables, then the switch picks out the signs. Codes such as 45, 92 and
// 94 need their own cases because the default would return them as plain ASCII.
char16_t SymbolToUnicode(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return kSymbolUpper[c - 'A'];
    if (c >= 'a' && c <= 'z') return kSymbolLower[c - 'a'];
    switch (c) {
        case 45: return 0x2212;   // minus
        case 163: return 0x2264;  // less or equal
        case 179: return 0x2265;  // greater or equal
        case 180: return 0x00D7;  // multiplication cross
        case 182: return 0x2202;  // partial
        case 189: return 0x007C;  // vertical bar
        case 176: return 0x00B0;  // degree
        case 177: return 0x00B1;  // plus-minus
        case 183: return 0x2022;  // bullet
        case 184: return 0x00F7;  // division
        case 185: return 0x2260;  // not equal
        case 186: return 0x2261;  // identical
        case 187: return 0x2248;  // almost equal
        case 165: return 0x221E;  // infinity
        case 174: return 0x2192;  // arrow right
        case 214: return 0x221A;  // radical
        case 208: return 0x2220;  // angle
        case 94: return 0x22A5;   // perpendicular
        case 92: return 0x2234;   // therefore
        // Digits, the plus and other unlisted ASCII codes stand for themselves; unlisted codes
        // from 0x80 up are read as cp1251, so 200 gives 0x0418.
        default: return c < 0x80 ? char16_t(c) : Cp1251ToUnicode(c);
    }
}

// The same bytes read differently here and in ToQt: 'a' comes out as Greek alpha here and as the
// Latin letter there. The caller must know which font a string was written for.
QString SymbolToQt(const ShortString& s) {
    QString r;
    for (std::size_t i = 0; i < s.size(); ++i) r.append(QChar(SymbolToUnicode(s.byte(i))));
    return r;
}

}  // namespace trv
