// Labels that belong together (a bar's button labels, a list's explanations) drawn at one size: each is fitted
// to its own rectangle as usual, then all take the smallest of those sizes, so a label that has a longer text in
// some language is not drawn smaller than its neighbours.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class TextSizeGroup : public Component {
public:
    // Paths of the member texts below the group's object; a path that names no text is skipped.
    explicit TextSizeGroup(std::vector<std::string> members) : members_(std::move(members)) {}

    const std::vector<std::string>& members() const { return members_; }
    // Fits every member, shown or not (so the size does not change as members come and go), and gives them
    // all the smallest size. The drawing pass calls it with the group object's placement before drawing it.
    void fit(DrawContext& context, const Frame& frame);
    // The size the members share, in pixels; 0 before the first fit or without members.
    int sharedPixelSize() const { return shared_; }

private:
    std::vector<std::string> members_;
    int shared_ = 0;
};

}  // namespace engine::ui
