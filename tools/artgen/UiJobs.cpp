/*
 * Queues the jobs that draw and save the interface icons, widgets, pile markers and face previews
 * as PNG files. The add functions draw nothing themselves: they append closures that run later,
 * each making its own canvas, drawing on it and saving it. For that reason the closures hold
 * copies of all they need, and no canvas is shared between jobs.
 */
#include "UiJobs.h"

#include "AssetSizes.h"
#include "Canvas.h"
#include "FacePreview.h"
#include "Piles.h"
#include "UiIcons.h"
#include "UiWidgets.h"

#include <functional>
#include <string>

namespace {

using CardDrawing = std::function<void(cairo_t*, const CardGeometry&)>;

// Sets up the card geometry's transform before calling draw, so card drawings can work in the
// geometry's units whatever the pixel size. Every picture in addPileJobs comes out at kPileSize
// this way.
void writeCardSized(const std::filesystem::path& file, const CardDrawing& draw) {
    Canvas canvas(kPileSize.w, kPileSize.h);
    const CardGeometry g = CardGeometry::forPixels(kPileSize);
    g.apply(canvas.cr());
    draw(canvas.cr(), g);
    canvas.savePng(file);
}

}  // namespace

void addUiJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    const std::filesystem::path dir = assets / "Textures/UI";
    for (const IconDrawing& icon : iconDrawings()) {
        const std::filesystem::path file = dir / (icon.name + ".png");
        // The path and the function pointer are copied, because the loop's variables are gone by
        // the time the job runs.
        jobs.push_back({file.string(), [file, draw = icon.draw] {
                            Canvas canvas(kIconSize, kIconSize);
                            draw(canvas.cr());
                            canvas.savePng(file);
                        }});
    }
    for (const WidgetDrawing& w : widgetDrawings()) {
        const std::filesystem::path file = dir / (w.name + ".png");
        // Copies the whole entry, as both the canvas size and the drawing function are needed when
        // the job runs. A widget gets the canvas and not just the cairo context, since some of
        // them need its size for a second layer.
        jobs.push_back({file.string(), [file, w] {
                            Canvas canvas(w.width, w.height);
                            w.draw(canvas);
                            canvas.savePng(file);
                        }});
    }
}

void addPileJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    const std::filesystem::path piles = assets / "Textures/Piles";
    // Pairs each output file with its drawing. The lambdas fix the mark or suit, so that every
    // entry has the same signature; a new marker needs only a new row here.
    const std::vector<std::pair<std::filesystem::path, CardDrawing>> all = {
        {piles / "emptyPile.png", drawEmptyPile},
        {piles / "emptyPileDeck.png",
         [](cairo_t* cr, const CardGeometry& g) { drawStockPile(cr, g, StockMark::Redeal); }},
        {piles / "emptyPileDeckCross.png",
         [](cairo_t* cr, const CardGeometry& g) { drawStockPile(cr, g, StockMark::NoRedeal); }},
        {piles / "emptyPileDeckHint.png",
         [](cairo_t* cr, const CardGeometry& g) { drawStockPile(cr, g, StockMark::Hint); }},
        {piles / "emptyPileCarreau.png",
         [](cairo_t* cr, const CardGeometry& g) { drawFoundationPile(cr, g, Suit::Diamond); }},
        {piles / "emptyPileCoeur.png",
         [](cairo_t* cr, const CardGeometry& g) { drawFoundationPile(cr, g, Suit::Heart); }},
        {piles / "emptyPilePique.png",
         [](cairo_t* cr, const CardGeometry& g) { drawFoundationPile(cr, g, Suit::Spade); }},
        {piles / "emptyPileTrefle.png",
         [](cairo_t* cr, const CardGeometry& g) { drawFoundationPile(cr, g, Suit::Club); }},
        {assets / "Textures/frame1.png", drawWasteFrame},
    };
    // The table is local to this function, so each job must take its own copy of the path and the
    // drawing.
    for (const auto& [file, draw] : all) jobs.push_back({file.string(), [file, draw] { writeCardSized(file, draw); }});
}

void addFacePreviewJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    // The set number goes into both the file name and the drawing, giving face1.png to face6.png.
    // It is captured by value; a reference would no longer be valid when the job runs.
    for (int set = 1; set <= 6; ++set) {
        const std::filesystem::path file = assets / "Textures/Previews" / ("face" + std::to_string(set) + ".png");
        jobs.push_back({file.string(), [file, set] {
                            Canvas canvas(kFacePreviewSize.w, kFacePreviewSize.h);
                            drawFacePreview(canvas, set);
                            canvas.savePng(file);
                        }});
    }
}
