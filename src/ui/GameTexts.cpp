// The game's interface texts in the player's language: one text by key, and every keyed text of the scene at once.
#include "engine/Engine.h"
#include "engine/ui/Elements.h"
#include "game/GameScript.h"
#include "ui/LocalizationManager.h"

std::string GameScript::text(const std::string& key) const { return localization ? localization->text(key) : key; }

void GameScript::SetLocalizationAndMenuApparences() {
    if (localizationDone || !localization) return;
    localizationDone = true;
    engine::ui::applyTexts(engine_, [this](std::string_view key) { return localization->text(key); });
}
