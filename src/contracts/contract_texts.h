#pragma once

#include "world/text.h"

namespace kisapomo {

// The words every contract page and its talks share: the suppliers', the chief designer's,
// the sponsor's and both driver pages.
namespace contract_texts {
inline constexpr Text kNoGame = KP_TEXT("Common", "Peliä ei ole käynnissä.");
inline constexpr Text kInfo = KP_TEXT("Common", "Info");
inline constexpr Text kNotAgreed = KP_TEXT("Contracts", "Sopimuksesta ei ole vielä sovittu.");
inline constexpr Text kHelpTitle = KP_TEXT("Contracts", "Selityksiä");
inline constexpr Text kOffer = KP_TEXT("Contracts", "Tarjoamme");
inline constexpr Text kPerYear = KP_TEXT("Contracts", "M€ / vuosi.");
inline constexpr Text kNegotiate = KP_TEXT("Contracts", "Neuvottele");
inline constexpr Text kResultFrame = KP_TEXT("Common", "Neuvottelun tulos:");
inline constexpr Text kRenewalFrame = KP_TEXT("Contracts", "Neuvottele jatkosopimus:");
inline constexpr Text kRenewalOffer = KP_TEXT("Contracts", "Tarjous:");
inline constexpr Text kLength = KP_TEXT("Contracts", "Sopimuksen kesto");
}  // namespace contract_texts

}  // namespace kisapomo
