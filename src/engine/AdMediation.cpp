/*
 * Maps each ad format to a fixed name.
 */
#include "engine/AdMediation.h"

namespace engine {

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
    case AdFormat::RewardedInterstitial: return "REWARDED_INTER";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::MRec: return "MREC";
    case AdFormat::AppOpen: return "APPOPEN";
    }
    // Reached only by a value outside the enum; without a default case, compilers can warn about
    // an unhandled format.
    return "UNKNOWN";
}

}  // namespace engine
