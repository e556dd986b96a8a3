#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/base/Str.h"
#include "engine/resources/Settings.h"
#include "engine/store/EncryptedStore.h"
#include "game/progress/PrefsSaveLoad.h"
#include "game/rewards/FortunaWheelGift.h"
#include "game/rewards/LevelGiftFactory.h"
#include "game/rewards/PlusCoinsGift.h"
#include "game/rewards/RewardedDayUI.h"
#include "game/rewards/SevemDayPanelUI.h"
#include "game/rewards/SevenDayRewardsController.h"
#include "game/rewards/SevenDayRewardsSettings.h"
#include "tests/game/rewards/RewardsTestKit.h"

namespace lh {
namespace {

constexpr int kGiftCoins = 100;                // the game's gift of 100 coins
constexpr int kWheelCoins = 50;                // the test's wheel: one sector of 50
constexpr int kWheelLevels = 100000;           // wheel gifts sit on levels from here on
constexpr std::time_t kFirstDay = 1780000000;  // the first claim's moment

// Rounds of rewards on stores on disk, killed at any moment: each round claims a gift of 100
// coins, spins a wheel whose only sector pays 50 and claims the next day's card. A killed child
// must leave every reward either paid and recorded once or not at all, and keep every reward
// it had shown as received.
class KilledWhileRewarding : public RewardsTest {
protected:
    KilledWhileRewarding() {
        BuildWinDialog();
        EXPECT_TRUE(LoadSettings(resources, SevenDayRewardsSettings::Path, days));
        panel = SevemDayPanelUI::Create(scene(), Canvas(), days);
        harness.Advance(1);
    }

    // The child: plays rounds until killed; it reports -1 once its stores are open, then after
    // each reward the coins shown so far.
    [[noreturn]] void RewardForever(const std::string& directory, int reportFd) {
        ::alarm(20);  // never outlive a parent that died
        AnalyticsEvents::Detach();
        PlayerData::SetStore(nullptr);
        EncryptedStore sealed(directory);
        PrefsSaveLoad saveLoad(sealed);
        PlainStore prefs(directory);
        PlayerGameModel player(saveLoad, contents, &levels);
        player.Initialize();
        for (int i = 0; i < 10; ++i) player.SolvedLevels.AddLevel({LevelsWorlds::simple, i + 1, 3, 50}, 0);
        DiContainer scenes;
        scenes.BindInstance(&player);
        std::time_t now = kFirstDay;
        int shown = -1;  // ready: the stores are open
        if (::write(reportFd, &shown, sizeof shown) != sizeof shown) ::_exit(1);
        shown = 0;
        const auto report = [&](int coins) {
            shown += coins;
            if (::write(reportFd, &shown, sizeof shown) != sizeof shown) ::_exit(1);
        };
        for (int round = 1;; ++round) {
            LevelGift* gift = LevelGiftFactory::Create(scene(), resources, "settings/gifts/Coins100");
            gift->SetLevel(round, LevelsWorlds::simple);
            gift->Apply(scenes, *dialog->GiftDialogParent());
            gift->ClaimReward();
            report(kGiftCoins);

            auto* wheel = dynamic_cast<FortunaWheelGift*>(
                LevelGiftFactory::Create(scene(), resources, "settings/gifts/Wheel"));
            FortunaWheelSettings one;
            one.Sectors = {{0, FortunaWheelSectorType::Plus50Coins, "+50", 1}};
            wheel->SetWheelSettings(one);
            wheel->SetLevel(kWheelLevels + round, LevelsWorlds::simple);
            wheel->Apply(scenes, *dialog->GiftDialogParent());
            wheel->ClaimReward();
            report(kWheelCoins);

            SevenDayRewardsController daily(*panel, prefs, player, contents, nullptr, [&now] { return now; });
            daily.Initialize();
            const int card = daily.DayToClaim();
            if (card < 0) ::_exit(2);
            panel->Days()[card]->ClaimButton()->OnClick();
            report(panel->Days()[card]->RewardCoins());
            daily.Dispose();
            now += 24 * 3600;
        }
    }

    // The coins the first n daily claims pay.
    int DailyCoins(int n) const {
        int coins = 0;
        for (int j = 0; j < n; ++j) coins += days.Days[j % 7].RewardCoins;
        return coins;
    }

    SevenDayRewardsSettings days;
    SevemDayPanelUI* panel = nullptr;
};

TEST_F(KilledWhileRewarding, NoRewardIsPaidTwiceOrLostOnceShown) {
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> delayMicros(0, 12000);
    for (int kill = 0; kill < 24; ++kill) {
        SCOPED_TRACE(Cat("kill ", kill));
        const std::string directory = Cat(dir.Path(), "/run", kill);
        std::filesystem::create_directories(directory);
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RewardForever(directory, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        int shown = 0, report = 0;
        ASSERT_EQ(::read(pipeFds[0], &report, sizeof report), ssize_t(sizeof report));
        ::usleep(delayMicros(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (::read(pipeFds[0], &report, sizeof report) == ssize_t(sizeof report)) shown = report;
        ::close(pipeFds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";

        EncryptedStore sealed(directory);
        PrefsSaveLoad saveLoad(sealed);
        PlainStore prefs(directory);
        PlayerGameModel player(saveLoad, contents, &levels);
        player.Initialize();
        int gifts = 0, wheels = 0;
        for (const auto& g : player.PlayerProgressGiftsModel.ProgressGifts())
            (g.Level >= kWheelLevels ? wheels : gifts)++;
        const int claims = prefs.HasKey("RewardDay") ? prefs.GetInt("LastRewardDay") -
                                                           SevenDayRewardsController::DayNumber(kFirstDay) + 1
                                                     : 0;
        const int coins = player.Coins.Value();
        const int recorded = gifts * kGiftCoins + wheels * kWheelCoins + DailyCoins(claims);
        // Each gift is paid with its record in one save; a daily claim is stored before it is
        // paid, so a kill between the two may leave its coins out, never in twice.
        const bool exact = coins == recorded;
        const bool lastCardUnpaid = claims > 0 && coins == recorded - days.Days[(claims - 1) % 7].RewardCoins;
        EXPECT_TRUE(exact || lastCardUnpaid) << coins << " coins, " << gifts << " gifts, " << wheels
                                             << " wheels, " << claims << " daily claims";
        EXPECT_GE(coins, shown) << "a reward shown as received was lost";
        EXPECT_LE(gifts - wheels, 1);
        EXPECT_GE(gifts - wheels, 0);
    }
}

}  // namespace
}  // namespace lh
