#pragma once
// The addresses the start screen's information panel opens (the maker's and the artist's pages, the
// game's store page), read from data/links.toml. They are settings, empty until the game has such
// pages, and a link that is not set hides its button.
#include <string>
#include <string_view>
#include <vector>

namespace kivalor {

class LinkSettings {
public:
    std::string makerPage;
    std::string artistPage;
    std::string storePage;
    // Phones rate the game on the platform's app store page of the application id instead.
    bool storeApp = false;

    // What each button opens on this kind of device; empty when the button is to be hidden.
    std::string MakerLink() const { return makerPage; }
    std::string ArtistLink() const { return artistPage; }
    std::string RateLink(bool mobilePlatform) const;

    // Reads settings text; problems are added as "file:line: message" and leave that address empty.
    static LinkSettings FromText(std::string_view text, const std::string& fileName, std::vector<std::string>& errors);
    static LinkSettings Load(const std::string& path, std::vector<std::string>& errors);
    // data/links.toml, read at first use (problems logged).
    static const LinkSettings& Current();
    static std::string DefaultPath();
};

}  // namespace kivalor
