// Canvas.h — an ARGB image surface with its cairo context, written out as PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Direct pixel access (premultiplied ARGB, one uint32 per pixel); call
    // endPixelAccess() after writing so cairo sees the change.
    std::uint32_t* beginPixelAccess();
    void endPixelAccess();
    int strideInPixels() const;

    // Writes the picture, creating parent folders; throws std::runtime_error on failure.
    void savePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Draws the PNG at path scaled into the rectangle (x, y, w, h) of canvas; throws if it cannot be read.
void loadPngInto(Canvas& canvas, const std::filesystem::path& path, double x, double y, double w, double h);
