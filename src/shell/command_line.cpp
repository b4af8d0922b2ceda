// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <memory>

#include "drawing/forms/place.h"
#include "drawing/placement.h"
#include "exam/compose.h"
#include "exam/forms/test_pdf.h"
#include "foundation/lang.h"
#include "foundation/list_source.h"
#include "platform/qt/qt_canvas.h"
#include "platform/system.h"
#include "trainers/sico.h"

namespace trv {

namespace {

// Turns the argument list into a CommandLine value and, for a worksheet, carries it out.
// ParseCommandLine walks the arguments once, letting TakeValue consume an option's value and
// advance the index; the first fault returns through Fail with a fresh value, so no half-read
// options go out with an error. RunWorksheetCommand then checks the path, sets the shared screen
// size, canvases and seed, and only after that composes the test, which it picks up from the
// global ComposedTest and writes as a PDF.
std::string Text(const ShortString& cp) { return Cp1251ToUtf8(cp.view()); }

// Takes "--name value" and "--name=value"; false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, std::size_t& i, const std::string& name, std::string& value,
               bool& matched) {
    const std::string& a = args[i];
    matched = false;
    if (a == name) {
        matched = true;
        // A following word that starts with a dash counts as a missing value, so "--worksheet
        // --seed 5" fails instead of naming a file "--seed". A path that does start with a dash
        // can still be given in the "=" form.
        if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1][0] == '-') return false;
        // Leaves the caller's index on the value, so the loop's own increment steps past it.
        value = args[++i];
        return true;
    }
    if (a.rfind(name + "=", 0) == 0) {
        matched = true;
        value = a.substr(name.size() + 1);
        return !value.empty();
    }
    // No match is not a failure: matched stays false and the caller tries the next option.
    return true;
}

bool ParseSeed(const std::string& s, std::uint32_t& seed) {
    // Ten digits are enough for 4294967295, the largest seed, and cannot overflow the 64-bit sum.
    // 4294967296 also has ten digits, so the range check after the loop is still needed.
    if (s.empty() || s.size() > 10) return false;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v > 0xFFFFFFFFull) return false;
    seed = static_cast<std::uint32_t>(v);
    return true;
}

CommandLine Fail(const std::string& why) {
    CommandLine cl;
    cl.mode = CommandLine::Mode::Error;
    cl.error = why;
    return cl;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    bool worksheet = false, help = false, version = false;
    std::string seedText;
    const std::string twice = Text(LangText(Txt::CliTwice));
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool matched = false;
        std::string value;
        if (!TakeValue(args, i, "--worksheet", value, matched))
            return Fail(Text(LangText(Txt::CliNoFile)));
        if (matched) {
            if (worksheet) return Fail(twice + "--worksheet");
            worksheet = true;
            cl.worksheet = value;
            continue;
        }
        if (!TakeValue(args, i, "--seed", value, matched))
            return Fail(Text(LangText(Txt::CliBadSeed)));
        if (matched) {
            if (cl.hasSeed) return Fail(twice + "--seed");
            if (!ParseSeed(value, cl.seed))
                return Fail(Text(LangText(Txt::CliBadSeed)) + " (" + value + ")");
            cl.hasSeed = true;
            continue;
        }
        if (a == "--help" || a == "-h") {
            help = true;
            continue;
        }
        if (a == "--version") {
            version = true;
            continue;
        }
        return Fail(Text(LangText(Txt::CliUnknown)) + a);
    }
    // Decided only after the whole list is read, so an unknown option is an error even beside
    // --help. Help wins over version, and both come before the check for a seed without a
    // worksheet.
    if (help) {
        cl.mode = CommandLine::Mode::Help;
        return cl;
    }
    if (version) {
        cl.mode = CommandLine::Mode::Version;
        return cl;
    }
    if (cl.hasSeed && !worksheet) return Fail(Text(LangText(Txt::CliSeedAlone)));
    if (worksheet) cl.mode = CommandLine::Mode::Worksheet;
    return cl;
}

std::string UsageText() {
    return Text(LangText(Txt::CliUsage)) + "\n" +
           Text(LangText(Txt::CliWorksheet)) +
           "\n" + Text(LangText(Txt::CliSeed)) + "\n" +
           Text(LangText(Txt::CliHelp)) + "\n";
}

int RunWorksheetCommand(const CommandLine& cl) {
    // Qt gets the path decoded from the local encoding, while the messages repeat the bytes as
    // they were typed.
    const QString path = QString::fromLocal8Bit(cl.worksheet.c_str());
    const std::string failed = Text(LangText(Txt::CliNotSaved)) + cl.worksheet + ": ";
    const QFileInfo info(path);
    if (info.isDir()) {
        std::fprintf(stderr, "torvinka: %s%s\n", failed.c_str(), Text(LangText(Txt::FileIsFolder)).c_str());
        return 1;
    }
    if (info.exists() && !info.isFile()) {
        std::fprintf(stderr, "torvinka: %s%s\n", failed.c_str(), Text(LangText(Txt::FileNotRegular)).c_str());
        return 1;
    }
    // For a bare file name this is the current folder. A missing folder is reported, not created.
    if (!info.absoluteDir().exists()) {
        std::fprintf(stderr, "torvinka: %s%s\n", failed.c_str(), Text(LangText(Txt::CliNoFolder)).c_str());
        return 1;
    }
    // The answer lines are measured as on the test sheet of a 1280 x 1024 screen,
    // with the program's own fonts.
    SetScreenSize(1280, 1024);
    SetAdpCanvas(&PlaceCanvas(), ScreenWidth(), ScreenHeight());
    // The shared scratch canvas is replaced by a local one that dies with this function, so the
    // earlier one is remembered here and put back before the result is tested, on success and
    // failure alike.
    Canvas& piBefore = PiScratch();
    QtCanvas piScratch(137, 129);
    SetPiScratch(&piScratch);
    // Without --seed the low 32 bits of the millisecond clock serve. The closing message prints
    // the number used, so it can be passed back as --seed.
    const std::uint32_t seed =
        cl.hasSeed ? cl.seed : static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF);
    // Must come before ComposeTest, so that whatever it draws through Random starts from this
    // seed.
    RandSeed(seed);
    ComposeTest();
    QString error;
    const bool ok = WriteWorksheetPdf(path, ComposedTest, WorksheetCode(ComposedTest), error);
    SetPiScratch(&piBefore);
    if (!ok) {
        std::fprintf(stderr, "torvinka: %s%s\n", failed.c_str(), error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("%s%s (--seed %u)\n", Text(LangText(Txt::CliSaved)).c_str(), cl.worksheet.c_str(),
                static_cast<unsigned>(seed));
    return 0;
}

}  // namespace trv
