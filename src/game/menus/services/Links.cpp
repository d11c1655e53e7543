/*
 * Turns the JSON text asset into a Links value, all or nothing: at() throws on an absent key, so
 * no half-filled value gets out.
 */
#include "game/menus/services/Links.h"

#include <nlohmann/json.hpp>

#include "game/core/Prelude.h"

Links Links::Load() {
    return Within("Configs/Links", [] {
        const auto json = nlohmann::json::parse(Resources::LoadText("Configs/Links").value_or(""));
        const auto page = [&json](const char* name) {
            return Page{json.at("pages").at(name).at("address"), json.at("pages").at(name).at("id")};
        };
        // The store page is two entries joined with nothing between them, so the address must end
        // exactly where the application id begins.
        return Links{json.at("storeDetailsAddress").get<std::string>() + json.at("applicationId").get<std::string>(),
                     json.at("reachabilityAddress"),
                     json.at("socialAppPackage"),
                     json.at("socialAppPageScheme"),
                     page("Quillo"),
                     page("Zentrova")};
    });
}
