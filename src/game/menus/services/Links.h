#pragma once

#include <string>

/// The addresses and ids that lead out of the game, from the text asset "Configs/Links".
struct Links {
    struct Page {
        std::string address;
        std::string id;
    };

    /// Throws when the asset is missing or incomplete.
    static Links Load();

    std::string storePage;
    std::string reachabilityAddress;
    std::string socialAppPackage;
    std::string socialAppPageScheme;
    Page quillo, zentrova;
};
