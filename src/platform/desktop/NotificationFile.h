#pragma once

#include <string>

#include "engine/services/DateTime.h"
#include "engine/services/DeviceServices.h"

namespace platform {

/// Keeps the pending notifications in "notifications.txt", one to a line: id, due time and message, between tabs.
/// Nothing on a desktop displays them.
class NotificationFile final : public engine::Notifier {
public:
    NotificationFile(const std::string& folder, const engine::Clock& clock);

    void SendNotification(const std::string& delay, const std::string& message, int id) override;
    void CancelNotification(int id) override { Replace(id, ""); }

private:
    void Replace(int id, const std::string& line) const;

    std::string path;
    const engine::Clock& clock;
};

} // namespace platform
