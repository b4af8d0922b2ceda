// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/list_source.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>

#include "platform/cp1251_table.h"

namespace trv {
namespace {

// Converts list files between UTF-8 source text and the packed cp1251 form, in both directions.
// Packing runs from ParseListSource through a vector of ListSection to BuildList, which fills a
// STAR that WriteListFile saves. Unpacking runs from ReadListFile, which decodes the file's bytes
// itself instead of going through a STAR, to ListSource. The section vector is the meeting point,
// so either half can be used alone. Functions that can fail return false, and those with an error
// argument put the reason there; their output may then be partly filled.
char32_t UnicodeOf(unsigned char c) { return cp1251::ToUnicode(c); }

int CpOf(char32_t u) { return cp1251::FromUnicode(u); }

// Writes one to three bytes, enough for code points up to U+FFFF. For U+0416 the second branch
// gives 0xC0 | 0x10 = 0xD0 and 0x80 | 0x16 = 0x96.
void AppendUtf8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += static_cast<char>(u);
    } else if (u < 0x800) {
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (u >> 12));
        out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (u & 0x3F));
    }
}

// Builds the "NAME:LINE: " prefix of the parser's messages, for example "a.txt:12: ".
std::string Where(const std::string& name, std::size_t line) { return name + ":" + std::to_string(line) + ": "; }

}  // namespace

// An empty file is a success with empty bytes; callers that need a minimum length check it
// themselves, as ReadListFile does. Former contents of bytes are replaced once the file opens.
bool ReadWholeFile(const std::string& name, std::string& bytes, std::string& error) {
    std::ifstream f(name, std::ios::binary);
    if (!f) {
        error = name + ": cannot open";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) {
        error = name + ": cannot read";
        return false;
    }
    return true;
}

// Decodes one character per turn: the lead byte gives the top bits and the number of continuation
// bytes, and each of those adds six bits. For D0 96, u starts as 0x10 and becomes (0x10 << 6) |
// 0x16 = 0x416. On failure out keeps the characters converted before the bad one; on success
// badOffset is left untouched.
bool Utf8ToCp1251(std::string_view in, std::string& out, std::size_t* badOffset) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t u = 0;
        std::size_t extra = 0;
        if (c < 0x80) u = c;
        else if ((c & 0xE0) == 0xC0) { u = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { u = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { u = c & 0x07; extra = 3; }
        else extra = 99;
        // The last continuation byte must lie inside the input. This is tested before the loop
        // reads in[i + k], so a character cut off at the end is refused without reading past it.
        bool ok = extra != 99 && i + extra < in.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(in[i + k]);
            if ((d & 0xC0) != 0x80) ok = false;
            u = (u << 6) | (d & 0x3F);
        }
        // Overlong forms are not UTF-8.
        if (ok && ((extra == 1 && u < 0x80) || (extra == 2 && u < 0x800) || (extra == 3 && u < 0x10000))) ok = false;
        // Malformed input and characters without a cp1251 byte share the value -1, so both are
        // reported at the offset of the lead byte.
        const int cp = ok ? CpOf(u) : -1;
        if (cp < 0) {
            if (badOffset) *badOffset = i;
            return false;
        }
        out += static_cast<char>(cp);
        i += 1 + extra;
    }
    return true;
}

// Cannot fail, since every byte goes through the table. The reserve is only an estimate: Cyrillic
// letters take two bytes, but a character from U+0800 up takes three and the string grows by
// itself.
std::string Cp1251ToUtf8(std::string_view cp) {
    std::string out;
    out.reserve(cp.size() * 2);
    for (char c : cp) AppendUtf8(out, UnicodeOf(static_cast<unsigned char>(c)));
    return out;
}

// A line shorter than two characters is handled too, because substr then returns what there is and
// the comparison fails.
bool IsSourceNote(std::string_view line) { return line.substr(0, 2) == kSourceNote; }

// Goes through the text line by line and tests in a fixed order: note, section header, item. Notes
// come first, so they may stand before the first section. An empty line is not skipped: inside a
// section it is an empty item, before the first section it is an error. Text without any section
// succeeds with an empty vector.
bool ParseListSource(std::string_view text, const std::string& name, std::vector<ListSection>& sections,
                     std::string& error) {
    sections.clear();
    std::set<std::uint32_t> seen;
    std::size_t headerLine = 0;
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    std::size_t total = 0;
    // Checks the section just finished, so it has to run both at the next header and after the
    // last line. It reports headerLine because lineNo has already moved on by then.
    auto sectionDone = [&]() -> bool {
        if (!sections.empty() && sections.back().items.empty()) {
            error = Where(name, headerLine) + "section " + std::to_string(sections.back().number) + " has no item";
            return false;
        }
        return true;
    };
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) eol = text.size();
        const std::string_view line = text.substr(pos, eol - pos);
        // Steps over the line break. A final "\n" therefore adds no empty item, and a last line
        // without one is still read.
        pos = eol + 1;
        ++lineNo;
        if (IsSourceNote(line)) continue;
        if (line.substr(0, 3) == "## ") {
            if (!sectionDone()) return false;
            const std::string_view num = line.substr(3);
            std::uint32_t n = 0;
            // At most five digits are accepted, so n cannot wrap for a number that passes. "70000"
            // gets through the digit loop and is refused by the range test below; "007" fails on
            // its leading zero and "12 " on the blank.
            bool ok = !num.empty() && num.size() <= 5 && num[0] != '0';
            for (char c : num) {
                if (c < '0' || c > '9') { ok = false; break; }
                n = n * 10 + static_cast<std::uint32_t>(c - '0');
            }
            if (!ok || n < 1 || n > 65535) {
                error = Where(name, lineNo) + "section number \"" + std::string(num) +
                        "\" is not a number in 1..65535 written without leading zeros";
                return false;
            }
            if (!seen.insert(n).second) {
                error = Where(name, lineNo) + "section " + std::to_string(n) + " appears twice";
                return false;
            }
            headerLine = lineNo;
            sections.push_back(ListSection{static_cast<std::uint16_t>(n), {}});
            continue;
        }
        if (sections.empty()) {
            error = Where(name, lineNo) + "a line before the first \"## N\" section line";
            return false;
        }
        std::string item;
        std::size_t bad = 0;
        if (!Utf8ToCp1251(line, item, &bad)) {
            // bad counts from 0 within the line, the message from 1. It is a byte position, not a
            // column: after two Cyrillic letters the next character is at byte 5.
            error = Where(name, lineNo) + "character at byte " + std::to_string(bad + 1) +
                    " is not valid UTF-8 or lies outside code page 1251";
            return false;
        }
        // Measured after conversion, so the limit counts cp1251 bytes: 200 Cyrillic letters are
        // 400 bytes in the source but 200 here.
        if (item.size() > 255) {
            error = Where(name, lineNo) + "item of " + std::to_string(item.size()) + " characters (at most 255)";
            return false;
        }
        // Each item costs its text plus one length byte, the same sum as in BuildList. Three items
        // of 9 characters take 30 bytes.
        total += item.size() + 1;
        if (total > 65535) {
            error = Where(name, lineNo) + "the list exceeds 65535 bytes of items";
            return false;
        }
        sections.back().items.push_back(std::move(item));
    }
    return sectionDone();
}

// Repeats the parser's limits because sections may also come from a caller that never parsed a
// source. All checks come before the list is touched, so a refused input leaves its old contents
// in place.
bool BuildList(const std::vector<ListSection>& sections, STAR& list, std::string& error) {
    std::size_t total = 0;
    std::uint32_t top = 0;
    std::set<std::uint32_t> seen;
    for (const ListSection& s : sections) {
        if (s.number == 0 || !seen.insert(s.number).second) {
            error = "section number " + std::to_string(s.number) + " is 0 or repeated";
            return false;
        }
        if (s.items.empty()) {
            error = "section " + std::to_string(s.number) + " has no item";
            return false;
        }
        for (const std::string& it : s.items) {
            if (it.size() > 255) {
                error = "section " + std::to_string(s.number) + ": an item over 255 characters";
                return false;
            }
            total += it.size() + 1;
        }
        // The highest number, not the count, sets the number of slots: sections 2 and 7 need
        // seven.
        top = std::max<std::uint32_t>(top, s.number);
    }
    if (total > 65535) {
        error = "the list exceeds 65535 bytes of items";
        return false;
    }
    StarFree(list);
    // Both casts keep the value: total was checked just above, and top comes from 16-bit section
    // numbers.
    StarCreate(list, static_cast<std::uint16_t>(total), static_cast<std::uint16_t>(top));
    for (const ListSection& s : sections) {
        // A section is created together with its first item, so the loop for the rest starts at 1.
        // The check for empty sections above is what makes items[0] valid.
        StarAddSection(list, ShortString(s.items[0]), s.number);
        for (std::size_t k = 1; k < s.items.size(); ++k) StarAppendItem(list, s.number, ShortString(s.items[k]));
    }
    return true;
}

bool WriteListFile(const std::vector<ListSection>& sections, const std::string& outFile, std::string& error) {
    STAR list;
    if (!BuildList(sections, list, error)) return false;
    std::string ioError;
    // The handler catches the reason of a failed save for error. It refers to the local ioError,
    // so the former handler must be put back before this function returns.
    IoErrorHandler old = SetIoErrorHandler([&](const std::string& f, const std::string& what) { ioError = f + ": " + what; });
    const bool ok = StarSaveToFile(list, outFile);
    SetIoErrorHandler(std::move(old));
    if (!ok) error = ioError;
    return ok;
}

bool PackListSource(std::string_view utf8Text, const std::string& sourceName, const std::string& outFile,
                    std::string& error) {
    std::vector<ListSection> sections;
    if (!ParseListSource(utf8Text, sourceName, sections, error)) return false;
    return WriteListFile(sections, outFile, error);
}

// Layout: a 4-byte header, dl bytes of items, then sl two-byte slots. Slot k holds the position of
// section k + 1 in the items, counted from 1, and 0 means the section is absent. An item is a
// length byte followed by its text. sections may hold those already read when a later check fails.
bool ReadListFile(const std::string& name, std::vector<ListSection>& sections, std::string& error) {
    sections.clear();
    std::string bytes;
    if (!ReadWholeFile(name, bytes, error)) return false;
    if (bytes.size() < 4) {
        error = name + ": shorter than its 4-byte header";
        return false;
    }
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Lengths are stored low byte first: 0x34 0x12 is 0x1234.
    const std::uint32_t dl = b[0] | (b[1] << 8);
    const std::uint32_t sl = b[2] | (b[3] << 8);
    // The size must match exactly, which also keeps the two copies below inside bytes. With dl =
    // 10 and sl = 3 the file has 4 + 10 + 6 = 20 bytes.
    if (bytes.size() != 4 + dl + 2 * sl) {
        error = name + ": " + std::to_string(bytes.size()) + " bytes, but its header says " +
                std::to_string(4 + dl + 2 * sl);
        return false;
    }
    std::vector<std::uint8_t> data(b + 4, b + 4 + dl);
    std::vector<std::uint8_t> raw(b + 4 + dl, b + bytes.size());
    // The items and the slot table are each passed through StarScramble from their own beginning;
    // the header is read as it stands.
    StarScramble(data.data(), data.size());
    StarScramble(raw.data(), raw.size());
    std::vector<std::uint32_t> slots(sl);
    for (std::uint32_t k = 0; k < sl; ++k) slots[k] = raw[2 * k] | (raw[2 * k + 1] << 8);

    // Present sections in the order they lie in the data block.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> starts;  // (position, section)
    for (std::uint32_t k = 0; k < sl; ++k)
        if (slots[k] != 0) starts.push_back({slots[k], k + 1});
    // Pairs sort by position first, so sections sharing a start become neighbours and the
    // comparison with the next entry finds them.
    std::sort(starts.begin(), starts.end());
    // Every start is checked before any section is read: a section's end is the
    // next section's start, which must not lie beyond the data either.
    for (const auto& [start, number] : starts) {
        if (start > dl) {
            error = name + ": section " + std::to_string(number) + " starts beyond the data";
            return false;
        }
    }
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const auto [start, number] = starts[k];
        if (k + 1 < starts.size() && starts[k + 1].first == start) {
            error = name + ": sections " + std::to_string(number) + " and " + std::to_string(starts[k + 1].second) +
                    " start at the same position";
            return false;
        }
        // end is one past the section's last position, hence dl + 1 for the last section.
        const std::uint32_t end = k + 1 < starts.size() ? starts[k + 1].first : dl + 1;
        ListSection sec{static_cast<std::uint16_t>(number), {}};
        // p is the 1-based position of a length byte, so that byte is data[p - 1] and the text
        // begins at data[p]. With dl = 5 and bytes 3 'a' 'b' 'c' 0, end is 6: p = 1 gives "abc", p
        // = 5 gives an empty item, and p = 6 ends the loop.
        for (std::uint32_t p = start; p < end;) {
            const std::uint32_t len = data[p - 1];
            if (p + len >= end) {
                error = name + ": item " + std::to_string(sec.items.size() + 1) + " of section " +
                        std::to_string(number) + " crosses the end of its section";
                return false;
            }
            sec.items.emplace_back(reinterpret_cast<const char*>(data.data() + p), len);
            p += len + 1;
        }
        sections.push_back(std::move(sec));
    }
    // Sections fill the space up to the next start, so the only bytes that could belong to none
    // lie before the first one.
    if (!starts.empty() && starts.front().first != 1) {
        error = name + ": " + std::to_string(starts.front().first - 1) + " bytes before the first section";
        return false;
    }
    if (starts.empty() && dl != 0) {
        error = name + ": data but no section";
        return false;
    }
    return true;
}

// Refuses the items that ParseListSource would read back differently: a line break would split
// one, "## " would open a section and "#|" would drop it. The test can run on cp1251 bytes because
// these markers are ASCII, the same in both encodings.
bool ListSource(const std::vector<ListSection>& sections, std::string& text, std::string& error) {
    text.clear();
    for (const ListSection& s : sections) {
        text += "## " + std::to_string(s.number) + "\n";
        for (std::size_t k = 0; k < s.items.size(); ++k) {
            const std::string& it = s.items[k];
            if (it.find('\n') != std::string::npos || it.rfind("## ", 0) == 0 || IsSourceNote(it)) {
                error = "section " + std::to_string(s.number) + " item " + std::to_string(k + 1) +
                        " cannot be written as a source line";
                return false;
            }
            text += Cp1251ToUtf8(it);
            text += '\n';
        }
    }
    return true;
}

}  // namespace trv
