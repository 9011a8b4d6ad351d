// The measures every card and pile reads: the animation constants, the model sizes and the layout in force.
#pragma once

#include "engine/Ease.h"
#include "engine/Vec3.h"

struct TableMetrics {
    // ---- Class-wide animation constants ----
    static constexpr float moveTime = 0.25f;
    static constexpr float flipTime = 0.4f;
    static constexpr float wrongTime = 0.035f;
    static constexpr float overTheTop = -0.6f;
    static constexpr engine::Ease moveEaseType = engine::Ease::OutQuint;
    static constexpr engine::Ease flipEaseType = engine::Ease::OutQuint;

    // ---- Model constants of the layout ----
    static constexpr float ratioModel = 1.7777778f;
    static constexpr float orthographicSizeLandscapeModel = 3.46f;
    static constexpr float topSpaceLandscapeModel = 1.84f;
    static constexpr float topSpacePortrait = 1.9f;
    static constexpr float cardWidthLandscape = 0.896f;
    static constexpr float cardHeightLandscape = 1.2816f;
    static constexpr float cardWidthPortrait = 1.6128f;
    static constexpr float cardHeightPortrait = 2.3076f;
    static constexpr engine::Vec3 cardScaleLandscape{0.07f, 0.178f, 0.82f};
    static constexpr engine::Vec3 cardScalePortrait{0.126f, 0.3205f, 0.82f};

    // ---- Layout state ----
    int screenWidth = 0;
    int screenHeight = 0;
    bool landscape = false;
    bool isRightHand = true;
    float cardHideYSpace = 0.13f;
    float cardVisibleYSpace = 0.34f;
    float cardWasteXSpace = 0.29f;
    float cardHideYSpaceLandScape = 0.13f;
    float cardHideYSpacePortrait = 0.30f;
    float topSpaceLandscape = 1.0f;
    bool isTopSpaceManual = false;
    float density = 1.0f;
    int OSVersion = 0;
    bool pileGenerated = false;
    // Pixels a finger must travel before the interface treats a press as a drag.
    int dragThreshold = 10;
};
