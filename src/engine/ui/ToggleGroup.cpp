/*
 * Walks the whole tree below the group's object, parents before children, and visits the toggles
 * that belong to this group; both methods are built on that walk.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/SceneObject.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {

namespace {
template <class Visit>
void eachToggle(const SceneObject& node, const ToggleGroup& group, Visit visit) {
    for (const auto& child : node.children()) {
        // Comparing the group leaves out toggles that have not joined one or that belong to a
        // nested group.
        if (auto* t = child->getComponent<Toggle>(); t && t->group() == &group) visit(*t);
        eachToggle(*child, group, visit);
    }
}
}  // namespace

void ToggleGroup::turnOffOthers(const Toggle& keep) {
    eachToggle(*owner(), *this, [&keep](Toggle& t) {
        if (&t != &keep) t.setIsOn(false);
    });
}

Toggle* ToggleGroup::activeToggle() const {
    Toggle* found = nullptr;
    eachToggle(*owner(), *this, [&found](Toggle& t) {
        if (!found && t.isOn()) found = &t;
    });
    return found;
}

}  // namespace engine::ui
