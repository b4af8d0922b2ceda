// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/short_string.h"

#include <climits>

namespace trv {

// Trims, converts and upper-cases single-byte text. Number parsing rests on Val, which reports
// failure through a 1-based position that TryStrToInt reduces to true or false.
ShortString Trim(const ShortString& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && s.byte(b) <= ' ') ++b;
    while (e > b && s.byte(e - 1) <= ' ') --e;
    return s.substr(b, e - b);
}

ShortString FieldText(std::string_view raw) {
    std::size_t b = 0, e = raw.size();
    while (b < e && static_cast<unsigned char>(raw[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(raw[e - 1]) <= ' ') --e;
    if (e - b <= ShortString::kMax) return ShortString(raw.substr(b, e - b));
    // 254 characters plus the mark make exactly 255, so the ShortString constructor does not cut
    // the mark off.
    std::string s(raw.substr(b, ShortString::kMax - 1));
    s += kOverlong;
    return ShortString(s);
}

ShortString IntToStr(long long n) { return ShortString(std::to_string(n)); }

int Val(const ShortString& s, int& errorPos) {
    const std::size_t n = s.size();
    std::size_t i = 0;
    bool neg = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        neg = s[i] == '-';
        ++i;
    }
    // A sign alone fails here too: "-" reports position 2, just past its end.
    if (i >= n) {
        errorPos = static_cast<int>(i) + 1;
        return 0;
    }
    long long v = 0;
    for (; i < n; ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') {
            errorPos = static_cast<int>(i) + 1;
            return 0;
        }
        v = v * 10 + (c - '0');
        // Checked after every digit, so v stays far inside long long however long the text.
        // "2147483648" fails at position 10, while "-2147483648" passes.
        if ((!neg && v > INT_MAX) || (neg && -v < INT_MIN)) {
            errorPos = static_cast<int>(i) + 1;
            return 0;
        }
    }
    errorPos = 0;
    return static_cast<int>(neg ? -v : v);
}

bool TryStrToInt(const ShortString& s, int& value) {
    int err = 0;
    const int v = Val(s, err);
    // On failure value keeps what the caller had in it.
    if (err != 0) return false;
    value = v;
    return true;
}

char UpCaseChar(char ch) {
    // Unsigned, since where char is signed the Cyrillic bytes would be negative and fail the range
    // test below.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    // 0xE0..0xFF maps to 0xC0..0xDF; ё lies outside that run and needs its own line.
    if (c >= 0xE0) return static_cast<char>(c - 32);  // а..я -> А..Я
    if (c == 0xB8) return static_cast<char>(0xA8);    // ё -> Ё
    return ch;
}

ShortString UpperCase(const ShortString& s) {
    ShortString r = s;
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = UpCaseChar(r[i]);
    return r;
}

}  // namespace trv
