/*
 * Runs the game's screen through SDL, either in a desktop window or, headless, in a texture drawn
 * by the software renderer. The constructor starts SDL, opens one of the two, then the sound, and
 * hands the size to the event translator. From then on pollEvents collects input and notices a
 * changed window size, and render passes a draw list to the drawer. width_ and height_ hold the
 * current size in pixels in both modes; device information and screenshots rely on them. Pictures
 * and text become textures of this one renderer and cannot be drawn by another.
 */
#include "platform/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "engine/Log.h"
#include "platform/HostInfo.h"
#include "platform/PictureSize.h"
#include "platform/SdlConfirmation.h"
#include "platform/SdlTexture.h"

namespace platform {

namespace {

// Used when neither the options nor the display give a density.
constexpr float defaultDpi = 96.0f;
// Below this the bar labels, the info texts and the card indices stop being readable.
constexpr int minimumWindowSide = 480;

// SDL_GetError holds the latest failure, so call this before any other SDL call can replace the
// reason.
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

// The driver hints come before SDL_InitSubSystem because SDL chooses its video driver while
// starting.
SdlBackend::Subsystems::Subsystems(bool headless) {
    if (headless) {
        // Whatever the environment says, a headless run never touches a display or a sound card.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        // Hints last for the whole process, so a dummy driver forced by an earlier headless
        // backend, or by SdlAudio, would otherwise still apply. Resetting goes back to the
        // environment's value or SDL's own choice.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start SDL video");
    flags = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // IMG_Init returns the formats that are ready, so only the PNG bit is tested. Without PNG the
    // backend still starts, with a warning.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        engine::log::warning(std::string("PNG support: ") + IMG_GetError());
}

// SDL counts the starts of each subsystem, so this gives back just the ones made here; SdlAudio
// starts and stops sound by itself.
SdlBackend::Subsystems::~Subsystems() { SDL_QuitSubSystem(flags); }

// subsystems_ is declared before the window, the renderer and the textures, so it is built before
// them and destroyed after them; keep that order. If the body throws, the members already built
// release what they hold.
SdlBackend::SdlBackend(const SdlBackendOptions& options) : options_(options), subsystems_(options.headless) {
    if (options.width <= 0 || options.height <= 0) throw std::runtime_error("the screen needs a positive size");
    if (options.headless) openOffscreen();
    else openWindow();
    audio_ = std::make_unique<SdlAudio>();
    events_.setScreenSize(width_, height_);
}

SdlBackend::~SdlBackend() = default;

// The size asked for is in points, while width_ and height_ take the pixels of the drawing
// surface: 1280x720 points at double density are 2560x1440 pixels.
void SdlBackend::openWindow() {
    window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   options_.width, options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), minimumWindowSide, minimumWindowSide);
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) fail("cannot draw in the window");
    if (SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_) != 0)
        SDL_GetWindowSize(window_.get(), &width_, &height_);
    // Scaled copies pay off when the processor does the stretching, so the drawer keeps them only
    // if SDL settled on its software renderer.
    SDL_RendererInfo info{};
    drawer_.setPrescale(SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0);
}

// The 1x1 surface only gives the software renderer something to be created on; makeFrameTarget
// then turns drawing to a texture of the wanted size.
void SdlBackend::openOffscreen() {
    rendererSurface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!rendererSurface_) fail("cannot make an offscreen surface");
    renderer_.reset(SDL_CreateSoftwareRenderer(rendererSurface_.get()));
    if (!renderer_) fail("cannot make a software renderer");
    makeFrameTarget(options_.width, options_.height);
    drawer_.setPrescale(true);
}

// The new texture becomes the render target before the old one is released, since destroying the
// current target would send drawing back to the 1x1 surface. A failure throws before any member
// changes, so the old frame and its size stay in use.
void SdlBackend::makeFrameTarget(int width, int height) {
    TexturePtr frame{
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height)};
    if (!frame) fail("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " frame");
    SDL_SetRenderTarget(renderer_.get(), frame.get());
    frame_ = std::move(frame);
    width_ = width;
    height_ = height;
}

std::vector<engine::InputEvent> SdlBackend::pollEvents() {
    std::vector<engine::InputEvent> out;
    if (options_.headless) return out;  // scripted runs feed their own events
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        events_.translate(event, out);
        // Any window event asks for a new frame, and so does a renderer reset, after which the
        // contents of target textures may be lost.
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET)
            redraw_ = true;
    }
    // Comes after the queue is empty, so several size changes in one poll lead to one resize
    // event, placed last.
    followWindowSize(out);
    return out;
}

void SdlBackend::followWindowSize(std::vector<engine::InputEvent>& out) {
    // The drawing surface is the truth: a full-screen switch or a window manager may change it, refuse a
    // change or report it late, and on high-density screens it holds more pixels than the window has points.
    int w = 0;
    int h = 0;
    // A failed query or an empty surface keeps the last good size.
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0 || w <= 0 || h <= 0) return;
    int pointsW = 0;
    int pointsH = 0;
    SDL_GetWindowSize(window_.get(), &pointsW, &pointsH);
    // Set before the early return below, because the density can change while the pixel size stays
    // the same. With 2560 pixels across 1280 points it is 2.
    events_.setPixelsPerPoint(pointsW > 0 ? static_cast<float>(w) / static_cast<float>(pointsW) : 1.0f);
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    events_.setScreenSize(w, h);
    out.push_back(engine::InputEvent::resize(w, h));
}

// Returns true when an event is waiting and false on a timeout; headless it returns false at once,
// without sleeping. The wait is capped at an hour, 3,600,000 ms, which fits an int, and a negative
// time becomes 0, a mere look at the queue.
bool SdlBackend::waitForEvent(double seconds) {
    if (options_.headless) return false;
    // With no event given, SDL leaves the waiting event in the queue for the next poll.
    const int ms = static_cast<int>(std::min(seconds, 3600.0) * 1000.0);
    return SDL_WaitEventTimeout(nullptr, std::max(ms, 0)) == 1;
}

engine::DeviceInfo SdlBackend::deviceInfo() const {
    engine::DeviceInfo info;
    info.screenWidth = width_;
    info.screenHeight = height_;
    // A density given in the options wins, then the display's own if it reports a positive one,
    // then defaultDpi.
    info.dpi = options_.dpi > 0.0f ? options_.dpi : defaultDpi;
    float diagonal = 0.0f;
    if (window_ && options_.dpi <= 0.0f &&
        SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), &diagonal, nullptr, nullptr) == 0 &&
        diagonal > 0.0f)
        info.dpi = diagonal;
    info.model = hostName();
    info.operatingSystem = kernelDescription();
    info.languages = preferredLanguages();
    info.desktop = true;
    return info;
}

// Asking for the size already in use does nothing, so the frame keeps its contents. No resize
// event is queued here, unlike in followWindowSize: the caller already knows the size.
void SdlBackend::resize(int width, int height) {
    // A window's size is the user's to change; only the offscreen frame follows requests.
    if (!options_.headless || width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    makeFrameTarget(width, height);
    events_.setScreenSize(width, height);
}

// In full screen the rectangle saved by setFullscreen is written, not the one covering the
// display. A window at 100,50 of 1280x720 gives "100 50 1280 720 0". Headless the text is empty,
// which restoreWindowPlacement ignores.
std::string SdlBackend::windowPlacement() const {
    if (!window_) return {};
    SDL_Rect r = windowed_;
    if (!fullscreen_) {
        SDL_GetWindowPosition(window_.get(), &r.x, &r.y);
        SDL_GetWindowSize(window_.get(), &r.w, &r.h);
    }
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.w) + " " + std::to_string(r.h) +
           " " + (fullscreen_ ? "1" : "0");
}

void SdlBackend::restoreWindowPlacement(const std::string& placement) {
    SDL_Rect r{};
    int full = 0;
    char extra = 0;
    // The final %c catches trailing text: exactly five values must be read, so both a short line
    // and one with something after the flag are refused whole.
    if (!window_ || std::sscanf(placement.c_str(), "%d %d %d %d %d %c", &r.x, &r.y, &r.w, &r.h, &full, &extra) != 5)
        return;
    if (r.w < minimumWindowSide || r.h < minimumWindowSide || r.w > 16384 || r.h > 16384) return;
    SDL_SetWindowSize(window_.get(), r.w, r.h);
    // A place on a screen that is no longer there would hide the window: then it stays centred.
    const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
    // The window's centre must lie on some display. For "100 50 1280 720 0" that is the point
    // 740,410.
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&centre, &bounds)) {
            SDL_SetWindowPosition(window_.get(), r.x, r.y);
            break;
        }
    }
    // Comes last, so that setFullscreen saves the restored place and size as the windowed ones.
    if (full == 1) setFullscreen(true);
}

// The windowed rectangle is saved only on the way into full screen; a repeated call with true
// would otherwise overwrite it with the full-screen one. If SDL refuses, fullscreen_ keeps its old
// value. Headless only the flag changes.
void SdlBackend::setFullscreen(bool fullscreen) {
    if (window_ && fullscreen && !fullscreen_) {
        SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_.get(), &windowed_.w, &windowed_.h);
    }
    if (window_ && SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        engine::log::warning(std::string("Full screen not changed: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
}

// Takes ownership of the texture and passes null through, so callers need not check first. A pixel
// format without an alpha channel marks the picture as opaque, which lets the drawer copy it
// instead of blending.
std::unique_ptr<engine::Texture> SdlBackend::wrap(SDL_Texture* texture, const std::string& name) {
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    return std::make_unique<SdlTexture>(name, w, h, TexturePtr{texture}, !SDL_ISPIXELFORMAT_ALPHA(format));
}

std::unique_ptr<engine::Texture> SdlBackend::loadTexture(const std::string& file) {
    std::error_code ec;
    // A missing file gives null without a warning; one that is there but does not load is logged
    // below.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    SDL_Texture* texture = IMG_LoadTexture(renderer_.get(), file.c_str());
    if (!texture) engine::log::warning("Picture " + file + " not loaded: " + IMG_GetError());
    return wrap(texture, file);
}

std::unique_ptr<engine::Texture> SdlBackend::decodePicture(const std::string& bytes, const std::string& name,
                                                           std::string& error) {
    // The size is read from the header first, so a small file cannot unpack into a huge picture.
    const std::optional<PictureSize> size = readPictureSize(bytes);
    if (!size) {
        error = "not a PNG or JPEG picture";
        return nullptr;
    }
    if (size->width <= 0 || size->height <= 0 || size->width > maxPictureSide || size->height > maxPictureSide) {
        error = "a picture of " + std::to_string(size->width) + "x" + std::to_string(size->height) + " pixels";
        return nullptr;
    }
    // SDL reads the bytes in place, so they must last until decoding ends. The 1 passed to
    // IMG_Load_RW makes it close the source, even on failure.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface{source ? IMG_Load_RW(source, 1) : nullptr};
    // The decoded size must match the header's, because the limits above were checked against the
    // header alone.
    if (!surface || surface->w != size->width || surface->h != size->height) {
        error = std::string("the picture does not decode: ") + (surface ? "its size changed" : IMG_GetError());
        return nullptr;
    }
    auto texture = textureFromSurface(*surface, name);
    if (!texture) error = std::string("the renderer refused the picture: ") + SDL_GetError();
    return texture;
}

// The pixels are copied into the texture, so the caller keeps the surface and may free it
// afterwards.
std::unique_ptr<engine::Texture> SdlBackend::textureFromSurface(SDL_Surface& surface, const std::string& name) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_.get(), &surface);
    if (!texture) engine::log::warning("Picture " + name + " not made: " + SDL_GetError());
    return wrap(texture, name);
}

std::unique_ptr<engine::Texture> SdlBackend::renderText(const engine::TextRequest& request) {
    SurfacePtr surface = text_.render(request);
    if (!surface) return nullptr;
    return textureFromSurface(*surface, request.utf8);
}

std::unique_ptr<engine::ConfirmationDialog> SdlBackend::createConfirmationDialog() {
    if (!window_) return nullptr;
    return std::make_unique<SdlConfirmation>(window_.get());
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

// Has an effect only while the drawer prescales, that is, with a software renderer.
void SdlBackend::prepareTexture(const engine::Texture& texture, int width, int height) {
    drawer_.prepare(renderer_.get(), texture, width, height);
}

// Headless, flushing carries out the queued drawing on the frame texture, which stays readable, so
// no copy of the list is kept. In a window the list is kept for saveScreenshot; its quads refer to
// their textures by pointer, so those must still exist when it is redrawn.
void SdlBackend::render(const engine::DrawList& frame) {
    drawer_.draw(renderer_.get(), frame);
    if (options_.headless) {
        SDL_RenderFlush(renderer_.get());
        return;
    }
    lastFrame_ = frame;
    SDL_RenderPresent(renderer_.get());
    redraw_ = false;
}

bool SdlBackend::saveScreenshot(const std::string& file) {
    // A presented window frame cannot be read back, so the last frame is drawn again first.
    if (!options_.headless) drawer_.draw(renderer_.get(), lastFrame_);
    // The surface has the format asked of SDL_RenderReadPixels and the size of the whole screen,
    // so the rows fit without conversion.
    SurfacePtr shot{SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!shot ||
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        engine::log::error("Screenshot " + file + " not taken: " + SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        engine::log::error("Screenshot " + file + " not written: " + IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace platform
