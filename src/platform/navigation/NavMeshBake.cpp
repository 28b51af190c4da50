/*
 * Builds the navigation mesh from level geometry with Recast and Detour. AddBox and AddMesh bring
 * the sources into world space as the triangles of one Geometry; Bake cuts its extent into square
 * tiles, voxelizes each with Recast and stores the walkable layers in a Detour tile cache. The
 * mesh tiles are then built from that cache, and the query and the crowd on top of the mesh. The
 * order matters, as each stage works on the one before. When a stage of the set-up fails, Bake
 * clears what exists and returns false.
 */
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine
{
namespace
{
// Sizes the tile cache and the tile ids in Bake and also limits how many layers of a tile are
// stored; layers beyond it are dropped.
constexpr int kMaxLayersPerTile = 8;
constexpr int kMaxObstacles = 256;
constexpr int kMaxAgents = 1024;
// WalkableFlags puts this flag on polygons and the crowd's filter asks for it, so both must use
// the same value or agents find nothing to walk on.
constexpr unsigned short kWalkFlag = 1;

/// Tiles are kept as they are: the levels are small and memory is not the limit.
struct PlainCompressor : dtTileCacheCompressor
{
    // The data is copied unchanged, so it never needs more room than the input.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override
    {
        if (bufferSize > maxCompressedSize)
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override
    {
        if (compressedSize > maxBufferSize)
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

/// Every polygon that is walkable can be walked.
struct WalkableFlags : dtTileCacheMeshProcess
{
    // The tile cache calls this for each mesh tile it builds. A polygon left with flag 0 fails the
    // crowd's include filter.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override
    {
        for (int i = 0; i < params->polyCount; ++i)
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
    }
};

// Triangle soup in world space: triangle t owns vertices 3t to 3t + 2, three entries in
// `triangles` and entry t of `triangleBounds`, so the arrays must grow together, as AddTriangle
// sees to.
struct Geometry
{
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<std::pair<glm::vec3, glm::vec3>> triangleBounds;
    /// Upright solid boxes whose inside is marked unwalkable: footprint corners and heights.
    struct Solid
    {
        // Four corners as x, y, z, in order round the outline.
        float footprint[12];
        float bottom, top;
        glm::vec3 min, max;
    };
    std::vector<Solid> solids;
    // Starts inside out, so the first vertex sets both ends.
    glm::vec3 min{std::numeric_limits<float>::max()}, max{-std::numeric_limits<float>::max()};

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c)
    {
        int base = static_cast<int>(vertices.size() / 3);
        for (const glm::vec3& v : {a, b, c})
        {
            vertices.insert(vertices.end(), {v.x, v.y, v.z});
            min = glm::min(min, v);
            max = glm::max(max, v);
        }
        // Recast takes counter-clockwise triangles seen from above as floors; the sources may
        // wind either way, so each is turned to face up.
        glm::vec3 n = glm::cross(b - a, c - a);
        // For a (0,0,0), b (1,0,0), c (0,0,1) the normal is (0,-1,0), so the last two indices are
        // swapped. This turns the undersides of boxes upward too, which is why Geometry also
        // records solids.
        if (n.y < 0)
            triangles.insert(triangles.end(), {base, base + 2, base + 1});
        else
            triangles.insert(triangles.end(), {base, base + 1, base + 2});
        triangleBounds.emplace_back(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    }
};

void AddBox(Geometry& g, const NavMeshBuildSource& s)
{
    // A negative size gives the same box as a positive one.
    glm::vec3 h = glm::abs(s.size) * 0.5f;
    glm::vec3 c[8];
    // The bits of i choose the side: bit 0 for x, bit 1 for y, bit 2 for z. With size (2, 4, 6),
    // corner 5 is (1, -2, 3) before the transform.
    for (int i = 0; i < 8; ++i)
        c[i] =
            glm::vec3(s.transform * glm::vec4(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z, 1));
    // Each face lists its corners in order round the edge, so the two triangles below share the
    // diagonal from the first to the third. The winding need not be uniform, as AddTriangle
    // settles it.
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                             {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (auto& f : faces)
    {
        g.AddTriangle(c[f[0]], c[f[1]], c[f[2]]);
        g.AddTriangle(c[f[0]], c[f[2]], c[f[3]]);
    }
    // Only a box that stands upright has an inside that could look like floor under a roof.
    glm::vec3 up = glm::normalize(glm::vec3(s.transform[1]));
    // Allows a tilt of about 1.1 degrees. Turning about the vertical does not matter, and a box
    // standing on its head passes through `abs`.
    if (std::abs(up.y) < 0.9998f)
        return;
    Geometry::Solid solid;
    // The corners of one y side in order round it; 0, 1, 4, 5 would cross over and not form a
    // convex outline.
    const int bottom[4] = {0, 1, 5, 4};
    solid.bottom = std::numeric_limits<float>::max();
    solid.top = -std::numeric_limits<float>::max();
    solid.min = glm::vec3(std::numeric_limits<float>::max());
    solid.max = -solid.min;
    for (int i = 0; i < 8; ++i)
    {
        // Taken from all eight corners, so a slight tilt or an upside-down box still gives the
        // true lowest and highest point.
        solid.bottom = std::min(solid.bottom, c[i].y);
        solid.top = std::max(solid.top, c[i].y);
        solid.min = glm::min(solid.min, c[i]);
        solid.max = glm::max(solid.max, c[i]);
    }
    for (int i = 0; i < 4; ++i)
    {
        const glm::vec3& v = c[bottom[i]];
        solid.footprint[i * 3 + 0] = v.x;
        solid.footprint[i * 3 + 1] = v.y;
        solid.footprint[i * 3 + 2] = v.z;
    }
    g.solids.push_back(solid);
}

void AddMesh(Geometry& g, const NavMeshBuildSource& s)
{
    if (!s.mesh)
        return;
    const auto& v = s.mesh->vertices;
    const auto& idx = s.mesh->indices;
    // One or two indices left over at the end are ignored.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
    {
        // A triangle that points past the vertices is skipped and the rest of the mesh still
        // counts.
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size())
            continue;
        g.AddTriangle(glm::vec3(s.transform * glm::vec4(v[idx[i]], 1)),
                      glm::vec3(s.transform * glm::vec4(v[idx[i + 1]], 1)),
                      glm::vec3(s.transform * glm::vec4(v[idx[i + 2]], 1)));
    }
}
} // namespace

bool NavigationWorld::Bake(const std::vector<NavMeshBuildSource>& sources,
                           const NavMeshBuildSettings& settings)
{
    // The old mesh goes first, so a bake that fails leaves none behind.
    Clear();
    m_Settings = settings;
    Geometry geometry;
    for (const NavMeshBuildSource& s : sources)
        s.kind == NavMeshBuildSource::Kind::Box ? AddBox(geometry, s) : AddMesh(geometry, s);
    if (geometry.triangles.empty())
        return false;

    const float cs = settings.cellSize, ch = settings.cellHeight;
    // The upper limit also lets the cell counts of a layer fit the one-byte fields of its header
    // further down.
    const int tileSize = std::clamp(settings.tileSize, 16, 128);
    rcConfig cfg{};
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = settings.agentSlope;
    // Recast wants whole cells, and each rounding goes to the strict side: height 1.9 at 0.25 a
    // cell needs 8 cells of headroom, climb 0.4 allows 1, and radius 0.5 at 0.2 a cell keeps 3
    // away from walls.
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));
    cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cs);
    cfg.maxSimplificationError = settings.maxSimplificationError;
    cfg.minRegionArea = settings.minRegionSize * settings.minRegionSize;
    cfg.mergeRegionArea = settings.mergeRegionSize * settings.mergeRegionSize;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = tileSize;
    // Each tile is voxelized with a margin, so that erosion at its rim sees the geometry next door
    // and neighbouring tiles agree at the seam. A tile of 48 cells with a radius of 3 gets a
    // border of 6 and a grid 60 wide.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = tileSize + cfg.borderSize * 2;
    cfg.height = tileSize + cfg.borderSize * 2;

    const glm::vec3 bmin = geometry.min, bmax = geometry.max;
    int gw = 0, gh = 0;
    rcCalcGridSize(&bmin.x, &bmax.x, cs, &gw, &gh);
    // Rounded up so that a partly filled last tile counts: 100 cells in tiles of 48 make 3.
    const int tw = (gw + tileSize - 1) / tileSize;
    const int th = (gh + tileSize - 1) / tileSize;
    const float tcs = tileSize * cs;

    // The tile cache keeps plain pointers to these three, so they are held as members and must
    // outlive it.
    m_Alloc = std::make_unique<dtTileCacheAlloc>();
    m_Compressor = std::make_unique<PlainCompressor>();
    m_MeshProcess = std::make_unique<WalkableFlags>();

    dtTileCacheParams tcp{};
    std::copy(&bmin.x, &bmin.x + 3, tcp.orig);
    tcp.cs = cs;
    tcp.ch = ch;
    tcp.width = tileSize;
    tcp.height = tileSize;
    // Unlike rcConfig, the tile cache takes these in world units, not in cells.
    tcp.walkableHeight = settings.agentHeight;
    tcp.walkableRadius = settings.agentRadius;
    tcp.walkableClimb = settings.agentClimb;
    tcp.maxSimplificationError = settings.maxSimplificationError;
    tcp.maxTiles = tw * th * kMaxLayersPerTile;
    tcp.maxObstacles = kMaxObstacles;
    m_TileCache = dtAllocTileCache();
    if (!m_TileCache ||
        dtStatusFailed(m_TileCache->init(&tcp, m_Alloc.get(), m_Compressor.get(), m_MeshProcess.get())))
    {
        Log::Error("The navigation tile cache could not be set up.");
        Clear();
        return false;
    }

    // Tile and polygon numbers share 22 bits of a 32-bit polygon reference. The loop takes the
    // fewest tile bits that cover all layers, up to 14, and leaves the rest to polygons: 3 by 3
    // tiles need 72 slots, so 7 bits give 128 tiles with 32768 polygons each.
    int tileBits = 1;
    while ((1 << tileBits) < tw * th * kMaxLayersPerTile && tileBits < 14)
        ++tileBits;
    dtNavMeshParams nmp{};
    // The same origin and tile size as the tile cache, so that tile coordinates mean the same
    // place in both.
    std::copy(&bmin.x, &bmin.x + 3, nmp.orig);
    nmp.tileWidth = tcs;
    nmp.tileHeight = tcs;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);
    m_NavMesh = dtAllocNavMesh();
    if (!m_NavMesh || dtStatusFailed(m_NavMesh->init(&nmp)))
    {
        Log::Error("The navigation mesh could not be set up.");
        Clear();
        return false;
    }

    rcContext ctx(false);
    const int nverts = static_cast<int>(geometry.vertices.size() / 3);
    std::vector<int> tileTris;
    std::vector<unsigned char> areas;
    bool any = false;
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx)
        {
            rcConfig tc = cfg;
            // Grown by the border on all four sides, while the height spans the whole level. With
            // cells of 0.25, 48 to a tile and a border of 6, tile 1 reaches from 10.5 to 25.5 past
            // the origin.
            tc.bmin[0] = bmin.x + tx * tcs - cfg.borderSize * cs;
            tc.bmin[1] = bmin.y;
            tc.bmin[2] = bmin.z + ty * tcs - cfg.borderSize * cs;
            tc.bmax[0] = bmin.x + (tx + 1) * tcs + cfg.borderSize * cs;
            tc.bmax[1] = bmax.y;
            tc.bmax[2] = bmin.z + (ty + 1) * tcs + cfg.borderSize * cs;

            tileTris.clear();
            for (std::size_t t = 0; t < geometry.triangleBounds.size(); ++t)
            {
                auto& [lo, hi] = geometry.triangleBounds[t];
                // Tested against the bounds with their border, so a triangle near a seam goes into
                // several tiles. The copied indices still refer to the full vertex array.
                if (hi.x < tc.bmin[0] || lo.x > tc.bmax[0] || hi.z < tc.bmin[2] || lo.z > tc.bmax[2])
                    continue;
                tileTris.insert(tileTris.end(), geometry.triangles.begin() + static_cast<long>(t * 3),
                                geometry.triangles.begin() + static_cast<long>(t * 3 + 3));
            }
            if (tileTris.empty())
                continue;
            const int ntris = static_cast<int>(tileTris.size() / 3);

            rcHeightfield* hf = rcAllocHeightfield();
            rcCompactHeightfield* chf = rcAllocCompactHeightfield();
            rcHeightfieldLayerSet* lset = rcAllocHeightfieldLayerSet();
            // From here `ok` carries a failure past the remaining steps down to the frees at the
            // end of the loop body, so a failed tile is left out and the others go on.
            bool ok = hf && chf && lset &&
                      rcCreateHeightfield(&ctx, *hf, tc.width, tc.height, tc.bmin, tc.bmax, tc.cs, tc.ch);
            if (ok)
            {
                // Reset for every tile, because the marking below writes just the triangles that
                // are flat enough.
                areas.assign(static_cast<std::size_t>(ntris), 0);
                rcMarkWalkableTriangles(&ctx, tc.walkableSlopeAngle, geometry.vertices.data(), nverts,
                                        tileTris.data(), ntris, areas.data());
                ok = rcRasterizeTriangles(&ctx, geometry.vertices.data(), nverts, tileTris.data(),
                                          areas.data(), ntris, *hf, tc.walkableClimb);
            }
            if (ok)
            {
                // This filter can make spans walkable again, so it runs before the two that rule
                // out ledges and low ceilings. All three must come before the compact heightfield,
                // which is built from their result.
                rcFilterLowHangingWalkableObstacles(&ctx, tc.walkableClimb, *hf);
                rcFilterLedgeSpans(&ctx, tc.walkableHeight, tc.walkableClimb, *hf);
                rcFilterWalkableLowHeightSpans(&ctx, tc.walkableHeight, *hf);
                ok = rcBuildCompactHeightfield(&ctx, tc.walkableHeight, tc.walkableClimb, *hf, *chf) &&
                     rcErodeWalkableArea(&ctx, tc.walkableRadius, *chf);
            }
            if (ok)
            {
                // The floor inside a solid box is not floor; its top stays walkable.
                for (const auto& solid : geometry.solids)
                {
                    if (solid.max.x < tc.bmin[0] || solid.min.x > tc.bmax[0] || solid.max.z < tc.bmin[2] ||
                        solid.min.z > tc.bmax[2])
                        continue;
                    // The range is moved down by two cells at both ends: it still catches a floor
                    // level with the bottom but stops short of the top. A box from 0 to 3 with
                    // cells 0.2 high is marked from -0.4 to 2.6.
                    rcMarkConvexPolyArea(&ctx, solid.footprint, 4, solid.bottom - 2 * ch, solid.top - 2 * ch,
                                         RC_NULL_AREA, *chf);
                }
                // Floors above one another, such as a bridge and the ground below it, end up in
                // separate layers. The border is cut off again here.
                ok = rcBuildHeightfieldLayers(&ctx, *chf, tc.borderSize, tc.walkableHeight, *lset);
            }
            // Testing `ok` first keeps `lset` from being read when its allocation failed.
            for (int i = 0; ok && i < std::min(lset->nlayers, kMaxLayersPerTile); ++i)
            {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                header.tlayer = i;
                std::copy(layer.bmin, layer.bmin + 3, header.bmin);
                std::copy(layer.bmax, layer.bmax + 3, header.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int size = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(m_Compressor.get(), &header, layer.heights,
                                                         layer.areas, layer.cons, &data, &size)))
                    continue;
                // On success the tile cache owns `data` and frees it, as the flag says; when it
                // refuses the tile, the buffer is still ours to free.
                if (dtStatusFailed(m_TileCache->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    dtFree(data);
                else
                    any = true;
            }
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeHeightfieldLayerSet(lset);
        }

    // Adding a tile to the cache only stores its layers; the polygons are made here, for every
    // grid position.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx)
            m_TileCache->buildNavMeshTilesAt(tx, ty, m_NavMesh);

    m_Query = dtAllocNavMeshQuery();
    m_Crowd = dtAllocCrowd();
    // `any` is false when not one layer was stored, which means nothing walkable. The crowd is set
    // up for agents of up to four times the baked radius, so 0.5 allows 2.
    if (!any || !m_Query || dtStatusFailed(m_Query->init(m_NavMesh, 2048)) || !m_Crowd ||
        !m_Crowd->init(kMaxAgents, settings.agentRadius * 4, m_NavMesh))
    {
        Clear();
        return false;
    }
    m_Crowd->getEditableFilter(0)->setIncludeFlags(kWalkFlag);
    // Steering samples: five directions, two rings, two refinements. Finer sampling costs
    // several times more with a few hundred agents and looks no different at zombie speeds.
    dtObstacleAvoidanceParams avoidance = *m_Crowd->getObstacleAvoidanceParams(0);
    // Changes a copy of the crowd's own parameters, so the fields not named here keep their
    // defaults, and writes it back to the same slot.
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    m_Crowd->setObstacleAvoidanceParams(0, &avoidance);
    // The new crowd starts empty, so the agents already registered are put into it where their
    // transforms stand.
    for (NavMeshAgent* agent : m_Agents)
        Place(*agent, agent->GetTransform().Position());
    return true;
}

} // namespace engine
