// The animations every dialog shares, in real time so they play while game time is frozen: the short zoom
// from a start scale that overshoots slightly, and the slide of a dialog over the settings dialog.
#pragma once

#include <functional>

#include "engine/Vec3.h"

namespace engine {
class SceneObject;
class Tweens;
}  // namespace engine

namespace popup {

constexpr engine::Vec3 startScaleForSmallPopup{0.5f, 0.5f, 0.5f};
constexpr engine::Vec3 startScaleForMediumPopup{0.75f, 0.75f, 0.75f};
constexpr engine::Vec3 startScaleForBigPopup{0.8f, 0.8f, 0.8f};
constexpr engine::Vec3 endScale{1.0f, 1.0f, 1.0f};
constexpr float animationTime = 0.2f;
constexpr float slideTime = 0.2f;
// The canvas is this wide, so a dialog placed this far to either side starts off the screen.
constexpr float slideDistanceLandscape = 1280.0f;
constexpr float slideDistancePortrait = 720.0f;
// Alpha of the grey backdrop behind the dialogs; the win dialog leaves the table fully visible.
constexpr float backdropAlpha = 0.44f;

void setShown(engine::SceneObject* object, bool shown);
// Sets the dialog to `startScale` and grows it to full size.
void zoomIn(engine::Tweens& tweens, engine::SceneObject& dialog, const engine::Vec3& startScale);
// Slides the dialog to local x (y and z kept); `done` runs when the slide ends.
void slideTo(engine::Tweens& tweens, engine::SceneObject& dialog, float x, std::function<void()> done = nullptr);
// Puts the dialog at local x at once.
void placeAt(engine::SceneObject& dialog, float x);
void setAlpha(engine::SceneObject* backdrop, float alpha);

}  // namespace popup
