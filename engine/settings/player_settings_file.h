#pragma once
// The player's settings file, an INI file with the section "Player" that the editor writes
// at its close (where: player_settings_location.h) and into every CD folder, and the player
// reads at start.

#include <algorithm>
#include <array>
#include <string>

#include "engine/settings/settings.h"
#include "platform/replacement_file.h"

namespace vistrel {

inline const std::string PlayerSettingsFileName = "VistrelPlayer.ini";
inline const std::string PlayerSettingsSection = "Player";

inline constexpr size_t PlayerFileKeyCount =
    std::count_if(SettingTable.begin(), SettingTable.end(),
                  [](const Setting& setting) { return setting.Place.PlayerFileKey > 0; });

// Whether the table numbers the player file's keys from 1, each number once.
constexpr bool PlayerFileKeysAreNumbered() {
    for (int key = 1; key <= static_cast<int>(PlayerFileKeyCount); ++key) {
        const auto atKey = [key](const Setting& setting) {
            return setting.Place.PlayerFileKey == key;
        };
        if (std::count_if(SettingTable.begin(), SettingTable.end(), atKey) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(PlayerFileKeysAreNumbered());

// The settings the file keeps, in the order of their keys.
inline constexpr std::array<const Setting*, PlayerFileKeyCount> PlayerFileSettings = [] {
    std::array<const Setting*, PlayerFileKeyCount> byKey{};
    for (const Setting& setting : SettingTable) {
        if (const int key = setting.Place.PlayerFileKey; key > 0) {
            byKey.at(key - 1) = &setting;
        }
    }
    return byKey;
}();

// Writes the file's settings, in their order, into the file with one rewrite of it; other
// sections and keys stay. A failure leaves the file as it was, silently. A CD folder's file
// replaces a link at its name (LinkAtName).
void WritePlayerSettings(const std::string& IniFileName, LinkAtName Links = LinkAtName::Follow);

} // namespace vistrel
