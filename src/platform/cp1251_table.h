// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Code page 1251 and Unicode: the one table of the program. The compile-time
// literals, the Qt boundary and the list-file text sources all convert through it.
#pragma once

namespace trv::cp1251 {

// Unicode of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F (А..я).
// Byte 0x98 has no character in the code page; it maps to U+0098 (as Windows
// does), so every byte survives a trip through Unicode and back.
inline constexpr char16_t kHigh[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char16_t ToUnicode(unsigned char c) {
    if (c < 0x80) return c;
    if (c >= 0xC0) return static_cast<char16_t>(0x410 + (c - 0xC0));
    return kHigh[c - 0x80];
}

// The byte of a character, or -1 when the code page has none.
constexpr int FromUnicode(char32_t u) {
    if (u < 0x80) return static_cast<int>(u);
    if (u >= 0x410 && u <= 0x44F) return static_cast<int>(0xC0 + (u - 0x410));
    for (int i = 0; i < 64; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

}  // namespace trv::cp1251
