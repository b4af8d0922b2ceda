// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "foundation/star.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>

#include "foundation/dialogs.h"

namespace trv {
namespace {

// Files can be read only with the key that wrote them: never change these.
constexpr std::uint8_t kScrambleKey[7] = {0x5A, 0xC3, 0x17, 0x8E, 0x3D, 0xA9, 0x64};

IoErrorHandler& IoHandler() {
    static IoErrorHandler h = [](const std::string& file, const std::string& what) {
        std::fprintf(stderr, "I/O error: %s: %s\n", file.c_str(), what.c_str());
    };
    return h;
}

std::string SystemReason() { return std::strerror(errno); }

std::set<std::string>& Reported() {
    static std::set<std::string> shown;
    return shown;
}

// The key of a file: its absolute path, so "ZR.PRM" and "./ZR.PRM" are one file.
std::string FileKey(const std::string& fileName) {
    std::error_code ec;
    const auto abs = std::filesystem::absolute(fileName, ec);
    return ec ? fileName : abs.lexically_normal().string();
}


// "Дефект списка!" once per list, and once per file for loaded lists.
void ReportListDamage(const STAR& l) {
    if (l.DamageShown) return;
    const_cast<STAR&>(l).DamageShown = true;
    if (!l.Origin.empty()) {
        ShowStopOnce(l.Origin, "Дефект списка!"_cp);
        return;
    }
    ShowStop("Дефект списка!"_cp);
}

// Slot of section s (1-based), 0 outside the table.
std::uint16_t Slot(const STAR& l, std::uint32_t s) {
    if (s == 0 || s > l.Top || s > l.Slots.size()) return 0;
    return l.Slots[s - 1];
}

std::uint8_t ByteAt(const STAR& l, std::uint32_t p) {
    if (p == 0 || p > l.Used || p > l.Data.size()) return 0;
    return l.Data[p - 1];
}

// The short string whose length byte is at p; never reads past Used.
ShortString ReadShort(const STAR& l, std::uint32_t p) {
    if (p == 0 || p > l.Used) return ShortString();
    std::uint32_t len = l.Data[p - 1];
    if (p + len > l.Used) len = l.Used - p;
    return ShortString(std::string_view(reinterpret_cast<const char*>(l.Data.data() + p), len));
}

void WriteShort(STAR& l, std::uint32_t p, const ShortString& t) {
    l.Data[p - 1] = static_cast<std::uint8_t>(t.size());
    if (!t.empty()) std::memcpy(l.Data.data() + p, t.data(), t.size());
}

// End (exclusive) of the section starting at start: the next larger slot start, or
// Used + 1. Computed in 32 bits so a full 65535-byte list does not wrap to 0.
std::uint32_t SectionEnd(const STAR& l, std::uint32_t start) {
    std::uint32_t end = std::uint32_t(l.Used) + 1;
    for (std::uint32_t s = 1; s <= l.Top && s <= l.Slots.size(); ++s) {
        const std::uint32_t v = l.Slots[s - 1];
        if (v > start && v < end) end = v;
    }
    return end;
}

std::uint32_t SectionSize(const STAR& l, std::uint32_t s) {
    const std::uint32_t start = Slot(l, s);
    if (start == 0) return 0;
    const std::uint32_t end = SectionEnd(l, start);
    return end > start ? end - start : 0;  // a slot beyond the data holds nothing
}

std::uint16_t CountItems(const STAR& l, std::uint32_t s) {
    const std::uint32_t start = Slot(l, s);
    if (start == 0) return 0;
    const std::uint32_t end = start + SectionSize(l, s);
    std::uint32_t p = start;
    std::uint32_t count = 0;
    while (p < end) {
        const std::uint32_t len = std::uint32_t(ByteAt(l, p)) + 1;
        if (end < p + len) ReportListDamage(l);
        p += len;
        ++count;
    }
    return static_cast<std::uint16_t>(count > 0xFFFF ? 0xFFFF : count);
}

std::uint32_t ItemPosition(const STAR& l, std::uint32_t s, std::uint32_t i) {
    if (s == 0 || s > l.Top || i == 0 || Slot(l, s) == 0) return 0;
    if (i > CountItems(l, s)) return 0;
    std::uint32_t p = Slot(l, s);
    for (std::uint32_t k = 1; k < i; ++k) p += std::uint32_t(ByteAt(l, p)) + 1;
    return p;
}

void RaiseTop(STAR& l, std::uint16_t s) {
    if (s <= l.Top) return;
    for (std::uint32_t k = std::uint32_t(l.Top) + 1; k <= s; ++k) l.Slots[k - 1] = 0;
    l.Top = s;
}

void LowerTop(STAR& l) {
    while (l.Top > 0 && Slot(l, l.Top) == 0) --l.Top;
}

bool Room(const STAR& l, std::uint32_t need) { return std::uint32_t(l.Used) + need <= l.BufferSize; }

// The opening step of both loads: the header counts, or 0 and 0 with the fault shown.
struct Opened {
    std::uint16_t dataLength = 0;
    std::uint16_t slots = 0;
};

bool ReadHeader(std::ifstream& f, std::uint16_t& dataLength, std::uint16_t& slots) {
    std::uint8_t h[4];
    if (!f.read(reinterpret_cast<char*>(h), 4)) return false;
    dataLength = static_cast<std::uint16_t>(h[0] | (h[1] << 8));
    slots = static_cast<std::uint16_t>(h[2] | (h[3] << 8));
    return true;
}

// The size of an open file; the stream is left at its start (failed when unreadable).
std::uintmax_t OpenedSize(std::ifstream& f) {
    if (!f) return 0;
    f.seekg(0, std::ios::end);
    const std::streamoff end = f.tellg();
    f.seekg(0, std::ios::beg);
    return end > 0 ? static_cast<std::uintmax_t>(end) : 0;
}

// Opens fileName and checks its size; the stream is left open (at the data block)
// only when both counts are non-zero.
Opened OpenListFile(const std::string& name, std::ifstream& f) {
    Opened o;
    std::error_code ec;
    // Looked at before opening: opening a FIFO or a device would block or read
    // endlessly, so anything but a regular file counts as missing.
    const auto st = std::filesystem::status(name, ec);
    if (ec || !std::filesystem::is_regular_file(st)) {
        ShowStopFor(name, "Файл не найден!"_cp);
        return o;
    }
    f.open(name, std::ios::binary);
    // The size of the file opened, not of the name: another instance may rename a
    // new file over it at any moment.
    const std::uintmax_t size = OpenedSize(f);
    if (!f) {
        ReportIoErrorOnce(name, "cannot read: " + SystemReason());
        f.close();
        return o;
    }
    std::uint16_t dl = 0, sl = 0;
    if (size < 4 || !ReadHeader(f, dl, sl) ||
        size != 4 + std::uintmax_t(dl) + 2 * std::uintmax_t(sl)) {
        ShowStopFor(name, "Дефект файла!"_cp);
        f.close();
        return o;
    }
    o.dataLength = dl;
    o.slots = sl;
    if (dl == 0 || sl == 0) f.close();
    return o;
}

// Reads both blocks into the list's buffers and unscrambles them.
bool ReadBlocks(STAR& l, std::ifstream& f, const std::string& name, std::uint16_t dl, std::uint16_t sl) {
    std::vector<std::uint8_t> raw(std::size_t(sl) * 2);
    if (!f.read(reinterpret_cast<char*>(l.Data.data()), dl) ||
        !f.read(reinterpret_cast<char*>(raw.data()), std::streamsize(raw.size()))) {
        ReportIoErrorOnce(name, "cannot read: " + SystemReason());
        return false;
    }
    StarScramble(l.Data.data(), dl);
    StarScramble(raw.data(), raw.size());
    for (std::size_t k = 0; k < sl; ++k) l.Slots[k] = static_cast<std::uint16_t>(raw[2 * k] | (raw[2 * k + 1] << 8));
    return true;
}

}  // namespace

IoErrorHandler SetIoErrorHandler(IoErrorHandler h) {
    IoErrorHandler old = std::move(IoHandler());
    IoHandler() = std::move(h);
    return old;
}

void ReportIoError(const std::string& fileName, const std::string& what) {
    if (IoHandler()) IoHandler()(fileName, what);
}

bool FirstReport(const std::string& fileName, const std::string& kind) {
    return Reported().insert(kind + '\n' + FileKey(fileName)).second;
}

void ShowStopOnce(const std::string& fileName, const ShortString& message) {
    if (FirstReport(fileName, "stop " + message.str())) ShowStopFor(fileName, message);
}

void ReportIoErrorOnce(const std::string& fileName, const std::string& what) {
    if (FirstReport(fileName, "io")) ReportIoError(fileName, what);
}

void ForgetReportedFiles() { Reported().clear(); }

bool StarSound(const STAR& l) {
    if (l.State != kStarReady) return false;
    // Sorted starts give every section's end at once (the next larger start).
    std::vector<std::uint32_t> starts;
    for (std::uint32_t s = 1; s <= l.Top && s <= l.Slots.size(); ++s)
        if (l.Slots[s - 1] != 0) starts.push_back(l.Slots[s - 1]);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const std::uint32_t start = starts[k];
        if (start > l.Used) return false;
        const std::uint32_t end = k + 1 < starts.size() ? starts[k + 1] : std::uint32_t(l.Used) + 1;
        std::uint32_t p = start;
        while (p < end) p += std::uint32_t(ByteAt(l, p)) + 1;
        if (p != end) return false;
    }
    return true;
}

namespace {

// Where a save must write: a symbolic link is followed to the file it names
// (relative links from the link's folder), so the link itself stays.
std::filesystem::path SaveTarget(const std::filesystem::path& name) {
    std::filesystem::path p = name;
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec)) || ec) return p;
        const auto to = std::filesystem::read_symlink(p, ec);
        if (ec) return p;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return p;
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, data, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

}  // namespace

bool WriteFileSafely(const std::string& fileName, const std::vector<std::uint8_t>& bytes, std::string& what) {
    const std::filesystem::path target = SaveTarget(fileName);
    const std::string targetName = target.string();
    struct stat old {};
    const bool exists = ::stat(targetName.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) {
        what = "not a regular file";
        return false;
    }
    // A temporary file of this save's own, beside the target: another instance
    // saving at the same moment has its own, so neither removes nor renames the
    // other's half-written file. mkstemp creates it exclusively (a planted link
    // is never followed) with mode 0600; the old file's owner, group and mode,
    // or the usual mode of a new file, are given to it before it is written.
    std::string temp = targetName + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        what = "cannot create " + temp + ": " + SystemReason();
        return false;
    }
    bool ok = true;
    if (exists) {
        // Only root may give the file away, and an owner may keep only a group of
        // theirs; where neither is allowed the save goes on with the defaults.
        const bool owned = ::fchown(fd, old.st_uid, old.st_gid) == 0 ||
                           ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
        (void)owned;
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    ok = ok && WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    std::string reason = ok ? std::string() : SystemReason();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = SystemReason();
    }
    if (!ok) {
        what = "cannot write " + temp + ": " + reason;
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), targetName.c_str()) != 0) {
        what = "cannot replace the file: " + SystemReason();
        ::unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the folder is on disk too.
    const std::string dir = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void StarScramble(std::uint8_t* block, std::size_t length, std::size_t keyStart) {
    for (std::size_t k = 0; k < length; ++k) block[k] ^= kScrambleKey[(keyStart + k) % 7];
}

void StarCreate(STAR& list, std::uint16_t bufferSize, std::uint16_t slotCount) {
    list.State = 0;
    list.BufferSize = bufferSize;
    list.SlotCount = slotCount;
    list.Used = 0;
    list.Top = 0;
    list.Data.assign(bufferSize, 0);
    list.Slots.assign(slotCount, 0);
    list.Origin.clear();
    list.DamageShown = false;
    list.State = kStarReady;
}

void StarFree(STAR& list) {
    if (list.Data.empty() && list.Slots.empty() && list.State != kStarReady) return;
    list.Data = {};
    list.Slots = {};
    list.BufferSize = 0;
    list.SlotCount = 0;
    list.Used = 0;
    list.Top = 0;
    list.State = 0;
}

bool StarCheck(STAR& list) {
    if (list.State == kStarReady) return true;
    ShowStop("Объект типа STAR не инициализирован!"_cp);
    return false;
}

ShortString StarFirstItem(STAR& list, std::uint16_t section) {
    if (!StarCheck(list)) return ShortString();
    return ReadShort(list, Slot(list, section));
}

ShortString StarGetItem(STAR& list, std::uint16_t section, std::uint16_t item) {
    if (!StarCheck(list)) return ShortString();
    return ReadShort(list, ItemPosition(list, section, item));
}

std::uint16_t StarItemCount(STAR& list, std::uint16_t section) {
    if (!StarCheck(list)) return 0;
    return CountItems(list, section);
}

bool StarAddSection(STAR& list, const ShortString& text, std::uint16_t section) {
    if (!StarCheck(list)) return false;
    const std::uint32_t len = std::uint32_t(text.size()) + 1;
    if (!Room(list, len) || section == 0 || section > list.SlotCount) return false;
    RaiseTop(list, section);
    if (list.Slots[section - 1] != 0) return false;
    const std::uint32_t p = std::uint32_t(list.Used) + 1;
    WriteShort(list, p, text);
    list.Slots[section - 1] = static_cast<std::uint16_t>(p);
    list.Used = static_cast<std::uint16_t>(list.Used + len);
    return true;
}

std::uint16_t StarAppendItem(STAR& list, std::uint16_t section, const ShortString& text) {
    if (!StarCheck(list)) return 0;
    const std::uint32_t len = std::uint32_t(text.size()) + 1;
    if (!Room(list, len) || section > list.SlotCount || section == 0) return 0;
    RaiseTop(list, section);
    if (list.Slots[section - 1] == 0) return StarAddSection(list, text, section) ? 1 : 0;
    const std::uint32_t p = std::uint32_t(list.Slots[section - 1]) + SectionSize(list, section);
    if (p > std::uint32_t(list.Used) + 1) return 0;  // a damaged slot beyond the data
    if (p <= list.Used) std::memmove(list.Data.data() + p - 1 + len, list.Data.data() + p - 1, list.Used - p + 1);
    WriteShort(list, p, text);
    list.Used = static_cast<std::uint16_t>(list.Used + len);
    for (std::uint32_t s = 1; s <= list.Top; ++s)
        if (list.Slots[s - 1] >= p) list.Slots[s - 1] = static_cast<std::uint16_t>(list.Slots[s - 1] + len);
    return CountItems(list, section);
}

bool StarReplaceItem(STAR& list, const ShortString& text, std::uint16_t section, std::uint16_t item) {
    if (!StarCheck(list)) return false;
    if (item == 0 || item > CountItems(list, section)) return false;
    const std::uint32_t p = ItemPosition(list, section, item);
    const std::uint32_t oldLen = ByteAt(list, p);
    const std::uint32_t newLen = text.size();
    const std::uint32_t used = list.Used;
    if (p + oldLen > used) return false;  // the item runs past the data: damaged
    if (newLen > oldLen && used + (newLen - oldLen) > list.BufferSize) return false;
    if (newLen != oldLen) {
        const std::uint16_t delta = static_cast<std::uint16_t>(newLen - oldLen);  // 16-bit wrap = subtract
        list.Used = static_cast<std::uint16_t>(used + newLen - oldLen);
        for (std::uint32_t s = 1; s <= list.Top; ++s)
            if (list.Slots[s - 1] > p) list.Slots[s - 1] = static_cast<std::uint16_t>(list.Slots[s - 1] + delta);
        // Positions p + oldLen + 1 .. used move to follow the new item.
        std::memmove(list.Data.data() + p + newLen, list.Data.data() + p + oldLen, used - (p + oldLen));
    }
    WriteShort(list, p, text);
    return true;
}

bool StarSaveToFile(STAR& list, std::string_view fileName) {
    if (!StarCheck(list)) return false;
    LowerTop(list);
    const std::string name(fileName);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(4 + std::size_t(list.Used) + 2 * std::size_t(list.Top));
    bytes.push_back(static_cast<std::uint8_t>(list.Used & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(list.Used >> 8));
    bytes.push_back(static_cast<std::uint8_t>(list.Top & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(list.Top >> 8));
    bytes.insert(bytes.end(), list.Data.begin(), list.Data.begin() + list.Used);
    StarScramble(bytes.data() + 4, list.Used);
    const std::size_t slotsAt = bytes.size();
    for (std::uint32_t s = 1; s <= list.Top; ++s) {
        bytes.push_back(static_cast<std::uint8_t>(list.Slots[s - 1] & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(list.Slots[s - 1] >> 8));
    }
    StarScramble(bytes.data() + slotsAt, bytes.size() - slotsAt);

    // The list in memory was never scrambled; only the copy goes to the file.
    std::string what;
    if (!WriteFileSafely(name, bytes, what)) {
        ReportIoErrorOnce(name, what);
        return false;
    }
    return true;
}

void StarLoadFromFile(STAR& list, std::string_view fileName) {
    const std::string name(fileName);
    std::ifstream f;
    const Opened o = OpenListFile(name, f);
    if (o.dataLength == 0 || o.slots == 0) return;
    STAR fresh;
    StarCreate(fresh, o.dataLength, o.slots);
    if (!ReadBlocks(fresh, f, name, o.dataLength, o.slots)) return;  // the list keeps its content
    fresh.Used = o.dataLength;
    fresh.Top = o.slots;
    fresh.Origin = name;
    LowerTop(fresh);
    list = std::move(fresh);
}

void StarLoadInto(STAR& list, std::string_view fileName) {
    const std::string name(fileName);
    list.Origin = name;
    list.DamageShown = false;
    std::ifstream f;
    const Opened o = OpenListFile(name, f);
    if (o.dataLength == 0 || o.slots == 0) {
        list.Used = 0;
        list.Top = 0;
        return;
    }
    if (o.dataLength > list.BufferSize || o.slots > list.SlotCount ||
        list.Data.size() < o.dataLength || list.Slots.size() < o.slots) {
        ShowStopFor(name, "Мал объем памяти для списка!"_cp);
        list.Used = 0;  // left without sections: nothing beyond its capacities
        list.Top = 0;
        return;
    }
    if (!ReadBlocks(list, f, name, o.dataLength, o.slots)) {
        list.Used = 0;
        list.Top = 0;
        return;
    }
    list.Used = o.dataLength;
    list.Top = o.slots;
    LowerTop(list);
}

bool StarFileValid(std::string_view fileName) {
    const std::string name(fileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec)) return false;
    std::ifstream f(name, std::ios::binary);
    const std::uintmax_t size = OpenedSize(f);
    if (size < 4) return false;
    std::uint16_t dl = 0, sl = 0;
    if (!f || !ReadHeader(f, dl, sl)) return false;
    return size == 4 + std::uintmax_t(dl) + 2 * std::uintmax_t(sl);
}

}  // namespace trv
