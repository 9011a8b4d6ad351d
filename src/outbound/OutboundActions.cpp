// The settings dialog's ways out of the game: rules, contact, privacy policy, about, rating and sharing. Each
// row is bound to its operation; until the outbound actions are built, each notes the request in the log.
#include "engine/Log.h"
#include "game/GameScript.h"

void GameScript::Rules() { engine::log::info("Rules page requested"); }

void GameScript::ContactUs() { engine::log::info("Contact e-mail requested"); }

void GameScript::goToPrivacyPolicy() { engine::log::info("Privacy policy page requested"); }

void GameScript::goToAbout() { engine::log::info("About page requested"); }

void GameScript::ShareIt() { engine::log::info("Share sheet requested"); }

void GameScript::showRatePopupFromSettings() { engine::log::info("Rate dialog requested from the settings"); }
