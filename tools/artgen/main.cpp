// Art generator: writes every picture and sound of the game into the asset folder given on
// the command line. Run by the build (target "art"); exits non-zero if anything failed.
//
// Card pictures come in two sizes (reasoning in AssetSizes.h): HD 154 x 220 px for screens
// 974 px wide or more, where a card is drawn at about 140 x 200 px on 1080p phones and
// desktops, and SD 100 x 143 px for narrower screens, where it is drawn at about 94 x 135 px.
// Both keep the card's 0.896 : 1.2816 shape to within a third of a pixel.
#include "AppIcon.h"
#include "BackJobs.h"
#include "ContactSheet.h"
#include "BackgroundJobs.h"
#include "FaceJobs.h"
#include "Job.h"
#include "Shadows.h"
#include "SoundJobs.h"
#include "UiJobs.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSET_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const auto start = std::chrono::steady_clock::now();

    std::vector<Job> jobs;
    addFaceJobs(jobs, assets);
    addBackJobs(jobs, assets);
    addBackgroundJobs(jobs, assets);
    addPileJobs(jobs, assets);
    addUiJobs(jobs, assets);
    addFacePreviewJobs(jobs, assets);
    addShadowJobs(jobs, assets);
    addAppIconJob(jobs, assets);
    addSoundJobs(jobs, assets);
    std::vector<std::string> failures = runJobs(jobs, std::thread::hardware_concurrency());
    // The overview is assembled from the finished files, so it comes last.
    if (failures.empty()) {
        const std::vector<Job> sheet = {{"contact-sheet.png", [&] { writeContactSheet(assets); }}};
        failures = runJobs(sheet, 1);
    }

    for (const std::string& f : failures) std::fprintf(stderr, "artgen: %s\n", f.c_str());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu files in %.1f s, %zu failed\n", jobs.size() + 1, seconds, failures.size());
    return failures.empty() ? 0 : 1;
}
