/*
 * Queues one job for each quality and back number. Each job opens a canvas of that quality's card
 * size, applies the card geometry, draws the back and saves it.
 */
#include "BackJobs.h"

#include "AssetSizes.h"
#include "Backs.h"
#include "Canvas.h"

#include <string>

namespace {

void writeBack(const std::filesystem::path& file, PixelSize px, int number) {
    Canvas canvas(px.w, px.h);
    const CardGeometry g = CardGeometry::forPixels(px);
    g.apply(canvas.cr());
    drawBack(canvas.cr(), g, number);
    canvas.savePng(file);
}

}  // namespace

void addBackJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    for (const Quality* q : {&kHD, &kSD})
        for (int n = 1; n <= kBackCount; ++n) {
            const std::filesystem::path file = assets / "Textures/Backs" / q->folder /
                                               ("back" + std::to_string(n) + ".png");
            const PixelSize px = q->card;
            // Copies the path, size and number, because the job outlives this loop's variables.
            jobs.push_back({file.string(), [=] { writeBack(file, px, n); }});
        }
}
