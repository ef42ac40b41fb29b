#pragma once

#include <string>
#include <string_view>

namespace kisapomo {

// A track's country as the player reads it. The track files and the saves keep the Finnish
// name ("Iso-Britannia"); the English game shows "Great Britain". A name the game does not
// know (a player's own world may name any country) is shown as it stands.
std::string shownCountry(std::string_view stored);

}  // namespace kisapomo
