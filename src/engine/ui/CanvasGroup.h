// Transparency for a whole subtree, and whether that subtree takes touches and reacts to them.
#pragma once

#include "engine/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
    // When false, touches pass through the subtree to whatever lies below it.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool b) { blocksRaycasts_ = b; }
    // When false, buttons and toggles of the subtree show their disabled look and ignore touches.
    bool interactable() const { return interactable_; }
    void setInteractable(bool i) { interactable_ = i; }

private:
    float alpha_ = 1.0f;
    bool blocksRaycasts_ = true;
    bool interactable_ = true;
};

}  // namespace engine::ui
