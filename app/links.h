// Addresses the program opens in the user's browser or mail program. Each
// complete address fits 127 characters.
#pragma once

#include <string_view>

namespace links {

inline constexpr std::string_view PartnerHost = "www.astrosfera.ru";
inline constexpr std::string_view PartnerNumber = "1047";
inline constexpr std::string_view PartnerStartPage =
    "http://www.astrosfera.ru/partner.php?from=1047";
inline constexpr std::string_view PartnerSlogan =
    "www.astrosfera.ru: мир современной астрологии - для любви и бизнеса!";

inline constexpr std::string_view WebHost = "www.virdana.ru";
inline constexpr std::string_view WebSite = "http://www.virdana.ru";
inline constexpr std::string_view SupportMail = "support@virdana.ru";

constexpr bool fitsShellBuffer(std::string_view address) {
    return address.size() <= 127;
}

static_assert(fitsShellBuffer(PartnerStartPage));
static_assert(fitsShellBuffer(WebSite));
static_assert(fitsShellBuffer(std::string_view("mailto:support@virdana.ru")));

} // namespace links
