// Wiring the settings dialogs' rows, the statistics reset and the customization lists to the game's operations.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Toggle.h"
#include "game/GameScript.h"
#include "ui/ScrollImageFade.h"

namespace {

using Action = std::function<void()>;

// Ends in a slash so that a row name can be appended directly. It is a plain char pointer, so
// joining it to a literal needs a std::string on one side.
constexpr const char* content = "Mask/ScrollView/Viewport/Content/";

// Answers null when the parent, the object at the path or the component is absent; callers test
// for it and leave that control unwired.
template <class T>
T* componentAt(engine::SceneObject* parent, const std::string& path) {
    engine::SceneObject* object = parent ? parent->find(path) : nullptr;
    return object ? object->getComponent<T>() : nullptr;
}

}  // namespace

// Connections are recorded as they are made: button clicks in buttonLinks_, toggles and switches
// as closures in controlLinks_. disconnectButtons empties both, and has to run before this is
// called again, or one tap would run its action twice.
void GameScript::connectSettingsControls() {
    const auto onTap = [this](engine::SceneObject* settings, const std::string& row, Action action) {
        if (auto* toggle = componentAt<engine::ui::Toggle>(settings, content + row)) {
            const int handle = toggle->onTapped.connect(std::move(action));
            // The closure hides the control's type, so one list can hold links of toggles and
            // switches alike. It keeps a raw pointer, so the toggle must still exist when
            // disconnectButtons runs.
            controlLinks_.push_back([toggle, handle] { toggle->onTapped.disconnect(handle); });
        }
    };
    const auto onClick = [this](engine::SceneObject* parent, const std::string& path, Action action) {
        if (auto* button = componentAt<engine::ui::Button>(parent, path))
            buttonLinks_.emplace_back(button, button->onClick.connect(std::move(action)));
    };
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        onTap(settings, "DrawOption/OneCard", [this] { SetDrawCard(1); });
        onTap(settings, "DrawOption/ThreeCards", [this] { SetDrawCard(3); });
        onTap(settings, "LayoutStyle/RightHanded", [this] { SetHand(true); });
        onTap(settings, "LayoutStyle/LeftHanded", [this] { SetHand(false); });
        onTap(settings, "ScoringMode/Standard", [this] { SetScoring(1); });
        onTap(settings, "ScoringMode/Vegas", [this] { SetScoring(2); });
        onTap(settings, "ScoringMode/VegasCumulative", [this] { SetScoring(3); });
        if (auto* sound = componentAt<engine::ui::Switch>(settings, std::string(content) + "Sounds/Switch")) {
            // The switch's new value is ignored; SetSound gets no argument.
            const int handle = sound->onValueChanged.connect([this](bool) { SetSound(); });
            controlLinks_.push_back([sound, handle] { sound->onValueChanged.disconnect(handle); });
        }
        onClick(settings, std::string(content) + "ScoringMode/ResetVegasCumulative", [this] { ResetVegasScore(); });
        onClick(settings, std::string(content) + "Rules", [this] { Rules(); });
        onClick(settings, std::string(content) + "ContactUs", [this] { ContactUs(); });
        onClick(settings, std::string(content) + "PrivacyPolicy", [this] { goToPrivacyPolicy(); });
        onClick(settings, std::string(content) + "About", [this] { goToAbout(); });
        onClick(settings, "Mask/Rate us", [this] { showRatePopupFromSettings(); });
        onClick(settings, "Mask/Share", [this] { ShareIt(); });
    }
    onClick(statsPopup, "Reset", [this] { ResetStats(); });
    connectSolverSettings();
    for (engine::SceneObject* settings : {settingsPopupLandscape, settingsPopupPortrait}) {
        engine::SceneObject* barObject = settings ? settings->find("Mask/ScrollView/Scrollbar Vertical") : nullptr;
        auto* bar = barObject ? barObject->getComponent<engine::ui::Scrollbar>() : nullptr;
        auto* hint = componentAt<engine::ui::CanvasGroup>(settings, "Mask/ScrollView/ScrollHint");
        // Unlike the links, the fade component is not removed by disconnectButtons, so this check
        // keeps a second run from adding another to the same bar. A non-null bar also proves that
        // barObject is set.
        if (bar && hint && !barObject->getComponent<ui::ScrollImageFade>())
            barObject->addComponent<ui::ScrollImageFade>(*bar, *hint);
    }
}

// Item names end in a number counted from 1, and that number is what the chosen method receives: a
// click on "Back3" calls setBack(3). An item absent from the dialog is skipped and the numbers of
// the others stay the same.
void GameScript::connectCustomizationItems() {
    const auto items = [this](const std::string& prefix, int count, void (GameScript::*choose)(int)) {
        for (int n = 1; n <= count; ++n) {
            auto* item = componentAt<engine::ui::Button>(customizationPopup, prefix + std::to_string(n));
            // n and choose are captured by value because the click comes after the loop and the
            // lambda's parameters are gone.
            if (item) buttonLinks_.emplace_back(item, item->onClick.connect([this, choose, n] { (this->*choose)(n); }));
        }
    };
    items("Mask/FrontScrollView/Viewport/Content/Set", 6, &GameScript::setCardSet);
    items("Mask/BackScrollView/Viewport/Content/Back", 18, &GameScript::setBack);
    items("Mask/BackgroundScrollView/Viewport/Content/Background", 12, &GameScript::setBackground);
}
