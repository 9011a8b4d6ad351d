/*
 * Queues one job for each quality, set, suit and rank that the set contains. Nothing is drawn
 * while queueing; a job, when run, creates its own canvas, draws the face and saves it.
 */
#include "FaceJobs.h"

#include "AssetSizes.h"
#include "CardFace.h"
#include "Canvas.h"

#include <string>

namespace {

void writeFace(const std::filesystem::path& file, PixelSize px, int set, Suit suit, int rank) {
    Canvas canvas(px.w, px.h);
    const CardGeometry g = CardGeometry::forPixels(px);
    g.apply(canvas.cr());
    drawFace(canvas.cr(), g, faceStyle(set), suit, rank);
    canvas.savePng(file);
}

}  // namespace

void addFaceJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    for (const Quality* q : {&kHD, &kSD})
        for (int set = 0; set < kFaceSetCount; ++set) {
            const std::filesystem::path dir = assets / "Textures/Cards" / q->folder / ("Set" + std::to_string(set));
            for (Suit suit : kAllSuits)
                for (int rank = firstRankOf(set); rank <= lastRankOf(set); ++rank) {
                    // The name is the suit's number and the rank, so suit value 2 with rank 12
                    // gives 2_12.png.
                    const std::string name = std::to_string(static_cast<int>(suit)) + "_" + std::to_string(rank);
                    const std::filesystem::path file = dir / (name + ".png");
                    const PixelSize px = q->card;
                    // Captures by value because the loop variables and the path are gone by the
                    // time the job runs.
                    jobs.push_back({file.string(), [=] { writeFace(file, px, set, suit, rank); }});
                }
        }
}
