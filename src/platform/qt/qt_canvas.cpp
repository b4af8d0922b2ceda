// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_canvas.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QPainter>
#include <QPolygon>
#include <QRawFont>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "platform/qt/cp1251.h"
#include "platform/qt/pixel_store.h"
#include "platform/system.h"

namespace trv {

QColor ToQColor(Color c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }
Color FromQColor(const QColor& c) {
    return (static_cast<Color>(c.red()) << 16) | (static_cast<Color>(c.green()) << 8) | c.blue();
}

int PointsToPixels(int pt) {
    // MulDiv(pt, 96, 72): rounds half away from zero.
    const long long n = static_cast<long long>(pt) * 96;
    return static_cast<int>(n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72));
}

bool IsSymbolFont(const std::string& name) { return name == "Symbol"; }

namespace {
std::thread& FontConfigurationThread() {
    static std::thread t;
    return t;
}
}  // namespace

void StartFontConfiguration() {
    if (!FontConfigurationThread().joinable()) FontConfigurationThread() = std::thread([] { FcInit(); });
}

void AwaitFontConfiguration() {
    if (FontConfigurationThread().joinable()) FontConfigurationThread().join();
}

namespace {
QString FamilyFor(const std::string& name) {
    static const bool hasTimes = QFontDatabase::hasFamily(QStringLiteral("Times New Roman"));
    if (name == "Times New Roman") return hasTimes ? QStringLiteral("Times New Roman") : QStringLiteral("Liberation Serif");
    if (name == "Symbol") return hasTimes ? QStringLiteral("Times New Roman") : QStringLiteral("Liberation Serif");
    if (name == "MS Sans Serif" || name == "Arial") return QStringLiteral("Liberation Sans");
    if (name == "Courier New") return QStringLiteral("Liberation Mono");
    return ToQt(std::string_view(name));
}
}  // namespace

QFont MapFont(const std::string& name, int pointSize, int style) {
    QFont f(FamilyFor(name));
    f.setPixelSize(std::max(1, PointsToPixels(pointSize)));
    f.setBold((style & fsBold) != 0);
    f.setItalic((style & fsItalic) != 0);
    f.setUnderline((style & fsUnderline) != 0);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QtCanvas::QtCanvas(int width, int height) { Resize(width, height); }

QtCanvas::QtCanvas(QPainter& target, int width, int height)
    : target_(&target), targetWidth_(std::max(1, width)), targetHeight_(std::max(1, height)) {}

QPainter& QtCanvas::Painter() {
    if (target_) {
        // Its owner may have painted with it since: set the text state again.
        painterFace_ = nullptr;
        textPen_ = false;
        return *target_;
    }
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&Pixels());
        painterFace_ = nullptr;
        textPen_ = false;
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    return *painter_;
}

void QtCanvas::EndPainting() const {
    if (painter_) painter_.reset();
}

QtCanvas::~QtCanvas() { EndPainting(); }

void QtCanvas::Resize(int width, int height) {
    EndPainting();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    image_ = QImage();
    unmade_ = true;
    face_ = nullptr;
    painterFace_ = nullptr;
    ForgetDrawn();
    Changed();
}

QImage& QtCanvas::Pixels() const {
    if (unmade_) {
        unmade_ = false;
        image_ = StoredImage(static_cast<int>(std::ceil(width_ * ratio_)), static_cast<int>(std::ceil(height_ * ratio_)));
        image_.setDevicePixelRatio(ratio_);
        image_.setDotsPerMeterX(3780);
        image_.setDotsPerMeterY(3780);
        image_.fill(Qt::white);
    }
    return image_;
}

void QtCanvas::SetPixelRatio(qreal ratio) {
    if (ratio <= 0 || ratio == ratio_) return;
    ratio_ = ratio;
    Resize(width_, height_);
}

namespace {
// Formulas switch font name, size and style at almost every character; building
// a QFont and its metrics each time costs more than the measuring itself. The
// faces in use are few (four names, sizes 1..40, eight styles), so keep them all.
struct FaceKey {
    std::string name;
    int size;
    int style;
    bool operator<(const FaceKey& o) const {
        return std::tie(size, style, name) < std::tie(o.size, o.style, o.name);
    }
};
}  // namespace

namespace {
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Memory the glyph runs of all faces may take together; past it they are all
// dropped and rebuilt as texts come back (a page holds a few thousand).
std::size_t RunBytes = 0;

// What a cached run takes on the heap, as measured (test/platform): the map's node
// and bucket, the run's shared data with its raw font, the key, and for each byte
// a glyph index, a position and the key's character, with the allocator's headers.
std::size_t RunCost(std::size_t chars) { return 288 + 22 * chars; }
}  // namespace

// A face in use, and what its texts measure and draw as. Every text is drawn one
// word at a time, and Qt's own path shapes a word three times (the cell width,
// the width the core asks for, the drawing). Here a byte's glyph and advance are
// looked up once per face, a word's width is the sum of its bytes' advances (in
// Qt's 26.6 fixed point, rounded as Qt rounds), and its glyph run is built once
// and drawn as it is. Bytes the raw font cannot stand for alone (control
// characters, the soft hyphen, glyphs the face lacks and Qt would take from
// another font) send their whole text along Qt's own path.
struct QtFace {
    QFont font;
    QFontMetrics metrics;
    QRawFont raw;
    int ascent = 0;
    int cellHeight = 0;
    bool symbol = false;
    bool warm = false;  // every byte measured and rasterised (WarmTextFace)

    enum Kind : unsigned char { Unknown, Plain, Fallback };
    std::array<unsigned char, 256> kind{};
    std::array<quint32, 256> glyph{};
    std::array<int, 256> advance{};  // 26.6 fixed point
    std::array<QRect, 256> ink{};     // the glyph's ink, from its origin on the baseline
    std::unordered_map<std::string, QGlyphRun, TextHash, std::equal_to<>> runs;

    char16_t Unicode(unsigned char b) const { return symbol ? SymbolToUnicode(b) : Cp1251ToUnicode(b); }

    bool Simple(unsigned char b) {
        if (kind[b] == Unknown) Classify(b);
        return kind[b] == Plain;
    }

    void Classify(unsigned char b) {
        kind[b] = Fallback;
        const char16_t u = Unicode(b);
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xAD || !raw.isValid()) return;
        const QChar c(u);
        quint32 index = 0;
        int n = 1;
        if (!raw.glyphIndexesForChars(&c, 1, &index, &n) || n != 1 || index == 0) return;
        QPointF adv;
        if (!raw.advancesForGlyphIndexes(&index, &adv, 1, QRawFont::SeparateAdvances)) return;
        const int a = static_cast<int>(std::lround(adv.x() * 64));
        // A glyph Qt itself would draw at another width is left to Qt (the
        // character overload: measuring a one-letter string shapes it, and a new
        // face measures every byte it meets).
        if (((a + 32) & -64) >> 6 != metrics.horizontalAdvance(c)) return;
        glyph[b] = index;
        advance[b] = a;
        ink[b] = raw.boundingRect(index).toAlignedRect();
        kind[b] = Plain;
    }

    bool AllSimple(std::string_view s) {
        for (char ch : s)
            if (!Simple(static_cast<unsigned char>(ch))) return false;
        return true;
    }

    // Width of a text of simple bytes, as QFontMetrics rounds its sum.
    int Width(std::string_view s) const {
        int sum = 0;
        for (char ch : s) sum += advance[static_cast<unsigned char>(ch)];
        return ((sum + 32) & -64) >> 6;
    }

    const QGlyphRun& Run(std::string_view s) {
        auto it = runs.find(s);
        if (it != runs.end()) return it->second;
        if (RunBytes + RunCost(s.size()) > kGlyphRunBudget) DropAllRuns();
        const auto n = static_cast<qsizetype>(s.size());
        QList<quint32> indexes(n);
        QList<QPointF> positions(n);
        quint32* index = indexes.data();
        QPointF* position = positions.data();
        int x = 0;
        for (char ch : s) {
            const auto b = static_cast<unsigned char>(ch);
            *index++ = glyph[b];
            *position++ = QPointF(x / 64.0, 0);
            x += advance[b];
        }
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(indexes);
        run.setPositions(positions);
        run.setUnderline(font.underline());
        RunBytes += RunCost(s.size());
        return runs.emplace(std::string(s), std::move(run)).first->second;
    }

    static void DropAllRuns();
};

namespace {
std::map<FaceKey, std::unique_ptr<QtFace>>& Faces() {
    static std::map<FaceKey, std::unique_ptr<QtFace>> faces;
    return faces;
}
// Bumped when the faces are dropped, so canvases let go of the ones they hold.
unsigned FaceGeneration = 0;

QtFace& FaceFor(const std::string& name, int size, int style) {
    auto& faces = Faces();
    static QImage device = [] {
        QImage img(1, 1, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    auto& slot = faces[FaceKey{name, size, style}];
    if (!slot) {
        QFont f = MapFont(name, size, style);
        // Every canvas image is 96 dpi and the fonts are pixel-sized, so one
        // metrics object serves every canvas.
        slot = std::make_unique<QtFace>(QtFace{f, QFontMetrics(f, &device)});
        QtFace& face = *slot;
        face.raw = QRawFont::fromFont(f);
        face.symbol = IsSymbolFont(name);
        // The Symbol face is drawn with a serif face here, but the formulas are
        // laid out for the Symbol font's own cell: taller (ascent 1.005 em,
        // descent 0.220 em against the serif's 0.891 and 0.216), so its glyphs
        // sit lower in the cell and the formula code raises them back. Keeping
        // that cell keeps signs and Greek letters on the line of the digits
        // beside them.
        face.ascent = face.symbol ? RoundHalfEven(1.005 * f.pixelSize()) : face.metrics.ascent();
        face.cellHeight = face.symbol ? RoundHalfEven(1.225 * f.pixelSize()) : face.metrics.height();
    }
    return *slot;
}
}  // namespace

void QtFace::DropAllRuns() {
    for (auto& [key, face] : Faces()) face->runs.clear();
    RunBytes = 0;
}

std::size_t GlyphRunBytes() { return RunBytes; }

void WarmTextFace(const std::string& name, int pointSize, int style) {
    QtFace& face = FaceFor(name, pointSize, style);
    if (face.warm) return;
    face.warm = true;
    QList<quint32> glyphs;
    for (int b = 0; b < 256; ++b)
        if (face.Simple(static_cast<unsigned char>(b))) glyphs.push_back(face.glyph[b]);
    if (glyphs.isEmpty()) return;
    // Qt rasterises a glyph the first time it is drawn in a face; drawing them
    // all at one point of a small scratch image does that for the whole face.
    static QImage scratch = [] {
        QImage img(128, 128, QImage::Format_RGB32);
        img.setDotsPerMeterX(3780);
        img.setDotsPerMeterY(3780);
        return img;
    }();
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(QList<QPointF>(glyphs.size(), QPointF(0, 0)));
    QPainter p(&scratch);
    p.drawGlyphRun(QPointF(8, 8 + face.ascent), run);
}

namespace {
struct PendingFace {
    std::string name;
    int size;
    int style;
    bool glyphs = true;  // false: the face only, its glyphs rasterised when drawn
};
std::deque<PendingFace>& PendingFaces() {
    static std::deque<PendingFace> pending;
    return pending;
}

bool IsWarm(const FaceKey& key) {
    const auto it = Faces().find(key);
    return it != Faces().end() && it->second->warm;
}

void WarmNextFace() {
    auto& pending = PendingFaces();
    if (pending.empty()) return;
    const PendingFace f = pending.front();
    pending.pop_front();
    if (f.glyphs) WarmTextFace(f.name, f.size, f.style);
    else FaceFor(f.name, f.size, f.style);
    // One face per turn of the event loop: a click meanwhile is not kept waiting.
    if (!pending.empty()) QTimer::singleShot(0, [] { WarmNextFace(); });
}
}  // namespace

void WarmNeighbourSizes(int size) {
    auto& pending = PendingFaces();
    const bool idle = pending.empty();
    pending.clear();
    // A window's faces move with its size (headings a few points larger, indexes
    // smaller, the controls' face): the faces in use near this size, one point
    // up and one down, are those the next step of the spin will ask for.
    std::vector<PendingFace> wanted;
    for (const auto& [key, face] : Faces()) {
        if (key.size < size - 4 || key.size > size + 8) continue;
        for (int s : {key.size + 1, key.size - 1})
            if (s >= 1 && !IsWarm(FaceKey{key.name, s, key.style})) wanted.push_back({key.name, s, key.style});
    }
    // The nearest sizes first: they are the likeliest to be wanted next.
    std::stable_sort(wanted.begin(), wanted.end(),
                     [size](const PendingFace& a, const PendingFace& b) { return std::abs(a.size - size) < std::abs(b.size - size); });
    pending.assign(wanted.begin(), wanted.end());
    // After what is on show has been painted and shown.
    if (idle && !pending.empty()) QTimer::singleShot(20, [] { WarmNextFace(); });
}

void WarmFacesOfSizes(const std::vector<int>& sizes) {
    auto& pending = PendingFaces();
    const bool idle = pending.empty();
    pending.clear();
    std::set<FaceKey> queued;
    const auto add = [&](const char* name, int size, int style, bool glyphs) {
        const FaceKey key{name, size, style};
        if (size < 1 || (glyphs ? IsWarm(key) : Faces().count(key) > 0) || !queued.insert(key).second) return;
        pending.push_back({name, size, style, glyphs});
    };
    const char* const serif = "Times New Roman";
    const char* const sans = "MS Sans Serif";
    // First, with their glyphs, the faces drawn most at each size: text and bold
    // text, the Symbol face's signs, superscripts at 6/7 of the size, the controls.
    for (int s : sizes)
        for (auto [name, size, style] : {std::tuple{serif, s, fsNone}, {serif, s, fsBold}, {"Symbol", s, fsNone},
                                         {sans, s, fsBold}, {sans, s, fsNone}, {serif, s * 6 / 7, fsNone}})
            add(name, size, style, true);
    // Then the faces near them that windows ask for as well (headings a few
    // points up, italic links, answer lines a little smaller, indexes of
    // indexes); making a face costs more than rasterising what it draws.
    for (int s : sizes) {
        for (int d = -4; d <= 4; ++d)
            for (int style : {fsNone, fsBold}) add(serif, s + d, style, false);
        for (int d = -4; d <= 2; ++d)
            for (int style : {fsNone, fsBold}) add(sans, s + d, style, false);
        for (int d = -2; d <= 2; ++d) add("Symbol", s + d, fsNone, false);
        for (auto [name, size, style] : {std::tuple{serif, s, fsItalic}, {serif, s + 1, fsItalic}, {"Symbol", s, fsBold},
                                         {serif, s * 6 / 7, fsBold}, {"Symbol", s * 6 / 7, fsNone}, {serif, s * 2 / 3, fsNone}})
            add(name, size, style, false);
    }
    if (idle && !pending.empty()) QTimer::singleShot(0, [] { WarmNextFace(); });
}

void ClearTextCaches() {
    Faces().clear();
    RunBytes = 0;
    ++FaceGeneration;
}

QtFace& QtCanvas::Face() {
    if (faceGeneration_ != FaceGeneration) {
        face_ = nullptr;
        painterFace_ = nullptr;
        faceGeneration_ = FaceGeneration;
    }
    if (!face_) face_ = &FaceFor(fontName_, fontSize_, fontStyle_);
    return *face_;
}

QString QtCanvas::Convert(const ShortString& s) const {
    return IsSymbolFont(fontName_) ? SymbolToQt(s) : ToQt(s);
}

void QtCanvas::SetupPen(QPainter& p) const {
    textPen_ = false;
    QPen pen(ToQColor(penColor_));
    pen.setWidth(std::max(1, penWidth_));
    pen.setStyle(penStyle_ == PenStyle::Dot ? Qt::DotLine : penStyle_ == PenStyle::Dash ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
}

void QtCanvas::SetupBrush(QPainter& p) const {
    if (brushStyle_ == BrushStyle::Solid)
        p.setBrush(ToQColor(brushColor_));
    else
        p.setBrush(Qt::NoBrush);
}

void QtCanvas::TextOut(int x, int y, const ShortString& s) {
    if (s.empty()) return;
    if (fontSize_ > largestText_ && s.view().find_first_not_of(' ') != std::string_view::npos) largestText_ = fontSize_;
    QtFace& face = Face();
    QPainter& p = Painter();
    const bool fast = GlyphCache && face.AllSimple(s.view());
    QString q;
    if (!fast) q = Convert(s);
    const int baseline = y + face.ascent;
    const bool simple = fast || face.AllSimple(s.view());
    if (simple) {
        int pos = 0;
        for (char ch : s.view()) {
            const auto b = static_cast<unsigned char>(ch);
            if (!face.ink[b].isEmpty()) Reach(face.ink[b].translated(x + ((pos + 32) >> 6), baseline));
            pos += face.advance[b];
        }
    } else {
        if (q.isEmpty()) q = Convert(s);
        Reach(face.metrics.tightBoundingRect(q).translated(x, baseline));
    }
    if (brushStyle_ == BrushStyle::Solid) {
        // The brush fills behind the glyphs, not the whole cell: a text drawn
        // again in another colour replaces itself, and a field's edge or the
        // line above that the cell reaches over stays whole.
        // (By the glyphs' own boxes whichever path draws them, so both paint alike.)
        const QColor brush = ToQColor(brushColor_);
        if (simple) {
            int pos = 0;
            for (char ch : s.view()) {
                const auto b = static_cast<unsigned char>(ch);
                if (!face.ink[b].isEmpty()) p.fillRect(face.ink[b].translated(x + ((pos + 32) >> 6), baseline), brush);
                pos += face.advance[b];
            }
        } else {
            p.fillRect(face.metrics.tightBoundingRect(q).translated(x, baseline).adjusted(-1, -1, 1, 1), brush);
        }
    }
    if (!textPen_ || textPenColor_ != fontColor_) {
        p.setPen(ToQColor(fontColor_));
        textPen_ = true;
        textPenColor_ = fontColor_;
    }
    if (fast) {
        p.drawGlyphRun(QPointF(x, y + face.ascent), face.Run(s.view()));
    } else {
        if (painterFace_ != &face) {
            p.setFont(face.font);
            painterFace_ = &face;
        }
        p.drawText(x, y + face.ascent, q);
    }
    Changed();
}

int QtCanvas::TextWidth(const ShortString& s) {
    if (s.empty()) return 0;
    QtFace& face = Face();
    if (GlyphCache && face.AllSimple(s.view())) return face.Width(s.view());
    return face.metrics.horizontalAdvance(Convert(s));
}

int QtCanvas::TextHeight(const ShortString&) { return Face().cellHeight; }

namespace {
// A pen of odd width on integer coordinates covers the pixels from the line
// down (and right) at ratio 1; scaled to a higher ratio Qt would centre it on
// the pixels' edge, half a pixel up. Half a logical pixel across the line puts
// it where it is at ratio 1.
QPointF Across(qreal ratio, int width, bool horizontal, bool vertical) {
    if (ratio == 1 || width % 2 == 0) return QPointF(0, 0);
    return QPointF(horizontal ? 0 : 0.5, vertical ? 0 : 0.5);
}
}  // namespace

QRect QtCanvas::PenBox(int x1, int y1, int x2, int y2) const {
    const int w = std::max(1, penWidth_), lo = w / 2, hi = w - lo;
    return QRect(QPoint(std::min(x1, x2) - lo, std::min(y1, y2) - lo),
                 QPoint(std::max(x1, x2) + hi - 1, std::max(y1, y2) + hi - 1));
}

void QtCanvas::LineTo(int x, int y) {
    Reach(PenBox(penPos_.x, penPos_.y, x, y));
    QPainter& p = Painter();
    SetupPen(p);
    const QPointF d = Across(ratio_, std::max(1, penWidth_), penPos_.y == y, penPos_.x == x);
    if (d.isNull()) p.drawLine(penPos_.x, penPos_.y, x, y);
    else p.drawLine(QPointF(penPos_.x, penPos_.y) + d, QPointF(x, y) + d);
    penPos_ = {x, y};
    Changed();
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2) {
    if (std::min(x1, x2) <= 0 && std::min(y1, y2) <= 0 && std::max(x1, x2) >= Width() && std::max(y1, y2) >= Height())
        ForgetDrawn();
    else
        Reach(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
    QPainter& p = Painter();
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
               ToQColor(brushColor_));
    Changed();
}

void QtCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    Reach(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
    QPainter& p = Painter();
    SetupPen(p);
    SetupBrush(p);
    const QRect r(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 2, std::max(y1, y2) - 2));
    const QPointF d = Across(ratio_, std::max(1, penWidth_), false, false);
    if (d.isNull()) p.drawRect(r);
    else p.drawRect(QRectF(r).translated(d));
    Changed();
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    Reach(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing);
    SetupPen(p);
    SetupBrush(p);
    p.drawEllipse(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1));
    Changed();
}

namespace {
// Qt angles in 1/16 degree, counter-clockwise, for a GDI arc from ray 3 to ray 4.
void ArcAngles(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int& start, int& span) {
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    const double a1 = std::atan2(-(y3 - cy), x3 - cx);
    const double a2 = std::atan2(-(y4 - cy), x4 - cx);
    double d = a2 - a1;
    while (d <= 0) d += 2 * M_PI;
    start = static_cast<int>(std::lround(a1 * 180.0 / M_PI * 16));
    span = static_cast<int>(std::lround(d * 180.0 / M_PI * 16));
}
// The box of the arc's points, every 1/64 of its span.
QRect ArcBox(int x1, int y1, int x2, int y2, int start, int span, int pen) {
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, rx = std::abs(x2 - x1) / 2.0, ry = std::abs(y2 - y1) / 2.0;
    QRect box;
    for (int i = 0; i <= 64; ++i) {
        const double a = (start + span * i / 64.0) / 16.0 * M_PI / 180.0;
        const int px = static_cast<int>(std::floor(cx + rx * std::cos(a)));
        const int py = static_cast<int>(std::floor(cy - ry * std::sin(a)));
        box = box.united(QRect(px - pen / 2, py - pen / 2, pen + 1, pen + 1));
    }
    return box;
}
}  // namespace

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    int start = 0, span = 0;
    ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
    Reach(ArcBox(x1, y1, x2, y2, start, span, std::max(1, penWidth_)));
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing);
    SetupPen(p);
    p.drawArc(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1), start, span);
    Changed();
}

void QtCanvas::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    int start = 0, span = 0;
    ArcAngles(x1, y1, x2, y2, x3, y3, x4, y4, start, span);
    Reach(ArcBox(x1, y1, x2, y2, start, span, std::max(1, penWidth_)));
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing);
    SetupPen(p);
    SetupBrush(p);
    p.drawChord(QRectF(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) - 1, std::abs(y2 - y1) - 1), start, span);
    Changed();
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& pts) {
    if (pts.empty()) return;
    for (const auto& pt : pts) Reach(PenBox(pt.x, pt.y, pt.x, pt.y));
    QPainter& p = Painter();
    SetupPen(p);
    SetupBrush(p);
    const QPointF d = Across(ratio_, std::max(1, penWidth_), false, false);
    if (d.isNull()) {
        QPolygon poly;
        for (const auto& pt : pts) poly << QPoint(pt.x, pt.y);
        p.drawPolygon(poly);
    } else {
        QPolygonF poly;
        for (const auto& pt : pts) poly << QPointF(pt.x, pt.y) + d;
        p.drawPolygon(poly);
    }
    Changed();
}

Color QtCanvas::Pixel(int x, int y) const {
    if (target_) return clWhite;
    EndPainting();
    // The device pixel at the logical pixel's middle.
    const int dx = static_cast<int>((x + 0.5) * ratio_), dy = static_cast<int>((y + 0.5) * ratio_);
    if (x < 0 || y < 0 || unmade_ || !image_.valid(dx, dy)) return clWhite;
    return static_cast<Color>(image_.pixel(dx, dy)) & 0xFFFFFF;
}

void QtCanvas::SetPixel(int x, int y, Color c) {
    Reach(QRect(x, y, 1, 1));
    if (target_) {
        target_->fillRect(x, y, 1, 1, ToQColor(c));
        return;
    }
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    if (ratio_ == 1) {
        EndPainting();
        Pixels().setPixel(x, y, 0xFF000000u | c);
    } else {
        Painter().fillRect(QRect(x, y, 1, 1), ToQColor(c));
    }
    Changed();
}

}  // namespace trv
