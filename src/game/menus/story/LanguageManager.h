#pragma once

#include <string>

#include "game/core/Prelude.h"

/// Reads the texts of the stored language. It outlives scenes and does not look for a twin, so only the splash has one.
class LanguageManager final : public Behaviour {
public:
    static void Describe(TypeInfo<LanguageManager>& type) { type.Static(chosenLanguage, AppName, InviteMsg); }

    /// A missing or malformed asset leaves the texts as they are.
    static void RefreshTexts();

    static inline std::string chosenLanguage = "_en";
    static inline std::string AppName = "Quillo Plane";
    static inline std::string InviteMsg = "Invite Your Friend";

private:
    void OnCreate() override;
};
