#pragma once

#include <algorithm>
#include <vector>

namespace engine
{

class MeshRenderer;
class Light;
class Skybox;
class BlobShadow;
class ParticleSystem;
class TextMesh;
class InterpolatedTransform;

/// What the scene renderer draws: the enabled drawable components, in the order they were
/// enabled (so a run draws, and breaks ties, the same way every time). Components add
/// themselves when enabled and leave when disabled; the lists are cleared when the engine
/// shuts down.
struct RenderRegistry
{
    std::vector<MeshRenderer*> renderers;
    std::vector<Light*> lights;
    std::vector<Skybox*> skyboxes;
    std::vector<BlobShadow*> blobShadows;
    std::vector<ParticleSystem*> particleSystems;
    std::vector<TextMesh*> textMeshes;
    std::vector<InterpolatedTransform*> interpolated;

    static RenderRegistry& Get();

    template <typename T>
    static void Add(std::vector<T*>& list, T* item)
    {
        if (std::find(list.begin(), list.end(), item) == list.end())
            list.push_back(item);
    }
    template <typename T>
    static void Remove(std::vector<T*>& list, T* item)
    {
        std::erase(list, item);
    }
};

} // namespace engine
