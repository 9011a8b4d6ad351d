/*
 * Owns a cairo image surface and its context, and moves pictures between them and PNG files.
 * Drawing goes through the context, while direct pixel work has to sit between beginPixelAccess
 * and endPixelAccess. Cairo reports failures as status values, which are turned into exceptions
 * here.
 */
#include "Canvas.h"

#include <stdexcept>
#include <string>

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // The destructor does not run when a constructor throws, so both objects are released here.
    // Cairo returns error objects rather than null, so destroying them is valid.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " drawing surface");
    }
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::uint32_t* Canvas::beginPixelAccess() {
    // Finishes pending drawing so the buffer is current before it is read or written.
    cairo_surface_flush(surface_);
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

void Canvas::endPixelAccess() { cairo_surface_mark_dirty(surface_); }

// Cairo gives the stride in bytes, and rows may be padded, so step rows by this and not by
// width().
int Canvas::strideInPixels() const { return cairo_image_surface_get_stride(surface_) / 4; }

void Canvas::savePng(const std::filesystem::path& path) const {
    // A cairo context keeps its first error and ignores later drawing, so this one check covers
    // all earlier calls on it.
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(path.string() + ": drawing failed: " + cairo_status_to_string(cairo_status(cr_)));
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw std::runtime_error("cannot create folder " + path.parent_path().string() + ": " + ec.message());
    cairo_surface_flush(surface_);
    const cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string() + ": " + cairo_status_to_string(status));
}

void loadPngInto(Canvas& canvas, const std::filesystem::path& path, double x, double y, double w, double h) {
    cairo_surface_t* image = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        const std::string why = cairo_status_to_string(cairo_surface_status(image));
        cairo_surface_destroy(image);
        throw std::runtime_error("cannot read " + path.string() + ": " + why);
    }
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    // Translating before scaling keeps x and y in the caller's units. A 400-pixel-wide image drawn
    // at w = 77 is scaled by 0.1925.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / cairo_image_surface_get_width(image), h / cairo_image_surface_get_height(image));
    cairo_set_source_surface(cr, image, 0, 0);
    // The filter belongs to the source pattern, so it must be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(image);
}
