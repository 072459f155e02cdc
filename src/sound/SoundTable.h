/*
 * Describes a sound entry, gives access to the two tables of them, and provides constants for some
 * of their names.
 */
#pragma once

#include <span>
#include <string_view>

namespace kuorimo {

/// One sound that the game can ask for by name.
struct SoundEntry {
    // Views, not copies: the text must outlive the entry, as the literals in the tables do.
    std::string_view name, asset;
    /// Every play begins here.
    double startMs;
    // MySoundManager raises anything below 1 to 1.
    int plays;
    // May exceed 1; MySoundManager caps it at 2.5.
    double volume;
};

std::span<const SoundEntry> effectTable();
std::span<const SoundEntry> musicTable();

// Each value must equal a name in the effect table exactly, because playSE silently ignores an
// unknown one.
inline constexpr const char* SE_OK = "OKSE";
inline constexpr const char* SE_NG = "NGSE";
inline constexpr const char* SE_TEXTWRITING = "TextSE1";
inline constexpr const char* SE_QUESTION = "question";
inline constexpr const char* SE_CAMERA_SHUTTER = "shutter";
inline constexpr const char* SE_SUDDEN = "sudden";
inline constexpr const char* SE_BROKE = "broke";

inline constexpr const char* BGM_DESCRIPTION = "DestrictionBGM";
// This name is in both tables: playBGM picks the music row, playSE the effect.
inline constexpr const char* BGM_AMBIENT_SEMI = "Stage_1_1_SE";
inline constexpr const char* BGM_AMBIENT_NOISE = "Stage_1_3_SE";
inline constexpr const char* BGM_JAPANESE = "bgm_japanese";
inline constexpr const char* BGM_JP_BELL = "bgm_jp_bell";
inline constexpr const char* BGM_SERIOUS = "bgm_serious";
inline constexpr const char* BGM_HORROR_HOUSE = "bgm_horrorhouse";
inline constexpr const char* BGM_STAGE_SELECT = "bgm_stageselect";
inline constexpr const char* BGM_COMING_CLOSER = "bgm_comingcloser";
inline constexpr const char* BGM_STORYTELLER = "bgm_storyteller";
inline constexpr const char* BGM_AMBIENT_TRAIN = "bgm_ambient_train";
inline constexpr const char* BGM_AMBIENT_RAIN = "bgm_ambient_rain";
inline constexpr const char* BGM_AMBIENT_HORROR1 = "bgm_ambient_horror1";
inline constexpr const char* BGM_AMBIENT_HORROR2 = "bgm_ambient_horror2";

}  // namespace kuorimo
