// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exam/results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "platform/short_string.h"

namespace trv {

namespace {

// Appends each handed-in test to a CSV file as one line and reads the lines back as a list of
// earlier results. Both directions go through OpenRegular and StartsWithHeader, so they agree on
// which files are accepted. When writing, AppendTestRecord gathers the header or the end of a torn
// line together with the text of FormatRecord in one buffer, then writes and syncs it. When
// reading, ReadEarlierResults hands the end of the file to ParseCsv and keeps the rows of the
// expected shape. Header, record and reader share one column order and must be changed together.
constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kLeadColumns = 6;
constexpr int kQuestionColumns = 5;
// ResultsHeader and FormatRecord write exactly this many columns, and ReadEarlierResults drops a
// row with another count, so a line cut before its last column is left out.
constexpr int kColumns = kLeadColumns + kQuestionColumns * kTestQuestions;
// What the results window reads of a large file: its last records.
constexpr off_t kTailBytes = 4 << 20;

std::string Text(const ShortString& cp) { return Cp1251ToUtf8(cp.view()); }

// The reason of a failed call in the pupil's words.
std::string Reason(int err) {
    switch (err) {
        case EISDIR: return Text(LangText(Txt::FileIsFolder));
        case ENXIO:
        case ENODEV:
        case ETXTBSY: return Text(LangText(Txt::FileNotRegular));
        case ELOOP: return Text(LangText(Txt::FileIsLink));
        case EACCES:
        case EPERM:
        case EROFS: return Text(LangText(Txt::FileNoWriteRight));
        case ENOSPC:
        case EDQUOT: return Text(LangText(Txt::FileDiskFull));
        case EFBIG: return Text(LangText(Txt::FileTooLarge));
        default: return std::strerror(err);
    }
}

std::string NotWritten(const std::string& reason) {
    return Text(LangText(Txt::RecordNotWritten)) + ": " + reason + ". " +
           Text(LangText(Txt::RecordTestGoesOn));
}

// Loops because write may take only part of the bytes or be interrupted by a signal. On failure
// errno holds the cause, which the caller turns into a message.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that takes nothing would keep the loop going forever, so it is reported as a
        // full disk; errno is set by hand because the call set none.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// True only when all n bytes arrived; otherwise out holds the shorter part that did, which still
// serves a caller looking at the head of a small file.
bool ReadAt(int fd, off_t at, std::size_t n, std::string& out) {
    out.assign(n, '\0');
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::pread(fd, out.data() + got, n - got, at + static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    out.resize(got);
    return got == n;
}

// The first line of a file that starts with our header, without the mark.
bool StartsWithHeader(std::string_view head) {
    if (head.substr(0, kBom.size()) == kBom) head.remove_prefix(kBom.size());
    const std::string h = ResultsHeader();
    if (head.substr(0, h.size()) != h) return false;
    head.remove_prefix(h.size());
    // The header must end right here: a file with the same first columns and more after them is
    // not ours. A bare line feed is accepted too.
    return head.substr(0, 2) == kLineEnd || head.substr(0, 1) == "\n";
}

// What must come before a new record so it starts on a line of its own: a line
// torn by a kill or a full disk is ended (its open quote closed first).
bool TornLineEnd(int fd, off_t size, std::string& prefix) {
    // The size must be above zero so that a last byte exists. When that byte is a line feed the
    // last line is whole and prefix stays untouched.
    std::string last;
    if (!ReadAt(fd, size - 1, 1, last)) return false;
    if (last == "\n") return true;
    // Our lines hold no line breaks, so the torn one starts after the last break.
    const off_t chunk = 64 * 1024;
    off_t from = size;
    long quotes = 0;
    // Walks back in blocks until a line feed turns up, counting only the quotes after it. A torn
    // line of 100 KiB takes two reads, and the quotes of both blocks are added up.
    while (from > 0) {
        const off_t at = from > chunk ? from - chunk : 0;
        std::string block;
        if (!ReadAt(fd, at, static_cast<std::size_t>(from - at), block)) return false;
        const std::size_t nl = block.rfind('\n');
        const std::string_view tail = nl == std::string::npos ? std::string_view(block) : std::string_view(block).substr(nl + 1);
        for (char c : tail) quotes += c == '"';
        if (nl != std::string::npos) break;
        from = at;
    }
    // A quote inside a quoted field is written twice, so an odd count means a field was left open.
    // A line torn after 1,"3,5 has one quote and gets a closing one; without it a reader would
    // take the next record as part of that field.
    if (quotes % 2) prefix += '"';
    prefix += kLineEnd;
    return true;
}

// The name of a new file is stored in its folder, so the folder is synced too, or the entry could
// be lost in a power cut. A failure here does not change the result of the append.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// Opens without following a link and without waiting on a FIFO; then only a
// regular file is kept.
int OpenRegular(const std::filesystem::path& file, int flags, int& err) {
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, which Reason has its own words for. The
    // mode 0644 matters only when flags hold O_CREAT.
    const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        err = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        // A folder can be opened for reading, so it is recognised here. st starts zeroed, so a
        // failed fstat gives ENXIO.
        err = S_ISDIR(st.st_mode) ? EISDIR : ENXIO;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// At most nine digits: the largest, 999999999, fits a 32-bit int, so std::stoi in
// ReadEarlierResults cannot throw.
bool IsInteger(std::string_view s) {
    if (s.empty() || s.size() > 9) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Digits and dots with at least one digit: 17.5 and 20 pass, a lone dot does not. The cell is kept
// as text and not converted.
bool IsNumberText(std::string_view s) {
    if (s.empty()) return false;
    bool digit = false;
    for (char c : s) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.') return false;
    }
    return digit;
}

}  // namespace

std::string_view GradeWord(AnswerGrade g) {
    switch (g) {
        case AnswerGrade::Right: return "верно";
        case AnswerGrade::Half: return "наполовину";
        case AnswerGrade::Wrong: return "не верно";
        case AnswerGrade::BadlyWritten: return "ошибка ввода";
        case AnswerGrade::Empty: return "нет ответа";
    }
    return "";
}

// ReadEarlierResults compares cells with these exact words, so a changed wording would make it
// skip records already on disk.
std::string_view KindWord(bool timed) { return timed ? "с ограничением времени" : "без ограничения времени"; }

// Counting halves keeps the score a whole number: 35 gives 35 / 2 = 17 with remainder 1, so 17.5,
// while 40 gives 20.
std::string HalfPointsText(int halfPoints) {
    std::string s = std::to_string(halfPoints / 2);
    if (halfPoints % 2) s += ".5";
    return s;
}

std::string LocalTimeText(std::time_t t) {
    std::tm tm{};
    ::localtime_r(&t, &tm);
    char buf[32];
    // The result is 19 characters long, which ReadEarlierResults checks and ShownTimeText cuts up
    // by position.
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

std::string ShownTimeText(const std::string& t) {
    if (t.size() < 16) return t;
    return t.substr(8, 2) + "." + t.substr(5, 2) + "." + t.substr(0, 4) + " " + t.substr(11, 5);
}

// StartsWithHeader compares this whole text, so changing a word or the number of questions makes
// existing files count as foreign.
std::string ResultsHeader() {
    std::string h = "дата и время,тест,проверка,время в секундах,R,из";
    for (int q = 1; q <= kTestQuestions; ++q) {
        const std::string n = std::to_string(q);
        h += "," + n + " тренажёр," + n + " тип," + n + " вариант," + n + " ответ," + n + " оценка";
    }
    return h;
}

// The text a"b becomes "a""b", which ParseCsv turns back into a"b.
std::string CsvField(std::string_view s) {
    const bool quote = s.find_first_of(",\";\r\n") != std::string_view::npos ||
                       (!s.empty() && (s.front() == ' ' || s.back() == ' '));
    if (!quote) return std::string(s);
    std::string r = "\"";
    for (char c : s) {
        if (c == '"') r += '"';
        r += c;
    }
    r += '"';
    return r;
}

std::string AnswerCell(std::string_view answer) {
    std::string s(answer);
    // The cast keeps UTF-8 bytes from 0x80 up from counting as negative and so as control
    // characters. With line breaks gone a record cannot span two lines, which TornLineEnd relies
    // on.
    for (char& c : s)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
    if (s.empty()) return s;
    const char first = s.front();
    bool formula = first == '=' || first == '@';
    if (first == '+' || first == '-') {
        // A signed number, fraction or mixed number is an answer, not a formula.
        for (std::size_t i = 1; i < s.size() && !formula; ++i) {
            const char c = s[i];
            // One character outside this set settles it: -1 2/3 stays as it is, -x+1 gets the
            // apostrophe. A lone sign never enters the loop and is caught below.
            formula = !((c >= '0' && c <= '9') || c == ' ' || c == '/' || c == ',' || c == '.');
        }
        formula = formula || s.size() == 1;
    }
    return formula ? "'" + s : s;
}

std::string FormatRecord(const TestRecord& r) {
    // The first six cells must keep this order, as ReadEarlierResults picks cells 0, 1, 2, 4 and 5
    // by number.
    std::string line = CsvField(LocalTimeText(r.When)) + "," + CsvField(KindWord(r.Timed)) + "," +
                       std::to_string(r.Check) + "," + std::to_string(r.Seconds) + "," + HalfPointsText(r.HalfPoints) +
                       "," + HalfPointsText(r.MaxHalfPoints);
    for (const QuestionRecord& q : r.Questions) {
        line += "," + std::to_string(q.Trainer) + "," + std::to_string(q.Type) + "," + std::to_string(q.Variant) + "," +
                CsvField(AnswerCell(q.Answer)) + "," + CsvField(GradeWord(q.Grade));
    }
    return line;
}

std::vector<std::vector<std::string>> ParseCsv(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    // any marks a row that has begun even if its fields are empty, so a single comma or an empty
    // quoted field makes a row while a blank line does not.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == ',') {
            row.push_back(std::move(field));
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.push_back(std::move(field));
                rows.push_back(std::move(row));
            }
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last row may lack a line end, for instance when it is torn; the reader's checks decide
    // whether it is used.
    if (any || !field.empty()) {
        row.push_back(std::move(field));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool AppendTestRecord(const std::filesystem::path& file, const TestRecord& r, std::string& why) {
    // No home folder, so no data folder to keep the record in.
    if (file.empty()) {
        why = NotWritten(Text(LangText(Txt::NoDataFolder)));
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path() && !std::filesystem::exists(file.parent_path(), ec)) {
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            why = NotWritten(Text(LangText(Txt::FolderNotMade)) + " (" + ec.message() + ")");
            return false;
        }
    }
    int err = 0;
    bool created = false;
    // Opened for reading as well, since the header and the last line are checked through the same
    // descriptor. O_APPEND puts the write at the end the file has at that moment, even if another
    // program has added a line since the size was read.
    int fd = OpenRegular(file, O_RDWR | O_APPEND, err);
    if (fd < 0 && err == ENOENT) {
        // O_EXCL makes this fail if the file has appeared in between, so created is true only for
        // the program that made it.
        fd = OpenRegular(file, O_RDWR | O_APPEND | O_CREAT | O_EXCL, err);
        created = fd >= 0;
        // Made by someone else meanwhile: append to theirs.
        if (fd < 0 && err == EEXIST) fd = OpenRegular(file, O_RDWR | O_APPEND, err);
    }
    if (fd < 0) {
        why = NotWritten(Reason(err));
        return false;
    }
    std::string bytes;
    struct stat st {};
    ::fstat(fd, &st);
    // A file locked against writing stays so, even for a user the system lets write.
    if ((st.st_mode & 0222) == 0) {
        ::close(fd);
        why = NotWritten(Reason(EACCES));
        return false;
    }
    if (st.st_size == 0) {
        bytes = std::string(kBom) + ResultsHeader() + std::string(kLineEnd);
    } else {
        std::string head;
        ReadAt(fd, 0, kBom.size() + ResultsHeader().size() + 2, head);
        if (!StartsWithHeader(head)) {
            ::close(fd);
            why = NotWritten(Text(LangText(Txt::RecordNotOurs)));
            return false;
        }
        if (!TornLineEnd(fd, st.st_size, bytes)) {
            const int e = errno;
            ::close(fd);
            // errno can be 0 after a read that merely came up short, and the system's text for 0
            // would speak of success.
            why = NotWritten(Reason(e ? e : EIO));
            return false;
        }
    }
    bytes += FormatRecord(r);
    bytes += kLineEnd;
    // One write: appends of two programs at once do not interleave, and a kill
    // leaves at most this one line torn.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close, which may change errno. close can also report a delayed write error, so
    // its failure counts too.
    int e = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        e = errno;
    }
    if (created) SyncFolder(file);
    if (!ok) why = NotWritten(Reason(e));
    return ok;
}

ResultsState ReadEarlierResults(const std::filesystem::path& file, std::vector<EarlierResult>& out) {
    out.clear();
    int err = 0;
    const int fd = OpenRegular(file, O_RDONLY, err);
    if (fd < 0) return err == ENOENT ? ResultsState::Missing : ResultsState::Unreadable;
    struct stat st {};
    ::fstat(fd, &st);
    std::string head;
    ReadAt(fd, 0, kBom.size() + ResultsHeader().size() + 2, head);
    // An empty file has no header to check and is an empty list, not a foreign file.
    if (st.st_size == 0) {
        ::close(fd);
        return ResultsState::Read;
    }
    if (!StartsWithHeader(head)) {
        ::close(fd);
        return ResultsState::Foreign;
    }
    const off_t from = st.st_size > kTailBytes ? st.st_size - kTailBytes : 0;
    std::string text;
    ReadAt(fd, from, static_cast<std::size_t>(st.st_size - from), text);
    ::close(fd);
    std::string_view body = text;
    if (from > 0) {
        // Starts mid-line: drop up to the first line end.
        const std::size_t nl = body.find('\n');
        // A cut that falls exactly on a line start drops that whole line too. Starting after a
        // line end also means that ParseCsv begins outside quotes.
        body = nl == std::string_view::npos ? std::string_view() : body.substr(nl + 1);
    }
    for (const auto& row : ParseCsv(body)) {
        if (static_cast<int>(row.size()) != kColumns) continue;
        // 19 is the length LocalTimeText gives. The header row has the right number of columns but
        // fails here, because its third cell is a word.
        if (row[0].size() != 19 || !IsInteger(row[2]) || !IsNumberText(row[4]) || !IsNumberText(row[5])) continue;
        if (row[1] != KindWord(false) && row[1] != KindWord(true)) continue;
        EarlierResult e;
        e.When = row[0];
        e.Timed = row[1] == KindWord(true);
        e.Check = std::stoi(row[2]);
        e.R = row[4];
        e.Max = row[5];
        out.push_back(std::move(e));
    }
    return ResultsState::Read;
}

}  // namespace trv
