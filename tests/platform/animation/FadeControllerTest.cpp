#include "AnimatorFixture.h"

#include "platform/animation/FadeController.h"

using namespace engine;

TEST_F(AnimatorTest, FadeMachineFadesTurnsRoundAndIgnoresARepeat)
{
    auto& overlay = Active().CreateObject("Fade");
    auto& animator = overlay.AddComponent<Animator>();
    float alpha = -1;
    AttachFade(animator, [&](float a) { alpha = a; });

    Frames(1);
    EXPECT_FLOAT_EQ(alpha, 0);
    animator.SetTrigger("FadeIn");
    Seconds(0.5);
    EXPECT_EQ(animator.GetCurrentStateName(), "FadeIn");
    EXPECT_NEAR(alpha, 0.5f, 1e-3f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(alpha, 1);

    // Asking again for the cover that holds changes nothing, and leaves no trigger behind
    // that would cover the screen again after the next fade out.
    animator.SetTrigger("FadeIn");
    Seconds(0.5);
    EXPECT_FLOAT_EQ(alpha, 1);
    animator.SetTrigger("FadeOut");
    Seconds(0.25);
    EXPECT_NEAR(alpha, 0.75f, 1e-3f);
    // Turned round mid-fade, it goes back from where it is.
    animator.SetTrigger("FadeIn");
    Frames(1);
    EXPECT_NEAR(alpha, 0.75f, 0.02f);
    Seconds(1);
    EXPECT_FLOAT_EQ(alpha, 1);
    animator.SetTrigger("FadeOut");
    Seconds(2);
    EXPECT_FLOAT_EQ(alpha, 0);
}
