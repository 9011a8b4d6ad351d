// The timings and colours of hint mode. Everything runs in real time, since the game's time stands still
// while the hints play.
#pragma once

#include "engine/Color.h"

namespace hintMode {

// The dimming plane: black, faded to this alpha and back.
constexpr float dimAlpha = 114.0f / 255.0f;
constexpr float dimTime = 0.4f;
constexpr engine::Color barDimmed = engine::Color::grey(130);
constexpr engine::Color infoDimmed = engine::Color::grey(140);
constexpr engine::Color normalColor = engine::Color::grey(236);

constexpr float firstHintAt = 0.42f;
// Each hint, counted from its start: the copies fade in, glide to the target, fade out; the next begins.
constexpr float copyFadeTime = 0.3f;
constexpr float glideAt = 0.5f;
constexpr float glideTime = 0.6f;
constexpr float fadeOutAt = 1.3f;
constexpr float nextHintAfter = 1.8f;
// The draw hint: a copy of the stock's top card glides onto the waste.
constexpr float drawGlideAt = 0.3f;
constexpr float drawFadeOutAt = 1.1f;
constexpr float drawHintLength = 1.1f;
// The redeal hint: the empty stock blinks.
constexpr float redealAlpha = 0.85f;
constexpr float redealBlinkTime = 0.35f;
constexpr int redealBlinks = 3;
constexpr float redealHintLength = 2.3f;
constexpr const char* redealPicture = "Textures/Piles/emptyPileDeckHint";

}  // namespace hintMode
