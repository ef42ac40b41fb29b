/*
 * Looks a stored country name up in a fixed table and gives its translation, or the stored text
 * itself when no entry matches.
 */
#include "world/countries.h"

#include "world/text.h"

namespace kisapomo {

std::string shownCountry(std::string_view stored) {
    // Every country the shipped track files name.
    static constexpr Text kCountries[] = {
        KP_TEXT("Countries", "Alankomaat"),    KP_TEXT("Countries", "Argentiina"),
        KP_TEXT("Countries", "Australia"),     KP_TEXT("Countries", "Belgia"),
        KP_TEXT("Countries", "Brasilia"),      KP_TEXT("Countries", "Espanja"),
        KP_TEXT("Countries", "Etelä-Afrikka"), KP_TEXT("Countries", "Iso-Britannia"),
        KP_TEXT("Countries", "Italia"),        KP_TEXT("Countries", "Itävalta"),
        KP_TEXT("Countries", "Japani"),        KP_TEXT("Countries", "Kanada"),
        KP_TEXT("Countries", "Malesia"),       KP_TEXT("Countries", "Meksiko"),
        KP_TEXT("Countries", "Portugali"),     KP_TEXT("Countries", "Ranska"),
        KP_TEXT("Countries", "Ruotsi"),        KP_TEXT("Countries", "Saksa"),
        KP_TEXT("Countries", "Unkari"),        KP_TEXT("Countries", "Yhdysvallat"),
    };
    // The match is exact and against the Finnish source text, so another spelling or letter case,
    // or a name already in English such as "Great Britain", falls through to the plain copy below.
    for (const Text& country : kCountries)
        if (stored == country.source) return translate(country);
    return std::string(stored);
}

}  // namespace kisapomo
