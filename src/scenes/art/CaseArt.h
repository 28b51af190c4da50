#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine
{
class Model;
}

/// The models of ejected cases, one per kind of case, lying along +Z with the head at the back.
const std::vector<const char*>& CaseModelNames();
/// "PistolCase" (9 mm brass), "RifleCase" (bottlenecked rifle brass), "ShellCase" (a red
/// shotgun hull on a brass head), "XM25GrenadeCase" (a short wide grenade case). Built once per
/// run and shared; throws `Exception` for another name.
std::shared_ptr<engine::Model> CaseModel(std::string_view name);
