/*
 * Holds two constant tables of sounds, one for effects and one for music, and hands them out as
 * read-only spans. SoundMaster walks both when it is built and registers the rows by name. A name
 * may stand in both tables, since effects and music are looked up separately, but within one table
 * the first row with that name wins. Several names may share an asset: knock, knock2 and knock3
 * play SeKnock1 one, two and three times.
 */
#include "sound/SoundTable.h"

namespace kuorimo {
namespace {

// Name, asset, start in milliseconds, plays, volume. A thousand plays or more means "until stopped".
constexpr SoundEntry kEffects[] = {
    {"OKSE", "OKSE", 0, 1, 0.6},
    {"NGSE", "NGSE", 0, 1, 1},
    {"Stage_1_1_SE", "Stage_1_1_SE", 60, 1000, 1},
    {"Stage_2_4_SE", "Stage_2_4_SE", 0, 1, 0.7},
    {"Stage_3_2_1_SE", "Stage_3_2_1_SE", 0, 1000, 1},
    {"Stage_3_2_2_SE", "Stage_3_2_2_SE", 0, 1, 1.5},
    {"TextSE1", "TextSE", 0, 1, 0.7},
    {"ResultOKSE", "ResultOKSE", 0, 1, 1},
    {"ResultNGSE", "ResultNGSE", 0, 1, 0.5},
    {"light", "SeLight", 0, 1, 1},
    {"shutter", "SeShutter", 0, 1, 1},
    {"question", "SeQuestion", 0, 1, 0.4},
    {"doorOpen", "SeDoorOpen", 0, 1, 1},
    {"strike", "SeStrike", 0, 1, 1},
    {"sudden", "SeSudden", 0, 1, 0.5},
    {"escape", "SeEscape", 0, 1, 1},
    {"kisimi", "SeDoorKisimi", 0, 1, 1},
    {"knock", "SeKnock1", 0, 1, 1},
    {"knock2", "SeKnock1", 0, 2, 1},
    {"knock3", "SeKnock1", 0, 3, 1},
    {"pknock", "SeKnock2", 0, 1, 1},
    {"doorknob", "SeDoorKnob", 0, 1, 1},
    {"tumbling", "SeTumbling", 0, 1, 1},
    {"steam", "SeSteam", 0, 1, 1},
    {"metal", "SeSlideMetal", 0, 1, 1},
    {"hitahita", "SeHitahita", 0, 1, 2},
    {"warai", "SeWarai", 0, 1, 1},
    {"trafficaccident", "SeTrafficAccident", 0, 1, 1},
    {"broke", "SeBroke", 0, 1, 2},
    {"dropCamera", "SeDropCamera", 0, 1, 2},
    {"mobileringtone", "SeMobileRingtone", 0, 1000, 1},
    {"mobilecalling", "SeMobileCalling", 0, 1000, 1},
};

// Each track has 30000 plays, so it goes on until stopped. Stage_1_1_SE is also an effect, but
// here it starts at 120 ms instead of 60 and at half the volume.
constexpr SoundEntry kMusic[] = {
    {"DestrictionBGM", "DestrictionBGM", 0, 30000, 1},
    {"Stage_1_1_SE", "Stage_1_1_SE", 120, 30000, 0.5},
    {"Stage_1_3_SE", "Stage_1_3_SE", 0, 30000, 1},
    {"bgm_japanese", "BgmJapanese", 30, 30000, 1},
    {"bgm_jp_bell", "BgmJpBell", 0, 30000, 1},
    {"bgm_serious", "BgmSerious", 0, 30000, 0.3},
    {"bgm_horrorhouse", "BgmHorrorHouse", 0, 30000, 1},
    {"bgm_stageselect", "BgmStageSelect", 450, 30000, 1},
    {"bgm_comingcloser", "BgmComingCloser", 0, 30000, 0.7},
    {"bgm_storyteller", "BgmStoryTeller", 60, 30000, 1},
    {"bgm_ambient_train", "AmbientTrain", 0, 30000, 1},
    {"bgm_ambient_rain", "AmbientRain", 0, 30000, 1},
    {"bgm_ambient_horror1", "AmbientHorror1", 0, 30000, 1},
    {"bgm_ambient_horror2", "AmbientHorror2", 0, 30000, 1},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run.
std::span<const SoundEntry> effectTable() {
    return kEffects;
}

std::span<const SoundEntry> musicTable() {
    return kMusic;
}

}  // namespace kuorimo
