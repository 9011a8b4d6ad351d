/*
 * Turns text into cairo drawing through pango, either as an outline fitted to a box or as an
 * ordinary label. Both entry points build their layout with makeLayout; textPath then measures the
 * ink with inkOf and works out a separate scale for each axis. It only extends the current path,
 * so the caller chooses how to fill or stroke it, whereas drawLabel paints at once.
 */
#include "Text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>

namespace {

struct LayoutDeleter {
    // A PangoLayout is a reference-counted GObject, so it is released by dropping the reference
    // and not with delete.
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Outlines are wanted without hinting: the glyphs are scaled freely afterwards.
Layout makeLayout(cairo_t* cr, const std::string& text, const std::string& font, double size) {
    Layout layout(pango_cairo_create_layout(cr));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    // The font options were changed on the context behind the layout's back, so the layout must be
    // told to drop what it has already computed.
    pango_layout_context_changed(layout.get());

    PangoFontDescription* desc = pango_font_description_from_string(font.c_str());
    // Pango counts in units of 1/PANGO_SCALE. The absolute size also replaces any size given in
    // the font string.
    pango_font_description_set_absolute_size(desc, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

// Returns the ink box in whole pixels, rounded outwards so that no ink is cut off; x and y are
// offsets from the layout's origin and are seldom zero.
PangoRectangle inkOf(PangoLayout* layout) {
    PangoRectangle ink;
    pango_layout_get_extents(layout, &ink, nullptr);
    pango_extents_to_pixels(&ink, nullptr);
    return ink;
}

// The size at which textPath measures. The result is rescaled anyway, and at a large size the
// rounding to whole pixels in inkOf matters little.
constexpr double kReferenceSize = 200.0;

}  // namespace

void textPath(cairo_t* cr, const std::string& text, const std::string& font, const TextBox& box,
              const std::string& reference) {
    Layout layout = makeLayout(cr, text, font, kReferenceSize);
    const PangoRectangle ink = inkOf(layout.get());
    const PangoRectangle ref = reference.empty() ? ink : inkOf(makeLayout(cr, reference, font, kReferenceSize).get());
    // Blank text or a blank reference has no ink to scale by; leaving here avoids a division by
    // zero and adds nothing to the path.
    if (ref.height <= 0 || ink.width <= 0) return;
    const double sy = box.height / ref.height;
    // With box.height 75 and reference ink 150 high, sy is 0.5. A condense of 0.8 gives 0.4, but
    // ink 300 wide in a maxWidth of 90 lowers sx to 0.3, while the height stays as it was.
    const double sx = std::min(sy * box.condense, box.maxWidth / ink.width);
    const double width = ink.width * sx;
    const double left = box.align == Align::Left     ? box.x
                        : box.align == Align::Center ? box.x - width / 2
                                                     : box.x - width;
    cairo_save(cr);
    cairo_translate(cr, left, box.top);
    cairo_scale(cr, sx, sy);
    // Applied to the glyphs first, this moves the ink's left edge and the reference's top to the
    // origin, so side bearings do not shift the result. Using ref.y and not ink.y keeps different
    // texts on one baseline.
    cairo_translate(cr, -ink.x, -ref.y);
    pango_cairo_layout_path(cr, layout.get());
    cairo_restore(cr);
}

void drawLabel(cairo_t* cr, const std::string& text, const std::string& font, double size, double x, double y,
               const Color& color) {
    // Here the layout is made at its final size, and x, y place the layout's own corner, not its
    // ink.
    Layout layout = makeLayout(cr, text, font, size);
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    setColor(cr, color);
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
}
