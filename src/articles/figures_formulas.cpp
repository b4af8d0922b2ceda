// SPDX-FileCopyrightText: 2026 The Torvinka authors
// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of the articles: chains of fractions, powers and roots on
// one text line (two for figure 28). Each rule gives the figure's own extent
// from where its chain ended.
#include "articles/figures_parts.h"
#include "foundation/lang.h"

namespace trv::fig {

namespace {

ObjectExtent Ext(int width, int depth, int rise) { return {width, depth, rise}; }
// The usual rule of a chain: width PenX, depth and rise as parts of LastH.
ObjectExtent OfLast(const Reach& m, double depth, double rise) {
    // R rounds to the nearest whole number, ties to even. With lastH 40, factors 0.75 and 0.2 give
    // depth 30 and rise 8. LastH belongs to the last piece written, so the same factors mean
    // something else when a chain ends in a plain text instead of a fraction.
    return Ext(m.penX, R(depth * m.lastH), R(rise * m.lastH));
}

// "a" with the exponent k/n, a fraction two points smaller raised 0.8 H.
void LetterToFraction(Chain& c) {
    c.Text("a");
    // This free routine works beside the chain because both place pieces by the global PenX: it
    // starts where "a" ended, and the chain's next piece starts where it leaves PenX. With H 20
    // the fraction stands 16 higher than the line.
    WriteTextFrac(PenX + c.W / 6, c.y - R(0.8 * c.H), Sub(c.size, 2), "k", "n");
}

// 3 to the 2 to the 5.
void Tower(Chain& c) {
    c.Mark("3^2^");
    // Written directly, since the second exponent is placed from the end of the marked-up "3^2^"
    // and needs its own raise: 16 above the line when H is 20.
    WriteText(PenX, c.y - R(0.8 * c.H), Sub(c.size, 2), "5");
}

// The m-th root of the fraction a over b.
void RootOfFraction(Chain& c) {
    const int index = Sub(c.size, 2);
    const int w2 = TextW(c.size, "2"), h2 = TextH(c.size, "2");
    const int hn = TextH(c.size, "a");
    // Saved because the two trial runs below move PenX away from the place where the root has to
    // start.
    const int x0 = PenX;
    // Trial run at the origin: as the fraction starts at x = 0, the right edge of its ink serves
    // directly as its width. Nothing reaches the canvas.
    const InkBox f = InkOf([&] { PutTextFrac(0, 0, c.size, "a", "b", true); });
    const int wf = f.right, hf = f.bottom - f.top;
    PutIndexRoot(0, 0, index, wf, hf, LineW, "m", false);
    // The root routine is run at the origin for a content wf wide; what PenX exceeds wf by is the
    // room the sign itself takes to the left. The fraction is then shifted right by that amount.
    const int inset = PenX - wf;
    WriteTextFrac(x0 + inset, c.y, c.size, "a", "b");
    const int end = PenX;
    // The sign goes round the fraction already written, with half a digit more width and a quarter
    // of a digit more height than its ink. It moves PenX itself, so the fraction's end is kept in
    // end first and PenX is set from that.
    WriteIndexRoot(x0, c.y - 7 * hn / 16, index, wf + w2 / 2, hf + h2 / 4, LineW, "m");
    PenX = end + w2 / 2;
}

}  // namespace

void Draw1(int x, int y, int size) {
    // Constructing a Chain sets the global PenX to x and copies DigitW and DigitH. Each piece then
    // starts where the previous one left PenX, so the order of the calls is the order on the line.
    Chain c(x, y, size);
    c.TextFrac("36", "16").Text(" = ").TextFrac("36:4", "16:4").Text(" = ").TextFrac("9", "4");
}
ObjectExtent Rule1(const Reach& m) { return OfLast(m, 0.75, 0.2); }

void Draw3(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("a^k^ = ");
    // f and g hold the left and right ends of the product; the brace below spans exactly that
    // stretch and leaves "a^k^ = " out.
    const int f = PenX;
    c.Mark("a$|$.$|a$|$.$|a$|$.$|a$|$. ... $.$|a");
    const int g = PenX;
    const int W = c.W, H = c.H;
    // The brace lies one line below y, with its tip at the middle of the product. For f 40, g 200,
    // W 10, H 20 and y 0: o is 20, q 5, r 25 and u 115, so the strokes meet at (120, 25), and 120
    // is halfway between 40 and 200.
    const int o = y + H, q = H / 4, r = o + q, u = (f + g - W) / 2;
    Line(f, o - q, f + W / 2, o);
    HLine(f + W / 2, o, u);
    Line(u, o, u + W / 2, r);
    Line(u + W / 2, r, u + W, o);
    HLine(u + W, o, g - W / 2);
    Line(g - W / 2, o, g, o - q);
    const int style = CurCanvas->FontStyle();
    // Set before the label is measured, so that TextW gives the width of the italic text and the
    // centring holds. The style is put back afterwards because the closing "." belongs to the
    // formula.
    CurCanvas->SetFontStyle(fsItalic);
    const ShortString label = LangText(Txt::FigKTimes);
    const int small = Sub(size, 1);
    WriteText((f + g - TextW(small, label)) / 2, r, small, label);
    CurCanvas->SetFontStyle(style);
    // The label has moved PenX to somewhere under the brace. Writing the "." at g returns to the
    // formula's line and leaves PenX at its true end, which Rule3 takes as the width.
    WriteText(g, y, size, ".");
}
ObjectExtent Rule3(const Reach& m) { return Ext(m.penX, R(2.2 * m.H), R(0.2 * m.H)); }

void Draw4(int x, int y, int size) {
    Chain(x, y, size).Mark("(-2)^5^ = (-2)$.(-2)$.(-2)$.(-2)$.(-2) = -32,");
}
ObjectExtent Rule4(const Reach& m) { return OfLast(m, 0.8, 0.25); }

void Draw5(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("a^0^ = 1,").Text("a", 2 * c.W).NotEqual(1).Text("0.").Mark("3^0^ = 1,", 4 * c.W);
    // Read here, while LastH still belongs to the "3^0^ = 1," just written; the fraction inside
    // the brackets would change it. With LastH and H both 20 the brackets are 40 high and run from
    // y - 8 to y + 32.
    const int height = 2 * LastH;
    c.Gap(4 * c.W);
    FracBrackets(c, [&] { c.Frac(-5, 7); }, "0", height);
    // The fraction's bar stays remembered in c after the brackets close, because they are written
    // past the chain. This text still stands on the line, since only a piece that is exactly ","
    // or "." is moved to the bar.
    c.Text(" = 1.");
}
ObjectExtent Rule5(const Reach& m) { return Ext(m.penX, R(1.6 * m.H), R(0.9 * m.H)); }

void Draw6(int x, int y, int size) {
    Chain c(x, y, size);
    // The body writes on the same chain, so the closing bracket lands where the body left PenX.
    // With H 20 the brackets run from y - 4 to y + 24 and the exponent's top is at y - 8.
    LineBrackets(c, [&] { c.Mark("a^m^"); }, "n");
    c.Mark(" = a^m$.n^,").Gap(4 * c.W);
    LineBrackets(c, [&] { c.Mark("3^2^"); }, "5");
    c.Mark(" = 3^2$.5^ = 3^10^.");
}
ObjectExtent Rule6(const Reach& m) { return Ext(m.penX, R(1.6 * m.H), R(0.9 * m.H)); }

void Draw7(int x, int y, int size) {
    Chain c(x, y, size);
    Tower(c);
}
ObjectExtent Rule7(const Reach& m) { return Ext(m.penX, R(0.9 * m.H), R(0.7 * m.H)); }

// The tail at the figure's own size: smaller, its exponent would fall below
// the size every other figure writes its exponents in.
void Draw8(int x, int y, int size) {
    Draw7(x, y, size);
    // Draw7 leaves PenX at the end of the tower, and the new chain starts there. The value follows
    // from working the tower from the top: 2^5^ is 32.
    Chain c(PenX, y, size);
    c.Mark(" = 3^32^.");
}
ObjectExtent Rule8(const Reach& m) { return Ext(m.penX, R(0.9 * m.H), R(0.7 * m.H)); }

void Draw9(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("-28:(-5) = 28:5 = ").TextFrac("28", "5").Text(" = 5").TextFrac("3", "5", c.W / 4);
}
ObjectExtent Rule9(const Reach& m) { return OfLast(m, 0.75, 0.2); }

void Draw10(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("b = ").Root("a", "n").Text("<===>", 3 * c.W).Mark("b^n^ = a.", 3 * c.W);
}
ObjectExtent Rule10(const Reach& m) { return Ext(m.penX, m.lastH, m.lastH / 7); }

void Draw11(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("1)   #mab#m  =  #ma#m$.$|#mb#m,").Text("2)", 4 * c.W).Gap(c.W / 2);
    // Draws without going through c, yet leaves PenX behind the root, so the chain simply carries
    // on with "=".
    RootOfFraction(c);
    c.Text("=  ", c.W / 3).MarkFrac("#ma#m", "#mb#m").Text(",   b").NotEqual(1).Text("0.");
}
ObjectExtent Rule11(const Reach& m) { return Ext(m.penX, R(2.1 * m.H), R(1.1 * m.H)); }

void Draw12(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("#38#3 = 2,").Mark("2^3^ = 8.", 4 * c.W);
}
ObjectExtent Rule12(const Reach& m) { return Ext(m.penX, R(1.1 * m.lastH), m.lastH / 6); }

void Draw13(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("#49#4  =  ~3~$|,").Gap(2 * c.W);
    LineBrackets(c, [&] { c.Mark("~3~"); }, "4");
    c.Text(" =  ");
    LineBrackets(c, [&] { c.Mark("~3~"); }, "2");
    c.Dot();
    LineBrackets(c, [&] { c.Mark("~3~"); }, "2");
    c.Mark(" =  3$.3  =  9.");
}
ObjectExtent Rule13(const Reach& m) { return OfLast(m, 1.3, 0.5); }

void Draw14(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("2", "3").Text("t - 1 = ", c.W / 4).TextFrac("1", "2").Text(" + t");
}
ObjectExtent Rule14(const Reach& m) { return OfLast(m, 1.5, 0.4); }

void Draw15(int x, int y, int size) {
    Chain c(x, y, size);
    // Root takes the content first and the degree second, the reverse of the markup, where the
    // degree follows the "#". This is the fifth root of 10, as b^5^ = 10 says.
    c.Root("10", "5").Text("=  b,").Mark("b^5^ = 10.", 4 * c.W);
}
ObjectExtent Rule15(const Reach& m) { return Ext(m.penX, R(1.1 * m.lastH), m.lastH / 6); }

void Draw16(int x, int y, int size) {
    // The digit right after "#" is the degree, not part of the number: "#3216#3" is the cube root
    // of 216, which is 6.
    Chain(x, y, size).Mark("#3216#3  =  #38$.27#3  =  #38#3$.$|#327#3  =  2$.3  =  6,");
}
ObjectExtent Rule16(const Reach& m) { return OfLast(m, 1.3, 0.3); }

void Draw17(int x, int y, int size) {
    Chain c(x, y, size);
    c.Root("1", "n").Text("= 1,").Mark("1^n^ = 1.", 4 * c.W);
}
ObjectExtent Rule17(const Reach& m) { return OfLast(m, 0.9, 0.2); }

void Draw18(int x, int y, int size) { Chain(x, y, size).Text("b  =  ").Root("a", "n"); }
ObjectExtent Rule18(const Reach& m) { return OfLast(m, 0.9, 0.4); }

void Draw19(int x, int y, int size) { Chain(x, y, size).Root("-32", "5").Text("= -2."); }
ObjectExtent Rule19(const Reach& m) { return OfLast(m, 1.2, 0.3); }

void Draw20(int x, int y, int size) {
    Chain c(x, y, size);
    LetterToFraction(c);
    c.Mark("=  #na^k^#n$|,", c.W / 2);
}
ObjectExtent Rule20(const Reach& m) { return Ext(m.penX, R(1.5 * m.H), R(0.5 * m.lastH)); }

void Draw21(int x, int y, int size) {
    Chain c(x, y, size);
    LetterToFraction(c);
}
ObjectExtent Rule21(const Reach& m) { return Ext(m.penX, R(1.1 * m.H), R(0.5 * m.lastH)); }

void Draw22(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("7").FracExp(1, 4).Mark("=  #47^1^#4 =  #47#4$|.", c.W / 2);
}
ObjectExtent Rule22(const Reach& m) { return Ext(m.penX, R(1.0 * m.H), R(0.6 * m.lastH)); }

void Draw23(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("8").FracExp(2, 3).Mark("=  #38^2^#3 =  #364#3  =  4", c.W / 2);
}
ObjectExtent Rule23(const Reach& m) { return Ext(m.penX, R(1.3 * m.H), R(0.6 * m.lastH)); }

void Draw24(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("8").FracExp(2, 3).Text("=  ", c.W / 2);
    // The same value as in figure 23 by the other order: root first, 2, then the square, 4; there
    // the square comes first, 64, then the root.
    LineBrackets(c, [&] { c.Mark("#38#3"); }, "2");
    c.Mark(" =  2^2^  =  4.");
}
ObjectExtent Rule24(const Reach& m) { return Ext(m.penX, R(1.2 * m.H), R(0.6 * m.lastH)); }

void Draw25(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("81").FracExp(-3, 4).Text("  =  ", c.W / 2);
    // The denominator must be written at the point OneOver passes in, so the body builds its own
    // chain at (dx, dy). Writing on c would put it on the outer text line. The steps are 81 to the
    // 3/4 = 3^3^ = 27.
    OneOver(c, [&](int dx, int dy) { Chain(dx, dy, size).Text("81").FracExp(3, 4); });
    c.Text("  =  ");
    OneOver(c, [&](int dx, int dy) {
        Chain d(dx, dy, size);
        // The brackets get d, not c, since they take their height and position from the chain they
        // are given.
        LineBrackets(d, [&] { d.Mark("#481#4"); }, "3");
    });
    c.Text("  =  ");
    OneOver(c, [&](int dx, int dy) { Chain(dx, dy, size).Mark("3^3^"); });
    c.Text("  =  ").TextFrac("1", "27").Text(".");
}
ObjectExtent Rule25(const Reach& m) { return Ext(m.penX, R(2.2 * m.H), R(0.7 * m.lastH)); }

void Draw26(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("m", "n").Sign(1).TextFrac("k", "n").Text("  =  ").TextFrac("m + k", "n").Text(",");
    c.TextFrac("m", "n", 4 * c.W).Sign(-1).TextFrac("k", "n").Text("  =  ").TextFrac("m - k", "n").Text(".");
}
ObjectExtent Rule26(const Reach& m) { return OfLast(m, 1.4, 0.3); }

namespace {
// 3/4 + 5/6 - 2/9 on the chain.
void ThreeFractions(Chain& c) {
    // Ends on a fraction, so the chain remembers its bar and the "." that Draw27 adds goes there.
    c.TextFrac("3", "4").Sign(1).TextFrac("5", "6").Sign(-1).TextFrac("2", "9");
}
}  // namespace

void Draw27(int x, int y, int size) {
    Chain c(x, y, size);
    ThreeFractions(c);
    c.Text(".");
}
ObjectExtent Rule27(const Reach& m) { return OfLast(m, 1.4, 0.3); }

void Draw28(int x, int y, int size) {
    Chain first(x + 2 * DigitW, y, size);
    ThreeFractions(first);
    first.Text("  =  ").MarkFrac("3$.9", "4$.9").Sign(1).MarkFrac("5$.6", "6$.6").Sign(-1);
    first.MarkFrac("2$.4", "9$.4").Text("  =  ");
    // Must come after the first line is complete: both chains share PenX, and this constructor
    // sets it back to x. The common denominator is 36, and 27 + 30 - 8 = 49.
    Chain second(x, y + 2 * DigitH, size);
    second.Text("=  ").TextFrac("27", "36").Sign(1).TextFrac("30", "36").Sign(-1).TextFrac("8", "36");
    second.Text("  =  ").TextFrac("27  +  30  -  8", "36").Text("  =  ").TextFrac("49", "36").Text(".");
}
// The depth counts from the first line: with H 20, 40 down to the second line and 30 more for its
// fractions. PenX is the end of the second line.
ObjectExtent Rule28(const Reach& m) { return Ext(m.penX, R(3.5 * m.H), R(0.3 * m.H)); }

void Draw29(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("7", "3").Sign(1).TextFrac("5", "3").Text("  =  ").TextFrac("7  +  5", "3");
    c.Text("  =  ").TextFrac("12", "3").Text("  =  4,");
}
ObjectExtent Rule29(const Reach& m) { return OfLast(m, 1.4, 0.3); }

void Draw30(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("4", "7").Sign(-1).TextFrac("2", "3").Text("  =  ").MarkFrac("4$.3  -  2$.7", "21");
    c.Text("  =  ").MarkFrac("-2", "21").Text("  =  ").Frac(-2, 21).Text(",");
}
ObjectExtent Rule30(const Reach& m) { return OfLast(m, 1.4, 0.3); }

void Draw31(int x, int y, int size) {
    Chain c(x, y, size);
    c.Frac(-3, 8).Sign(1).TextFrac("5", "4").Text("  =  ").TextFrac("5", "4").Sign(-1).TextFrac("3", "8");
    c.Text("  =  ").TextFrac("10", "8").Sign(-1).TextFrac("3", "8").Text("  =  ").TextFrac("7", "8").Text(".");
}
ObjectExtent Rule31(const Reach& m) { return OfLast(m, 1.4, 0.3); }

void Draw34(int x, int y, int size) {
    Chain(x, y, size).Text("k").Dot().TextFrac("A", "B").Text("  =  ").MarkFrac("k$.A", "B");
}
ObjectExtent Rule34(const Reach& m) { return OfLast(m, 0.6, 0.2); }

void Draw35(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("3").Dot().TextFrac("5", "7").Text("  =  ").TextFrac("15", "7");
    // 15/7 is 2 and 1/7. As 15 does not divide by 7, Mixed remembers a bar and the "." is set on
    // it; a whole result would leave the "." on the text line.
    c.Text(LangText(Txt::FigOr), 2 * c.W).Mixed(15, 7, 2 * c.W).Text(".");
}
ObjectExtent Rule35(const Reach& m) { return OfLast(m, 0.7, 0.2); }

void Draw36(int x, int y, int size) {
    Chain(x, y, size).TextFrac("m", "n").Dot().TextFrac("A", "B").Text("  =  ").MarkFrac("m$.A", "n$.B");
}
ObjectExtent Rule36(const Reach& m) { return OfLast(m, 0.6, 0.2); }

void Draw37(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("7", "3").Dot().TextFrac("2", "5").Text("  =  ").MarkFrac("7$.2", "3$.5");
    c.Text("  =  ").TextFrac("14", "15").Text(",");
}
ObjectExtent Rule37(const Reach& m) { return OfLast(m, 0.8, 0.2); }

void Draw38(int x, int y, int size) {
    Chain(x, y, size).TextFrac("A", "B").Text(" : k  =  ").TextFrac("A", "kB").Text(",");
}
ObjectExtent Rule38(const Reach& m) { return OfLast(m, 0.8, 0.2); }

void Draw39(int x, int y, int size) {
    Chain(x, y, size).TextFrac("14", "9").Text(" : 5  =  ").TextFrac("14", "45").Text(",");
}
ObjectExtent Rule39(const Reach& m) { return OfLast(m, 0.8, 0.2); }

void Draw40(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("14", "9").Text(" : 2  =  ").TextFrac("14", "18").Text("  =  ").TextFrac("7", "9").Text(".");
}
ObjectExtent Rule40(const Reach& m) { return OfLast(m, 0.8, 0.2); }

void Draw41(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("7", "5").Text(" : ").TextFrac("2", "3").Text("  =  ").TextFrac("7", "5").Dot();
    c.TextFrac("3", "2").Text("  =  ").TextFrac("21", "10");
}
ObjectExtent Rule41(const Reach& m) { return OfLast(m, 0.8, 0.2); }

void Draw42(int x, int y, int size) { Chain(x, y, size).Text("(a").NotEqual(1).Text("0)"); }
ObjectExtent Rule42(const Reach& m) { return Ext(m.penX, m.lastH, 0); }

void Draw43(int x, int y, int size) {
    // PowersFrac takes its powers without a closing "^", unlike Mark in the same line.
    Chain(x, y, size).Mark("a^-k^").Text("  =  ").PowersFrac("1", "a^k").Text(",");
}
ObjectExtent Rule43(const Reach& m) { return Ext(m.penX, m.lastH, R(0.2 * m.lastH)); }

void Draw44(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("3^-2^").Text("  =  ").PowersFrac("1", "3^2").Text("  =  ").TextFrac("1", "9").Text(",");
}
ObjectExtent Rule44(const Reach& m) { return Ext(m.penX, m.lastH, R(0.2 * m.lastH)); }

void Draw45(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("7").FracExp(-1, 2).Text("  =  ", c.W / 2).MarkFrac("1", "~7~").Text(",");
}
ObjectExtent Rule45(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw46(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("8").FracExp(-2, 3).Text("  =  ", c.W / 2);
    OneOver(c, [&](int dx, int dy) { Chain(dx, dy, size).Text("8").FracExp(2, 3); });
    c.Text("  =  ").MarkFrac("1", "#38^2#3").Text("  =  ").TextFrac("1", "4").Text(".");
}
ObjectExtent Rule46(const Reach& m) { return OfLast(m, 0.8, 0.25); }

namespace {
// A rectangle w x 8W in line width 2 with its bottom side and its right side
// labelled; LastH ends as the rectangle's height.
void LabelledRectangle(int x, int y, int size, int w, const ShortString& right) {
    const int W = DigitW, H = DigitH;
    const int r = x + w, b = y + 8 * W;
    CurCanvas->SetBrushStyle(BrushStyle::Clear);  // the labels lie on the sides
    // The brush style and LineW stay changed on return; both are among the settings a CanvasGuard
    // gives back.
    LineW = 2;
    Line(x, y, r, y);
    Line(r, y, r, b);
    Line(r, b, x, b);
    Line(x, b, x, y);
    WriteText((x + r - W) / 2, b - H, size, "a");
    // Centred on the side's height: with y 0, W 10 and H 20 the text starts at 30 and ends at 50,
    // around the middle at 40. Being written last, it also leaves PenX at the right end of the
    // figure.
    WriteText(r + W, (2 * y + 8 * W - H) / 2, size, right);
    // Set after the labels, because writing text changes LastH. Rules 47 and 48 return it as the
    // depth.
    LastH = 8 * W;
}
}  // namespace

void Draw47(int x, int y, int size) { LabelledRectangle(x, y, size, 8 * DigitW, "a"); }
ObjectExtent Rule47(const Reach& m) { return Ext(m.penX, m.lastH, 0); }

void Draw48(int x, int y, int size) { LabelledRectangle(x, y, size, 13 * DigitW, "b"); }
ObjectExtent Rule48(const Reach& m) { return Ext(m.penX, m.lastH, 0); }

void Draw56(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("b", "A").Text("100%", c.W / 3).Text(".");
}
ObjectExtent Rule56(const Reach& m) { return OfLast(m, 1.4, 0.3); }

void Draw57(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("12$.").TextFrac("10", "100").Text("  =  ").TextFrac("120", "100").Text("  =  ");
    c.TextFrac("6", "5").Text("  =  ").Mixed(6, 5).Text(".");
}
ObjectExtent Rule57(const Reach& m) { return OfLast(m, 0.7, 0.25); }

void Draw58(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("5", "8").Dot().TextFrac("160", "100").Text("  =  ").TextFrac("800", "800").Text("  =  1.");
}
ObjectExtent Rule58(const Reach& m) { return OfLast(m, 1.35, 0.45); }

void Draw59(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("36", "90").Dot().Mark("100%  =  ").TextFrac("2", "5").Dot().Mark("100%  =  40%$|.");
}
ObjectExtent Rule59(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw60(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("80$.").TextFrac("15", "100").Text("  =  ").MarkFrac("80$.15", "100").Text("  =  ");
    c.TextFrac("1200", "100").Text("  =  12 (" + LangText(Txt::FigKilometres) + ").");
}
ObjectExtent Rule60(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw61(int x, int y, int size) {
    Chain c(x, y, size);
    c.Mark("340$.").TextFrac("15", "100").Text("  =  ").MarkFrac("34$.15", "10").Text("  =  ");
    // The unit's translated name passes through the markup writer here, so markup signs in it
    // would take effect; in figure 60 it goes through Text. The sum: 34$.15 over 10 is 17$.15 over
    // 5, which is 17$.3.
    c.Mark("17$.3  =  51 (" + LangText(Txt::FigTonnes) + ").");
}
ObjectExtent Rule61(const Reach& m) { return OfLast(m, 0.6, 0.3); }

void Draw62(int x, int y, int size) {
    Chain c(x, y, size);
    // 260·60/100 cancels to 26·60/10, not 26·6/10 (which would be 15.6).
    c.Mark("260$.").TextFrac("60", "100").Text("  =  ").MarkFrac("26$.60", "10").Mark("  =  156 (" + LangText(Txt::FigMetres) + "^3^).");
}
ObjectExtent Rule62(const Reach& m) { return OfLast(m, 0.6, 0.3); }

void Draw63(int x, int y, int size) {
    Chain(x, y, size).TextFrac("35", "140").Mark("$.100%  =  ").TextFrac("1", "4").Mark("$.100%  =  25%$|.");
}
ObjectExtent Rule63(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw64(int x, int y, int size) {
    Chain(x, y, size).TextFrac("260", "650").Mark("$.100%  =  ").TextFrac("2", "5").Mark("$.100%  =  40%$|.");
}
ObjectExtent Rule64(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw65(int x, int y, int size) {
    Chain c(x, y, size);
    c.TextFrac("2", "3").Text("x  -  ", c.W / 4).TextFrac("1", "6").Text("  =  2.");
}
ObjectExtent Rule65(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw66(int x, int y, int size) {
    Chain c(x, y, size);
    // Figures 65 to 67 solve one equation, so their numbers must change together: 2 + 1/6 = 13/6,
    // and 13/6 : 2/3 = 13/6 times 3/2 = 13/4.
    c.TextFrac("2", "3").Text("x  =  ", c.W / 4).Text("2  +  ").TextFrac("1", "6").Text(",");
    c.TextFrac("2", "3", 3 * c.W).Text("x  =  ", c.W / 4).TextFrac("13", "6").Text(",");
    c.Text("x  =  ", 3 * c.W).TextFrac("13", "6").Text(" : ").TextFrac("2", "3");
}
ObjectExtent Rule66(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw67(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("x  =  ").TextFrac("13", "6").Dot().TextFrac("3", "2").Text("  =  ").TextFrac("13", "4").Text(".");
}
ObjectExtent Rule67(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw68(int x, int y, int size) { Chain(x, y, size).TextFrac("15", "6x - 1").Mark("  =  2$|."); }
ObjectExtent Rule68(const Reach& m) { return OfLast(m, 0.7, 0.3); }

void Draw69(int x, int y, int size) {
    Chain c(x, y, size);
    c.Text("3");
    // No height is given, so the brackets take 2.2 H. With H 20 that is 44, from y - 10 to y + 34,
    // and the exponent's top is at y - 18.
    FracBrackets(c, [&] { c.TextFrac("8", "3"); }, "2");
    c.Mark(" - 5$.").TextFrac("8", "3").Text(" - 8  =  ").MarkFrac("3$.64", "9").Text(" - ");
    // Over the common denominator 3, 3$.64/9 is 64/3 and 8 is 24/3, hence 64 - 40 - 24 = 0.
    c.MarkFrac("40", "3").Text(" - 8  =  ").MarkFrac("64 - 40 - 24", "3").Text("  =  0.");
}
ObjectExtent Rule69(const Reach& m) { return Ext(m.penX, R(1.5 * m.H), R(0.8 * m.H)); }

void Draw76(int x, int y, int size) {
    Chain c(x, y, size);
    FracBrackets(c, [&] { c.TextFrac("5", "2"); }, "-3");
    c.Text("  =  ");
    FracBrackets(c, [&] { c.TextFrac("2", "5"); }, "3");
    c.Text("  =  ").MarkFrac("2^3^", "5^3^").Text("  =  ").TextFrac("8", "125");
}
// The width is a fixed number of digits here and in Rule77, not PenX. A longer text is still
// covered, as the extent grows with the ink, but a shorter one would leave a blank behind the
// figure.
ObjectExtent Rule76(const Reach& m) { return Ext(26 * m.W, 3 * m.H / 2, 2 * m.H / 3); }

void Draw77(int x, int y, int size) {
    Chain c(x, y, size);
    FracBrackets(c, [&] { c.TextFrac("A", "B"); }, "n");
    c.Text("  =  ").MarkFrac("A^n^", "B^n^");
}
ObjectExtent Rule77(const Reach& m) { return Ext(11 * m.W, 3 * m.H / 2, 2 * m.H / 3); }

}  // namespace trv::fig
