/*
 * Pairs the interface effects with their names as text, so that a sound is asked for by enum
 * member and found by asset name. SoundController walks the list to load a clip per entry and
 * turns clip names back into members. A new effect therefore needs both a member and a list entry.
 */
#pragma once
// The app's interface sound effects. A clip's asset name is its member's name.
#include <array>

#include "core/foundation/EnumMembers.h"

enum class EnumSound : int {
    UI_fx_chase_crows = 0,
    UI_fx_chase_crows_crows_die = 1,
    UI_fx_Give_water_farm = 2,
    UI_fx_Give_water_farm_earn_point = 3,
    UI_fx_LE_harvest_Sound_A_1 = 4,
    UI_fx_LE_harvest_Sound_A_2 = 5,
    UI_fx_LE_harvest_Sound_B_1 = 6,
    UI_fx_LE_harvest_Sound_B_2 = 7,
    UI_fx_LE_harvest_Sound_C_1 = 8,
    UI_fx_LE_harvest_Sound_C_2 = 9,
    UI_fx_water_worldtree = 10,
    UI_fx_water_worldtree_earn_point = 11,
    GameUI_button_click = 12,
    GameUI_closepopup = 13,
    GameUI_openpopup = 14,
};

template <>
struct EnumMembers<EnumSound> {
    using M = EnumMember<EnumSound>;
    // The array's length is deduced from its entries, so nothing here ties it to the enum. A
    // member left out still compiles, but DefaultClips would load no clip for it. The text is what
    // the audio device is asked for, so it has to match the asset.
    static constexpr std::array kList = {
        M{EnumSound::UI_fx_chase_crows, "UI_fx_chase_crows"},
        M{EnumSound::UI_fx_chase_crows_crows_die, "UI_fx_chase_crows_crows_die"},
        M{EnumSound::UI_fx_Give_water_farm, "UI_fx_Give_water_farm"},
        M{EnumSound::UI_fx_Give_water_farm_earn_point, "UI_fx_Give_water_farm_earn_point"},
        M{EnumSound::UI_fx_LE_harvest_Sound_A_1, "UI_fx_LE_harvest_Sound_A_1"},
        M{EnumSound::UI_fx_LE_harvest_Sound_A_2, "UI_fx_LE_harvest_Sound_A_2"},
        M{EnumSound::UI_fx_LE_harvest_Sound_B_1, "UI_fx_LE_harvest_Sound_B_1"},
        M{EnumSound::UI_fx_LE_harvest_Sound_B_2, "UI_fx_LE_harvest_Sound_B_2"},
        M{EnumSound::UI_fx_LE_harvest_Sound_C_1, "UI_fx_LE_harvest_Sound_C_1"},
        M{EnumSound::UI_fx_LE_harvest_Sound_C_2, "UI_fx_LE_harvest_Sound_C_2"},
        M{EnumSound::UI_fx_water_worldtree, "UI_fx_water_worldtree"},
        M{EnumSound::UI_fx_water_worldtree_earn_point, "UI_fx_water_worldtree_earn_point"},
        M{EnumSound::GameUI_button_click, "GameUI_button_click"},
        M{EnumSound::GameUI_closepopup, "GameUI_closepopup"},
        M{EnumSound::GameUI_openpopup, "GameUI_openpopup"},
    };
};
