// Checks the generated art tree: every picture the game loads exists at its size, no two
// faces, backs or backgrounds are the same file, pictures have the transparency and tone
// the table relies on, and the sounds and fonts are usable.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// SOLITAIRE_ASSET_DIR must be defined by the build and name the root of the asset tree; each path
// in these tests is joined onto it.
const fs::path kAssets = SOLITAIRE_ASSET_DIR;

// Reads in binary so no line ending is translated and byte offsets stay true. A file that cannot
// be opened gives an empty string instead of an error, so callers notice it through their size or
// content checks.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes, highest first, as PNG stores its numbers: 00 00 00 DC gives 220. The cast to
// unsigned char stops bytes above 7F from being sign-extended and flooding the upper bits. The
// caller must make sure that at + 4 lies within the string.
std::uint32_t bigEndian32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The WAV counterpart of bigEndian32: walks from the last byte back to the first, so 44 AC 00 00
// becomes 0xAC44, or 44100. The result holds at most four bytes, and bounds are again the caller's
// duty.
std::uint32_t littleEndian(const std::string& s, std::size_t at, std::size_t bytes) {
    std::uint32_t v = 0;
    for (std::size_t i = bytes; i-- > 0;) v = v << 8 | static_cast<unsigned char>(s[at + i]);
    return v;
}

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size&) const = default;
};

// Lets GoogleTest print a mismatch as 154x220 rather than raw bytes. It has to stay in the
// namespace of Size to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& os, const Size& s) { return os << s.w << "x" << s.h; }

// Width and height from the PNG header; {0, 0} when the file is missing or not a PNG.
Size pngSize(const fs::path& p) {
    const std::string data = readFile(p);
    // 24 bytes cover the 8-byte signature, the chunk length, the IHDR tag at 12, the width at 16
    // and the height at 20. The length test comes first so that neither the compares nor the
    // number reads run past a short file.
    if (data.size() < 24 || data.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || data.compare(12, 4, "IHDR") != 0) return {};
    return {static_cast<int>(bigEndian32(data, 16)), static_cast<int>(bigEndian32(data, 20))};
}

// Lists plain files only and does not descend into subfolders. A missing folder gives an empty
// set, where directory_iterator would throw, so comparing with an expected set fails with a
// readable difference.
std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    if (!fs::is_directory(dir)) return names;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) names.insert(e.path().filename().string());
    return names;
}

// Both ranks are inclusive and suits run from 0 to 3, so faceNames(11, 13) gives twelve names,
// from 0_11.png to 3_13.png.
std::set<std::string> faceNames(int firstRank, int lastRank) {
    std::set<std::string> names;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = firstRank; rank <= lastRank; ++rank)
            names.insert(std::to_string(suit) + "_" + std::to_string(rank) + ".png");
    return names;
}

std::set<std::string> numberedNames(const std::string& stem, int count) {
    std::set<std::string> names;
    for (int n = 1; n <= count; ++n) names.insert(stem + std::to_string(n) + ".png");
    return names;
}

// One folder with the exact file names and picture size it must have. Folders sharing a kind are
// pooled when duplicates are sought.
struct FolderCase {
    std::string folder;
    std::set<std::string> names;
    Size size;
    std::string kind;  // pictures of one kind must all differ
};

std::vector<FolderCase> cardFolders() {
    std::vector<FolderCase> cases;
    // HD and SD get separate kinds, so a picture is never compared with its counterpart in the
    // other quality.
    for (auto [quality, size] : {std::pair{"HD", Size{154, 220}}, std::pair{"SD", Size{100, 143}}}) {
        const std::string cards = std::string("Textures/Cards/") + quality + "/Set";
        const std::string faces = std::string(quality) + " faces";
        cases.push_back({cards + "0", faceNames(1, 10), size, faces});
        // These sets hold only ranks 11 to 13, while set 0 holds 1 to 10 and sets 3 and 6 all
        // thirteen. That makes 40 + 4 * 12 + 2 * 52 = 192 faces per quality, all of which must
        // differ.
        for (int set : {1, 2, 4, 5}) cases.push_back({cards + std::to_string(set), faceNames(11, 13), size, faces});
        for (int set : {3, 6}) cases.push_back({cards + std::to_string(set), faceNames(1, 13), size, faces});
        cases.push_back({std::string("Textures/Backs/") + quality, numberedNames("back", 18), size,
                         std::string(quality) + " backs"});
    }
    return cases;
}

// Pixels are stored row by row without padding: at width 154, at(2, 1) is element 156. at() does
// not check bounds, so tests assert the size before they call it.
struct Rgba {
    std::vector<std::array<std::uint8_t, 4>> px;
    int w = 0, h = 0;
    const std::array<std::uint8_t, 4>& at(int x, int y) const { return px[static_cast<std::size_t>(y) * w + x]; }
};

// Decodes a picture to straight RGBA; an empty result when it cannot be read.
Rgba decode(const fs::path& p) {
    Rgba out;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(p.c_str()), SDL_FreeSurface);
    if (!loaded) return out;
    // RGBA32 means the bytes lie in memory as R, G, B, A on either endianness, which the indexing
    // by 4 * x below depends on. The conversion also brings palette and RGB pictures to that
    // layout.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return out;
    out.w = rgba->w;
    out.h = rgba->h;
    for (int y = 0; y < out.h; ++y) {
        // The pitch is the row length in bytes and may include padding, so rows are found through
        // it and not through 4 * w.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < out.w; ++x) out.px.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
    }
    return out;
}

// Weighs the stored channel values directly, without undoing gamma, and ignores alpha. The weights
// add up to 1, so white gives 1.0 and pure green 0.7152.
double luminance(const std::array<std::uint8_t, 4>& p) {
    return (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / 255.0;
}

}  // namespace

TEST(ArtTree, CardFoldersHoldExactlyTheirFacesAndBacksAtTheQualitySize) {
    for (const FolderCase& c : cardFolders()) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(filesIn(kAssets / c.folder), c.names);
        for (const std::string& name : c.names) EXPECT_EQ(pngSize(kAssets / c.folder / name), c.size) << name;
    }
}

TEST(ArtTree, CardPicturesKeepTheCardShape) {
    // About 0.6991. HD gives 154 / 220 = 0.7 and SD 100 / 143 = 0.6993, both within the half
    // percent allowed for rounding to whole pixels.
    const double shape = 0.896 / 1.2816;
    for (const Size s :
         {pngSize(kAssets / "Textures/Cards/HD/Set0/0_1.png"), pngSize(kAssets / "Textures/Cards/SD/Set0/0_1.png"),
          pngSize(kAssets / "Textures/Piles/emptyPile.png")}) {
        // An unreadable picture has height 0 and must stop the test before the division.
        ASSERT_GT(s.h, 0);
        EXPECT_NEAR(static_cast<double>(s.w) / s.h, shape, shape * 0.005) << s;
    }
}

TEST(ArtTree, TablePilesPreviewsAndBackgroundsExistAtTheirSizes) {
    struct Case {
        fs::path file;
        Size size;
    };
    std::vector<Case> cases;
    for (const std::string& n : numberedNames("background", 12)) {
        cases.push_back({"Textures/Backgrounds/" + n, {1600, 900}});
        cases.push_back({"Textures/Previews/" + n, {320, 180}});
    }
    for (const std::string& n : numberedNames("face", 6)) cases.push_back({"Textures/Previews/" + n, {320, 240}});
    for (const char* pile : {"emptyPile", "emptyPileDeck", "emptyPileDeckCross", "emptyPileDeckHint",
                             "emptyPileCarreau", "emptyPileCoeur", "emptyPilePique", "emptyPileTrefle"})
        cases.push_back({std::string("Textures/Piles/") + pile + ".png", {154, 220}});
    // This one sits directly in Textures, so it does not enter the folder counts below.
    cases.push_back({"Textures/frame1.png", {154, 220}});
    for (const Case& c : cases) EXPECT_EQ(pngSize(kAssets / c.file), c.size) << c.file;
    // With every expected file already checked by name, a matching count shows that nothing extra
    // lies in the folder. The 18 previews are 12 backgrounds plus 6 faces.
    EXPECT_EQ(filesIn(kAssets / "Textures/Backgrounds").size(), 12u);
    EXPECT_EQ(filesIn(kAssets / "Textures/Piles").size(), 8u);
    EXPECT_EQ(filesIn(kAssets / "Textures/Previews").size(), 18u);
}

TEST(ArtTree, InterfacePicturesExistUnderTheirNames) {
    const std::set<std::string> expected = {
        "panel",           "button",          "buttonPressed",   "buttonSecondary", "iconHint",
        "iconUndo",        "iconSettings",    "iconScores",      "iconNewGame",     "iconAutoComplete",
        "iconClose",       "iconShare",       "iconInfo",        "iconRate",        "toggleBackground",
        "toggleCheckmark", "radioBackground", "radioCheckmark",  "switchTrackOn",   "switchTrackOff",
        "switchKnob",      "scrollbarTrack",  "scrollbarHandle", "progressBarBack", "progressBarFill",
        "starEmpty",       "starFull",        "backdrop",        "toast",           "selectionMarker",
        "hintGlow",        "focusRing"};
    std::set<std::string> files;
    for (const std::string& name : expected) files.insert(name + ".png");
    EXPECT_EQ(filesIn(kAssets / "Textures/UI"), files);
    // Sizes are left free here; a width above 0 only shows that the file has a PNG header.
    for (const std::string& f : files) EXPECT_GT(pngSize(kAssets / "Textures/UI" / f).w, 0) << f;
}

TEST(ArtTree, NoTwoFacesBacksOrBackgroundsAreTheSameFile) {
    // Within each kind, maps the full contents of a file to the first path that had them. Only
    // byte-for-byte equality counts: the same pixels compressed differently would pass.
    std::map<std::string, std::map<std::string, fs::path>> seenByKind;
    for (const FolderCase& c : cardFolders()) {
        const fs::path dir = kAssets / c.folder;
        for (const std::string& name : filesIn(dir)) {
            // When the contents are already known, emplace inserts nothing and returns the older
            // entry, so the message can name both files.
            const auto [it, fresh] = seenByKind[c.kind].emplace(readFile(dir / name), dir / name);
            EXPECT_TRUE(fresh) << dir / name << " is identical to " << it->second;
        }
    }
    std::map<std::string, fs::path> backgrounds;
    // Goes by expected names, not by what is in the folder, so two missing backgrounds both read
    // as empty and are reported as identical.
    for (const std::string& name : numberedNames("background", 12)) {
        const fs::path p = kAssets / "Textures/Backgrounds" / name;
        const auto [it, fresh] = backgrounds.emplace(readFile(p), p);
        EXPECT_TRUE(fresh) << p << " is identical to " << it->second;
    }
}

TEST(ArtPixels, CardsHaveTransparentRoundedCornersAndOpaquePaper) {
    for (const char* file : {"Textures/Cards/HD/Set0/0_1.png", "Textures/Cards/SD/Set6/3_13.png",
                             "Textures/Backs/HD/back1.png", "Textures/Backs/SD/back18.png"}) {
        const Rgba img = decode(kAssets / file);
        ASSERT_GT(img.w, 0) << file;
        // The first pair is spelled out so that the type of the list can be deduced; the other
        // entries convert to it.
        for (auto [x, y] : {std::pair{0, 0}, {img.w - 1, 0}, {0, img.h - 1}, {img.w - 1, img.h - 1}})
            EXPECT_EQ(img.at(x, y)[3], 0) << file << " corner " << x << "," << y;
        EXPECT_EQ(img.at(img.w / 2, img.h / 2)[3], 255) << file;
        // Halfway along the top the outline is straight, so the paper must be solid by the fourth
        // row.
        EXPECT_EQ(img.at(img.w / 2, 3)[3], 255) << file << " top edge";
    }
}

TEST(ArtPixels, BackgroundsAreOpaqueDarkAndCalmSoWhiteCardsStandOut) {
    for (int n = 1; n <= 12; ++n) {
        const Rgba img = decode(kAssets / ("Textures/Backgrounds/background" + std::to_string(n) + ".png"));
        // Also keeps an unreadable picture, which has no pixels, from reaching the divisions by
        // the pixel count.
        ASSERT_EQ(img.w, 1600) << n;
        double sum = 0, sumSq = 0;
        bool opaque = true;
        for (const auto& p : img.px) {
            const double l = luminance(p);
            sum += l;
            sumSq += l * l;
            opaque = opaque && p[3] == 255;
        }
        const double mean = sum / img.px.size();
        // Standard deviation as the root of the mean square minus the squared mean. Half the
        // pixels at 0.1 and half at 0.3 give sqrt(0.05 - 0.04) = 0.1, too restless for the limit
        // of 0.08.
        const double spread = std::sqrt(sumSq / img.px.size() - mean * mean);
        EXPECT_TRUE(opaque) << n;
        EXPECT_GT(mean, 0.03) << n;
        EXPECT_LT(mean, 0.35) << n;
        EXPECT_LT(spread, 0.08) << n;
    }
}

TEST(ArtPixels, DefaultBackgroundIsGreenFelt) {
    const Rgba img = decode(kAssets / "Textures/Backgrounds/background6.png");
    ASSERT_GT(img.w, 0);
    const auto& p = img.at(img.w / 2, img.h / 2);
    // The sum is computed as int, so a bright channel plus 30 cannot wrap around at 255.
    EXPECT_GT(p[1], p[0] + 30);
    EXPECT_GT(p[1], p[2] + 30);
}

TEST(ArtPixels, IconsAreWhiteOnTransparentSoTheyCanBeTinted) {
    for (const char* icon : {"iconHint", "iconUndo", "iconSettings", "iconScores", "iconNewGame", "iconAutoComplete",
                             "iconClose", "iconShare", "iconInfo", "iconRate"}) {
        const Rgba img = decode(kAssets / "Textures/UI" / (std::string(icon) + ".png"));
        ASSERT_GT(img.w, 0) << icon;
        int drawn = 0, coloured = 0;
        for (const auto& p : img.px) {
            // Nearly invisible pixels are skipped, as their colour hardly shows. All others need
            // even their weakest channel at 235 or more, because tinting multiplies and only white
            // takes on the tint unchanged.
            if (p[3] < 16) continue;
            ++drawn;
            if (std::min({p[0], p[1], p[2]}) < 235) ++coloured;
        }
        EXPECT_EQ(img.at(0, 0)[3], 0) << icon;
        // More than a twentieth of the area must be drawn, so an empty picture cannot pass for
        // having no coloured pixels.
        EXPECT_GT(drawn, img.w * img.h / 20) << icon;
        EXPECT_EQ(coloured, 0) << icon;
    }
}

TEST(ArtSounds, EffectsAreShortQuietMonoPcmWithoutClicks) {
    for (const char* name : {"cardSlide", "cardTurn", "clickIn", "clickOut", "deal", "win", "bonus", "wrongMove"}) {
        SCOPED_TRACE(name);
        const std::string wav = readFile(kAssets / "Sounds" / (std::string(name) + ".wav"));
        // The fixed offsets below assume the plain 44-byte header with the samples right behind
        // it; a shorter file must not reach them.
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(wav.substr(0, 4), "RIFF");
        EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
        EXPECT_EQ(littleEndian(wav, 20, 2), 1u);      // PCM
        EXPECT_EQ(littleEndian(wav, 22, 2), 1u);      // mono
        EXPECT_EQ(littleEndian(wav, 24, 4), 44100u);  // sample rate
        EXPECT_EQ(littleEndian(wav, 34, 2), 16u);     // bits
        ASSERT_EQ(wav.substr(36, 4), "data");
        const std::uint32_t bytes = littleEndian(wav, 40, 4);
        // The data must run exactly to the end of the file, which keeps each sample read below
        // within the string.
        ASSERT_EQ(bytes, wav.size() - 44);
        // Two bytes per mono sample, so 44100 bytes are 22050 samples, or half a second.
        const std::size_t count = bytes / 2;
        const double seconds = count / 44100.0;
        EXPECT_GT(seconds, 0.03);
        EXPECT_LT(seconds, 2.0);
        double peak = 0;
        for (std::size_t i = 0; i < count; ++i)
            peak = std::max(peak, std::abs(static_cast<std::int16_t>(littleEndian(wav, 44 + 2 * i, 2)) / 32768.0));
        EXPECT_GT(peak, 0.05);
        EXPECT_LT(peak, 0.5);
        // The cast to int16_t restores the sign: bytes 00 C0 read as 49152, become -16384 and give
        // 0.5. Both ends must stay below 0.01, about 327 steps, since a jump from or to silence is
        // heard as a click.
        const auto sampleAt = [&](std::size_t i) {
            return std::abs(static_cast<std::int16_t>(littleEndian(wav, 44 + 2 * i, 2)) / 32768.0);
        };
        EXPECT_LT(sampleAt(0), 0.01);
        EXPECT_LT(sampleAt(count - 1), 0.01);
    }
}

TEST(ArtFonts, FontsShipWithTheirLicence) {
    // file_size throws when the font is missing, which also fails the test; the minimum rules out
    // an empty or stub file.
    EXPECT_GT(fs::file_size(kAssets / "Fonts/DejaVuSans.ttf"), 100000u);
    EXPECT_NE(readFile(kAssets / "Fonts/LICENSE-DejaVu.txt").find("DejaVu"), std::string::npos);
}

TEST(ArtTree, TheCardShadowPiecesFitTogetherAndFadeToNothingAtTheirEdges) {
    const fs::path dir = kAssets / "Textures/Shadows";
    EXPECT_EQ(filesIn(dir),
              (std::set<std::string>{"cardShadowTop.png", "cardShadowMiddle.png", "cardShadowBottom.png"}));
    const Rgba top = decode(dir / "cardShadowTop.png");
    const Rgba middle = decode(dir / "cardShadowMiddle.png");
    const Rgba bottom = decode(dir / "cardShadowBottom.png");
    // A card of the HD size with 28 pixels of blur around it, cut in half, and a strip of its middle.
    ASSERT_EQ(top.w, 154 + 56);
    // 276 / 2 = 138 rows. These sizes are asserted, not just expected, because the pixel
    // comparisons below index all three pictures with shared coordinates.
    ASSERT_EQ(top.h, (220 + 56) / 2);
    ASSERT_EQ(bottom.w, top.w);
    ASSERT_EQ(bottom.h, top.h);
    ASSERT_EQ(middle.w, top.w);
    // Without a row the last loop would compare nothing and pass.
    ASSERT_GT(middle.h, 0);
    const int cx = top.w / 2;
    EXPECT_LE(top.at(cx, 0)[3], 2) << "the blur fades to nothing at the outer edge";
    EXPECT_LE(top.at(0, top.h - 1)[3], 2);
    EXPECT_GT(top.at(cx, top.h - 1)[3], 100) << "dark under the card";
    // The bottom half must mirror the top: row 0 is compared with row 137, row 137 with row 0.
    // Columns 0 and 20 lie in the blur, cx under the card, and a difference of 2 in alpha is
    // tolerated.
    for (int y = 0; y < top.h; ++y)
        for (int x : {0, 20, cx}) EXPECT_NEAR(top.at(x, y)[3], bottom.at(x, bottom.h - 1 - y)[3], 2) << x << "," << y;
    // The middle strip joins the halves seamlessly: every row equals the halves' inner rows.
    for (int y = 0; y < middle.h; ++y)
        for (int x = 0; x < middle.w; x += 7) EXPECT_NEAR(middle.at(x, y)[3], top.at(x, top.h - 1)[3], 2) << x;
}

TEST(ArtTree, TheWindowIconIsASquareOfFeltWithRoundedCorners) {
    const Rgba icon = decode(kAssets / "Textures/Icon/solitaire.png");
    ASSERT_EQ(icon.w, 256);
    ASSERT_EQ(icon.h, 256);
    EXPECT_EQ(icon.at(2, 2)[3], 0) << "the corner lies outside the rounded square";
    // Halfway down the left side, away from the rounded corners, the square must already be solid.
    EXPECT_EQ(icon.at(20, 128)[3], 255);
    EXPECT_GT(icon.at(20, 128)[1], icon.at(20, 128)[0]) << "felt green at the edge";
    // Above 0.8 means lighter than a grey of 204, which felt dark enough for the table would not
    // reach.
    EXPECT_GT(luminance(icon.at(128, 60)), 0.8) << "a card in the middle";
}
