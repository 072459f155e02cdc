#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>

#include "core/Random.h"
#include "drive/Inspect.h"
#include "faults/Scale.h"
#include "story/StatusManager.h"
#include "support/Rig.h"

namespace kuorimo::test {
namespace {

constexpr int kKills = 50;

/// Saves, backs up and imports without end. `shown` is raised as the result pop-up would open: after the save.
[[noreturn]] void playUntilKilled(Rig& rig, std::atomic<int>& shown) {
    for (;;) {
        OneSQL store(rig.core);
        StatusManager progress(rig.core, store);
        store.getLocal("kuo").data["savekey"] = "KEY";
        store.getLocal("kuo").flush();
        for (int play = 0; play < 2; ++play) {
            progress.addChapterPlayCount(5, 1);
            progress._save();
            shown = progress.getChapterPlayCount(5, 1);
            store.backupEXE();
        }
        if (!store.stageImport(store.readBackup().value_or(""), "KEY") || !store.commitImport()) _exit(1);
    }
}

TEST(KillTest, AfterAKillAtAnyMomentTheSaveLoadsAndHoldsWhatWasShown) {
    Rig rig;
    auto& shown =
        *new (mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<int>(0);
    for (int round = 0; round < kKills * faultScale(); ++round) {
        const int before = shown;
        const pid_t child = fork();
        if (child == 0) {
            // Should the test itself crash, its player goes too.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            playUntilKilled(rig, shown);
        }
        // Every other kill waits for the first save, so that a slow machine is not only ever killed while it starts.
        for (int waited = 0; round % 2 == 1 && shown == before && waited < 10'000; ++waited) usleep(1000);
        usleep(Random::range(rig.runtime.random, 0, 30'000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "an import failed";

        OneSQL store(rig.core);
        ASSERT_THAT(visibleTexts(rig.runtime), testing::IsEmpty());
        ASSERT_GE(StatusManager(rig.core, store).getChapterPlayCount(5, 1), shown);
        ASSERT_NO_THROW(Database(rig.folder.path() / "kuoDB_BACKUP.db", Database::Mode::ReadOnly));
    }
    EXPECT_GE(shown, kKills / 2);
}

}  // namespace

}  // namespace kuorimo::test
