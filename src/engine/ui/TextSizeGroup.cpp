/*
 * Asks each member with text for the pixel size that fits its own rectangle, then gives the
 * smallest to all of them as a cap. Texts read the cap when they draw, so this has to run first.
 */
#include "engine/ui/TextSizeGroup.h"

#include <algorithm>
#include <climits>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// The member's placement, worked down from the group's through every object between them.
Frame frameBelow(const SceneObject& group, const Frame& groupFrame, const SceneObject& member) {
    std::vector<const SceneObject*> chain;
    // Collected from the member upwards, then walked in reverse because each frame depends on its
    // parent's.
    for (const SceneObject* o = &member; o && o != &group; o = o->parent()) chain.push_back(o);
    Frame frame = groupFrame;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = RectTransform::childFrame(frame, **it);
    return frame;
}

}  // namespace

void TextSizeGroup::fit(DrawContext& context, const Frame& frame) {
    std::vector<Text*> texts;
    int smallest = INT_MAX;
    for (const std::string& path : members_) {
        SceneObject* member = owner()->find(path);
        Text* text = member ? member->getComponent<Text>() : nullptr;
        if (!text) continue;
        texts.push_back(text);
        if (text->text().empty()) continue;
        smallest = std::min(smallest, text->fittedPixelSize(context, frameBelow(*owner(), frame, *member).rect()));
    }
    // INT_MAX means no member had any text; the 0 then lifts the cap.
    shared_ = smallest == INT_MAX ? 0 : smallest;
    for (Text* text : texts) text->setSizeCap(shared_);
}

}  // namespace engine::ui
