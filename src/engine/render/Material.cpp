/*
 * Finds shaders by name, reading the shader folder into a shared map whenever a name is missing
 * from it. `Default` and `Create` both go through `Find`. The references handed out stay valid,
 * since a `std::map` does not move its entries and none is removed.
 */
#include "engine/render/Material.h"

#include "engine/resources/Files.h"
#include "engine/scene/World.h"
#include "engine/services/Platform.h"

namespace engine {
namespace {

void ReadShaders(std::map<std::string, Shader>& shaders) {
    constexpr std::string_view heading = "// shader: ";
    const std::string folder = World::Current().platform.assetFolder + "/shaders";
    for (const std::string& file : ListFiles(folder, ".frag")) {
        const std::string source = ReadFile(PathInside(folder, file + ".frag"));
        if (!source.starts_with(heading)) Fail("shaders/{}.frag: expected \"{}NAME\" on the first line", file, heading);
        // The name ends at the line break; without one, `substr` stops at the end of the text.
        const std::string name = source.substr(heading.size(), source.find('\n') - heading.size());
        // A name already known keeps its entry, so another reading leaves materials that refer to
        // it unaffected.
        shaders.try_emplace(name, Shader{name, source});
    }
}

} // namespace

const Shader& Shader::Find(const std::string& name) {
    static std::map<std::string, Shader> shaders; // never changed once read, so worlds and devices can share them
    if (!shaders.contains(name)) ReadShaders(shaders);
    const auto found = shaders.find(name);
    if (found == shaders.end()) Fail("there is no shader \"{}\"", name);
    return found->second;
}

const Shader& Shader::Default() {
    return Find("Sprites/Default");
}

MaterialRef Material::Create(const std::string& shaderName) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Find(shaderName);
    return material;
}

} // namespace engine
