/*
 * Plays the game's sounds into an OpenAL loopback device and compares the rendered samples with
 * the decoded Ogg files. Audio time moves only when samples are rendered, while fades and other
 * game logic move with the rig's frames, so a test has to advance both as needed. loudness() and
 * likeness() reduce a stretch of samples to one number, and a gain is measured as the loudness
 * heard divided by that of the same stretch of the file. The last test runs a whole chapter and
 * checks its cues against the story rows.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "backends/desktop/OpenAlAudio.h"
#include "backends/desktop/VorbisFile.h"
#include "sound/SoundMaster.h"
#include "support/Game.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

using testing::Contains;
using testing::Not;
using Samples = std::vector<float>;
// Samples per second, so a count of kRate is one second of sound.
constexpr int kRate = OpenAlAudio::kLoopbackRate;

// The root of the mean square: {0.5, -0.5} gives 0.5. An empty stretch gives NaN, which fails the
// comparisons in these tests.
double loudness(const Samples& samples) {
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     static_cast<double>(samples.size()));
}

/// 1 when two stretches have the same waveform, at any volume.
double likeness(const Samples& a, const Samples& b) {
    // The mean product divided by both loudnesses: {1, -1} against {0.5, -0.5} is 0.5 / 1 / 0.5 =
    // 1. The second stretch must be at least as long as the first, since a.size() values are read
    // from both.
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0) / static_cast<double>(a.size()) / loudness(a) /
           loudness(b);
}

std::unique_ptr<VorbisFile> openAsset(std::string_view asset) {
    return VorbisFile::open(gamePackage() / "sounds" / (std::string(asset) + ".ogg"));
}

// Gives up to count mono samples from fromMs on, fewer if the file ends sooner. The asset has to
// exist, as the opened file is used without a test.
Samples decode(std::string_view asset, double fromMs, size_t count) {
    const auto file = openAsset(asset);
    file->seek(fromMs);
    std::vector<int16_t> raw(count * file->channels());
    raw.resize(file->read(raw));
    Samples mono(raw.size() / file->channels());
    // The channels are averaged: a stereo pair of 16384 and 0 becomes 0.25 + 0 = 0.25.
    for (size_t i = 0; i < raw.size(); ++i)
        mono[i / file->channels()] += static_cast<float>(raw[i] / 32768.0 / file->channels());
    return mono;
}

struct SoundTest : testing::Test {
    Samples listen(double seconds) { return audio->render(static_cast<int>(seconds * kRate)); }

    // The order matters: the rig takes the audio device, the store takes the rig's core, and the
    // sound master needs all of these.
    std::unique_ptr<OpenAlAudio> audio = OpenAlAudio::openLoopback();
    Rig rig{"desktop", gamePackage(), audio.get()};
    OneSQL store{rig.core};
    MySystem settings{store};
    SoundMaster sound{rig.core, store.getLocal("kuo"), settings};
};

TEST(SoundAssets, EveryEntryIsAudibleUnclippedAndLoopsSmoothly) {
    for (const auto table : {effectTable(), musicTable()}) {
        for (const auto& entry : table) {
            SCOPED_TRACE(entry.name);
            ASSERT_TRUE(openAsset(entry.asset));
            const auto samples = decode(entry.asset, entry.startMs, 100 * kRate);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // The peak counts after the entry's volume, so a quiet file with a high volume can
            // pass and a loud one can clip.
            EXPECT_THAT(std::max(-lowest, highest) * entry.volume, testing::AllOf(testing::Gt(0.02), testing::Lt(1.0)));
            if (entry.plays == 1) continue;
            // The jump from the last sample back to the first must not exceed the largest step
            // between neighbours near either end. The floor of 0.002 keeps a near-silent edge from
            // making the limit too strict.
            float ordinaryStep = 0.002F;
            for (size_t i = 1; i < 500; ++i) {
                ordinaryStep = std::max({ordinaryStep, std::abs(samples[i] - samples[i - 1]),
                                         std::abs(samples.rbegin()[i] - samples.rbegin()[i - 1])});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), ordinaryStep);
        }
    }
}

TEST_F(SoundTest, MusicStartsAtItsOffsetAndResumesWhereItWasInterrupted) {
    using enum MySoundManager::Source;
    sound.playBGM(BGM_STAGE_SELECT);
    EXPECT_GT(likeness(listen(1), decode("BgmStageSelect", 450, kRate)), 0.98);
    // Asking for the music that is already playing, or for an unknown name, must not restart or
    // stop it.
    sound.playBGM(BGM_STAGE_SELECT);
    sound.playBGM("no such music");
    // Each source holds its own interruption, so releasing System leaves the music silent until
    // Game is released too.
    sound.chudanBGM(Game);
    sound.chudanBGM(System);
    sound.rePlayBGM(System);
    listen(0.1);
    EXPECT_LT(loudness(listen(0.5)), 1e-5);
    sound.rePlayBGM(Game);
    // One second was heard from 450 ms on, so the music goes on at 1450 ms; the silent time does
    // not count.
    EXPECT_GT(likeness(listen(1), decode("BgmStageSelect", 1450, kRate)), 0.98);
}

TEST_F(SoundTest, ThreeKnocksFollowEachOtherWithoutAGapAndThenEnd) {
    const auto knock = decode("SeKnock1", 0, 10 * kRate);
    for (int run = 0; run < 2; ++run) {
        sound.playSE("knock3");
        // Each render is exactly one knock long, so a gap would shift the next knock against the
        // file and lower its likeness. The second run shows that the effect can be played again
        // after its end.
        for (int i = 0; i < 3; ++i) EXPECT_GT(likeness(audio->render(static_cast<int>(knock.size())), knock), 0.9) << i;
        listen(0.2);
        rig.frames(1);
        EXPECT_TRUE(sound.soundingEffects().empty());
    }
}

TEST_F(SoundTest, GainGoesAboveOneAndEachSilenceHoldsByItself) {
    // Dividing by the file's own loudness leaves the gain alone, so two different recordings can
    // be compared.
    const auto gainOf = [&](const char* name, const char* asset) {
        sound.stopSEAll();
        listen(0.1);
        sound.playSE(name);
        return loudness(listen(0.5)) / loudness(decode(asset, 0, kRate / 2));
    };
    EXPECT_NEAR(gainOf("hitahita", "SeHitahita") / gainOf("warai", "SeWarai"), 2, 0.1);
    sound.mute();
    EXPECT_LT(gainOf("warai", "SeWarai"), 1e-3);
    // The effects are switched off before the mute is lifted, so only the switch keeps them silent
    // now. The effect started meanwhile is heard once the switch is back.
    sound.setSEOff(true);
    sound.unMute();
    EXPECT_LT(gainOf("warai", "SeWarai"), 1e-3);
    sound.setSEOff(false);
    EXPECT_GT(loudness(listen(0.5)), 1e-3);
}

TEST_F(SoundTest, FadesEnvelopesAndTheMasterVolumeShapeTheGain) {
    double positionMs = 0;
    const auto gainNow = [&](const char* asset) {
        // The first 0.1 s is rendered but not measured. The file is therefore read 100 ms later,
        // and the position moves by 100 + 400 = 500 ms per call.
        listen(0.1);
        const double gain = loudness(listen(0.4)) / loudness(decode(asset, positionMs + 100, kRate * 4 / 10));
        positionMs += 500;
        return gain;
    };
    sound.playFadeBGM(BGM_AMBIENT_RAIN, 1000);
    // Twelve frames are 500 ms, half of the 1000 ms fade; rendering does not move the fade, so the
    // gain holds still while it is measured.
    rig.frames(12);
    const double halfway = gainNow("AmbientRain");
    rig.frames(24);
    const double full = gainNow("AmbientRain");
    EXPECT_NEAR(halfway / full, 0.5, 0.03);
    // 0.259 is cut, not rounded, to 0.25, as the saved text below shows.
    sound.setBgmVol(0.259);
    EXPECT_NEAR(gainNow("AmbientRain") / full, 0.25, 0.02);
    // A fade-out that a suspension cuts short does not come back at full volume.
    sound.stopFadeBGM(500);
    rig.frames(6);
    sound.chudanBGM(MySoundManager::Source::System);
    rig.frames(25);
    sound.rePlayBGM(MySoundManager::Source::System);
    rig.frames(2);
    EXPECT_EQ(sound.soundingMusic(), "");
    EXPECT_EQ(OneSQL(rig.core).getLocal("kuo").get("bgmVol").toText(), "0.25");

    MySound rain(rig.core, {"rain", "AmbientRain", 0, 1, 1});
    rain.setEnvelope({{0, 0}, {2000, 1}});
    rain._play();
    // The envelope rises from 0 to 1 over 2000 ms, so at 1000 ms it gives 0.5. update() applies
    // it, and without another call the gain stays there during the measurement.
    listen(1);
    rain.update();
    positionMs = 1000;
    EXPECT_NEAR(gainNow("AmbientRain") / full, 0.5, 0.03);
}

TEST_F(SoundTest, ASixthEffectStopsTheOldestAndSuspensionIgnoresRequests) {
    // Five effects may sound at once. The pause after each start keeps their ages apart, which
    // settles which one is the oldest.
    for (const char* name : {"mobileringtone", "warai", "steam", "escape", "kisimi", "sudden"}) {
        sound.playSE(name);
        rig.pass(2);
    }
    EXPECT_THAT(sound.soundingEffects(), Not(Contains("mobileringtone")));
    rig.state.chudanFlg = true;
    sound.stopSEAll();
    EXPECT_EQ(sound.soundingEffects().size(), 5);
}

TEST(ChapterSound, TheCuesOfAChapterSoundInTheOrderOfItsRows) {
    const auto audio = OpenAlAudio::openLoopback();
    Game game(Main::Chapter{6, 5}, "desktop", audio.get());
    // With the music off, the level measured in a frame comes from the effects alone.
    game.context().sound.setBGMOff(true);
    std::vector<std::string> heard;
    std::map<std::string, double> loudest;
    // Each game frame renders one frame's worth of samples, keeping sound and story in step. The
    // level is that of the whole mix and is credited to every effect sounding in that frame.
    game->onFrame = [&] {
        const double level = loudness(audio->render(kRate / Runtime::kFrameRate));
        const auto effects = game.driver().state().effects;
        for (const auto& name : effects) {
            if (!loudest.contains(name)) heard.push_back(name);
            loudest[name] = std::max(loudest[name], level);
        }
    };
    game->clearChapter();

    std::vector<std::string> cues;
    for (const char* label : {"Story", "SelectWindow", "Answer"}) {
        for (const auto& row : *game.context().pro.story(6).getChapterData(5).getLabelData(label)) {
            if (!row.sound.empty() && std::ranges::count(cues, row.sound) == 0) cues.push_back(row.sound);
        }
    }
    cues.emplace_back(SE_TEXTWRITING);
    EXPECT_THAT(cues, testing::IsSupersetOf({"pknock", "doorknob", "kisimi"}));
    EXPECT_THAT(heard, testing::UnorderedElementsAreArray(cues));
    // The typing sound is in no row and so has no place in the order; it is checked for presence
    // first and then removed from both lists.
    std::erase(heard, SE_TEXTWRITING);
    std::erase(cues, SE_TEXTWRITING);
    EXPECT_EQ(heard, cues);
    for (const auto& [name, level] : loudest) EXPECT_GT(level, 0.003) << name;
}

}  // namespace

}  // namespace kuorimo::test
