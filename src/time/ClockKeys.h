#pragma once
// The settings-store keys the clock owns. Dates are text in TimeFormats::format.
namespace bf::keys {

inline constexpr char kTimeZone[] = "timeZone";  // UTC offset of the first launch, "+07:00"
inline constexpr char kFirstLoginDay[] = "FirstLoginDay";
inline constexpr char kFirstLoginWeek[] = "FirstLoginWeek";
inline constexpr char kRetention[] = "retention";  // int, -1 when missing
inline constexpr char kFirstLoginGameDay[] = "FirstLoginGameDay";
inline constexpr char kTimeClaimRewardsAFK[] = "TimeClaimRewardsAFK";

}  // namespace bf::keys
