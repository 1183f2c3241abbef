#pragma once
#include <span>
#include <string>

namespace qm::game {

// The only addresses the menus ever open: the two links of the main list
// and the two in the credits.
struct MenuLink {
    const char* name;
    const char* url;
};
std::span<const MenuLink> menu_links();
const char* menu_link_url(const char* name);

// Hands a table address to the system browser; anything else is refused
// with a line on stderr. True when the address was handed on.
bool open_menu_link(const std::string& url);

}  // namespace qm::game
