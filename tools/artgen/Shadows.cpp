#include "Shadows.h"

#include "AssetSizes.h"
#include "Blur.h"
#include "Canvas.h"
#include "CardGeometry.h"

namespace {

// The blur spreads this far beyond the card on every side; the game places the pieces with the same margin.
constexpr int kMargin = 28;
constexpr int kBlurRadius = 7;
constexpr double kDarkness = 0.5;
constexpr int kMiddleRows = 4;

constexpr int kWidth = kPileSize.w + 2 * kMargin;
constexpr int kHeight = kPileSize.h + 2 * kMargin;

// The part of the whole shadow from row `top`, `rows` tall.
void writePiece(const std::filesystem::path& file, int top, int rows) {
    Canvas whole(kWidth, kHeight);
    cairo_t* cr = whole.cr();
    cairo_translate(cr, kMargin, kMargin);
    const CardGeometry g = CardGeometry::forPixels(kPileSize);
    g.apply(cr);
    cardOutline(cr, g);
    fillColor(cr, colors::black.withAlpha(kDarkness));
    blur(whole, kBlurRadius);
    Canvas piece(kWidth, rows);
    cairo_set_source_surface(piece.cr(), whole.surface(), 0, -top);
    cairo_paint(piece.cr());
    piece.savePng(file);
}

}  // namespace

void addShadowJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    const std::filesystem::path dir = assets / "Textures/Shadows";
    const struct {
        const char* name;
        int top, rows;
    } pieces[] = {
        {"cardShadowTop", 0, kHeight / 2},
        {"cardShadowMiddle", kHeight / 2 - kMiddleRows / 2, kMiddleRows},
        {"cardShadowBottom", kHeight / 2, kHeight - kHeight / 2},
    };
    for (const auto& p : pieces) {
        const std::filesystem::path file = dir / (std::string(p.name) + ".png");
        jobs.push_back({file.string(), [file, top = p.top, rows = p.rows] { writePiece(file, top, rows); }});
    }
}
