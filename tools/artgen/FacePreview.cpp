/*
 * Composes the fan from four separately drawn cards. For each one the face is rendered on its own
 * canvas, then a blurred shadow and the turned face are painted onto the target, so a shadow falls
 * on the cards already laid down.
 */
#include "FacePreview.h"

#include "Blur.h"
#include "CardFace.h"

#include <cmath>

namespace {

struct FanCard {
    Suit suit;
    int rank;
};

constexpr FanCard kFan[] = {{Suit::Club, 10}, {Suit::Diamond, 11}, {Suit::Spade, 12}, {Suit::Heart, 13}};
constexpr PixelSize kCard{112, 160};

// Sets other than 3 and 6 borrow their number cards from set 0: for set 2 the ten comes from set
// 0, the jack from set 2.
int folderFor(int set, int rank) { return (rank <= 10 && set != 3 && set != 6) ? 0 : set; }

// Places the card's transform: rotated about a pivot below the fan.
void placeCard(cairo_t* cr, const Canvas& canvas, int index) {
    // Gives -0.36, -0.12, 0.12 and 0.36 radians, symmetric about upright.
    const double angle = (index - 1.5) * 0.24;
    cairo_translate(cr, canvas.width() / 2.0, canvas.height() * 1.28);
    cairo_rotate(cr, angle);
    // Lifts the card's top edge 1.08 canvas heights above the pivot at 1.28, so an upright card
    // would start at 0.2 of the height.
    cairo_translate(cr, -kCard.w / 2.0, -canvas.height() * 1.08);
}

}  // namespace

void drawFacePreview(Canvas& canvas, int set) {
    for (int i = 0; i < 4; ++i) {
        const FanCard& card = kFan[i];
        Canvas face(kCard.w, kCard.h);
        const CardGeometry g = CardGeometry::forPixels(kCard);
        g.apply(face.cr());
        drawFace(face.cr(), g, faceStyle(folderFor(set, card.rank)), card.suit, card.rank);

        // A separate canvas keeps the blur away from the cards already painted.
        Canvas shadow(canvas.width(), canvas.height());
        saved(shadow.cr(), [&] {
            placeCard(shadow.cr(), canvas, i);
            cairo_translate(shadow.cr(), 2, 3);
            g.apply(shadow.cr());
            cardOutline(shadow.cr(), g);
            fillColor(shadow.cr(), colors::black.withAlpha(0.35));
        });
        blur(shadow, 3);
        cairo_set_source_surface(canvas.cr(), shadow.surface(), 0, 0);
        cairo_paint(canvas.cr());
        saved(canvas.cr(), [&] {
            placeCard(canvas.cr(), canvas, i);
            cairo_set_source_surface(canvas.cr(), face.surface(), 0, 0);
            // The filter belongs to the source pattern, so it must be set after the surface
            // becomes the source.
            cairo_pattern_set_filter(cairo_get_source(canvas.cr()), CAIRO_FILTER_BEST);
            cairo_paint(canvas.cr());
        });
    }
}
