// The SDL backend: headless drawing to the right pixels, screenshots, pictures, text, sound, input events
// and what it reports about the machine.
#include <gtest/gtest.h>

#include <SDL_image.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/AudioDevice.h"
#include "engine/ui/Image.h"
#include "platform/HostInfo.h"
#include "platform/ScaledTextureCache.h"
#include "platform/SdlBackend.h"
#include "platform/SdlEvents.h"
#include "platform/SdlTexture.h"
#include "temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

using engine::Color;
using engine::DrawList;
using engine::DrawQuad;
using engine::InputEvent;
using Kind = engine::InputEvent::Kind;
namespace fs = std::filesystem;

namespace {

// Checks the SDL backend by its results: frames are rendered from hand-built draw lists, saved as
// screenshots, read back and compared pixel by pixel. Small pictures and a sound clip are written
// to a temporary folder first, so the expected colours are known exactly. Window tests skip
// themselves where no window or display can be had, and one starts a display server of its own.
// The event tests need no backend: they hand made-up SDL events to the translator and compare what
// comes out. The scaled picture cache is likewise tested alone, by counting how many pictures each
// frame had to scale.
const char* const dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Channels are in red, green, blue, alpha order from 0 to 255, so that an expected colour can be
// written in braces.
struct Rgba {
    int r, g, b, a;
};

// Corners run clockwise from the top left with y growing downwards, and the texture coordinates
// span the whole picture. The far edges are exclusive: x 100 and w 40 cover columns 100 to 139. A
// null texture gives a plain rectangle in the colour.
DrawQuad quad(const engine::Texture* texture, float x, float y, float w, float h, Color color = {}) {
    DrawQuad q;
    q.texture = texture;
    q.color = color;
    q.corners[0] = {x, y, 0, 0};
    q.corners[1] = {x + w, y, 1, 0};
    q.corners[2] = {x + w, y + h, 1, 1};
    q.corners[3] = {x, y + h, 0, 1};
    return q;
}

// A picture whose left half is blue and right half green, opaque; with or without an alpha channel.
fs::path writeTwoColourPng(const fs::path& dir, int w, int h, bool alphaChannel = true) {
    platform::SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(
        0, w, h, alphaChannel ? 32 : 24, alphaChannel ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB24)};
    SDL_Rect left{0, 0, w / 2, h};
    // The right half takes what the left one leaves, so an odd width has no unfilled column: 5
    // splits into 2 and 3.
    SDL_Rect right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s.get(), &left, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    SDL_FillRect(s.get(), &right, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    // The two variants have different names and can lie in one folder without replacing each
    // other.
    const fs::path file = dir / (alphaChannel ? "two.png" : "two-rgb.png");
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    return file;
}

// An opaque picture of one colour, with the columns listed in another.
fs::path writeSolidPng(const fs::path& dir, int w, int h, Rgba colour, std::initializer_list<int> columns = {},
                       Rgba columnColour = {}) {
    platform::SurfacePtr s{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, colour.r, colour.g, colour.b, colour.a));
    for (const int x : columns) {
        const SDL_Rect column{x, 0, 1, h};
        // Columns are always written opaque; only the red, green and blue of columnColour count.
        SDL_FillRect(s.get(), &column, SDL_MapRGBA(s->format, columnColour.r, columnColour.g, columnColour.b, 255));
    }
    // The name is fixed, so a second call for the same folder replaces the first picture.
    const fs::path file = dir / "solid.png";
    EXPECT_EQ(IMG_SavePNG(s.get(), file.c_str()), 0);
    return file;
}

class HeadlessTest : public ::testing::Test {
protected:
    // Declared before the backend and so destroyed after it: the folder is still there for as long
    // as the backend lives.
    const TempFolder temp{"platform-test"};
    // The first option asks for drawing without a window; the window tests pass false there. The
    // size is the one the screenshots must have.
    platform::SdlBackend backend{platform::SdlBackendOptions{true, 1280, 720}};

    // The last frame as written by saveScreenshot, read back.
    platform::SurfacePtr shot() {
        // Each call overwrites the same file, so a test that renders in a loop reads the newest
        // frame.
        const fs::path file = temp.path / "shot.png";
        EXPECT_TRUE(backend.saveScreenshot(file.string()));
        platform::SurfacePtr loaded{IMG_Load(file.c_str())};
        // A fatal assertion needs a function returning void, so this one only records the failure;
        // callers check the returned surface before reading pixels.
        EXPECT_NE(loaded, nullptr) << IMG_GetError();
        // pixel() reads whole 32-bit words, so whatever format the file was loaded in is converted
        // to one with four bytes a pixel.
        return platform::SurfacePtr{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    }
    static Rgba pixel(SDL_Surface* s, int x, int y) {
        // The pitch is the length of a row in bytes and may include padding, so the row step is
        // pitch / 4 words and not the width.
        const Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Uint8 r, g, b, a;
        SDL_GetRGBA(v, s->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // The default tolerance of 1 leaves room for rounding in scaling and blending; tests pass 0
    // where a colour must arrive unchanged.
    static void expectPixel(SDL_Surface* s, int x, int y, Rgba want, int tolerance = 1) {
        const Rgba got = pixel(s, x, y);
        EXPECT_NEAR(got.r, want.r, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tolerance) << "at " << x << "," << y;
        EXPECT_NEAR(got.a, want.a, tolerance) << "at " << x << "," << y;
    }
};

}  // namespace

TEST_F(HeadlessTest, SolidQuadCoversExactlyItsPixelsOverTheClearColour) {
    DrawList frame;
    frame.clear = Color::rgb255(10, 20, 30);
    frame.quads.push_back(quad(nullptr, 100, 50, 40, 30, Color::rgb255(255, 0, 0)));
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 1280);
    EXPECT_EQ(s->h, 720);
    // 40 by 30 pixels from (100, 50) end at (139, 79). The two opposite corners must be red, while
    // column 140, row 80 and the pixel before the first corner must still show the clear colour.
    expectPixel(s.get(), 100, 50, {255, 0, 0, 255}, 0);
    expectPixel(s.get(), 139, 79, {255, 0, 0, 255}, 0);
    expectPixel(s.get(), 140, 50, {10, 20, 30, 255}, 0);
    expectPixel(s.get(), 100, 80, {10, 20, 30, 255}, 0);
    expectPixel(s.get(), 99, 49, {10, 20, 30, 255}, 0);
}

TEST_F(HeadlessTest, TextureDrawsAtItsSizeScaledTintedAndBlended) {
    auto texture = backend.loadTexture(writeTwoColourPng(temp.path, 40, 20).string());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 20);
    DrawList frame;
    frame.clear = Color::rgb255(255, 255, 255);
    frame.quads.push_back(quad(texture.get(), 10, 10, 40, 20));
    frame.quads.push_back(quad(texture.get(), 100, 100, 160, 80));  // four times the size
    frame.quads.push_back(quad(texture.get(), 300, 10, 40, 20, Color{1.0f, 1.0f, 1.0f, 0.5f}));
    frame.quads.push_back(quad(texture.get(), 400, 10, 40, 20, Color{1.0f, 0.0f, 0.0f, 1.0f}));
    // Scaled pictures are drawn from prescaled copies, which must take the tint and transparency too.
    frame.quads.push_back(quad(texture.get(), 500, 10, 80, 40, Color{0.0f, 1.0f, 1.0f, 0.5f}));
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    // The picture drawn from x 10 changes from blue to green at x 30, so 15 and 45 lie well inside
    // either half. At four times the size, from x 100, the change is at 180, between the samples
    // at 120 and 240.
    expectPixel(s.get(), 15, 20, {0, 0, 255, 255}, 0);
    expectPixel(s.get(), 45, 20, {0, 255, 0, 255}, 0);
    expectPixel(s.get(), 120, 140, {0, 0, 255, 255});
    expectPixel(s.get(), 240, 140, {0, 255, 0, 255});
    expectPixel(s.get(), 9, 9, {255, 255, 255, 255}, 0);
    // Half transparent over white.
    expectPixel(s.get(), 305, 20, {128, 128, 255, 255}, 2);
    // A red tint keeps only red, which neither half has.
    expectPixel(s.get(), 405, 20, {0, 0, 0, 255}, 0);
    // The tint removes red and keeps green and blue. At half alpha over white, red becomes 0 * 0.5
    // + 255 * 0.5, about 128, and so does whichever of green and blue that half of the picture
    // lacks.
    expectPixel(s.get(), 510, 30, {128, 128, 255, 255}, 2);
    expectPixel(s.get(), 570, 30, {128, 255, 128, 255}, 2);
}

// Runs the cache against a software renderer that draws into a small surface, so no window is
// needed. The tests never look at pixels: they watch how many copies the cache holds and how many
// a frame had to make.
class ScaledTextureCacheTest : public ::testing::Test {
protected:
    std::unique_ptr<platform::SdlTexture> picture(const char* name) {
        // The texture's pixels are never filled in, since only the making and keeping of copies is
        // tested.
        return std::make_unique<platform::SdlTexture>(
            name, 40, 20,
            platform::TexturePtr{
                SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 20)},
            true);
    }
    // Draws the pictures at their sizes as one frame of a screen; returns how many had to be scaled.
    std::size_t frame(std::pair<int, int> screen,
                      const std::vector<std::pair<const platform::SdlTexture*, int>>& drawn) {
        // All pictures are asked for before endFrame closes the frame. The count then covers just
        // this frame: a copy already held adds nothing, a new width adds one. An empty list stands
        // for a frame that draws no scaled picture.
        for (const auto& [texture, width] : drawn) EXPECT_NE(cache.get(renderer.get(), *texture, width, 40), nullptr);
        cache.endFrame(screen.first, screen.second);
        return cache.lastFrameScalings().size();
    }

    // The order of these three members matters. They are destroyed from the last to the first, so
    // the cache lets its copies go while the renderer still exists, and the renderer goes before
    // the surface it draws into.
    platform::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)};
    platform::RendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    platform::ScaledTextureCache cache;
};

TEST_F(ScaledTextureCacheTest, ReadiedCopiesWaitForTheirFirstFrameAndOnlyAFewWait) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const auto felt = picture("felt");
    const std::pair<int, int> screen{1280, 720};

    cache.prepare(renderer.get(), *felt, 80, 40);
    // Three frames that draw nothing must not cost the readied copy its place, as no frame has
    // used it yet.
    for (int f = 0; f < 3; ++f) frame(screen, {});
    EXPECT_EQ(cache.size(), 1u) << "kept, unused, until a frame draws it";
    EXPECT_EQ(frame(screen, {{felt.get(), 80}}), 0u) << "the frame drew the readied copy";
    // The copy has now been drawn once and lost its protection, so a single frame without it is
    // enough to drop it.
    frame(screen, {});
    EXPECT_EQ(cache.size(), 0u) << "once drawn, it goes when frames stop drawing it";

    std::vector<std::unique_ptr<platform::SdlTexture>> waiting;
    // The loop runs up to and including the limit and so makes one picture more than may wait.
    for (std::size_t i = 0; i <= platform::ScaledTextureCache::readiedLimit; ++i) waiting.push_back(picture("ad"));
    for (const auto& texture : waiting) cache.prepare(renderer.get(), *texture, 80, 40);
    frame(screen, {});
    EXPECT_EQ(cache.size(), platform::ScaledTextureCache::readiedLimit) << "readying one more lets the first go";
    // The first picture's copy made way for the last one's, so drawing it scales again, while the
    // last is found ready.
    EXPECT_EQ(frame(screen, {{waiting.front().get(), 80}}), 1u);
    EXPECT_EQ(frame(screen, {{waiting.back().get(), 80}}), 0u);
}

TEST_F(ScaledTextureCacheTest, TurningTheScreenBackFindsTheCopiesItsLastFrameDrew) {
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    const auto feltPicture = picture("felt"), cardPicture = picture("card");
    const platform::SdlTexture *felt = feltPicture.get(), *card = cardPicture.get();
    // The three screens differ in size, which is all the cache is told about them at the end of a
    // frame.
    const std::pair<int, int> landscape{1280, 720}, portrait{720, 1280}, wide{1920, 1080};

    EXPECT_EQ(frame(landscape, {{felt, 80}, {card, 50}}), 2u);
    // A card turning over passes through a width the last landscape frame no longer draws.
    EXPECT_EQ(frame(landscape, {{felt, 80}, {card, 30}}), 1u);
    // The frame that drew the card at 30 let its copy at 50 go, so the card is scaled anew; the
    // felt at 80 was drawn throughout and is not.
    EXPECT_EQ(frame(landscape, {{felt, 80}, {card, 50}}), 1u);
    EXPECT_EQ(frame(portrait, {{felt, 120}, {card, 60}}), 2u);
    EXPECT_EQ(frame(portrait, {{felt, 120}, {card, 60}}), 0u);
    // The four are felt at 80 and card at 50 for landscape, felt at 120 and card at 60 for
    // portrait. The card at 30 is gone.
    EXPECT_EQ(cache.size(), 4u) << "both screens' copies, not the one in passing";
    EXPECT_EQ(frame(landscape, {{felt, 80}, {card, 50}}), 0u);
    EXPECT_EQ(frame(portrait, {{felt, 120}, {card, 60}}), 0u);
    EXPECT_EQ(frame(wide, {{felt, 100}}), 1u);
    // What remains is the portrait pair, from the screen shown just before, and the felt at 100
    // for the new one.
    EXPECT_EQ(cache.size(), 3u) << "a third screen lets the first screen's copies go";
    // Landscape was the screen let go, so its felt at 80 has to be scaled again.
    EXPECT_EQ(frame(landscape, {{felt, 80}}), 1u);
}

TEST_F(HeadlessTest, PictureWithoutAlphaChannelStillFades) {
    auto texture = backend.loadTexture(writeTwoColourPng(temp.path, 40, 20, false).string());
    ASSERT_NE(texture, nullptr);
    // Makes sure the picture really loaded as one without alpha; otherwise the fading below would
    // prove nothing.
    ASSERT_TRUE(dynamic_cast<const platform::SdlTexture&>(*texture).opaque());
    DrawList frame;
    frame.clear = Color::rgb255(255, 255, 255);
    const Color half{1.0f, 1.0f, 1.0f, 0.5f};
    frame.quads.push_back(quad(texture.get(), 0, 0, 40, 20));
    frame.quads.push_back(quad(texture.get(), 100, 0, 40, 20, half));
    // Twice the size as well as half transparent, so the scaled copy of an opaque picture has to
    // fade too.
    frame.quads.push_back(quad(texture.get(), 200, 0, 80, 40, half));
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    expectPixel(s.get(), 5, 5, {0, 0, 255, 255}, 0);
    expectPixel(s.get(), 105, 5, {128, 128, 255, 255}, 2);
    expectPixel(s.get(), 210, 10, {128, 128, 255, 255}, 2);
}

TEST_F(HeadlessTest, ClipRectangleLimitsAQuad) {
    DrawList frame;
    frame.clear = Color::rgb255(0, 0, 0);
    DrawQuad q = quad(nullptr, 0, 0, 200, 200, Color::rgb255(0, 255, 0));
    q.clipped = true;
    // Position, then size: columns 50 to 59 and rows 60 to 69. Column 49 and row 70 are the
    // nearest pixels outside and must stay black, although the quad itself reaches to 200.
    q.clip = {50, 60, 10, 10};
    frame.quads.push_back(q);
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    expectPixel(s.get(), 55, 65, {0, 255, 0, 255}, 0);
    expectPixel(s.get(), 49, 65, {0, 0, 0, 255}, 0);
    expectPixel(s.get(), 55, 70, {0, 0, 0, 255}, 0);
}

// A dialog zooming in scales its nine-sliced panel by every fraction on the way: the nine pieces must still meet
// on the same pixel edges, or lines of the table behind shine through between them.
TEST_F(HeadlessTest, NineSlicedPictureHasNoSeamsAtFractionalScales) {
    const Rgba panel{200, 90, 40, 255};
    auto texture = backend.loadTexture(writeSolidPng(temp.path, 64, 64, panel).string());
    ASSERT_NE(texture, nullptr);
    // Left empty, since a panel draws no text; the draw context just needs one to refer to.
    const engine::ui::Fonts fonts;
    // The panel is 420 by 260 around the origin, in coordinates where y grows upwards.
    const engine::ui::Rect area{{-210.0f, -130.0f}, {210.0f, 130.0f}};
    const float border[4] = {20.0f, 20.0f, 20.0f, 20.0f};
    for (const float scale : {0.3137f, 0.5f, 0.6543f, 0.83f, 0.917f, 1.0f, 1.137f, 1.5021f}) {
        DrawList frame;
        // Against black, a gap in the panel differs from its colour by far more than the tolerance
        // used below.
        frame.clear = Color{0, 0, 0, 1};
        engine::ui::DrawContext context{frame, nullptr, fonts};
        engine::ui::DrawState state;
        // Maps x to x * scale + 640.37 and y to 360.61 - y * scale. The fractional offsets put the
        // panel's edges between pixels even at scale 1, where rounding of neighbouring pieces
        // could disagree.
        state.toScreen = {scale, 0.0f, 0.0f, -scale, 640.37f, 360.61f};
        engine::ui::Image::addSliced(context, state, area, texture.get(), border, 1.7f, Color{1, 1, 1, 1});
        backend.render(frame);
        auto s = shot();
        ASSERT_NE(s, nullptr);
        // One pixel in from each outer edge, every row and column across the panel is the picture's colour.
        const int x0 = static_cast<int>(std::ceil(640.37f + area.min.x * scale)) + 1;
        // At scale 0.5 the right edge is 640.37 + 105 = 745.37, which gives 744 here; the loop
        // stops before it, so the partly covered edge pixels are never judged.
        const int x1 = static_cast<int>(std::floor(640.37f + area.max.x * scale)) - 1;
        // The y axis is flipped, so the top row comes from the largest y. At scale 0.5 that is
        // 360.61 - 65 = 295.61, rounded up to 296 and moved in to 297.
        const int y0 = static_cast<int>(std::ceil(360.61f - area.max.y * scale)) + 1;
        const int y1 = static_cast<int>(std::floor(360.61f - area.min.y * scale)) - 1;
        int seamPixels = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba p = pixel(s.get(), x, y);
                // The channel differences are added up, and a sum of up to 3 passes as rounding.
                if (std::abs(p.r - panel.r) + std::abs(p.g - panel.g) + std::abs(p.b - panel.b) > 3) {
                    // Only the first bad pixel of a scale is reported with its place; the total
                    // follows after the loops, so a long seam does not flood the output.
                    if (seamPixels++ == 0) ADD_FAILURE() << "scale " << scale << ": seam at " << x << "," << y;
                }
            }
        EXPECT_EQ(seamPixels, 0) << "scale " << scale;
    }
}

// The stretched middle of a nine-slice samples half a texel inside its slice lines; drawn in software it must still
// show its first and last texels, or a button's gradient loses a row.
TEST_F(HeadlessTest, StretchedSliceKeepsItsFirstAndLastTexels) {
    const Rgba blue{0, 0, 255, 255};
    // Twelve columns with side borders of 4 leave columns 4 to 7 as the middle. Its first and last
    // are green and all else is blue, so a lost edge texel shows as missing green.
    auto texture = backend.loadTexture(writeSolidPng(temp.path, 12, 4, blue, {4, 7}, {0, 255, 0, 255}).string());
    ASSERT_NE(texture, nullptr);
    DrawList frame;
    const engine::ui::Fonts fonts;
    engine::ui::DrawContext context{frame, nullptr, fonts};
    engine::ui::DrawState state;
    // Only flips y, so the area from -40 to -10 lands on rows 10 to 40 and the samples at row 20
    // fall inside it.
    state.toScreen = {1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 0.0f};
    // Borders at the sides only: the picture is cut into three columns and not into rows.
    const float border[4] = {4.0f, 0.0f, 4.0f, 0.0f};
    engine::ui::Image::addSliced(context, state, {{100.0f, -40.0f}, {300.0f, -10.0f}}, texture.get(), border, 1.0f,
                                 Color{1, 1, 1, 1});
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    expectPixel(s.get(), 103, 20, blue, 0);
    // The area from 100 to 300 has its left border on pixels 100 to 103, the stretched middle on
    // 104 to 295 and the right border on 296 to 299. The middle's end pixels may mix in a little
    // of the neighbouring blue, hence the tolerance of 40.
    expectPixel(s.get(), 104, 20, {0, 255, 0, 255}, 40);
    expectPixel(s.get(), 200, 20, blue, 0);
    expectPixel(s.get(), 295, 20, {0, 255, 0, 255}, 40);
    expectPixel(s.get(), 296, 20, blue, 0);
}

TEST_F(HeadlessTest, FramesAreIdenticalAndFollowAResize) {
    auto texture = backend.loadTexture(writeTwoColourPng(temp.path, 40, 20).string());
    DrawList frame;
    // Fractional edges, scaling, a tint and transparency together bring in the steps where
    // rounding could differ from one frame to the next.
    frame.quads.push_back(quad(texture.get(), 10.3f, 10.7f, 93.4f, 133.2f, Color{0.9f, 0.8f, 0.7f, 0.6f}));
    backend.render(frame);
    const fs::path first = temp.path / "first.png";
    ASSERT_TRUE(backend.saveScreenshot(first.string()));
    backend.render(frame);
    const fs::path second = temp.path / "second.png";
    ASSERT_TRUE(backend.saveScreenshot(second.string()));
    std::ifstream a(first, std::ios::binary);
    std::ifstream b(second, std::ios::binary);
    // The files are compared byte by byte, which is stricter than comparing sampled pixels.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(a), {}), std::string(std::istreambuf_iterator<char>(b), {}));

    // The texture was loaded before the resize and is drawn again after it; the reported size and
    // the next screenshot must both follow the new one.
    backend.resize(720, 1280);
    EXPECT_EQ(backend.deviceInfo().screenWidth, 720);
    EXPECT_EQ(backend.deviceInfo().screenHeight, 1280);
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 720);
    EXPECT_EQ(s->h, 1280);
}

TEST_F(HeadlessTest, ScreenshotToAnUnwritablePlaceFails) {
    // A frame is rendered first, so the missing folders are the only reason left for the
    // screenshot to fail.
    backend.render(DrawList{});
    EXPECT_FALSE(backend.saveScreenshot((temp.path / "no" / "such" / "folder.png").string()));
}

TEST_F(HeadlessTest, MissingOrBrokenPictureIsNull) {
    EXPECT_EQ(backend.loadTexture((temp.path / "missing.png").string()), nullptr);
    const fs::path broken = temp.path / "broken.png";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the load tries to read it.
    std::ofstream(broken) << "not a picture";
    EXPECT_EQ(backend.loadTexture(broken.string()), nullptr);
    // A folder exists as a path but is no picture, and must give null just as a missing file does.
    EXPECT_EQ(backend.loadTexture(temp.path.string()), nullptr);
}

TEST_F(HeadlessTest, TextIsWhiteOnTransparentAndWraps) {
    // The last value is the width to wrap at, and 0 keeps the text on one line. The heart lies
    // outside ASCII, so the text has to be handled as UTF-8.
    auto line = backend.renderText({dejaVu, 24, "Nouvelle partie \u2665", 0});
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->width(), 100);
    EXPECT_GT(line->height(), 20);
    auto wrapped = backend.renderText({dejaVu, 24, "Nouvelle partie \u2665", 120});
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width(), 120);
    // The same text held to 120 pixels can only fit by taking more lines, so it must come out
    // taller.
    EXPECT_GT(wrapped->height(), line->height());

    DrawList frame;
    frame.clear = Color{0, 0, 0, 1};
    frame.quads.push_back(
        quad(line.get(), 0, 0, static_cast<float>(line->width()), static_cast<float>(line->height())));
    backend.render(frame);
    auto s = shot();
    ASSERT_NE(s, nullptr);
    int white = 0;
    int coloured = 0;
    for (int y = 0; y < line->height(); ++y)
        for (int x = 0; x < line->width(); ++x) {
            const Rgba p = pixel(s.get(), x, y);
            // Each comparison adds 0 or 1. Over black, the soft edges of white letters may be any
            // grey, but their three channels must be equal.
            white += p.r == 255 && p.g == 255 && p.b == 255;
            coloured += p.r != p.g || p.g != p.b;
        }
    // Without some fully white pixels, an empty picture would pass the check for colour.
    EXPECT_GT(white, 50);
    EXPECT_EQ(coloured, 0);
}

TEST_F(HeadlessTest, NoTextTextureForEmptyTextOrMissingFont) {
    // The three refusals are an empty text, a font file that is not there and a size of 0; each
    // must give null and not an empty texture.
    EXPECT_EQ(backend.renderText({dejaVu, 24, "", 0}), nullptr);
    EXPECT_EQ(backend.renderText({(temp.path / "none.ttf").string(), 24, "Score", 0}), nullptr);
    EXPECT_EQ(backend.renderText({dejaVu, 0, "Score", 0}), nullptr);
}

TEST_F(HeadlessTest, DeviceInfoDescribesThisMachine) {
    const engine::DeviceInfo info = backend.deviceInfo();
    EXPECT_EQ(info.screenWidth, 1280);
    EXPECT_EQ(info.screenHeight, 720);
    EXPECT_FLOAT_EQ(info.dpi, 96.0f);
    EXPECT_EQ(info.model, platform::hostName());
    EXPECT_FALSE(info.model.empty());
    // Only the start is fixed, since what follows "Linux " depends on the machine.
    EXPECT_EQ(info.operatingSystem.rfind("Linux ", 0), 0u) << info.operatingSystem;
    EXPECT_TRUE(info.desktop);

    // A density given in the options must win over the 96 reported without one.
    platform::SdlBackendOptions dense{true, 640, 480};
    dense.dpi = 320.0f;
    EXPECT_FLOAT_EQ(platform::SdlBackend(dense).deviceInfo().dpi, 320.0f);
}

TEST(WindowBackendTest, ScreenshotHoldsTheLastPresentedFrame) {
    // Under the test environment's dummy video driver the window is real to SDL but never shown.
    std::unique_ptr<platform::SdlBackend> window;
    try {
        window = std::make_unique<platform::SdlBackend>(platform::SdlBackendOptions{false, 640, 480});
    } catch (const std::runtime_error& e) {
        // The constructor throws when no window can be made; that is a property of the machine, so
        // the test is skipped and not failed.
        GTEST_SKIP() << "no window here: " << e.what();
    }
    EXPECT_EQ(window->deviceInfo().screenWidth, 640);
    EXPECT_GT(window->deviceInfo().dpi, 0.0f);
    DrawList frame;
    frame.clear = Color::rgb255(0, 0, 255);
    frame.quads.push_back(quad(nullptr, 10, 10, 20, 20, Color::rgb255(255, 255, 0)));
    window->render(frame);
    const TempFolder temp{"platform-test"};
    const fs::path file = temp.path / "window.png";
    ASSERT_TRUE(window->saveScreenshot(file.string()));
    platform::SurfacePtr loaded{IMG_Load(file.c_str())};
    ASSERT_NE(loaded, nullptr);
    platform::SurfacePtr s{SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0)};
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 480);
    const Uint32* pixels = static_cast<const Uint32*>(s->pixels);
    // Pixel (15, 15) lies inside the yellow square, which covers 10 to 29, and (100, 100) lies
    // outside on the blue. The words read alpha, red, green, blue from the highest byte down.
    EXPECT_EQ(pixels[15 * (s->pitch / 4) + 15], 0xffffff00u);
    EXPECT_EQ(pixels[100 * (s->pitch / 4) + 100], 0xff0000ffu);
}

namespace {

// An X display of the test's own (Xvfb on a free number), for what only a real window shows; gone with the test.
class OwnDisplay {
public:
    // Starts Xvfb as a child process and learns its display number through a pipe. When the pipe,
    // the fork or the program fails, the name stays empty, which the test takes as its sign to
    // skip.
    OwnDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        server_ = fork();
        if (server_ == 0) {
            // The child needs just the writing end, whose number is passed to Xvfb; that end has
            // to stay open through the exec.
            close(fds[0]);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            // Reached only if the program could not be started. _exit leaves without running the
            // exit handlers or flushing the output buffers the child copied from the test process.
            _exit(127);
        }
        // The parent's copy of the writing end has to go, or the read below would see no end of
        // file when the child dies without writing.
        close(fds[1]);
        // Xvfb writes the number it took once it listens.
        std::string number;
        // Waits up to ten seconds for each character, so a server that never answers cannot hang
        // the test. A newline, a timeout or the end of the pipe ends the reading.
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~OwnDisplay() {
        // Must come before the kill: a process number of -1 would signal every process the user
        // may signal, and 0 the test's own process group.
        if (server_ <= 0) return;
        kill(server_, SIGTERM);
        // Waits until the server has really ended, so no zombie process is left behind.
        waitpid(server_, nullptr, 0);
    }
    // A copy would stop the same server a second time, by a number the system may have given to
    // another process by then.
    OwnDisplay(const OwnDisplay&) = delete;
    OwnDisplay& operator=(const OwnDisplay&) = delete;
    // ":N", or empty when no display could be started.
    const std::string& name() const { return name_; }

private:
    pid_t server_ = -1;
    std::string name_;
};

// Runs the command through the shell and collects its standard output. A command that cannot be
// started gives an empty text, and the exit status is not reported; error messages are included
// only if the command redirects them.
std::string output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// What `ask` prints once it shows `expected`, asking again for up to five seconds: the display server takes the
// window's properties in its own time, which on a busy machine can come after the first look.
std::string outputOnceItShows(platform::SdlBackend& window, const std::string& ask, const std::string& expected) {
    std::string text;
    // A hundred looks with 50 milliseconds between them make the five seconds, to which the
    // running time of the command itself is added.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Keeps the window's own events served between looks, as the game's loop would.
        window.pollEvents();
        text = output(ask);
        if (text.find(expected) != std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // After the last attempt the text is returned as it stands, so the caller's check fails and
    // can print what was there instead.
    return text;
}

// The display libraries SDL loads for a real window (X11, D-Bus) keep a few allocations to the end of the
// process, and SDL unloads some of them before the leak check could name them: they are not the game's.
#if defined(__SANITIZE_ADDRESS__)
using DisplayLibraryAllocations = __lsan::ScopedDisabler;
#else
struct DisplayLibraryAllocations {};
#endif

// A window on the test's own display. A display server that has just said it listens can still turn the first
// connection away when many start at once, so the window is asked for again for up to five seconds.
std::unique_ptr<platform::SdlBackend> windowOn(const platform::SdlBackendOptions& options) {
    for (int attempt = 0;; ++attempt) {
        try {
            return std::make_unique<platform::SdlBackend>(options);
        } catch (const std::runtime_error&) {
            // Attempts 0 to 49 are each followed by a wait of 100 milliseconds; the one numbered
            // 50 passes its exception on to the test.
            if (attempt == 50) throw;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

}  // namespace

TEST(WindowBackendTest, OnARealDisplayTheWindowShowsTheGamesTitleAndIcon) {
    // Declared first, so it is destroyed last: the windows must be closed before their display
    // server is stopped.
    const OwnDisplay display;
    if (display.name().empty()) GTEST_SKIP() << "no Xvfb here";
    // Both variables have to be set before a window is made, because SDL reads them when it starts
    // its video driver.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // Takes effect until the end of the test, so it has to be declared before the first window
    // loads the display libraries.
    [[maybe_unused]] const DisplayLibraryAllocations ignored;
    // The icon's first two numbers are its width and height.
    const std::string ask = "xprop -display " + display.name() +
                            " -name Solitaire -f _NET_WM_ICON 32c ' = $0 x $1' WM_NAME _NET_WM_ICON 2>&1";
    {
        // This window lives in a block of its own and is closed before the next one opens; both
        // bear the same title, and xprop finds its window by title.
        platform::SdlBackendOptions options{false, 640, 480};
        options.iconFile = std::string(SOLITAIRE_ASSET_DIR) + "/Textures/Icon/solitaire.png";
        const std::unique_ptr<platform::SdlBackend> window = windowOn(options);
        const std::string properties = outputOnceItShows(*window, ask, "= 256 x 256");
        EXPECT_NE(properties.find("\"Solitaire\""), std::string::npos) << properties.substr(0, 300);
        EXPECT_NE(properties.find("_NET_WM_ICON(CARDINAL) = 256 x 256"), std::string::npos)
            << properties.substr(0, 300);
    }
    // A missing picture leaves the window without an icon, and the game runs on.
    platform::SdlBackendOptions options{false, 640, 480};
    options.iconFile = "/nonexistent/icon.png";
    const std::unique_ptr<platform::SdlBackend> window = windowOn(options);
    // Waits for the title alone, since the icon's size must not appear this time.
    const std::string properties = outputOnceItShows(*window, ask, "\"Solitaire\"");
    EXPECT_NE(properties.find("\"Solitaire\""), std::string::npos) << properties.substr(0, 300);
    EXPECT_EQ(properties.find("256 x 256"), std::string::npos) << properties.substr(0, 300);
}

TEST(WindowBackendTest, AWindowKeepsAReadableSizeAndItsPlaceBetweenRuns) {
    std::unique_ptr<platform::SdlBackend> window;
    try {
        // Asks for 320 by 200, less than the window allows in either direction.
        window = std::make_unique<platform::SdlBackend>(platform::SdlBackendOptions{false, 320, 200});
    } catch (const std::runtime_error& e) {
        GTEST_SKIP() << "no window here: " << e.what();
    }
    // Asked for less than the smallest readable table, the window opens at that size and reports it.
    window->pollEvents();
    EXPECT_EQ(window->deviceInfo().screenWidth, 480);
    EXPECT_EQ(window->deviceInfo().screenHeight, 480);
    // The text holds the position, the width and height, and one more number. Restoring it must be
    // reported as a resize by the next poll.
    window->restoreWindowPlacement("0 0 800 600 0");
    const std::vector<InputEvent> events = window->pollEvents();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, InputEvent::Kind::Resize);
    EXPECT_EQ(events.back().width, 800);
    EXPECT_EQ(events.back().height, 600);
    // The position is left out of the comparison, as the window manager may have a say in it. In
    // "0 0 800 600 0" the search from index 2 stops at the space at index 3, and the rest is
    // compared; this counts on an x of a single digit.
    EXPECT_EQ(window->windowPlacement().substr(window->windowPlacement().find(' ', 2)), " 800 600 0");
    // In turn: nothing, too few numbers, a size below the smallest allowed, something left over at
    // the end, and no numbers at all. Each must be ignored as a whole, leaving the window 800
    // wide.
    for (const char* unusable : {"", "800 600", "0 0 100 100 0", "0 0 800 600 0 extra", "a b c d e"}) {
        window->restoreWindowPlacement(unusable);
        window->pollEvents();
        EXPECT_EQ(window->deviceInfo().screenWidth, 800) << unusable;
    }
}

namespace {

// A short mono 16-bit clip of silence, enough for the mixer to play.
fs::path writeWav(const fs::path& dir) {
    const std::uint32_t rate = 22050;
    const std::uint32_t samples = rate;  // one second
    const std::uint32_t bytes = samples * 2;
    std::string data;
    // Appends the bytes as they lie in memory. WAV numbers are little-endian, so this suits a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { data.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { data.append(reinterpret_cast<const char*>(&v), 2); };
    data += "RIFF";
    // The RIFF size counts everything after its own field: the 44 header bytes less the first 8,
    // plus the samples. Here that is 36 + 44100 = 44136.
    u32(36 + bytes);
    data += "WAVEfmt ";
    // In order: the length of this chunk, 1 for plain PCM, one channel, samples per second, bytes
    // per second, bytes per sample frame and bits per sample. The bytes per second must agree with
    // the rate and the frame size, 22050 * 2 = 44100.
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    data += "data";
    u32(bytes);
    data.append(bytes, '\0');
    const fs::path file = dir / "clip.wav";
    std::ofstream(file, std::ios::binary) << data;
    return file;
}

}  // namespace

TEST_F(HeadlessTest, OneVoiceAndAMissingClipPlaysNothing) {
    engine::AudioDevice* audio = backend.audio();
    ASSERT_NE(audio, nullptr);
    const fs::path clip = writeWav(temp.path);
    audio->play(clip.string());
    // Asking for channel -1 counts all the channels that are playing. It still being 1 after the
    // second play shows that the new clip replaced the old one and did not join it.
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio->play(clip.string());
    EXPECT_EQ(Mix_Playing(-1), 1);
    // Starting a clip stops the one playing, even when the new one cannot be read.
    audio->play((temp.path / "missing.wav").string());
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Played again so that stop has something to silence; the count was already 0 after the
    // missing clip.
    audio->play(clip.string());
    audio->stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

namespace {

// Builds a key press only. The repeat value is 0 for a fresh press and non-zero for those sent
// while a key is held.
SDL_Event keyEvent(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// A which of 0 stands for an ordinary mouse; SDL_TOUCH_MOUSEID marks an event SDL made up from a
// touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

SDL_Event wheel(float notches, int x, int y, float sideways = 0.0f) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    // The whole-number field drops the fraction, so 0.375 becomes 0 here. A translator that read
    // this field alone would lose slow touchpad scrolling.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseX = sideways;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

// Finger positions are fractions of the window from 0 to 1, not pixels. The touch device is any
// number other than SDL_MOUSE_TOUCHID, which would mark a mouse echoed as a finger.
SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    e.tfinger.touchId = touch;
    return e;
}

SDL_Event windowEvent(Uint8 what, int w = 0, int h = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = w;
    e.window.data2 = h;
    return e;
}

SDL_Event quitEvent() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// An expected value of nullopt means the event must produce nothing at all.
struct EventCase {
    const char* name;
    SDL_Event event;
    std::optional<InputEvent> expected;
};

// Compares exactly, coordinates and notches included, so the fields an event does not use must
// also be equal on both sides.
bool sameEvent(const InputEvent& a, const InputEvent& b) {
    return a.kind == b.kind && a.x == b.x && a.y == b.y && a.key == b.key && a.width == b.width &&
           a.height == b.height && a.notches == b.notches;
}

}  // namespace

TEST(SdlEventsTest, DesktopEventsBecomeGameEvents) {
    using engine::KeyPress;
    const EventCase cases[] = {
        {"escape", keyEvent(SDLK_ESCAPE), InputEvent::keyDown({KeyPress::escape})},
        {"android back", keyEvent(SDLK_AC_BACK), InputEvent::keyDown({KeyPress::back})},
        {"ctrl+z", keyEvent(SDLK_z, KMOD_LCTRL), InputEvent::keyDown({'z', true})},
        {"ctrl+shift+z", keyEvent(SDLK_z, KMOD_LCTRL | KMOD_LSHIFT), InputEvent::keyDown({'z', true, true})},
        {"right alt+n", keyEvent(SDLK_n, KMOD_RALT), InputEvent::keyDown({'n', false, false, true})},
        {"system key+h", keyEvent(SDLK_h, KMOD_LGUI), InputEvent::keyDown({'h', false, false, false, true})},
        {"digit", keyEvent(SDLK_7), InputEvent::keyDown({'7'})},
        {"f3", keyEvent(SDLK_F3), InputEvent::keyDown({KeyPress::function(3)})},
        {"f11", keyEvent(SDLK_F11), InputEvent::keyDown({KeyPress::function(11)})},
        {"held escape repeats", keyEvent(SDLK_ESCAPE, KMOD_NONE, 1), std::nullopt},
        {"a key with no character", keyEvent(SDLK_LSHIFT, KMOD_LSHIFT), std::nullopt},
        {"tab", keyEvent(SDLK_TAB), InputEvent::keyDown({KeyPress::tab})},
        {"held tab walks on", keyEvent(SDLK_TAB, KMOD_NONE, 1), InputEvent::keyDown({KeyPress::tab})},
        {"shift+tab", keyEvent(SDLK_TAB, KMOD_RSHIFT), InputEvent::keyDown({KeyPress::tab, false, true})},
        {"enter", keyEvent(SDLK_RETURN), InputEvent::keyDown({KeyPress::enter})},
        {"keypad enter", keyEvent(SDLK_KP_ENTER), InputEvent::keyDown({KeyPress::enter})},
        {"held enter repeats", keyEvent(SDLK_RETURN, KMOD_NONE, 1), std::nullopt},
        {"space", keyEvent(SDLK_SPACE), InputEvent::keyDown({' '})},
        {"left press", mouseButton(SDL_MOUSEBUTTONDOWN, 12, 34), InputEvent::pointer(Kind::PointerDown, 12, 34)},
        {"left release", mouseButton(SDL_MOUSEBUTTONUP, 5, 6), InputEvent::pointer(Kind::PointerUp, 5, 6)},
        {"right press", mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), std::nullopt},
        {"mouse move", mouseMotion(7, 8), InputEvent::pointer(Kind::PointerMove, 7, 8)},
        {"wheel notch towards the player", wheel(-1.0f, 30, 40), InputEvent::wheel(30, 40, -1.0f)},
        {"touchpad scroll in fractions", wheel(0.375f, 30, 40), InputEvent::wheel(30, 40, 0.375f)},
        {"sideways scroll only", wheel(0.0f, 30, 40, 2.0f), std::nullopt},
        {"touch echoed as mouse press", mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
         std::nullopt},
        {"touch echoed as mouse move", mouseMotion(1, 1, SDL_TOUCH_MOUSEID), std::nullopt},
        {"mouse echoed as finger", finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID), std::nullopt},
        {"finger down", finger(SDL_FINGERDOWN, 0.5f, 0.25f), InputEvent::pointer(Kind::PointerDown, 400, 150)},
        // The backend reports sizes from the drawing surface itself, which a window event may not match.
        {"size changed", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 720, 1280), std::nullopt},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), InputEvent::of(Kind::Pause)},
        {"focus lost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), InputEvent::of(Kind::Pause)},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), InputEvent::of(Kind::Resume)},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), InputEvent::of(Kind::Resume)},
        {"window closed", windowEvent(SDL_WINDOWEVENT_CLOSE), InputEvent::of(Kind::Quit)},
        {"quit", quitEvent(), InputEvent::of(Kind::Quit)},
    };
    for (const auto& c : cases) {
        // A fresh translator for each case, so a finger put down in one row is not still being
        // followed in the next.
        platform::SdlEvents events;
        // Finger fractions are turned into pixels with this size, so it comes before the
        // translation: 0.5 and 0.25 become 400 and 150.
        events.setScreenSize(800, 600);
        std::vector<InputEvent> out;
        events.translate(c.event, out);
        if (!c.expected) {
            EXPECT_TRUE(out.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(out.size(), 1u) << c.name;
        EXPECT_TRUE(sameEvent(out[0], *c.expected)) << c.name;
    }
}

TEST(SdlEventsTest, OneFingerIsFollowedUntilItLifts) {
    platform::SdlEvents events;
    events.setScreenSize(1000, 500);
    std::vector<InputEvent> out;
    events.translate(finger(SDL_FINGERDOWN, 0.1f, 0.2f, 1), out);
    // The second finger goes down, moves and lifts while the first is followed, and none of that
    // may reach the game.
    events.translate(finger(SDL_FINGERDOWN, 0.9f, 0.9f, 2), out);
    events.translate(finger(SDL_FINGERMOTION, 0.8f, 0.8f, 2), out);
    events.translate(finger(SDL_FINGERMOTION, 0.3f, 0.4f, 1), out);
    events.translate(finger(SDL_FINGERUP, 0.9f, 0.9f, 2), out);
    events.translate(finger(SDL_FINGERUP, 0.5f, 0.6f, 1), out);
    // With the first finger lifted, the other one may be picked up, which makes it the fourth
    // event out of seven.
    events.translate(finger(SDL_FINGERDOWN, 0.7f, 0.7f, 2), out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_TRUE(sameEvent(out[0], InputEvent::pointer(Kind::PointerDown, 100, 100)));
    EXPECT_TRUE(sameEvent(out[1], InputEvent::pointer(Kind::PointerMove, 300, 200)));
    EXPECT_TRUE(sameEvent(out[2], InputEvent::pointer(Kind::PointerUp, 500, 300)));
    EXPECT_TRUE(sameEvent(out[3], InputEvent::pointer(Kind::PointerDown, 700, 350)));
}

TEST(HostInfoTest, PreferredLanguagesFromTheEnvironment) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"nothing set", {}, {}},
        {"LANG only", {{"LANG", "fr_CA.UTF-8"}}, {"fr_CA.UTF-8"}},
        {"LANGUAGE list first, then the locale variables in order",
         {{"LANGUAGE", "de_AT:de::en"}, {"LC_ALL", "it_IT.UTF-8"}, {"LC_MESSAGES", "es_ES"}, {"LANG", "pt_BR.UTF-8"}},
         {"de_AT", "de", "en", "it_IT.UTF-8", "es_ES", "pt_BR.UTF-8"}},
        {"C and POSIX are no language", {{"LC_ALL", "C"}, {"LC_MESSAGES", "POSIX"}, {"LANG", "C.UTF-8"}}, {}},
        {"repeats kept once", {{"LANGUAGE", "fr:fr"}, {"LANG", "fr"}}, {"fr"}},
    };
    for (const auto& c : cases) {
        // Takes the place of the process environment: null for a variable that is not set, as
        // getenv gives. The pointers stay valid during the call, because they point into the
        // case's own map.
        const auto lookup = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(platform::preferredLanguages(lookup), c.expected) << c.name;
    }
}
