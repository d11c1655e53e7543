#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/resources/Codec.h"

namespace engine {

/// A fragment shader from `assets/shaders`, known by the name on its first line.
struct Shader {
    /// Throws when there is no shader of that name.
    static const Shader& Find(const std::string& name);
    /// The main texture times the vertex colour.
    static const Shader& Default();

    std::string name;
    std::string source;
};

/// A shader and the values it draws with. What has no material is drawn with the default shader.
struct Material {
    static std::shared_ptr<Material> Create(const std::string& shaderName);

    std::reference_wrapper<const Shader> shader = Shader::Default();
    Color color{1, 1, 1, 1};
    TextureRef mainTexture;              // what a mesh shows; sprites and glyphs bring their own
    Vec2 mainTextureOffset{0};           // in whole pictures: scrolls a sprite within its box
    std::map<std::string, float> floats; // by uniform name
};

using MaterialRef = std::shared_ptr<Material>;

/// In content a material is the name of its shader.
template <>
struct Codec<MaterialRef> {
    static MaterialRef Read(const Value& value, Reader&) { return Material::Create(value.AsText()); }
};

} // namespace engine
