/*
 * Gives the animator unknown names, bad layer indices, an event without a live handler and faulty
 * controllers, and checks how these are reported. Wrong names and controller faults must throw an
 * exception that quotes the culprit, which ExpectThrowNaming verifies. A missing handler is only
 * logged and counted, so that test calls ExpectErrors first to keep the fixture's teardown from
 * failing it.
 */
#include "AnimatorFixture.h"

#include <functional>

using namespace engine;

namespace
{
// Declares one parameter of each kind, one layer and one state, and returns the controller
// unbuilt; Make builds it.
std::shared_ptr<AnimatorController> Small()
{
    auto controller = std::make_shared<AnimatorController>("Small");
    controller->AddTrigger("Fire").AddBool("Running").AddFloat("Speed").AddInt("Weapon");
    auto idle = std::make_shared<AnimationClip>("Idle", 1, true);
    idle->AddCurve("alpha", AnimationCurve::Constant(1));
    controller->AddLayer("Base").AddState("Idle", idle);
    return controller;
}

// The name must appear in its single quotes, so a longer word that merely contains it does not
// count. An exception not derived from Exception is not caught here and fails the test by itself.
void ExpectThrowNaming(const std::function<void()>& call, const std::string& name)
{
    try
    {
        call();
        ADD_FAILURE() << "no exception for '" << name << "'";
    }
    catch (const Exception& e)
    {
        EXPECT_NE(std::string(e.what()).find("'" + name + "'"), std::string::npos) << e.what();
    }
}
} // namespace

TEST_F(AnimatorTest, UnknownNamesRaiseWithTheName)
{
    auto& animator = Make(Small());
    ExpectThrowNaming([&] { animator.Play("Reload"); }, "Reload");
    ExpectThrowNaming([&] { animator.CrossFade("Sprint", 0.1f); }, "Sprint");
    ExpectThrowNaming([&] { animator.SetTrigger("Jump"); }, "Jump");
    // "PlaySpeed" here and "IsRunning" below resemble the declared "Speed" and "Running", so a
    // loose match would be noticed.
    ExpectThrowNaming([&] { animator.SetFloat("PlaySpeed", 1); }, "PlaySpeed");
    ExpectThrowNaming([&] { (void)animator.GetBool("IsRunning"); }, "IsRunning");
    ExpectThrowNaming([&] { animator.SetInteger("Fire", 1); }, "Fire"); // a trigger, not an int
    ExpectThrowNaming([&] { animator.SetBool("Fire", true); }, "Fire");
    ExpectThrowNaming([&] { animator.BindFloat("colour", [](float) {}); }, "colour");
    // The controller has a single layer, so 0 is the only valid index.
    EXPECT_THROW(animator.SetLayerWeight(1, 1), ArgumentOutOfRange);
    EXPECT_THROW(animator.Play("Idle", 2), ArgumentOutOfRange);
    EXPECT_EQ(animator.GetCurrentStateName(), "Idle");
    // The counterpart of "colour" above: a property that a clip does animate binds without an
    // exception.
    animator.BindFloat("alpha", [](float) {});
}

TEST_F(AnimatorTest, AnEventWithoutAHandlerIsALoggedErrorAndTheAnimatorPlaysOn)
{
    ExpectErrors();
    auto clip = Clip("Reload", 1, false);
    clip->AddEvent(0.25f, "OnMagOut").AddEvent(0.5f, "OnMagIn");
    auto controller = std::make_shared<AnimatorController>("Gun");
    controller->AddLayer("Base").AddState("Reload", clip);
    auto& animator = Make(controller);
    Record(animator, {"OnMagIn", "OnBoltPulled"}); // a handler for an event this gun lacks is fine
    auto& owner = Active().CreateObject("owner");
    animator.AddEventHandler(
        "OnMagOut", [this] { fired.push_back("owned"); }, &owner);
    // The owner goes before the event at 0.25 s, so its handler must not run and "OnMagOut" counts
    // as unhandled. The one-shot passes that event once, hence exactly one error.
    Destroy(owner);

    Seconds(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"OnMagIn"}));
    EXPECT_EQ(Eng().DispatchErrors(), 1);
    EXPECT_NE(Log::LastError().find("'OnMagOut'"), std::string::npos) << Log::LastError();
}

TEST_F(AnimatorTest, ControllerFaultsAreFoundWhenItIsBuilt)
{
    struct Case
    {
        const char* name;
        std::function<void(AnimatorController&, AnimatorLayer&)> fault;
    };
    // Each case breaks one thing in a controller that already has the bool "Running", the int
    // "Weapon" and the state "Idle". Adding "Weapon" or "Idle" again is therefore a duplicate, and
    // Greater on "Running" compares a bool as a number.
    const Case cases[] = {
        {"Walk", [](auto&, auto& l) { l.AddTransition("Idle", "Walk"); }},
        {"Crouch", [](auto&, auto& l) { l.AddTransition("Crouch", "Idle").ExitTime(1); }},
        {"Jump", [](auto&, auto& l) { l.AddAnyStateTransition("Idle").If("Jump"); }},
        {"Running", [](auto&, auto& l) { l.AddAnyStateTransition("Idle").Greater("Running", 1); }},
        {"Speed", [](auto&, auto& l)
         { l.AddState("Fast", std::make_shared<AnimationClip>("F", 1, true)).SpeedParameter("Speed"); }},
        {"Start", [](auto&, auto& l) { l.Entry("Start"); }},
        {"Idle", [](auto&, auto& l) { l.AddState("Idle", std::make_shared<AnimationClip>("I", 1, true)); }},
        {"Weapon", [](auto& c, auto&) { c.AddInt("Weapon"); }},
        {"Slide/localPosition",
         [](auto&, auto& l)
         {
             auto clip = std::make_shared<AnimationClip>("S", 1, true);
             clip->AddCurve("Slide/localPosition", AnimationCurve::Constant(0));
             l.AddState("Slide", clip);
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto controller = std::make_shared<AnimatorController>("Faulty");
        controller->AddBool("Running").AddInt("Weapon");
        auto& layer = controller->AddLayer("Base");
        layer.AddState("Idle", std::make_shared<AnimationClip>("Idle", 1, true));
        ExpectThrowNaming(
            [&]
            {
                // The fault and Build run in the same call, so an exception from either one
                // satisfies the check.
                c.fault(*controller, layer);
                controller->Build();
            },
            c.name);
    }
}
