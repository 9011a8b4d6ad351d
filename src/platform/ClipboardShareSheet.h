// Sharing on the desktop, which has no share sheet: the text and the address go to the clipboard.
#pragma once

#include "engine/ShareSheet.h"

namespace platform {

class ClipboardShareSheet : public engine::ShareSheet {
public:
    // The text, then the address on its own line; false (logged) when the clipboard refuses it.
    bool share() override;
};

}  // namespace platform
