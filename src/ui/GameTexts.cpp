// One interface text by key, in the player's language.
#include "game/GameScript.h"
#include "ui/LocalizationManager.h"

std::string GameScript::text(const std::string& key) const { return localization ? localization->text(key) : key; }
