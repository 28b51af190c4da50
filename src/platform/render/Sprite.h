#pragma once

#include <memory>
#include <string>

namespace engine
{

class Texture;

/// A named picture kept as a PNG file. Its texture is made the first time it is drawn, so
/// sprites can be handed around, compared and kept in registries by runs that draw nothing.
class Sprite
{
public:
    Sprite(std::string name, std::string path) : m_Name(std::move(name)), m_Path(std::move(path)) {}

    const std::string& Name() const { return m_Name; }
    const std::string& Path() const { return m_Path; }
    /// The texture; only while a drawing context exists. Throws `Exception` naming the file
    /// when it cannot be read, the first time only: after that the sprite draws as nothing
    /// (null), so a missing file is one logged error, not one per frame.
    const std::shared_ptr<Texture>& GetTexture() const;

private:
    std::string m_Name;
    std::string m_Path;
    mutable std::shared_ptr<Texture> m_Texture;
    mutable bool m_Failed = false;
};

} // namespace engine
