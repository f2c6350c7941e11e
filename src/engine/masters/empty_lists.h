#pragma once

namespace lekha::masters {

// What a pick list with nothing in it says, once each time it would open, instead of showing
// an empty list that swallows the keys: which master fills it, by the menu path that opens that
// master as the main window's menu shows it.
inline constexpr char kNoUnits[] = "NO UNIT IS MADE YET: ADD ONE FROM Master > UNIT MASTER > ADD";
inline constexpr char kNoBrandNames[] =
    "NO BRAND NAME IS MADE YET: ADD ONE FROM Master > BRAND NAME > ADD";
inline constexpr char kNoProductGroups[] =
    "NO PRODUCT GROUP IS MADE YET: ADD ONE FROM Master > GROUP MASTER > ADD";
inline constexpr char kNoDistricts[] =
    "NO DISTRICT/AREA IS MADE YET: ADD ONE FROM Master > DISTRICT/AREA > ADD";
inline constexpr char kNoStates[] =
    "NO STATE/COUNTRY IS MADE YET: ADD ONE FROM Master > STATE/COUNTRY > ADD";
// The sale types, which every entry window's type box lists.
inline constexpr char kNoSaleTypes[] =
    "NO SALE TYPE IS MADE YET: ADD ONE FROM Master > SALE TYPE > ADD";

}  // namespace lekha::masters
