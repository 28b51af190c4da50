#include "scenes/art/SmgKit.h"

#include "scenes/art/HandArt.h"

#include "platform/models/Model.h"

using namespace engine;

namespace SmgKit
{
void AddHands(ModelPart& pivot, const Hold& h)
{
    ModelPart& right = pivot.Add("RightArm");
    right.creaseDegrees = 40;
    right.material = PistolKit::GloveMaterial();
    GripHand grip;
    const glm::vec3 middle = (h.grip.top + h.grip.bottom) * 0.5f;
    grip.frame = AxisFrame(middle, h.grip.top - h.grip.bottom, {0, 0, 1});
    grip.handleRadius = h.gripRadius;
    grip.triggerFinger = true;
    grip.along = (h.indexY - middle.y) / h.grip.Up().y - 0.031f;
    grip.wrap = 0.5f;
    glm::vec3 wrist = AddGripHand(right.shapes, grip);
    AddForearm(right.shapes, wrist, h.rightElbow);

    ModelPart& left = pivot.Add("LeftArm");
    left.creaseDegrees = 40;
    left.material = right.material;
    GripHand support;
    support.left = true;
    support.frame = h.support;
    support.handleRadius = h.supportRadius;
    support.wrap = h.wrap;
    support.thumbWrap = h.thumbWrap;
    wrist = AddGripHand(left.shapes, support);
    AddForearm(left.shapes, wrist, h.leftElbow);
}

void AddForegripHand(ModelPart& foregrip, glm::vec3 bottom, glm::vec3 top, float radius, glm::vec3 elbow)
{
    ModelPart& hand = foregrip.Add("GripHand");
    hand.creaseDegrees = 40;
    hand.material = PistolKit::GloveMaterial();
    GripHand vertical;
    vertical.left = true;
    vertical.frame = AxisFrame((bottom + top) * 0.5f, top - bottom, {0, 0, 1});
    vertical.handleRadius = radius;
    vertical.along = -0.004f;
    const glm::vec3 wrist = AddGripHand(hand.shapes, vertical);
    AddForearm(hand.shapes, wrist, elbow);
}
} // namespace SmgKit
