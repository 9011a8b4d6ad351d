// AssetSizes.h — pixel sizes of the generated pictures and why they were chosen.
//
// A card is 0.896 x 1.2816 world units in landscape (camera half-height 3.46) and 1.6128 x
// 2.3076 in portrait, so on screen it is about 0.1295 x screen height wide in landscape and
// 0.1311 x screen width wide in portrait: 93 x 133 px on a 1280x720 screen, 94 x 135 px on a
// 720x1280 phone, 140 x 200 px on 1920x1080 or 2400x1080, 142 x 203 px on 1080x2400.
// HD pictures serve screens 974 px wide or more, SD the narrower ones, so:
//  - HD 154 x 220: just above the common 1080p drawn size (a slight downscale looks crisp),
//    7:10 is within 0.13% of the 0.896:1.2816 card shape, so the height is exact to 0.3 px.
//  - SD 100 x 143: the 720p drawn size (93..94 px) with a little headroom; 100 x 1.4304 = 143.0.
// Pile markers and the hint glow share the HD card size; backgrounds are one 16:9 size.
#pragma once

#include "CardGeometry.h"

#include <string>

struct Quality {
    std::string folder;  // "HD" or "SD"
    PixelSize card;
};

inline const Quality kHD{"HD", {154, 220}};
inline const Quality kSD{"SD", {100, 143}};

inline constexpr PixelSize kPileSize{154, 220};
inline constexpr PixelSize kBackgroundSize{1600, 900};
inline constexpr PixelSize kBackgroundPreviewSize{320, 180};
inline constexpr PixelSize kFacePreviewSize{320, 240};
