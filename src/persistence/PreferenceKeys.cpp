/*
 * Binds typed keys to whichever preference store the caller passes in. Nothing is cached here, so
 * each read asks the store again and each write goes straight to it. An absent key reads as the
 * fallback for a plain integer and as an empty optional for the other kinds.
 */
#include "persistence/PreferenceKeys.h"

#include "engine/PreferenceStore.h"

namespace persistence {

int IntPreference::read(const engine::PreferenceStore& store) const { return store.getInt(key, fallback); }

void IntPreference::write(engine::PreferenceStore& store, int value) const { store.setInt(key, value); }

std::optional<int> OptionalIntPreference::read(const engine::PreferenceStore& store) const {
    return store.findInt(key);
}

void OptionalIntPreference::write(engine::PreferenceStore& store, int value) const { store.setInt(key, value); }

void OptionalIntPreference::remove(engine::PreferenceStore& store) const { store.deleteKey(key); }

std::optional<std::string> TextPreference::read(const engine::PreferenceStore& store) const {
    return store.findString(key);
}

void TextPreference::write(engine::PreferenceStore& store, const std::string& value) const {
    store.setString(key, value);
}

namespace preferences {

// The name is appended unchanged, so a reminder "daily" is kept under "VELMORA_ALARM_daily"; the
// returned object owns the key text.
OptionalIntPreference alarmIndex(const std::string& reminderName) { return {"VELMORA_ALARM_" + reminderName}; }

}  // namespace preferences

}  // namespace persistence
