/*
 * Turns difficulty settings into the factors and names a player meets. A slider position picks its
 * factor from a fixed table, and the text beside the slider is made from that same factor, so the
 * two cannot differ. The other way round, a game's three factors are compared with the presets to
 * find the level's name. Level names go through one lookup that matches the source text and
 * returns its translation.
 */
#include "world/difficulty.h"

#include "world/number_format.h"
#include "world/text.h"

namespace kisapomo {

const Text kCustomDifficultyHelp = KP_TEXT(
    "Difficulty",
    "Rahansaanti: kerroin määrää jokaisen tallin aloituskassan, myös tietokoneen tallien "
    "(100 miljoonaa euroa kertaa kerroin), ja sen, kuinka anteliaita sponsorit ovat "
    "sinulle: sponsorien tarjoukset ja sponsorisi jatkosopimuksen summa uutena vuonna "
    "kasvavat kertoimen neliöjuuren mukaan. Palkat, hinnat, korot ja muut menot pysyvät "
    "samoina.\n\n"
    "Tekoäly: kerroin kertoo tietokoneen tallien sponsorirahat, ja niillä ne valitsevat "
    "moottorinsa, renkaansa, öljynsä, pääsuunnittelijansa, uudet kuljettajansa sekä kehitys- "
    "ja testausbudjettinsa. Matalalla tasolla ne ovat helppoja vastustajia, korkealla ne "
    "rakentavat erinomaisia autoja ja taistelevat tosissaan jokaisesta pisteestä. Kerroin "
    "määrää myös, paljonko toinen talli oppii, kun vaihdatte illalla elektroniikkatietoja.\n\n"
    "Onnekkuus: kerroin koskee vain managerien talleja: iltojen sattumissa se määrää, kuinka "
    "usein onni on puolellasi, kuinka suuria tarjouksia saat ja paljonko onnekas tilaisuus "
    "parantaa autoa; kauden lopussa se määrää, kuinka helposti sponsori, jonka sopimus "
    "päättyy, vetäytyy jatkoneuvotteluista. Kilpailuihin se ei vaikuta. Tietokoneen tallit "
    "ovat aina yhtä onnekkaita, valitsitpa mitä tahansa.");

double sliderFactor(int position) {
    static constexpr double kFactors[] = {0.5, 0.67, 0.85, 1.0, 1.2};
    // Out-of-range positions take the nearest end, which keeps the index within the table: 0 gives
    // 0.5 and 9 gives 1.2.
    if (position < 1) position = 1;
    if (position > 5) position = 5;
    return kFactors[position - 1];
}

std::string sliderValueText(int position) {
    return "× " + twoDecimals(sliderFactor(position));
}

std::string shownDifficultyName(std::string_view name) {
    // The levels' names as the game writes them, and as the player reads them.
    static constexpr Text kShown[] = {
        KP_TEXT("Difficulty", "Helppo"),     KP_TEXT("Difficulty", "Normaali"),
        KP_TEXT("Difficulty", "Vaikea"),     KP_TEXT("Difficulty", "Extreme"),
        KP_TEXT("Difficulty", "Mukautettu"),
    };
    // The comparison is with the untranslated source, so a name must not be translated before it
    // comes here.
    for (const Text& shown : kShown)
        if (name == shown.source) return translate(shown);
    return std::string(name);
}

std::string difficultyName(const Difficulty& difficulty) {
    // The factors are compared exactly, so custom sliders can land on a preset: positions 3, 4 and
    // 4 give 0.85, 1.0 and 1.0, which is shown as "Normaali".
    for (const DifficultyPreset& preset : kDifficultyPresets) {
        if (difficulty.factor[1] == preset.money && difficulty.factor[2] == preset.computer &&
            difficulty.factor[3] == preset.luck)
            return shownDifficultyName(preset.name);
    }
    return shownDifficultyName(kCustomDifficultyName);
}

}  // namespace kisapomo
