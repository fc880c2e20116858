// The settings, in field order: X(type, getter, setter suffix, key, default) for each.
// AppSettings expands this list into its fields, accessors, Qt properties and signals (moc
// expands the list too, so the Q_PROPERTY lines it yields are seen).
#pragma once

namespace tovlin::settings {

// The common default of raiseOnStart, raiseOnLockIn, raiseOnReadyCheck and raiseOnGameEnd.
// Changing it moves all four together, but only where no value is stored yet, since a stored
// Boolean takes precedence over the default.
inline constexpr bool raiseByDefault = true;

}  // namespace tovlin::settings

// The getter and suffix are pasted into identifiers: the recordLimitGB row yields the field
// m_recordLimitGB starting at 50, recordLimitGB(), setRecordLimitGB(), storeRecordLimitGB() and
// the signal recordLimitGBChanged(). The key is the name on disk, so renaming it leaves the value
// stored under the old key unread and the setting at its default. The preprocessor splits
// arguments at commas that are not inside parentheses, and neither braces nor angle brackets
// protect them; a type such as a two-parameter map therefore needs an alias. Each type also needs
// a StoredForm to be persisted, and every row but the last must end in a backslash.
#define TOVLIN_SETTINGS(X) \
    X(Lang, lang, Lang, "language", Lang::en) \
    X(bool, autoApply, AutoApply, "autoApply", false) \
    X(bool, optRunes, OptRunes, "optRunes", true) \
    X(bool, optSpells, OptSpells, "optSpells", true) \
    X(bool, optItems, OptItems, "optItems", true) \
    X(bool, swiftRunes, SwiftRunes, "swiftRunes", true) \
    X(bool, swiftSpells, SwiftSpells, "swiftSpells", true) \
    X(client::FlashKey, flashKey, FlashKey, "flashKey", client::FlashKey::d) \
    X(ChampionList, banList, BanList, "banList", ChampionList{}) \
    X(PickLists, pickLists, PickLists, "pickLists", PickLists{}) \
    X(FavouriteSkins, favouriteSkins, FavouriteSkins, "favouriteSkins", FavouriteSkins{}) \
    X(Notes, notes, Notes, "notes", Notes{}) \
    X(bool, proBuild, ProBuild, "proBuild", false) \
    X(bool, raiseOnStart, RaiseOnStart, "raiseOnStart", raiseByDefault) \
    X(bool, raiseOnLockIn, RaiseOnLockIn, "raiseOnLockIn", raiseByDefault) \
    X(bool, raiseOnReadyCheck, RaiseOnReadyCheck, "raiseOnReadyCheck", raiseByDefault) \
    X(InGameMode, inGameMode, InGameMode, "inGameMode", InGameMode::always) \
    X(CardPlaces, cardPlaces, CardPlaces, "cardPlaces", defaultCardPlaces()) \
    X(double, cardScale, CardScale, "cardScale", 1.0) \
    X(double, cardOpacity, CardOpacity, "cardOpacity", 0.94) \
    X(bool, cardTimers, CardTimers, "cardTimers", true) \
    X(bool, cardGold, CardGold, "cardGold", true) \
    X(bool, cardItems, CardItems, "cardItems", true) \
    X(bool, cardSkills, CardSkills, "cardSkills", true) \
    X(bool, cardMatchup, CardMatchup, "cardMatchup", true) \
    X(bool, cardAugments, CardAugments, "cardAugments", true) \
    X(bool, cardEnemies, CardEnemies, "cardEnemies", true) \
    X(bool, tipsOpen, TipsOpen, "tipsOpen", false) \
    X(bool, enemyTipsOpen, EnemyTipsOpen, "enemyTipsOpen", false) \
    X(bool, recordGames, RecordGames, "recordGames", false) \
    X(QString, recordFolder, RecordFolder, "recordFolder", QString()) \
    X(bool, recordFellBack, RecordFellBack, "recordFellBack", false) \
    X(double, recordScale, RecordScale, "recordScale", 0.0) \
    X(QString, recordBackupFolder, RecordBackupFolder, "recordBackupFolder", QString()) \
    X(int, recordLimitGB, RecordLimitGB, "recordLimitGB", 50) \
    X(bool, recordLimitNotified, RecordLimitNotified, "recordLimitNotified", false) \
    X(coach::Engine, coach, Coach, "coach", coach::enginePlatform().byDefault()) \
    X(bool, raiseOnGameEnd, RaiseOnGameEnd, "raiseOnGameEnd", raiseByDefault) \
    X(bool, coachAuto, CoachAuto, "coachAuto", true) \
    X(bool, breakHint, BreakHint, "breakHint", true) \
    X(double, breakHidden, BreakHidden, "breakHidden", 0.0) \
    X(Skin, skin, Skin, "skin", Skin::a) \
    X(bool, discordPresence, DiscordPresence, "discordPresence", false) \
    X(bool, discordRank, DiscordRank, "discordRank", true) \
    X(bool, discordStats, DiscordStats, "discordStats", true)
