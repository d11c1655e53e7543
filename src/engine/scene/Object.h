#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

template <class T>
const Type& TypeOf();

/// A named node of a scene or a template, with a place in space, components and children.
class Object final : public Entity {
public:
    /// Whether re-parenting keeps the object where it is in the world, or keeps its local values.
    enum class Keep { World, Local };

    /// A new, empty, active object; without a parent it is a root of the active scene.
    static Handle<Object> Create(std::string name, Handle<Object> parent = {});
    static int LiveCount();

    explicit Object(std::string name);
    ~Object();

    // Hierarchy

    Handle<Object> Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Handle<Object> Child(int index) const;
    /// A snapshot, so it is safe to change the hierarchy while walking it.
    std::vector<Handle<Object>> Children() const;
    /// The object at a path below this one ("Arm/Hand"; ".." goes up), active ones first; empty when there is none.
    Handle<Object> Find(std::string_view path);
    /// Like Find, but throws, naming the path.
    Handle<Object> At(std::string_view path);
    /// An empty parent makes it a root of the active scene.
    void SetParent(Handle<Object> newParent, Keep keep = Keep::World);
    int SiblingIndex() const;
    /// The index is held to the range of the siblings.
    void SetSiblingIndex(int index);
    void MakeLastSibling();
    /// True for the object itself, too.
    bool IsInside(const Object& ancestor) const;
    std::string Path() const;

    /// Calls `visit(child)` for each child. It must not add, remove or reorder them.
    template <class Visit>
    void ForEachChild(Visit&& visit) const {
        for (const auto& child : children) visit(*child);
    }
    /// This object and all below it, parents first. `visit` must not change the hierarchy.
    template <class Visit>
    void Walk(Visit&& visit) {
        visit(*this);
        for (const auto& child : children) child->Walk(visit);
    }

    // Life cycle

    void SetActive(bool value);
    bool IsActiveSelf() const { return activeSelf; }
    /// Active itself, below active parents, and in a scene (a template never is).
    bool IsActive() const { return active; }
    /// Takes effect at the end of the frame in which the delay (scaled seconds) runs out.
    void Destroy(float delay = 0);
    /// Handles read empty at once; the memory stays until the end of the frame.
    void DestroyNow();
    /// Lets this object, which becomes a root, outlive scene loads.
    void KeepAcrossScenes();

    /// A copy of this template or object and all below it, with the same name and local values.
    Handle<Object> Instantiate(Handle<Object> newParent = {});
    /// The same as a root, placed before its components are created.
    Handle<Object> Instantiate(Vec3 position, const Quat& rotation = Quat(1, 0, 0, 0));

    // Components

    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }
    /// Like Get, but throws, naming the object and the type.
    template <class T>
    Handle<T> Require() const {
        const Handle<T> found = Get<T>();
        if (!found) FailMissing(typeid(T));
        return found;
    }
    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// Every `T` on this object and below it, active or not, parents first.
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() {
        std::vector<Handle<T>> found;
        Walk([&found](Object& each) {
            for (const auto& component : each.components) {
                if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
            }
        });
        return found;
    }
    template <class T>
    Handle<T> GetInChildren() {
        const auto found = GetAllInChildren<T>();
        return found.empty() ? Handle<T>() : found.front();
    }
    /// Needs "engine/scene/TypeInfo.h".
    template <class T>
    Handle<T> Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const Type& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Runs the operation of that name on each component that has it, active or not. Tells whether any had.
    bool Send(std::string_view operation, const Argument& argument = {});
    /// Calls `callback(behaviour)`, guarded, for each running behaviour, after its first update.
    template <class Callback>
    void Notify(Callback&& callback) {
        for (std::size_t i = 0; i < behaviours.size(); ++i) { // by index: a callback may add a component
            Behaviour& behaviour = *behaviours[i];
            behaviour.EnsureStarted();
            if (behaviour.IsRunning()) behaviour.Guard([&] { callback(behaviour); });
        }
    }

    // Place

    const Vec3& LocalPosition() const { return localPosition; }
    const Quat& LocalRotation() const { return localRotation; }
    const Vec3& LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(const Quat& value);
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return LocalToWorld()[3]; }
    Quat Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }
    Vec3 Scale() const { return parent ? parent->Scale() * localScale : localScale; }
    void SetPosition(Vec3 value);
    void SetRotation(const Quat& value);
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    /// Moves along the object's own axes, in world units.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// Turns about the object's own z axis.
    void Rotate(float degrees) { SetLocalRotation(glm::normalize(localRotation * RotationZ(degrees))); }

    const Mat4& LocalToWorld() const {
        if (moved) UpdateMatrix();
        return localToWorld;
    }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// The upright box, in the world, around a rectangle in this object's space.
    Rect TransformRect(const Rect& local) const;
    /// An axis that is scaled to nothing maps to 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Changes whenever LocalToWorld does, so that work derived from it can be kept.
    unsigned PlaceVersion() const {
        LocalToWorld();
        return placeVersion;
    }

    std::string name;
    std::string tag;
    int layer = 0; ///< see Layers

private:
    friend class Hierarchy;
    friend class ObjectBuilder;

    [[noreturn]] void FailMissing(const std::type_info& type) const;
    Component& Attach(const Type& type);
    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    std::unique_ptr<Object> Clone();
    std::unique_ptr<Object> CloneStructure();
    void RemoveNow(Component& component);
    void RefreshActivity();
    void SpreadActivity(bool value, std::vector<Handle<Component>>& affected);
    static void RefreshAll(const std::vector<Handle<Component>>& affected);
    void MarkMoved();
    void UpdateMatrix() const;

    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<Behaviour*> behaviours;
    bool activeSelf = true;
    bool active = false;
    bool isRoot = false; ///< of a scene, as opposed to a template's
    bool dying = false;
    int scene = 0; ///< of a root

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable bool moved = true;
    mutable unsigned placeVersion = 0;
    mutable Mat4 localToWorld{1};
};

} // namespace engine
