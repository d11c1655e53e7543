#include "platform/desktop/DesktopServices.h"

#include <SDL.h>

namespace platform {

DesktopServices::DesktopServices(engine::Platform& host) : notifications(host.dataFolder, host.Get<engine::Clock>()) {
    host.Provide<Browser>(*this);
    host.Provide<AppStore>(*this);
    host.Provide<engine::Network>(network);
    host.Provide<engine::Notifier>(notifications);
}

void DesktopServices::OpenUrl(const std::string& url) {
    // SDL hands the address to the system's opener as one argument, with no shell in between.
    if (SDL_OpenURL(url.c_str()) != 0) engine::Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

std::shared_ptr<const engine::ServiceRequest> DesktopServices::RequestReviewFlow() {
    return engine::ServiceRequest::Finished("NoStoreOnThisDevice");
}

std::shared_ptr<const engine::ServiceRequest> DesktopServices::LaunchReviewFlow(
    const engine::ServiceRequest& /*info*/) {
    return RequestReviewFlow();
}

} // namespace platform
