/*
 * Checks how damage travels from a body part to the root Health that holds the zombie's life, and
 * which events it raises on the way. A hit on the head is scaled by the head's general factor and
 * handed to the root, which applies its hook and its own factors, lowers its value and calls its
 * listeners. Make runs the only frame; after it, each call takes effect before it returns, so the
 * tests check results directly.
 */
#include "../platform/core/EngineFixture.h"

#include "combatants/Health.h"

using namespace engine;

namespace
{
// Plain pointers to objects that the scene owns; they are good only while those objects exist.
struct Zombie
{
    Health* root;
    Health* head;
    GameObject* headObject;
};
} // namespace

class HealthTest : public EngineTest
{
protected:
    /// A root of 100 with a head zone of factor 3 whose object comes off at death.
    Zombie Make()
    {
        auto& body = Active().CreateObject("zombie");
        auto& root = body.AddComponent<Health>();
        auto& headObject = Active().CreateObject("head", &body.GetTransform());
        auto& head = headObject.AddComponent<Health>();
        // This link, not the transform parent, is what makes the head a part of the root's health.
        head.parentHealth = &root;
        head.generalDamageFactor = 3;
        head.destroyObjectOnDead = &headObject;
        Frames(1);
        return {&root, &head, &headObject};
    }
};

TEST_F(HealthTest, ZoneHookTypeAndRootFactorsMultiply)
{
    auto z = Make();
    z.root->damageFactor.BallisticSniperRifle = 2;
    z.root->generalDamageFactor = 0.5f;
    // Adding 1 instead of scaling shows that the zone factor comes first: 3 × 3 + 1 = 10, whereas
    // the hook before the zone factor would give (3 + 1) × 3 = 12.
    z.root->SetDamageParameterFunction([](float d) { return d + 1; });
    z.head->damageFactor.BallisticSniperRifle = 100; // a part's own factor is never consulted
    std::vector<float> hits;
    z.root->OnHit().AddListener(
        [&](Health& h, DamageType t, float amount)
        {
            EXPECT_EQ(t, DamageType::BallisticSniperRifle);
            EXPECT_FLOAT_EQ(h.Value(), 100 - amount); // listeners see the value after the hit
            hits.push_back(amount);
        });
    z.head->TakeDamage(3, DamageType::BallisticSniperRifle);
    // hook(3 × 3) × 2 × 0.5 = 10
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0], 10);
    EXPECT_FLOAT_EQ(z.head->Value(), 90); // a part reports its root
    z.head->SetValue(5);                  // writing changes only the part
    EXPECT_FLOAT_EQ(z.root->Value(), 90);
}

TEST_F(HealthTest, KillingHitRaisesHitThenDeathAndTakesTheHeadOff)
{
    auto z = Make();
    std::vector<std::string> order;
    z.root->OnHit().AddListener([&](Health&, DamageType, float) { order.push_back("hit"); });
    z.root->OnDead().AddListener([&](Health&) { order.push_back("dead"); });
    // The head's factor makes this 150 against the root's 100, so the hit overshoots and the value
    // has to stop at 0.
    z.head->TakeDamage(50, DamageType::BallisticPistol);
    EXPECT_EQ(order, (std::vector<std::string>{"hit", "dead"}));
    EXPECT_FLOAT_EQ(z.root->Value(), 0); // exactly 0, not below
    EXPECT_TRUE(z.root->isDead);
    // The head is named on its own Health, yet the root's death takes it off. It is switched off
    // rather than freed, so the pointer can still be read here.
    EXPECT_FALSE(z.headObject->ActiveSelf());

    // Cleared so that any further event shows up. A dead root ignores both damage and healing.
    order.clear();
    z.root->TakeDamage(10, DamageType::BallisticPistol);
    z.root->Heal(50);
    EXPECT_TRUE(order.empty());
    EXPECT_FLOAT_EQ(z.root->Value(), 0);
}

TEST_F(HealthTest, HealsKillAndInvalidTypes)
{
    auto z = Make();
    int heals = 0;
    z.root->OnHeal().AddListener([&](Health&) { ++heals; });
    z.root->Heal(10); // full: still raised
    EXPECT_EQ(heals, 1);
    int hits = 0;
    float lastAmount = -1;
    z.root->OnHit().AddListener(
        [&](Health&, DamageType, float a)
        {
            ++hits;
            lastAmount = a;
        });
    z.root->TakeDamage(0, DamageType::Slashing);
    EXPECT_EQ(hits, 1);
    EXPECT_FLOAT_EQ(lastAmount, 0);

    // With a factor of 0 for the pistol type, Kill's damage comes to 99999 × 0 = 0.
    z.root->damageFactor.BallisticPistol = 0;
    z.root->Kill();
    EXPECT_FALSE(z.root->isDead); // the 99999 is scaled like any damage

    try
    {
        z.root->TakeDamage(10, static_cast<DamageType>(8));
        ADD_FAILURE();
    }
    catch (const Exception& e)
    {
        EXPECT_EQ(std::string(e.what()), "Invalid Damage Type: 8");
    }
    EXPECT_FLOAT_EQ(z.root->Value(), 100);
    // One hit from the zero damage and one from Kill. The invalid type throws before the value
    // changes or a listener is called, so it adds none.
    EXPECT_EQ(hits, 2);
    z.root->TakeDamage(10, DamageType::Unknown); // a warning, then applied
    EXPECT_FLOAT_EQ(z.root->Value(), 90);
}
