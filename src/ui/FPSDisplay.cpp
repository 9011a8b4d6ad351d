/*
 * Averages the real time of the frames and writes it, with the matching frame rate, into a text
 * line on a canvas of its own. The other methods use the line and the canvas unchecked, so the
 * component has to be built through create. Ticks update the average always but the text only
 * while the line is visible, which is why showing it lays it out at once.
 */
#include "ui/FPSDisplay.h"

#include <cstdio>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace ui {

FPSDisplay& FPSDisplay::create(engine::SceneObject& root, const engine::Camera& camera) {
    engine::SceneObject* canvasObject = root.createChild("FPSDisplay");
    canvasObject->addComponent<engine::ui::Canvas>(camera);
    auto* display = canvasObject->addComponent<FPSDisplay>();
    display->line_ = canvasObject->createChild(lineName);
    auto* rect = display->line_->addComponent<engine::ui::RectTransform>();
    // Anchors and pivot all sit in the top left corner, so the size set in layOut extends right
    // and down from there.
    rect->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect->setPivot({0.0f, 1.0f});
    auto* text = display->line_->addComponent<engine::ui::Text>();
    text->setColor(textColor);
    text->setAlignment(engine::ui::TextAlign::UpperLeft);
    display->line_->setActive(false);
    display->layOut();
    return *display;
}

std::string FPSDisplay::label(float deltaTime) {
    char text[64];
    std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", deltaTime * 1000.0f, 1.0f / deltaTime);
    return text;
}

bool FPSDisplay::shown() const { return line_->activeSelf(); }

void FPSDisplay::setShown(bool shown) {
    line_->setActive(shown);
    layOut();
}

void FPSDisplay::tick(float realStep) {
    // Moves a tenth of the way to the new step: an average of 0.016 and a step of 0.026 give
    // 0.017, so one slow frame barely shows.
    deltaTime_ += (realStep - deltaTime_) * 0.1f;
    if (shown()) layOut();
}

// The canvas stretches its reference width over the screen, so pixel sizes are turned into canvas units.
void FPSDisplay::layOut() {
    const auto& canvas = *owner()->getComponent<engine::ui::Canvas>();
    // At a scale of 2 one pixel is 0.5 units; a 1080 pixel high screen then gives a line of 21
    // pixels, or 10.5 units.
    const float pixel = 1.0f / canvas.scale();
    const float height = static_cast<float>(lineHeight(canvas.screenHeight())) * pixel;
    line_->getComponent<engine::ui::RectTransform>()->setSizeDelta(
        {static_cast<float>(canvas.screenWidth()) * pixel, height});
    auto* text = line_->getComponent<engine::ui::Text>();
    text->setFontSize(height);
    text->setText(label(deltaTime_));
}

}  // namespace ui
