// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pixel_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

namespace trv {

namespace {

// Smaller pictures come from the ordinary heap.
constexpr std::size_t kSmallest = std::size_t{256} << 10;
constexpr std::size_t kAlign = 64;
// The touched block stays the process's own to the end: on a very large or
// dense screen it holds fewer pictures rather than more memory.
constexpr std::size_t kLargestBlock = std::size_t{48} << 20;

// One block touched in advance, handed out in pieces (a trainer has three
// pictures of a few megabytes, the viewer one of a screen); what does not fit
// comes from the heap as before.
struct Store {
    std::mutex lock;
    unsigned char* block = nullptr;
    std::size_t blockBytes = 0;
    std::map<std::size_t, std::size_t> gaps;  // offset -> length of the free pieces
    std::thread warming;
    bool warmed = false;
};

// Never destroyed: images alive at exit still give their memory back to it.
Store& TheStore() {
    static Store* s = new Store;
    return *s;
}

struct Piece {
    unsigned char* data = nullptr;
    std::size_t offset = 0, length = 0;
    bool fromBlock = false;
};

// Caller holds the lock. Best fit, so that a small picture does not split the
// gap a full-screen one needs.
bool CutGap(Store& s, std::size_t length, Piece& p) {
    auto best = s.gaps.end();
    for (auto it = s.gaps.begin(); it != s.gaps.end(); ++it)
        if (it->second >= length && (best == s.gaps.end() || it->second < best->second)) best = it;
    if (best == s.gaps.end()) return false;
    const std::size_t at = best->first, rest = best->second - length;
    s.gaps.erase(best);
    if (rest > 0) s.gaps.emplace(at + length, rest);
    p = Piece{s.block + at, at, length, true};
    return true;
}

// Caller holds the lock: the piece back among the gaps, joined with its neighbours.
void FillGap(Store& s, std::size_t at, std::size_t length) {
    auto next = s.gaps.lower_bound(at);
    if (next != s.gaps.end() && at + length == next->first) {
        length += next->second;
        next = s.gaps.erase(next);
    }
    if (next != s.gaps.begin()) {
        auto prev = std::prev(next);
        if (prev->first + prev->second == at) {
            prev->second += length;
            return;
        }
    }
    s.gaps.emplace(at, length);
}

void GiveBack(void* info) {
    auto* p = static_cast<Piece*>(info);
    if (p->fromBlock) {
        Store& s = TheStore();
        const std::lock_guard<std::mutex> g(s.lock);
        FillGap(s, p->offset, p->length);
    } else {
        std::free(p->data);
    }
    delete p;
}

}  // namespace

QImage StoredImage(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    const std::size_t line = static_cast<std::size_t>(width) * 4;
    const std::size_t bytes = line * static_cast<std::size_t>(height);
    if (bytes < kSmallest) return QImage(width, height, QImage::Format_RGB32);
    Piece p;
    {
        Store& s = TheStore();
        const std::lock_guard<std::mutex> g(s.lock);
        CutGap(s, (bytes + kAlign - 1) / kAlign * kAlign, p);
    }
    if (!p.fromBlock) {
        p.data = static_cast<unsigned char*>(std::malloc(bytes));
        if (!p.data) return QImage(width, height, QImage::Format_RGB32);  // let Qt fail its own way
    }
    return QImage(p.data, width, height, static_cast<qsizetype>(line), QImage::Format_RGB32, GiveBack, new Piece(p));
}

void WarmPictureMemory(std::size_t bytes, int count) {
    bytes = (bytes + kAlign - 1) / kAlign * kAlign;
    if (bytes < kSmallest || bytes > kLargestBlock || count <= 0) return;
    count = std::min(count, static_cast<int>(kLargestBlock / bytes));
    Store& s = TheStore();
    const std::lock_guard<std::mutex> g(s.lock);
    if (s.warmed) return;  // once a run
    s.warmed = true;
    const std::size_t total = bytes * static_cast<std::size_t>(count);
    s.warming = std::thread([total] {
        auto* block = static_cast<unsigned char*>(std::malloc(total));
        if (!block) return;
        std::memset(block, 0xFF, total);  // every page faulted in here, not in a first paint
        Store& st = TheStore();
        const std::lock_guard<std::mutex> g2(st.lock);
        st.block = block;
        st.blockBytes = total;
        st.gaps.emplace(0, total);
    });
}

PictureMemory KeptPictureMemory() {
    Store& s = TheStore();
    if (s.warming.joinable()) s.warming.join();
    const std::lock_guard<std::mutex> g(s.lock);
    PictureMemory m;
    m.bytes = s.blockBytes;
    for (const auto& [at, length] : s.gaps) {
        (void)at;
        m.free += length;
    }
    return m;
}

}  // namespace trv
