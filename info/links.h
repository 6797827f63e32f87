// Addresses the program opens in the user's browser or mail program: the
// partner astrology site's start page and order pages, the program's web site
// and its support mail. Every address is written out whole; the checks below
// prove at compile time that each is made of its parts and fits 127
// characters.
#pragma once

#include <QString>
#include <initializer_list>
#include <string_view>

namespace links {

inline constexpr std::string_view PartnerHost = "www.astrosfera.ru";
inline constexpr std::string_view PartnerNumber = "1047";
inline constexpr std::string_view PartnerStartPage =
    "http://www.astrosfera.ru/partner.php?from=1047";
inline constexpr std::string_view PartnerSlogan =
    "www.astrosfera.ru: мир современной астрологии - для любви и бизнеса!";

// The partner site's order pages, one for each offer of the horoscope window.
inline constexpr std::string_view OrderIndividual =
    "http://www.astrosfera.ru/partner.php?from=1047&to=individ.htm";
inline constexpr std::string_view OrderForecast =
    "http://www.astrosfera.ru/partner.php?from=1047&to=prog_op.htm";
inline constexpr std::string_view OrderConsultation =
    "http://www.astrosfera.ru/partner.php?from=1047&to=kons.htm";
inline constexpr std::string_view OrderPersonal =
    "http://www.astrosfera.ru/partner.php?from=1047&to=ind_l.htm";
inline constexpr std::string_view OrderChild =
    "http://www.astrosfera.ru/partner.php?from=1047&to=kind_op.htm";
inline constexpr std::string_view OrderComplex =
    "http://www.astrosfera.ru/partner.php?from=1047&to=kom12.htm";
inline constexpr std::string_view OrderLove =
    "http://www.astrosfera.ru/partner.php?from=1047&to=glove.htm";
inline constexpr std::string_view OrderCompatibility =
    "http://www.astrosfera.ru/partner.php?from=1047&to=sovm.htm";
inline constexpr std::string_view OrderBusiness =
    "http://www.astrosfera.ru/partner.php?from=1047&to=tt123.htm";

// The program's own web site and support mail (the About window).
inline constexpr std::string_view WebHost = "www.virdana.ru";
inline constexpr std::string_view WebSite = "http://www.virdana.ru";
// The web link's caption: three blanks stand where the slashes are drawn.
inline constexpr std::string_view WebCaption = "http:   www.virdana.ru";
inline constexpr std::string_view SupportMail = "support@virdana.ru";
inline constexpr std::string_view SupportMailAddress = "mailto:support@virdana.ru";

inline QString text(std::string_view address) {
    return QString::fromUtf8(address.data(), qsizetype(address.size()));
}

constexpr bool fitsShellBuffer(std::string_view address) {
    return address.size() <= 127;
}

// `whole` is `parts` one after the other.
constexpr bool joins(std::string_view whole, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (!whole.starts_with(part))
            return false;
        whole.remove_prefix(part.size());
    }
    return whole.empty();
}

constexpr bool isOrderPage(std::string_view address, std::string_view page) {
    return fitsShellBuffer(address) &&
           joins(address,
                 {"http://", PartnerHost, "/partner.php?from=", PartnerNumber, "&to=", page});
}

static_assert(fitsShellBuffer(PartnerStartPage) &&
              joins(PartnerStartPage,
                    {"http://", PartnerHost, "/partner.php?from=", PartnerNumber}));
static_assert(isOrderPage(OrderIndividual, "individ.htm"));
static_assert(isOrderPage(OrderForecast, "prog_op.htm"));
static_assert(isOrderPage(OrderConsultation, "kons.htm"));
static_assert(isOrderPage(OrderPersonal, "ind_l.htm"));
static_assert(isOrderPage(OrderChild, "kind_op.htm"));
static_assert(isOrderPage(OrderComplex, "kom12.htm"));
static_assert(isOrderPage(OrderLove, "glove.htm"));
static_assert(isOrderPage(OrderCompatibility, "sovm.htm"));
static_assert(isOrderPage(OrderBusiness, "tt123.htm"));
static_assert(fitsShellBuffer(WebSite) && joins(WebSite, {"http://", WebHost}));
static_assert(joins(WebCaption, {"http:", "   ", WebHost}));
static_assert(fitsShellBuffer(SupportMailAddress) &&
              joins(SupportMailAddress, {"mailto:", SupportMail}));

} // namespace links
