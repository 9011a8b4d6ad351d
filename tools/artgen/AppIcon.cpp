/*
 * Paints a 256-pixel icon and queues the one job that saves it. The job works back to front: felt,
 * blurred shadow, left card, right card, so each layer covers part of the one before. Both cards
 * go through one helper that places, turns and fills a single card.
 */
#include "AppIcon.h"

#include "Blur.h"
#include "Canvas.h"
#include "CardGeometry.h"
#include "Suits.h"

#include <cmath>

namespace {

constexpr int kSize = 256;
constexpr Color kFeltLight = Color::hex(0x2f8f4e);
constexpr Color kFeltDark = Color::hex(0x145a2c);

// One card, 120 pixels wide, centred on (cx, cy) and turned by `degrees`, with a suit in its middle.
void card(Canvas& canvas, double cx, double cy, double degrees, Suit suit) {
    cairo_t* cr = canvas.cr();
    const CardGeometry g = CardGeometry::forPixels({120, 172});
    saved(cr, [&] {
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, degrees * M_PI / 180.0);
        // Moves the origin from the card's centre to its corner, half of 120 by 172, so the turn
        // above happens about the centre.
        cairo_translate(cr, -60, -86);
        g.apply(cr);
        drawCardPaper(cr, g, Color::hex(0xfdfcf8));
        suitPath(cr, suit, g.w / 2, g.h / 2, 120);
        fillColor(cr, isRed(suit) ? Color::hex(0xd32f2f) : Color::hex(0x1b1b1b));
    });
}

void drawIcon(Canvas& canvas) {
    cairo_t* cr = canvas.cr();
    roundedRect(cr, {8, 8, kSize - 16.0, kSize - 16.0}, 48);
    setRadialGradient(cr, kSize / 2.0, kSize * 0.4, 10, kSize * 0.75, {{0, kFeltLight}, {1, kFeltDark}});
    cairo_fill(cr);
    // The fan casts a soft shadow on the felt, as a card lifted in the game does.
    Canvas shadow(kSize, kSize);
    for (const double turn : {-14.0, 10.0}) {
        saved(shadow.cr(), [&] {
            // Follows the card positions used below, about 4 pixels right and 6 down: turn 10
            // gives 128 + 16 + 4 = 148 against the card's 144. If a card moves, this must move
            // with it.
            cairo_translate(shadow.cr(), kSize / 2.0 + turn * 1.6 + 4, kSize / 2.0 + 10);
            cairo_rotate(shadow.cr(), turn * M_PI / 180.0);
            roundedRect(shadow.cr(), {-60, -86, 120, 172}, 9);
            fillColor(shadow.cr(), colors::black.withAlpha(0.45));
        });
    }
    // The shadow has its own canvas so that the blur leaves the felt's edge sharp.
    blur(shadow, 5);
    cairo_set_source_surface(cr, shadow.surface(), 0, 0);
    cairo_paint(cr);
    card(canvas, kSize / 2.0 - 22, kSize / 2.0 + 4, -14, Suit::Heart);
    card(canvas, kSize / 2.0 + 16, kSize / 2.0 + 4, 10, Suit::Spade);
}

}  // namespace

void addAppIconJob(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    const std::filesystem::path file = assets / "Textures/Icon/solitaire.png";
    jobs.push_back({file.string(), [file] {
                        Canvas canvas(kSize, kSize);
                        drawIcon(canvas);
                        canvas.savePng(file);
                    }});
}
