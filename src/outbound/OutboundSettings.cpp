/*
 * Fills the game's outside links, taking each from the preference store and falling back to a
 * default built from the application id, the support address or the shipped pages folder.
 */
#include "outbound/OutboundSettings.h"

#include "game/OutsideLinks.h"
#include "outbound/UrlText.h"
#include "persistence/PreferenceKeys.h"

namespace outbound {

void applyOutboundSettings(OutsideLinks& links, const engine::PreferenceStore& store, const std::string& assetDir) {
    namespace keys = persistence::preferences;
    const std::string id = applicationId;
    links.SHARE_LINK = keys::shareLink.read(store).value_or("https://play.google.com/store/apps/details?id=" + id);
    links.outboundLinks.storePage = keys::storePage.read(store).value_or("market://details?id=" + id);
    links.outboundLinks.supportAddress = keys::supportAddress.read(store).value_or(defaultSupportAddress);
    std::string pages = keys::pagesAddress.read(store).value_or("");
    // An address stored as empty text counts as unset too; after this line pages is never empty,
    // which back() below needs.
    if (pages.empty()) pages = fileAddress(assetDir + "/pages");
    if (pages.back() != '/') pages += '/';
    links.outboundLinks.pagesAddress = pages;
}

}  // namespace outbound
