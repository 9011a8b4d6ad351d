// The platform's doors to the world outside the game, handed to the engine by the application.
#pragma once

#include <memory>

#include "engine/NotificationService.h"
#include "engine/ShareSheet.h"
#include "engine/UrlOpener.h"
#include "engine/WebClient.h"

namespace engine {

// Any member left null is replaced by a stand-in that goes nowhere: an offline web client and recorders.
struct SystemServices {
    std::unique_ptr<WebClient> web;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<ShareSheet> share;
    std::unique_ptr<NotificationService> notifications;
};

}  // namespace engine
