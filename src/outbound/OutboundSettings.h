// Where the rate, share, contact and page buttons lead: read from the preference store, else the defaults.
#pragma once

#include <string>

namespace engine {
class PreferenceStore;
}
struct OutsideLinks;

namespace outbound {

inline constexpr const char* applicationId = "com.velmora.solitaire";
inline constexpr const char* defaultSupportAddress = "support@velmora.example";

// The pages default to the copies shipped in <assetDir>/pages.
void applyOutboundSettings(OutsideLinks& links, const engine::PreferenceStore& store, const std::string& assetDir);

}  // namespace outbound
