/*
 * Keeps what the bosses and the hero say, in a constant table with one row for each of the nine
 * bosses. A row is found by a number from 1, and an exchange within it by version, so a taunt and
 * an answer fetched with the same numbers belong together. Numbers outside the table get a general
 * row, and a version without an answer gets the row's first exchange. The views returned point at
 * string literals, so they stay valid for as long as the program runs.
 */
#include "game/bosses/intro/Lines.h"

#include <array>

namespace Lines {
namespace {

struct Exchange {
    std::string_view taunt, answer;
};
struct Encounter {
    std::string_view bossName;
    // A row may list fewer exchanges than Versions; the rest are empty views, which ExchangeOf
    // takes as missing. The first one needs an answer, since it stands in for the others.
    std::array<Exchange, Versions> exchanges;
};

// A row's place is the boss's number less one. The faces of BossPortrait go by the same numbers,
// so a row that is moved needs its face moved too.
constexpr std::array<Encounter, 9> Encounters{{
    {"Brazut",
     {{
         {"Brazut: How dare you come to Brazut?! Squash quillo! Waaargh!",
          "Galdrim: One does not simply threathen a quillo."},
         {"Brazut: You wanna beat Brazut with that little toy? Tee hee har har hur ur!!!",
          "Galdrim: I sting like a bee. Can you feel it?"},
         {"Brazut: Wanna fight Brazut?! Who you think you arrrrr?!",
          "Galdrim: I'm widely known as goblin extreminator. Let me show you why."},
     }}},
    {"Zerunx",
     {{
         {"Zerunx: Hoy, you funny quillo! You can't beat the mighty Zerunx!",
          "Galdrim: This isn't the quillo you're looking for."},
         {"Zerunx: This is war! Ghee'Haaw! Zerunx smash you!", "Galdrim: Your feet smell bad, I guarantee it!"},
         {"Zerunx: Grrrrr!!! Boring quillo! Feel the anger of Zerunx!",
          "Galdrim: You dialed wrong number, there's no quillo here."},
     }}},
    {"Gezbek",
     {{
         {"Gezbek: G'Roat!!! Gezbek crunch quillos!!! Dinner time!", "Galdrim: I will serve you yourself for dinner."},
         {"Gezbek: Gezbek hungry! Gezbek eat quillo! Nom nom nom!!!", "Galdrim: Holy macaroni, a talking goblin!"},
         {"Gezbek: Gezbek crush your funny plane! Goblins, we eat quillo for dinner!",
          "Galdrim: Do you know what roast goblin tastes like?"},
     }}},
    {"Spitspaz",
     {{
         {"Spitspaz: Galdrim, we finally meet! Spitspaz make quillo burgers! Yum yum!",
          "Galdrim: You cannot scare me cuz you're funny looking."},
         {"Spitspaz: Grrrrr, you really have the guts! Too bad Spitspaz must smash your toy plane!",
          "Galdrim: I will digitally remove your head from your body."},
         {"Spitspaz: Spitspaz hurt quillo! Prepare for pain! Waaargh!",
          "Galdrim: Hohoho, Spitspaz...You have a...beautiful name, man."},
     }}},
    {"Nazgel",
     {{
         {"Nazgel: Galdrim, I was waiting for you! Now you feel my rage! Aarghh!",
          "Galdrim: Ever looked yourself in a mirror or too afraid to buy one?"},
         {"Nazgel: Nobody mess with Nazgel! Now you gonna pay!", "Galdrim: I will destroy you. Then I will hurt you."},
         {"Nazgel: Nazgel destroy quillos for fun! You be next! Grrrrr!!!",
          "Galdrim: Why don't you just return to wherever you came from?"},
     }}},
    {"Mornuk",
     {{
         {"Mornuk: Quillo beat Mornuk in that toy?! Tee hee har har hur ur!",
          "Galdrim: I'll deal with you quickly, I have better things to do."},
     }}},
    {"Trugon",
     {{
         {"Trugon: Do you know who is I? Trugon smash you in pieces!!! Waaargh!",
          "Galdrim: This is getting ridiculous."},
     }}},
    {"Kerugm",
     {{
         {"Kerugm: Mighty Kerugm crunch you in no time! Foolish little quillo!",
          "Galdrim: What's with these names? Kerugm, really?"},
     }}},
    {"Gixemuek",
     {{
         {"Gixemuek: RAWR!!!! This is your end! Gixemux smash quillo!!!", "Galdrim: You have no power here."},
     }}},
}};

// One exchange is enough here, because ExchangeOf falls back to it for the other versions.
constexpr Encounter AnyOther{
    "", {{{"", "Galdrim: Less talking, more fighting! I'll show you my strength on the battlefield!"}}}};

// Number 9 gives Encounters[8], while 0 and 10 give AnyOther. The size from std::ssize is signed,
// so a negative number is compared correctly.
const Encounter& EncounterOf(int number) {
    return number >= 1 && number <= std::ssize(Encounters) ? Encounters[number - 1] : AnyOther;
}

const Exchange& ExchangeOf(int number, int version) {
    const auto& exchanges = EncounterOf(number).exchanges;
    // A version out of range throws in at(), before the unchecked access is reached. Boss 6 with
    // version 2 has no answer there and gets its first exchange.
    return exchanges.at(version).answer.empty() ? exchanges.front() : exchanges[version];
}

} // namespace

std::string_view BossName(int boss) {
    return EncounterOf(boss).bossName;
}

std::string_view Taunt(int boss, int version) {
    return ExchangeOf(boss, version).taunt;
}

// Called with the stage itself, this gives the general answer from stage 10 on, while Taunt is
// asked for the boss that was drawn.
std::string_view Answer(int stage, int version) {
    return ExchangeOf(stage, version).answer;
}

} // namespace Lines
