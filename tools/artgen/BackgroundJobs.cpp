/*
 * Queues one job per background number. Each job draws the full picture once, saves it, then
 * shrinks that same canvas into a preview of the same file name in another folder.
 */
#include "BackgroundJobs.h"

#include "AssetSizes.h"
#include "Backgrounds.h"
#include "Canvas.h"

#include <string>

namespace {

void writeBackground(const std::filesystem::path& assets, int number) {
    const std::string name = "background" + std::to_string(number) + ".png";
    Canvas canvas(kBackgroundSize.w, kBackgroundSize.h);
    drawBackground(canvas, number);
    canvas.savePng(assets / "Textures/Backgrounds" / name);

    Canvas preview(kBackgroundPreviewSize.w, kBackgroundPreviewSize.h);
    cairo_t* cr = preview.cr();
    // The scale must be set before the source, which takes it over. Here 320 / 1600 and 180 / 900
    // are both 0.2, so nothing is stretched.
    cairo_scale(cr, static_cast<double>(preview.width()) / canvas.width(),
                static_cast<double>(preview.height()) / canvas.height());
    cairo_set_source_surface(cr, canvas.surface(), 0, 0);
    // The filter belongs to the current source, so it has to follow the call that sets it.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    preview.savePng(assets / "Textures/Previews" / name);
}

}  // namespace

void addBackgroundJobs(std::vector<Job>& jobs, const std::filesystem::path& assets) {
    for (int n = 1; n <= kBackgroundCount; ++n)
        jobs.push_back({"background" + std::to_string(n), [=] { writeBackground(assets, n); }});
}
