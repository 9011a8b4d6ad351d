// What the game knows of the world outside: the online version check's findings and where shares, mails and
// pages lead.
#pragma once

#include <string>

struct OutsideLinks {
    // ---- Online game data: what the version check found, kept for the run ----
    std::string updateLink;
    bool hasInternet = true;
    bool admobEnabled = true;
    bool mopubSwitchEnabled = false;
    bool OSVersionOKForMopub = true;
    int interLoadingIndex = 0;
    bool onlineGameDataDone = false;

    // ---- Rating, sharing, contact and links ----
    // The game's store page, put into every share.
    std::string SHARE_LINK;
    // Where the other ways out lead: settings of the build with defaults (outbound/OutboundSettings).
    struct OutboundLinks {
        // Opened by the store star of the rate dialog.
        std::string storePage;
        std::string supportAddress;
        // The folder or site holding "rules.html", "privacy_policy.html" and "about.html", ending in "/".
        std::string pagesAddress;
    };
    OutboundLinks outboundLinks;
};
