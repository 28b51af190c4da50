#include "platform/models/OcclusionBaker.h"

#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>

namespace engine
{
namespace
{
struct Tri
{
    glm::vec3 a, e1, e2;
    glm::vec3 min, max;
    glm::vec3 center;
};

struct Node
{
    glm::vec3 min, max;
    int left = -1;            // the first of two children side by side, or -1 at a leaf
    int first = 0, count = 0; // triangles of a leaf
};

/// A bounding volume tree over the triangles, split where the surface area heuristic puts it
/// (over a few bins of the triangles' centres). A map is made of long walls and wide floors
/// beside small things, and a median split would leave boxes that overlap each other across
/// the whole level; the short rays of the bake then visit far too many of them.
class Tree
{
public:
    explicit Tree(std::vector<Tri> tris) : m_Tris(std::move(tris))
    {
        m_Order.resize(m_Tris.size());
        for (std::size_t i = 0; i < m_Order.size(); ++i)
            m_Order[i] = static_cast<int>(i);
        if (m_Tris.empty())
            return;
        m_Nodes.reserve(2 * m_Tris.size() / kLeafSize + 1);
        m_Nodes.emplace_back();
        Split(0, 0, static_cast<int>(m_Tris.size()), 0);
        // The triangles in leaf order, so that a leaf reads one run of memory.
        std::vector<Tri> ordered;
        ordered.reserve(m_Tris.size());
        for (int i : m_Order)
            ordered.push_back(m_Tris[static_cast<std::size_t>(i)]);
        m_Tris = std::move(ordered);
    }

    /// The nearest hit within `maxT`, or a value above it.
    float Hit(glm::vec3 o, glm::vec3 d, float maxT) const
    {
        if (m_Nodes.empty())
            return maxT + 1;
        glm::vec3 inv =
            1.0f / glm::vec3(std::abs(d.x) < 1e-12f ? 1e-12f : d.x, std::abs(d.y) < 1e-12f ? 1e-12f : d.y,
                             std::abs(d.z) < 1e-12f ? 1e-12f : d.z);
        // Only hits within `maxT` count, so nothing beyond it need be visited; the nearer child
        // goes first, so that a hit there shortens the ray for the other.
        float best = maxT;
        bool found = false;
        auto enter = [&](const Node& n)
        {
            glm::vec3 t0 = (n.min - o) * inv, t1 = (n.max - o) * inv;
            glm::vec3 lo = glm::min(t0, t1), hi = glm::max(t0, t1);
            float in = std::max({lo.x, lo.y, lo.z, 0.0f}), out = std::min({hi.x, hi.y, hi.z, best});
            return in <= out ? in : std::numeric_limits<float>::infinity();
        };
        if (enter(m_Nodes[0]) == std::numeric_limits<float>::infinity())
            return maxT + 1;
        struct Entry
        {
            int node;
            float in;
        };
        Entry stack[kMaxDepth + 2];
        int top = 0;
        stack[top++] = {0, 0};
        while (top > 0)
        {
            const Entry e = stack[--top];
            if (e.in > best)
                continue;
            const Node& n = m_Nodes[static_cast<std::size_t>(e.node)];
            if (n.left < 0)
            {
                for (int i = n.first; i < n.first + n.count; ++i)
                {
                    const Tri& t = m_Tris[static_cast<std::size_t>(i)];
                    glm::vec3 p = glm::cross(d, t.e2);
                    float det = glm::dot(t.e1, p);
                    if (std::abs(det) < 1e-12f)
                        continue;
                    float f = 1.0f / det;
                    glm::vec3 s = o - t.a;
                    float u = f * glm::dot(s, p);
                    if (u < 0 || u > 1)
                        continue;
                    glm::vec3 q = glm::cross(s, t.e1);
                    float v = f * glm::dot(d, q);
                    if (v < 0 || u + v > 1)
                        continue;
                    float hit = f * glm::dot(t.e2, q);
                    if (hit > 1e-5f && hit < best)
                        best = hit, found = true;
                }
                continue;
            }
            float a = enter(m_Nodes[static_cast<std::size_t>(n.left)]);
            float b = enter(m_Nodes[static_cast<std::size_t>(n.left + 1)]);
            int near = n.left, far = n.left + 1;
            if (b < a)
                std::swap(a, b), std::swap(near, far);
            if (b != std::numeric_limits<float>::infinity())
                stack[top++] = {far, b};
            if (a != std::numeric_limits<float>::infinity())
                stack[top++] = {near, a};
        }
        return found ? best : maxT + 1;
    }

private:
    static constexpr int kLeafSize = 4;
    static constexpr int kBins = 12;
    /// Deeper than this a node is left a leaf, however many triangles it holds: it bounds the
    /// walk's stack, which holds one entry per level and the one being visited.
    static constexpr int kMaxDepth = 48;

    static float Area(glm::vec3 min, glm::vec3 max)
    {
        glm::vec3 e = glm::max(max - min, glm::vec3(0));
        return e.x * e.y + e.y * e.z + e.z * e.x;
    }

    const Tri& At(int i) const
    {
        return m_Tris[static_cast<std::size_t>(m_Order[static_cast<std::size_t>(i)])];
    }

    void Split(int index, int first, int count, int depth)
    {
        glm::vec3 min(std::numeric_limits<float>::max()), max(-std::numeric_limits<float>::max());
        glm::vec3 cmin = min, cmax = max;
        for (int i = first; i < first + count; ++i)
        {
            const Tri& t = At(i);
            min = glm::min(min, t.min);
            max = glm::max(max, t.max);
            cmin = glm::min(cmin, t.center);
            cmax = glm::max(cmax, t.center);
        }
        Node& node = m_Nodes[static_cast<std::size_t>(index)];
        node.min = min;
        node.max = max;
        node.first = first;
        node.count = count;
        if (count <= kLeafSize || depth >= kMaxDepth)
            return;

        // The cheapest cut over the bins of each axis: the triangles on each side weighed by
        // the area of their box, against leaving them all in this leaf.
        float bestCost = Area(min, max) * static_cast<float>(count);
        int bestAxis = -1, bestCut = 0;
        for (int axis = 0; axis < 3; ++axis)
        {
            const float extent = cmax[axis] - cmin[axis];
            if (extent <= 0)
                continue;
            struct Bin
            {
                glm::vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};
                int count = 0;
            };
            Bin bins[kBins];
            const float scale = static_cast<float>(kBins) / extent;
            for (int i = first; i < first + count; ++i)
            {
                const Tri& t = At(i);
                int b = std::min(kBins - 1, static_cast<int>((t.center[axis] - cmin[axis]) * scale));
                bins[b].min = glm::min(bins[b].min, t.min);
                bins[b].max = glm::max(bins[b].max, t.max);
                ++bins[b].count;
            }
            float rightArea[kBins];
            int rightCount[kBins];
            Bin right;
            for (int b = kBins - 1; b > 0; --b)
            {
                right.min = glm::min(right.min, bins[b].min);
                right.max = glm::max(right.max, bins[b].max);
                right.count += bins[b].count;
                rightArea[b] = Area(right.min, right.max);
                rightCount[b] = right.count;
            }
            Bin left;
            for (int cut = 1; cut < kBins; ++cut)
            {
                left.min = glm::min(left.min, bins[cut - 1].min);
                left.max = glm::max(left.max, bins[cut - 1].max);
                left.count += bins[cut - 1].count;
                if (left.count == 0 || rightCount[cut] == 0)
                    continue;
                float cost = Area(left.min, left.max) * static_cast<float>(left.count) +
                             rightArea[cut] * static_cast<float>(rightCount[cut]);
                if (cost < bestCost)
                    bestCost = cost, bestAxis = axis, bestCut = cut;
            }
        }
        if (bestAxis < 0)
            return;
        const float scale = static_cast<float>(kBins) / (cmax[bestAxis] - cmin[bestAxis]);
        auto begin = m_Order.begin() + first;
        auto mid = std::partition(
            begin, begin + count,
            [&](int i)
            {
                const Tri& t = m_Tris[static_cast<std::size_t>(i)];
                int b = std::min(kBins - 1, static_cast<int>((t.center[bestAxis] - cmin[bestAxis]) * scale));
                return b < bestCut;
            });
        const int leftCount = static_cast<int>(mid - begin);
        if (leftCount == 0 || leftCount == count)
            return;
        const int left = static_cast<int>(m_Nodes.size());
        m_Nodes.emplace_back();
        m_Nodes.emplace_back();
        m_Nodes[static_cast<std::size_t>(index)].left = left;
        Split(left, first, leftCount, depth + 1);
        Split(left + 1, first + leftCount, count - leftCount, depth + 1);
    }

    std::vector<Tri> m_Tris;
    std::vector<int> m_Order;
    std::vector<Node> m_Nodes;
};
} // namespace

void OcclusionBaker::Bake(const std::vector<Item>& items, const OcclusionSettings& settings)
{
    Bake(items, settings, items);
}

void OcclusionBaker::Bake(const std::vector<Item>& items, const OcclusionSettings& settings,
                          const std::vector<Item>& occluders)
{
    std::vector<Tri> tris;
    for (const Item& item : occluders)
    {
        const Mesh& m = *item.mesh;
        for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3)
        {
            glm::vec3 a = glm::vec3(item.placement * glm::vec4(m.positions[m.indices[i]], 1));
            glm::vec3 b = glm::vec3(item.placement * glm::vec4(m.positions[m.indices[i + 1]], 1));
            glm::vec3 c = glm::vec3(item.placement * glm::vec4(m.positions[m.indices[i + 2]], 1));
            tris.push_back({a, b - a, c - a, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)),
                            (a + b + c) / 3.0f});
        }
    }
    Tree tree(std::move(tris));

    // A fixed cosine-weighted set of directions about +Z (golden-angle spiral).
    int rays = std::max(settings.rays, 1);
    std::vector<glm::vec3> local;
    for (int i = 0; i < rays; ++i)
    {
        float r = std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(rays));
        float a = static_cast<float>(i) * 2.3999632f;
        local.push_back({r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1 - r * r))});
    }
    float reach = std::max(settings.distance, 1e-4f);
    std::vector<glm::mat3> normalMatrices;
    for (const Item& item : items)
    {
        normalMatrices.push_back(glm::transpose(glm::inverse(glm::mat3(item.placement))));
        item.mesh->occlusion.assign(item.mesh->positions.size(), 1.0f);
    }
    auto bakeVertex = [&](std::size_t itemIndex, std::size_t v)
    {
        const Item& item = items[itemIndex];
        Mesh& m = *item.mesh;
        glm::vec3 p = glm::vec3(item.placement * glm::vec4(m.positions[v], 1));
        glm::vec3 n = v < m.normals.size() ? glm::normalize(normalMatrices[itemIndex] * m.normals[v])
                                           : glm::vec3(0, 1, 0);
        glm::vec3 t = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 bx = glm::normalize(glm::cross(n, t)), by = glm::cross(n, bx);
        glm::vec3 origin = p + n * (reach * 0.01f);
        float blocked = 0;
        for (const auto& l : local)
        {
            glm::vec3 d = bx * l.x + by * l.y + n * l.z;
            float hit = tree.Hit(origin, d, reach);
            if (settings.ground && d.y < -1e-4f)
                hit = std::min(hit, (settings.groundHeight - origin.y) / d.y);
            if (hit >= 0 && hit < reach)
                blocked += 1 - hit / reach * 0.5f;
        }
        m.occlusion[v] = std::clamp(1 - settings.strength * blocked / static_cast<float>(rays), 0.0f, 1.0f);
    };

    // Each vertex stands alone and the tree is only read: the vertices of all the meshes are cut
    // into runs that the cores take in turn, and the result is the same as on one.
    struct Run
    {
        std::size_t item, from, to;
    };
    constexpr std::size_t kRunLength = 256;
    std::vector<Run> runs;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const std::size_t count = items[i].mesh->positions.size();
        for (std::size_t from = 0; from < count; from += kRunLength)
            runs.push_back({i, from, std::min(count, from + kRunLength)});
    }
    std::atomic<std::size_t> next{0};
    auto work = [&]
    {
        for (std::size_t r = next++; r < runs.size(); r = next++)
            for (std::size_t v = runs[r].from; v < runs[r].to; ++v)
                bakeVertex(runs[r].item, v);
    };
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1,
                                                        std::max<std::size_t>(1, runs.size() / 2));
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w)
        threads.emplace_back(work);
    work();
    for (auto& thread : threads)
        thread.join();
    for (const Item& item : items)
        item.mesh->Changed();
}

} // namespace engine
