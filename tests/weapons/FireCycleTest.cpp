/*
 * Drives held guns frame by frame and checks when rounds leave the clip. A recorder samples the
 * clip count once per frame, and the fixture's hold helper feeds it while the trigger is down, so
 * the timing checks work on frame indices converted to seconds with kDt. The dry-fire and
 * blocked-fire tests skip the input and call Fire directly, reading the weapon's flags and counts
 * around each call.
 */
#include "WeaponArena.h"

#include <cmath>

using namespace engine;

namespace
{
/// The frames in which the clip went down, counted from 0.
struct ShotLog
{
    std::vector<int> frames;
    int frame = 0;
    // -1 means no sample yet, so the first Watch only sets the baseline.
    int last = -1;

    void Watch(const WeaponBase& w)
    {
        // A drop of several rounds within one frame adds one entry; a refill adds none but raises
        // the baseline.
        if (last >= 0 && w.bulletsInClip < last)
            frames.push_back(frame);
        last = w.bulletsInClip;
        ++frame;
    }
    // Needs i + 1 to be a valid index, so callers check the number of entries first.
    float Gap(std::size_t i, float dt) const { return static_cast<float>(frames[i + 1] - frames[i]) * dt; }
};
} // namespace

class FireCycleTest : public WeaponArena
{
protected:
    ShotLog Hold(WeaponBase& weapon, double seconds)
    {
        ShotLog log;
        // This baseline takes index 0, so a shot in the first held frame is logged as 1.
        log.Watch(weapon);
        HoldFire(true);
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i)
        {
            Run(1);
            log.Watch(weapon);
        }
        HoldFire(false);
        Run(1);
        return log;
    }
};

TEST_F(FireCycleTest, HeldFireWaitsForTheDrawThenFiresEveryDelayWhateverTheFireType)
{
    BuildAndInit();
    DesktopInput();
    for (auto type : {WeaponBase::WeaponFireType::FullAuto, WeaponBase::WeaponFireType::SemiAuto})
    {
        SCOPED_TRACE(static_cast<int>(type));
        m_Colt->fireType = type;
        // The count check at the end of the pass subtracts from a full clip.
        m_Colt->ResetAmmo();
        m_Colt->Select(); // the draw lock again
        const ShotLog log = Hold(*m_Colt, 1.0);
        ASSERT_GE(log.frames.size(), 3u);
        // Nothing in the first half second after the draw.
        EXPECT_GE(static_cast<float>(log.frames[0] + 1) * kDt, 0.5f);
        EXPECT_LE(static_cast<float>(log.frames[0]) * kDt, 0.5f + 2 * kDt);
        for (std::size_t i = 0; i + 1 < log.frames.size(); ++i)
        {
            EXPECT_GE(log.Gap(i, kDt), m_Colt->fireRate - 1e-4f);
            // Shots fall on whole frames, so a gap may overrun the delay by up to one frame.
            EXPECT_LE(log.Gap(i, kDt), m_Colt->fireRate + kDt);
        }
        EXPECT_EQ(m_Colt->bulletsInClip, m_Colt->ammoPerClip - static_cast<int>(log.frames.size()));
    }
}

TEST_F(FireCycleTest, ABurstFiresItsRoundsAtTheBurstDelayThenRestsTheRawDelay)
{
    Attach("M36", "FastFire"); // its shorter delay must not shorten the rest after a burst
    BuildAndInit();
    DesktopInput();
    Tap(Key::Alpha2);
    ASSERT_EQ(m_Manager->CurrentWeaponBase(), m_M36);
    ASSERT_TRUE(m_M36->GetFastFireUpgrade()->isEnabled());
    m_M36->fireType = WeaponBase::WeaponFireType::Burst;
    m_M36->burstFireCount = 3;
    m_M36->burstFireRate = 0.0625f;
    m_M36->fireRate = 0.5f;
    m_M36->ammoPerClip = m_M36->bulletsInClip = 30;
    RunSeconds(0.6); // past the draw

    const ShotLog log = Hold(*m_M36, 1.4);
    ASSERT_GE(log.frames.size(), 6u);
    // Entries 0-2 and 3-5 are the two bursts, which leaves gap 2 as the rest between them.
    for (std::size_t burst : {0u, 3u})
    {
        EXPECT_NEAR(log.Gap(burst, kDt), 0.0625f, kDt + 1e-4f);
        EXPECT_NEAR(log.Gap(burst + 1, kDt), 0.0625f, kDt + 1e-4f);
    }
    EXPECT_NEAR(log.Gap(2, kDt), 0.5f, kDt + 1e-4f) << "the raw delay, not the fast-fire one";
}

TEST_F(FireCycleTest, AnEmptyGunDryFiresOnceASecondAndTriesToReloadOnlyWithRoundsInReserve)
{
    BuildAndInit();
    RunSeconds(0.6);
    m_Colt->bulletsInClip = 0;
    m_Colt->bulletsLeft = 0;
    int dry = 0;
    for (int i = 0; i < static_cast<int>(2.5 / kDt); ++i)
    {
        // Read before Fire, so that only a call that itself sets the lock counts as a dry shot.
        const bool locked = m_Colt->isFireLocked;
        m_Colt->Fire();
        if (!locked && m_Colt->isFireLocked)
            ++dry;
        Run(1);
        EXPECT_FALSE(m_Colt->isReloading);
    }
    EXPECT_EQ(dry, 3) << "at 0, 1 and 2 s";

    // With rounds in reserve the dry shot starts the reload 0.3 s later.
    m_Colt->bulletsLeft = 64;
    // Outlasts the lock left by the dry shot at 2 s.
    RunSeconds(1.1);
    m_Colt->Fire();
    RunSeconds(0.25);
    EXPECT_FALSE(m_Colt->isReloading);
    RunSeconds(0.1);
    EXPECT_TRUE(m_Colt->isReloading);
}

TEST_F(FireCycleTest, NoShotWhileTheBuyMenuIsOpenWhileReloadingOrRunning)
{
    BuildAndInit();
    RunSeconds(0.6);
    const int clip = m_Colt->bulletsInClip;
    m_Ui->ShowBuyMenu();
    m_Colt->Fire();
    m_Ui->HideBuyMenu();
    m_Colt->isReloading = true;
    m_Colt->Fire();
    m_Colt->isReloading = false;
    m_Colt->isRunning = true;
    m_Colt->Fire();
    m_Colt->isRunning = false;
    EXPECT_EQ(m_Colt->bulletsInClip, clip);
    // Firing at once here shows that the refused calls left no lock behind.
    m_Colt->Fire();
    EXPECT_EQ(m_Colt->bulletsInClip, clip - 1);
}
