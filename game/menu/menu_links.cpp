/*
 * Keeps a fixed table of named addresses and finds an address by its name. An address is passed to
 * the platform only if it equals a table entry exactly.
 */
#include "game/menu/menu_links.h"

#include <array>
#include <cstdio>
#include <string_view>

#include "engine/platform/platform.h"

namespace qm::game {
namespace {

// Placeholders until the game has pages of its own.
constexpr std::array<MenuLink, 4> kLinks{{
    {"game_page", "https://example.org/quellmark/game"},
    {"channel", "https://example.org/quellmark/channel"},
    {"credit_music", "https://example.org/quellmark/credits/music"},
    {"credit_art", "https://example.org/quellmark/credits/art"},
}};

}  // namespace

std::span<const MenuLink> menu_links() { return kLinks; }

// Returns null for an unknown name. name itself must not be null, because the comparison reads it
// as a C string.
const char* menu_link_url(const char* name) {
    for (const MenuLink& l : kLinks)
        if (std::string_view(l.name) == name) return l.url;
    return nullptr;
}

bool open_menu_link(const std::string& url) {
    for (const MenuLink& l : kLinks)
        if (url == l.url) return platform::open_link(url);
    std::fprintf(stderr, "menu: refused to open \"%s\": not one of the game's links\n", url.c_str());
    return false;
}

}  // namespace qm::game
