// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Short strings: at most 255 single-byte characters in code page 1251.
// Every text the program builds, stores or reads is one; the 255 cut lives here only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/cp1251_table.h"

namespace trv {

class ShortString {
public:
    static constexpr std::size_t kMax = 255;

    ShortString() = default;
    ShortString(std::string_view s) { assign(s); }            // NOLINT: implicit on purpose
    ShortString(const char* s) { assign(s ? std::string_view(s) : std::string_view()); }  // NOLINT
    ShortString(std::size_t count, char c) { assign(std::string(count < kMax ? count : kMax, c)); }

    // A string with a smaller capacity, as a Pascal string[n] would be.
    static ShortString WithCapacity(std::size_t cap) {
        ShortString s;
        s.cap_ = static_cast<std::uint8_t>(cap < kMax ? cap : kMax);
        return s;
    }
    std::size_t capacity() const { return cap_; }

    ShortString& operator=(std::string_view s) { assign(s); return *this; }
    ShortString& operator=(const char* s) { assign(s ? std::string_view(s) : std::string_view()); return *this; }

    // Assignment keeps this string's capacity (a string[5] stays a string[5]).
    void assign(std::string_view s) { s_.assign(s.substr(0, s.size() < cap_ ? s.size() : cap_)); }

    std::size_t size() const { return s_.size(); }
    std::size_t length() const { return s_.size(); }
    bool empty() const { return s_.empty(); }
    const char* c_str() const { return s_.c_str(); }
    const char* data() const { return s_.data(); }
    const std::string& str() const { return s_; }
    std::string_view view() const { return s_; }
    operator std::string_view() const { return s_; }          // NOLINT

    char operator[](std::size_t i) const { return s_[i]; }
    char& operator[](std::size_t i) { return s_[i]; }
    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(s_[i]); }
    char front() const { return s_.front(); }
    char back() const { return s_.back(); }

    ShortString& operator+=(std::string_view s) {
        const std::size_t room = cap_ - s_.size();
        s_.append(s.substr(0, s.size() < room ? s.size() : room));
        return *this;
    }
    ShortString& operator+=(const ShortString& s) { return *this += s.view(); }
    ShortString& operator+=(const char* s) { return *this += std::string_view(s); }
    ShortString& operator+=(char c) {
        if (s_.size() < cap_) s_.push_back(c);
        return *this;
    }

    ShortString substr(std::size_t pos, std::size_t n = std::string::npos) const {
        if (pos >= s_.size()) return ShortString();
        return ShortString(std::string_view(s_).substr(pos, n));
    }
    std::size_t find(char c, std::size_t from = 0) const { return s_.find(c, from); }
    std::size_t find(std::string_view t, std::size_t from = 0) const { return s_.find(t, from); }
    void erase(std::size_t pos, std::size_t n = std::string::npos) {
        if (pos < s_.size()) s_.erase(pos, n);
    }
    void insert(std::size_t pos, std::string_view t) {
        if (pos > s_.size()) pos = s_.size();
        std::string r = s_.substr(0, pos);
        r.append(t);
        r.append(s_, pos);
        assign(r);
    }
    void resize(std::size_t n, char c = ' ') { s_.resize(n < cap_ ? n : cap_, c); }
    void clear() { s_.clear(); }
    void pop_back() { if (!s_.empty()) s_.pop_back(); }

    friend bool operator==(const ShortString& a, const ShortString& b) { return a.s_ == b.s_; }
    friend bool operator==(const ShortString& a, std::string_view b) { return a.s_ == b; }
    friend bool operator==(const ShortString& a, const char* b) { return a.s_ == b; }
    friend auto operator<=>(const ShortString& a, const ShortString& b) { return a.s_ <=> b.s_; }

private:
    std::string s_;
    std::uint8_t cap_ = kMax;
};

inline ShortString operator+(ShortString a, std::string_view b) { a += b; return a; }
inline ShortString operator+(ShortString a, const ShortString& b) { a += b.view(); return a; }
inline ShortString operator+(ShortString a, const char* b) { a += b; return a; }
inline ShortString operator+(ShortString a, char b) { a += b; return a; }
inline ShortString operator+(std::string_view a, const ShortString& b) { ShortString r(a); r += b; return r; }
inline ShortString operator+(const char* a, const ShortString& b) { ShortString r(a); r += b; return r; }

// Blank-trimmed copy (blanks and control characters), as the edit fields are read.
ShortString Trim(const ShortString& s);
// A typed answer field as the readers take it: trimmed first, then held as a
// short string. A text still longer than 255 characters once trimmed is badly
// written; it is held as its first 254 characters and kOverlong, a byte that no
// number, sign, letter or answer key contains, so every reader judges it badly
// written in its own words (cutting first judged "5", 300 blanks, "x" right).
inline constexpr char kOverlong = '\x7F';
ShortString FieldText(std::string_view raw);
// Decimal text of n ("-" for negatives).
ShortString IntToStr(long long n);
// The standard decimal conversion: optional blanks are not skipped; an optional
// sign, then digits. errorPos is 0 on success, else the 1-based position of the
// first bad character (an empty text reports position 1). A value outside the
// 32-bit range is reported as a bad number at the digit that overflows.
int Val(const ShortString& s, int& errorPos);
// True when s is a whole decimal number in 32 bits; value receives it.
bool TryStrToInt(const ShortString& s, int& value);

// Compile-time conversion of UTF-8 literals to cp1251: "Вычислить:  "_cp.
namespace detail {
template <std::size_t N>
struct Utf8Lit {
    char s[N];
    consteval Utf8Lit(const char (&a)[N]) {  // NOLINT
        for (std::size_t i = 0; i < N; ++i) s[i] = a[i];
    }
};

consteval unsigned char Cp1251FromUnicode(char32_t c) {
    const int b = cp1251::FromUnicode(c);
    if (b < 0) throw "character outside code page 1251 in a _cp literal";
    return static_cast<unsigned char>(b);
}

template <std::size_t N>
struct CpLit {
    std::array<char, N> b{};
    std::size_t n = 0;
    operator ShortString() const { return ShortString(std::string_view(b.data(), n)); }  // NOLINT
    constexpr std::string_view view() const { return std::string_view(b.data(), n); }
};
}  // namespace detail

template <detail::Utf8Lit L>
consteval auto operator""_cp() {
    constexpr std::size_t N = sizeof(L.s);
    detail::CpLit<N> r;
    std::size_t i = 0;
    while (i + 1 < N) {
        const unsigned char c = static_cast<unsigned char>(L.s[i]);
        char32_t u = 0;
        int extra = 0;
        if (c < 0x80) { u = c; }
        else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { u = c & 0x07; extra = 3; }
        else throw "invalid UTF-8 in a _cp literal";
        for (int k = 1; k <= extra; ++k) u = (u << 6) | (static_cast<unsigned char>(L.s[i + k]) & 0x3F);
        i += 1 + extra;
        r.b[r.n++] = static_cast<char>(detail::Cp1251FromUnicode(u));
    }
    if (r.n > ShortString::kMax) throw "a _cp literal longer than 255 characters";
    return r;
}

template <std::size_t N>
inline ShortString operator+(ShortString a, const detail::CpLit<N>& b) { a += b.view(); return a; }
template <std::size_t N>
inline bool operator==(const ShortString& a, const detail::CpLit<N>& b) { return a.view() == b.view(); }

}  // namespace trv

namespace trv {
// Upper case in code page 1251: Latin and Cyrillic letters (ё to Ё included).
char UpCaseChar(char c);
ShortString UpperCase(const ShortString& s);
}  // namespace trv
