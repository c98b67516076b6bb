/*
 * Copies the table's Store rows between their variables and the registry key, one value per row
 * under the row's name. Loading treats each value by itself, while saving gathers them all and
 * hands them over in one call.
 */
#include "engine/settings/program_settings_store.h"

#include <utility>

#include "engine/settings/settings.h"
#include "platform/registry.h"

namespace vistrel {

void LoadProgramSettings() {
    TRegistry registry;
    if (!registry.OpenKey(ProgramSettingsKey, true)) {
        return; // no store: the settings keep their values
    }
    for (const Setting& setting : SettingTable) {
        if (!setting.Place.Store) {
            continue;
        }
        // The try stands inside the loop, so one unreadable value does not stop the rows after it
        // from loading.
        try {
            setting.SetNumber(registry.ReadInteger(setting.Name));
        } catch (const ERegistryException&) {
            // missing or of another type: keeps its value
        }
    }
}

void SaveProgramSettings(std::vector<TRegistryValue> Before) {
    TRegistry registry;
    if (!registry.OpenKey(ProgramSettingsKey, true)) {
        return;
    }
    std::vector<TRegistryValue> values = std::move(Before);
    for (const Setting& setting : SettingTable) {
        if (setting.Place.Store) {
            values.push_back({setting.Name, setting.Number()});
        }
    }
    try {
        registry.WriteValues(values);
    } catch (const ERegistryException&) {
        // passed over silently
    }
}

} // namespace vistrel
