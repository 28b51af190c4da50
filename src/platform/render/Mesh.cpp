/*
 * Keeps a mesh's bounds, version and GPU buffers in step with its arrays.
 */
#include "platform/render/Mesh.h"

#include "platform/render/GraphicsContext.h"

#include <GLES3/gl3.h>

namespace engine
{

Bounds Bounds::Transformed(const glm::mat4& m) const
{
    if (Empty())
        return {};
    glm::vec3 c = glm::vec3(m * glm::vec4(Center(), 1));
    glm::vec3 e = Extents();
    glm::mat3 a(m);
    // Absolute axes give the tightest upright box round the turned one: half sizes (2, 1, 1)
    // turned 90 degrees about Y become (1, 1, 2).
    glm::vec3 r = glm::abs(a[0]) * e.x + glm::abs(a[1]) * e.y + glm::abs(a[2]) * e.z;
    Bounds b;
    b.min = c - r;
    b.max = c + r;
    return b;
}

Mesh::~Mesh()
{
    ReleaseGpu();
}

void Mesh::Changed()
{
    m_Released = false;
    m_Bounds = {};
    for (const auto& p : positions)
        m_Bounds.Add(p);
    // The new version no longer matches the one noted with the GPU buffers.
    ++m_Version;
}

void Mesh::ReleaseArrays()
{
    // A second pass would overwrite the saved counts with zeros.
    if (m_Released)
        return;
    m_ReleasedIndices = indices.size();
    m_ReleasedVertices = static_cast<int>(positions.size());
    m_Released = true;
    // Swapped with empty ones, so that the memory goes and not only the contents.
    std::vector<glm::vec3>().swap(positions);
    std::vector<glm::vec3>().swap(normals);
    std::vector<Color>().swap(colors);
    std::vector<float>().swap(occlusion);
    std::vector<glm::vec2>().swap(uvs);
    std::vector<std::uint32_t>().swap(indices);
}

void Mesh::ReleaseGpu() const
{
    // Buffer names mean something only in their own context; in a later one the same number could
    // be another object.
    if (m_Gpu.vao && GraphicsContext::Alive() && m_Gpu.generation == GraphicsContext::Generation())
    {
        glDeleteVertexArrays(1, &m_Gpu.vao);
        glDeleteBuffers(1, &m_Gpu.vbo);
        glDeleteBuffers(1, &m_Gpu.ibo);
    }
    m_Gpu = {};
}

} // namespace engine
