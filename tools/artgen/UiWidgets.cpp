/*
 * Draws the interface's widgets, each by a function that paints in fixed pixel coordinates on a
 * canvas of the size listed beside it in widgetDrawings. Shared helpers supply the repeated parts:
 * softShadow for blurred shadows, raisedButton for the buttons, switchTrack and star for variants
 * of one shape. Layers go down from back to front, so the order of calls within a function
 * matters. A size in the table and the coordinates in its function have to be changed together.
 */
#include "UiWidgets.h"

#include "AssetSizes.h"
#include "Blur.h"
#include "Draw.h"

#include <cmath>

namespace {

constexpr Color kGreen = Color::hex(0x2e9e4f);
constexpr Color kGreenDark = Color::hex(0x1f7a3a);
constexpr Color kBorderGrey = Color::hex(0x9aa3ab);

// Draws shape() as a blurred dark shadow, offset downward, under what follows.
template <class F>
void softShadow(Canvas& canvas, double alpha, double dy, int radius, F&& shape) {
    // The shadow gets a canvas of its own because the blur works on a whole canvas and would
    // otherwise smear what is already drawn.
    Canvas shadow(canvas.width(), canvas.height());
    // The offset is set before the shape is built, so it is already part of the shadow picture,
    // which is then painted at 0, 0.
    cairo_translate(shadow.cr(), 0, dy);
    shape(shadow.cr());
    fillColor(shadow.cr(), colors::black.withAlpha(alpha));
    blur(shadow, radius);
    cairo_set_source_surface(canvas.cr(), shadow.surface(), 0, 0);
    cairo_paint(canvas.cr());
}

// Half the shorter side is the largest radius that fits, and it makes the short ends full half
// circles: a 108 x 52 track gets radius 26.
void pill(cairo_t* cr, const Rect& r) { roundedRect(cr, r, std::min(r.w, r.h) / 2); }

void panel(Canvas& c) {
    // The body leaves 8 px free on each side of the 128 px canvas, which gives the blurred shadow
    // room to fade out.
    const Rect body{8, 8, 112, 112};
    softShadow(c, 0.35, 2, 3, [&](cairo_t* cr) { roundedRect(cr, body, 28); });
    roundedRect(c.cr(), body, 28);
    fillColor(c.cr(), Color::hex(0xfbfaf6));
}

// Draws a button as a face over a darker edge. The face covers y 2 to 74 and the edge 6 to 78, so
// 4 px of edge show below it; pressed, the face itself moves to 6 to 78 and the edge is left out.
void raisedButton(Canvas& c, const Color& top, const Color& bottom, const Color& edge, bool pressed) {
    cairo_t* cr = c.cr();
    // Pressed, the face sinks onto its edge.
    const Rect body{2, pressed ? 6.0 : 2.0, 188, 72};
    if (!pressed) {
        roundedRect(cr, {2, 6, 188, 72}, 24);
        fillColor(cr, edge);
    }
    roundedRect(cr, body, 24);
    setLinearGradient(cr, 0, body.y, 0, body.bottom(), {{0, top}, {1, bottom}});
    cairo_fill(cr);
    // A light line along the inside of the rim. The radius shrinks by the same 1.5 as the inset,
    // from 24 to 22.5, to keep the corners concentric, and the white fades to nothing at half
    // height so only the upper part catches light.
    roundedRect(cr, body.inset(1.5), 22.5);
    setLinearGradient(cr, 0, body.y, 0, body.bottom(),
                      {{0, colors::white.withAlpha(0.45)}, {0.5, colors::white.withAlpha(0)}});
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void button(Canvas& c) { raisedButton(c, Color::hex(0x4cc26c), kGreen, kGreenDark, false); }
// Pressed, the gradient starts from the colour where the normal one ends, so the whole face looks
// darker.
void buttonPressed(Canvas& c) { raisedButton(c, kGreen, kGreenDark, kGreenDark, true); }

void buttonSecondary(Canvas& c) {
    raisedButton(c, Color::hex(0xffffff), Color::hex(0xeef1f4), Color::hex(0xc3cad1), false);
    // Centred 1 px inside the face, the 2 px line has its outer side exactly on the face's edge at
    // 2. A near-white button would otherwise hardly stand out on a light panel.
    roundedRect(c.cr(), {3, 3, 186, 70}, 23);
    strokeColor(c.cr(), kBorderGrey, 2);
}

void toggleBackground(Canvas& c) {
    roundedRect(c.cr(), {6, 6, 52, 52}, 12);
    fillPreserveColor(c.cr(), colors::white);
    strokeColor(c.cr(), kBorderGrey, 3);
}

// The tick in the coordinates of a 64 px canvas, multiplied by s. Only the points scale; the line
// width is up to the caller.
void checkPath(cairo_t* cr, double s) {
    cairo_move_to(cr, 17 * s, 33 * s);
    cairo_line_to(cr, 28 * s, 44 * s);
    cairo_line_to(cr, 48 * s, 21 * s);
}

void toggleCheckmark(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tick is stroked twice: white at 12 px, then green at 7 px on top, which leaves a white
    // rim of 2.5 px on either side.
    checkPath(cr, 1);
    strokeColor(cr, colors::white, 12);
    checkPath(cr, 1);
    strokeColor(cr, kGreen, 7);
}

void radioBackground(Canvas& c) {
    cairo_arc(c.cr(), 32, 32, 26, 0, 2 * M_PI);
    fillPreserveColor(c.cr(), colors::white);
    strokeColor(c.cr(), kBorderGrey, 3);
}

void radioCheckmark(Canvas& c) {
    // Shares its centre with radioBackground, so the dot sits in the middle of the ring when one
    // picture is laid over the other.
    cairo_arc(c.cr(), 32, 32, 14, 0, 2 * M_PI);
    fillColor(c.cr(), kGreen);
}

void switchTrack(Canvas& c, const Color& top, const Color& bottom) {
    cairo_t* cr = c.cr();
    pill(cr, {2, 6, 108, 52});
    // The colour passed as top ends up at the lower end, the reverse of raisedButton. Both callers
    // pass the lighter colour as top, so the track is darker above and looks sunken.
    setLinearGradient(cr, 0, 6, 0, 58, {{0, bottom}, {1, top}});
    cairo_fill(cr);
    pill(cr, {3, 7, 106, 50});
    strokeColor(cr, colors::black.withAlpha(0.12), 2);
}

void switchTrackOn(Canvas& c) { switchTrack(c, Color::hex(0x4cc26c), kGreen); }
void switchTrackOff(Canvas& c) { switchTrack(c, Color::hex(0xc4cbd2), Color::hex(0xa9b1b9)); }

void switchKnob(Canvas& c) {
    // The shadow's circle is centred at 32 and moved down by 2, the knob's at 31, so the shadow
    // lies 3 px lower than the knob.
    softShadow(c, 0.4, 2, 3, [](cairo_t* cr) { cairo_arc(cr, 32, 32, 24, 0, 2 * M_PI); });
    cairo_arc(c.cr(), 32, 31, 24, 0, 2 * M_PI);
    setLinearGradient(c.cr(), 0, 7, 0, 55, {{0, colors::white}, {1, Color::hex(0xeef0f2)}});
    cairo_fill(c.cr());
}

void scrollbarTrack(Canvas& c) {
    pill(c.cr(), {2, 2, 12, 60});
    fillColor(c.cr(), colors::black.withAlpha(0.14));
}

// Has the same outline as scrollbarTrack, so at equal size the handle covers the track exactly.
void scrollbarHandle(Canvas& c) {
    pill(c.cr(), {2, 2, 12, 60});
    fillColor(c.cr(), Color::hex(0x8a939b, 0.95));
}

void progressBarBack(Canvas& c) {
    pill(c.cr(), {0, 0, 64, 24});
    setLinearGradient(c.cr(), 0, 0, 0, 24, {{0, colors::black.withAlpha(0.45)}, {1, colors::black.withAlpha(0.25)}});
    cairo_fill(c.cr());
}

void progressBarFill(Canvas& c) {
    // Lies 2 px inside the outline of progressBarBack on all sides, so a dark rim stays visible
    // around the bar.
    pill(c.cr(), {2, 2, 60, 20});
    setLinearGradient(c.cr(), 0, 2, 0, 22, {{0, Color::hex(0x7ee08f)}, {1, kGreen}});
    cairo_fill(c.cr());
}

// Both states share one outline and differ only in colour, so swapping one picture for the other
// does not make the star jump.
void star(Canvas& c, bool full) {
    starPath(c.cr(), 48, 51, 42, 18, 5);
    cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
    if (full) {
        setLinearGradient(c.cr(), 0, 9, 0, 90, {{0, Color::hex(0xffe082)}, {1, Color::hex(0xffb300)}});
        cairo_fill_preserve(c.cr());
        strokeColor(c.cr(), Color::hex(0xe69500), 3);
    } else {
        fillPreserveColor(c.cr(), Color::hex(0xdfe3e7));
        strokeColor(c.cr(), Color::hex(0xaab2ba), 3);
    }
}

void starEmpty(Canvas& c) { star(c, false); }
void starFull(Canvas& c) { star(c, true); }

void backdrop(Canvas& c) {
    // A flat colour over the whole canvas looks the same at any stretch, so 16 px are enough.
    cairo_rectangle(c.cr(), 0, 0, 16, 16);
    fillColor(c.cr(), Color::hex(0x0b0f14, 0.62));
}

void toast(Canvas& c) {
    pill(c.cr(), {0, 0, 128, 64});
    fillColor(c.cr(), Color::hex(0x1e2328, 0.88));
}

void selectionMarker(Canvas& c) {
    softShadow(c, 0.4, 2, 2, [](cairo_t* cr) { cairo_arc(cr, 32, 32, 26, 0, 2 * M_PI); });
    cairo_t* cr = c.cr();
    cairo_arc(cr, 32, 31, 26, 0, 2 * M_PI);
    fillPreserveColor(cr, colors::white);
    // The white disc's path was kept by the fill. Without clearing it, the gradient would fill
    // that larger disc too and the white ring of 4 px would be lost.
    cairo_new_path(cr);
    cairo_arc(cr, 32, 31, 22, 0, 2 * M_PI);
    setLinearGradient(cr, 0, 9, 0, 53, {{0, Color::hex(0x4cc26c)}, {1, kGreenDark}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // At scale 0.8 the tick spans x 13.6 to 38.4 and y 16.8 to 35.2; this shift brings its middle
    // to about (32.5, 32), near the centre of the disc.
    cairo_translate(cr, 6.5, 6);
    checkPath(cr, 0.8);
    strokeColor(cr, colors::white, 6);
}

// The keyboard focus ring, nine-sliced around the focused control: a strong blue line that reads on the white
// panels and the green buttons alike, with a thin white line inside it to part it from dark controls.
void focusRing(Canvas& c) {
    cairo_t* cr = c.cr();
    // The 4 px line covers 0.5 to 4.5 px from the canvas edge, and the white one below 4.75 to
    // 6.25, so the two lie side by side without overlapping.
    roundedRect(cr, {2.5, 2.5, 59, 59}, 16);
    strokeColor(cr, Color::hex(0x1f6feb), 4);
    roundedRect(cr, {5.5, 5.5, 53, 53}, 13);
    strokeColor(cr, Color::hex(0xffffff, 0.9), 1.5);
}

// A warm glow hugging the inside of a card's edge, drawn over a card at the card's size.
void hintGlow(Canvas& c) {
    const CardGeometry g = CardGeometry::forPixels(kPileSize);
    Canvas glow(c.width(), c.height());
    g.apply(glow.cr());
    cardOutline(glow.cr(), g, 4);
    strokeColor(glow.cr(), Color::hex(0xffd54f, 0.9), 14);
    blur(glow, 5);
    cairo_t* cr = c.cr();
    g.apply(cr);
    cardOutline(cr, g, 0);
    // The blur spreads to both sides of the line; clipping to the card's outline keeps the glow
    // off the area outside the card.
    cairo_clip(cr);
    // The glow picture is already in pixels, so the card transform has to go before it is painted.
    // The clip stays where it was, as cairo keeps it in device space.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, glow.surface(), 0, 0);
    cairo_paint(cr);
    g.apply(cr);
    // With the card transform active again, lengths are in card units; unitsPerPixel turns 3
    // pixels into those units for the line width.
    cardOutline(cr, g, 2 * g.unitsPerPixel);
    strokeColor(cr, Color::hex(0xffe680), 3 * g.unitsPerPixel);
}

}  // namespace

// Built on the first call and kept for the rest of the run. Each row holds the file name without
// its extension, the canvas size and the drawing; hintGlow takes its size from kPileSize so that
// it follows the card size.
const std::vector<WidgetDrawing>& widgetDrawings() {
    static const std::vector<WidgetDrawing> all = {
        {"panel", 128, 128, panel},
        {"button", 192, 80, button},
        {"buttonPressed", 192, 80, buttonPressed},
        {"buttonSecondary", 192, 80, buttonSecondary},
        {"toggleBackground", 64, 64, toggleBackground},
        {"toggleCheckmark", 64, 64, toggleCheckmark},
        {"radioBackground", 64, 64, radioBackground},
        {"radioCheckmark", 64, 64, radioCheckmark},
        {"switchTrackOn", 112, 64, switchTrackOn},
        {"switchTrackOff", 112, 64, switchTrackOff},
        {"switchKnob", 64, 64, switchKnob},
        {"scrollbarTrack", 16, 64, scrollbarTrack},
        {"scrollbarHandle", 16, 64, scrollbarHandle},
        {"progressBarBack", 64, 24, progressBarBack},
        {"progressBarFill", 64, 24, progressBarFill},
        {"starEmpty", 96, 96, starEmpty},
        {"starFull", 96, 96, starFull},
        {"backdrop", 16, 16, backdrop},
        {"toast", 128, 64, toast},
        {"selectionMarker", 64, 64, selectionMarker},
        {"hintGlow", kPileSize.w, kPileSize.h, hintGlow},
        {"focusRing", 64, 64, focusRing},
    };
    return all;
}
