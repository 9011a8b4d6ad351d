/*
 * Composes one tall picture from PNG files already on disk, so it must run after they are written;
 * a missing one throws. Sections are stacked by a shared cursor, Sheet::y: each draws its label
 * and thumbnails from there and then moves it down by its own height. The canvas height is
 * computed beforehand from the same sizes.
 */
#include "ContactSheet.h"

#include "AssetSizes.h"
#include "Backgrounds.h"
#include "Backs.h"
#include "Canvas.h"
#include "FaceStyle.h"
#include "Text.h"

#include <string>

namespace {

constexpr int kSheetWidth = 1200;
constexpr int kMargin = 30;
constexpr int kThumbW = 77, kThumbH = 110, kGap = 8;
constexpr int kLabelHeight = 40;
constexpr int kBgThumbW = 270, kBgThumbH = 152;
constexpr const char* kFont = "DejaVu Sans Bold";

struct Sheet {
    Canvas canvas;
    std::filesystem::path assets;
    // Top of the next free row; whoever draws a section must advance it.
    double y = kMargin;

    void label(const std::string& text) {
        drawLabel(canvas.cr(), text, kFont, 20, kMargin, y + 8, Color::hex(0xffffff, 0.92));
        y += kLabelHeight;
    }
    void card(const std::filesystem::path& file, double x, double top) {
        loadPngInto(canvas, assets / file, x, top, kThumbW, kThumbH);
    }
};

std::filesystem::path facePath(int set, int suit, int rank) {
    return "Textures/Cards/HD/Set" + std::to_string(set) + "/" + std::to_string(suit) + "_" + std::to_string(rank) +
           ".png";
}

// One row per suit, one column per rank starting from the set's first. It leaves y alone so that
// several sets can stand side by side.
void faceGrid(Sheet& s, int set, double left) {
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = firstRankOf(set); rank <= lastRankOf(set); ++rank)
            s.card(facePath(set, suit, rank), left + (rank - firstRankOf(set)) * (kThumbW + kGap),
                   s.y + suit * (kThumbH + kGap));
}

void fullSet(Sheet& s, int set, const std::string& title) {
    s.label(title);
    faceGrid(s, set, kMargin);
    s.y += 4 * (kThumbH + kGap) + 10;
}

void courtSets(Sheet& s) {
    std::string title = "Sets 1, 2, 4, 5:";
    for (int set : {1, 2, 4, 5}) title += " " + faceStyle(set).name + (set == 5 ? "" : ",");
    s.label(title);
    // Room for three ranks plus a gap: 3 * 85 + 30 = 285. Four such blocks take 1140, exactly the
    // sheet width without its margins.
    const int blockW = 3 * (kThumbW + kGap) + 30;
    int column = 0;
    for (int set : {1, 2, 4, 5}) faceGrid(s, set, kMargin + blockW * column++);
    s.y += 4 * (kThumbH + kGap) + 10;
}

void backs(Sheet& s) {
    s.label("Card backs 1 to 18");
    // Nine to a row: back 10 gets column 0 of row 1. The advance below assumes two rows.
    for (int n = 1; n <= kBackCount; ++n)
        s.card("Textures/Backs/HD/back" + std::to_string(n) + ".png", kMargin + ((n - 1) % 9) * (kThumbW + kGap),
               s.y + ((n - 1) / 9) * (kThumbH + kGap));
    s.y += 2 * (kThumbH + kGap) + 10;
}

void backgrounds(Sheet& s) {
    s.label("Table backgrounds 1 to 12 (6 is the default)");
    for (int n = 1; n <= kBackgroundCount; ++n)
        loadPngInto(s.canvas, s.assets / ("Textures/Backgrounds/background" + std::to_string(n) + ".png"),
                    kMargin + ((n - 1) % 4) * (kBgThumbW + kGap), s.y + ((n - 1) / 4) * (kBgThumbH + kGap), kBgThumbW,
                    kBgThumbH);
    s.y += 3 * (kBgThumbH + kGap);
}

// Must match the cursor advances of all sections: four face blocks of 522, the backs, the
// backgrounds and both margins, 2954 in total. A section added without a change here would run off
// the bottom.
int sheetHeight() {
    const int faceBlock = kLabelHeight + 4 * (kThumbH + kGap) + 10;
    return kMargin * 2 + 4 * faceBlock + kLabelHeight + 2 * (kThumbH + kGap) + 10 + kLabelHeight +
           3 * (kBgThumbH + kGap);
}

}  // namespace

void writeContactSheet(const std::filesystem::path& assets) {
    // Canvas can be neither copied nor moved, so it is constructed directly inside the Sheet.
    Sheet s{Canvas(kSheetWidth, sheetHeight()), assets};
    const double h = s.canvas.height();
    // Scaled to the full height at 16:9 and centred, so it is far wider than the sheet and its
    // sides are cut off. It is drawn first because everything else lies on it.
    loadPngInto(s.canvas, assets / "Textures/Backgrounds/background6.png", (kSheetWidth - h * 16 / 9) / 2, 0,
                h * 16 / 9, h);
    fullSet(s, 0, "Set 0: " + faceStyle(0).name + ", the ace to ten shared by sets 1, 2, 4 and 5");
    courtSets(s);
    fullSet(s, 3, "Set 3: " + faceStyle(3).name);
    fullSet(s, 6, "Set 6: " + faceStyle(6).name);
    backs(s);
    backgrounds(s);
    s.canvas.savePng(assets / "contact-sheet.png");
}
