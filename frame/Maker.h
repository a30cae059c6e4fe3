#pragma once
// Who makes Brumaline. The licence text, the About window and the version
// data all name the maker from here, so the web site the About window shows
// and opens is always the one the licence names.

namespace Maker {
inline constexpr const char* ProductName = "Brumaline";
inline constexpr const char* Author = "Tove Tarnvik";
inline constexpr const char* Business = "Tarnvik Software";
// The maker's web site: a host name, shown without scheme or path.
inline constexpr const char* WebHost = "brumaline.example.org";
inline constexpr const char* SupportAddress = "support@brumaline.example.org";
// The payment service that takes donations, and the maker's button there.
inline constexpr const char* PaymentHost = "donate.example.net";
inline constexpr const char* DonationButtonId = "TARNVIK-BRUMALINE-22";
}  // namespace Maker
