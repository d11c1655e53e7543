/*
 * Keeps the object tree: who owns whom, what is active and where each object stands. Ownership
 * travels as a unique_ptr out of Detach and into Place or Adopt, after which RefreshActivity works
 * out the activity that follows from the new parent. Setters only mark a subtree as moved, and its
 * matrices are computed at the next read. Destruction retires ids at once, but hands the memory to
 * Hierarchy, so code still running on the object does not lose it.
 */
#include "engine/scene/Object.h"

#include "engine/core/Log.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Type.h"

namespace engine {
namespace {

int liveCount = 0;

Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    for (int i = 0; i < 3; ++i) value[i] = by[i] == 0 ? 0 : value[i] / by[i];
    return value;
}

template <class T>
auto FindOwner(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    return std::ranges::find(owners, owned, &std::unique_ptr<T>::get);
}

// `owned` must be in the list, because the result of the search is dereferenced unchecked.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* owned) {
    const auto place = FindOwner(owners, owned);
    std::unique_ptr<T> extracted = std::move(*place);
    owners.erase(place);
    return extracted;
}

} // namespace

Handle<Object> Object::Create(std::string name, Handle<Object> parent) {
    return Hierarchy::Current().Insert(std::make_unique<Object>(std::move(name)), parent.Get());
}

int Object::LiveCount() {
    return liveCount;
}

Object::Object(std::string name) : name(std::move(name)) {
    ++liveCount;
}

Object::~Object() {
    --liveCount;
}

Handle<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) Fail("\"{}\" has no child {}", Path(), index);
    return children[index].get();
}

std::vector<Handle<Object>> Object::Children() const {
    std::vector<Handle<Object>> snapshot;
    snapshot.reserve(children.size());
    for (const auto& child : children) snapshot.emplace_back(*child);
    return snapshot;
}

Handle<Object> Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "Arm/Hand" the step is "Arm" and the rest "Hand". For the last step, "Hand", the start
    // min(5, 4) = 4 leaves an empty rest, which ends the recursion.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;

    // Siblings may share a name, so each match is followed to the end of the path. The first
    // active result wins; failing that, the first inactive one.
    Handle<Object> inactive;
    for (const auto& child : children) {
        const Handle<Object> found = child->name == step ? child->Find(rest) : nullptr;
        if (found && found->active) return found;
        if (!inactive) inactive = found;
    }
    return inactive;
}

Handle<Object> Object::At(std::string_view path) {
    const Handle<Object> found = Find(path);
    if (!found) Fail(R"("{}" has nothing at "{}")", Path(), path);
    return found;
}

void Object::SetParent(Handle<Object> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsInside(*this)) Fail("\"{}\" cannot be put inside itself", Path());
    // Read before Detach clears the parent, on which all three depend.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();

    Hierarchy::Current().Place(Detach(), newParent.Get());
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes 3 locally; an axis the parent
        // scales to 0 becomes 0.
        SetLocalScale(parent ? DivideOrZero(scale, parent->Scale()) : scale);
    }
    RefreshActivity();
}

int Object::SiblingIndex() const {
    return parent ? static_cast<int>(FindOwner(parent->children, this) - parent->children.begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    auto self = Extract(siblings, this);
    // The count is taken after the extraction. Of three siblings, MakeLastSibling asks for 3, two
    // remain, and the clamp to 2 inserts at the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void Object::MakeLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount());
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// Leaves activity alone; a caller that puts the child into a live tree has to refresh it.
Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent = this;
    child->MarkMoved();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    if (!parent && !isRoot) Fail("\"{}\" is a template: make a copy of it first", name);
    // The parent decides which list holds the object, so it is cleared only afterwards. The caller
    // receives sole ownership and must store the result.
    auto self = Extract(parent ? parent->children : Hierarchy::Current().roots, this);
    parent = nullptr;
    isRoot = false;
    MarkMoved();
    return self;
}

void Object::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    RefreshActivity();
}

void Object::RefreshActivity() {
    // Without a parent only a scene root can be active, which keeps templates asleep. `dying`
    // forces the value to false whatever the other flags say.
    const bool value = activeSelf && !dying && (parent ? parent->active : isRoot);
    if (value == active) return;
    // All flags first, so that each callback sees the whole subtree in its new state.
    std::vector<Handle<Component>> affected;
    SpreadActivity(value, affected);
    RefreshAll(affected);
}

void Object::RefreshAll(const std::vector<Handle<Component>>& affected) {
    for (const Handle<Component>& component : affected) {
        // An earlier callback may have destroyed this component, hence the handles.
        if (component) component->Refresh();
    }
}

void Object::SpreadActivity(bool value, std::vector<Handle<Component>>& affected) {
    active = value;
    for (const auto& component : components) {
        if (!value) component->ObjectDeactivated();
        affected.emplace_back(*component);
    }
    for (const auto& child : children) {
        // A child that is switched off or dying is already inactive, as is everything below it, so
        // neither direction of the change affects it.
        if (child->activeSelf && !child->dying) child->SpreadActivity(value, affected);
    }
}

void Object::Destroy(float delay) {
    Hierarchy::Current().DestroyLater(*this, delay);
}

void Object::DestroyNow() {
    // `dying` also stops a callback from starting the same destruction again while it is under
    // way.
    if (dying || !IsAlive()) return;
    if (!parent && !isRoot) Fail("\"{}\" is a template and cannot be destroyed", name);
    dying = true;
    // Needs `dying` set first: that is what turns the subtree inactive, so components are
    // deactivated before they are finished.
    RefreshActivity();
    for (const Handle<Component>& component : GetAllInChildren<Component>()) {
        if (component) component->Finish();
    }
    if (!IsAlive()) return; // a callback destroyed an ancestor
    // Handles to the whole subtree go empty here, after the last callback, so Finish could still
    // use them.
    Walk([](Object& each) {
        for (const auto& component : each.components) component->Retire();
        each.Retire();
    });
    Hierarchy::Current().deadObjects.push_back(Detach());
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    // Must follow SetParent, since Place assigns the active scene's id. For an object that is
    // already a root, SetParent returns early and only this line has an effect.
    scene = Hierarchy::Lasting;
}

Handle<Object> Object::Instantiate(Handle<Object> newParent) {
    return Hierarchy::Current().Insert(Clone(), newParent.Get());
}

Handle<Object> Object::Instantiate(Vec3 position, const Quat& rotation) {
    auto clone = Clone();
    // Set before Insert, whose refresh can run callbacks that read the position.
    clone->localPosition = position;
    clone->localRotation = rotation;
    return Hierarchy::Current().Insert(std::move(clone), nullptr);
}

// Copies in two passes. The first builds every object and component and links each source to its
// copy; only then are fields copied, so Counterpart can answer for any member of the subtree, even
// one that comes later in the walk.
std::unique_ptr<Object> Object::Clone() {
    auto clone = CloneStructure();
    Walk([](Object& each) {
        for (const auto& source : each.components) {
            source->GetType().Copy(static_cast<Component*>(source->copy), source.get());
        }
    });
    // Clears the links, or Counterpart would go on naming this clone after the copying is over.
    Walk([](Object& each) {
        each.copy = nullptr;
        for (const auto& source : each.components) source->copy = nullptr;
    });
    return clone;
}

std::unique_ptr<Object> Object::CloneStructure() {
    // Parent, scene, root flag and activity keep their defaults, so the clone stays inactive until
    // Insert places it.
    auto clone = std::make_unique<Object>(name);
    copy = clone.get();
    clone->tag = tag;
    clone->layer = layer;
    clone->activeSelf = activeSelf;
    clone->localPosition = localPosition;
    clone->localRotation = localRotation;
    clone->localScale = localScale;
    clone->components.reserve(components.size());
    for (const auto& source : components) source->copy = &clone->Attach(source->GetType());
    clone->children.reserve(children.size());
    for (const auto& child : children) clone->Adopt(child->CloneStructure());
    return clone;
}

Component& Object::Attach(const Type& type) {
    Component& component = *components.emplace_back(type.create());
    component.componentType = &type;
    component.object = this;
    // A second, non-owning list that Notify walks; RemoveNow has to erase from it as well.
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) behaviours.push_back(behaviour);
    return component;
}

Component& Object::Add(const Type& type) {
    Component& component = Attach(type);
    // Kept out of Attach because a clone's components must have their fields before they are
    // refreshed.
    component.Refresh();
    return component;
}

void Object::RemoveNow(Component& component) {
    // Finish comes first, while handles to the component still work; its memory then waits in
    // deadComponents.
    component.Finish();
    component.Retire();
    std::erase(behaviours, &component);
    Hierarchy::Current().deadComponents.push_back(Extract(components, &component));
}

void Object::FailMissing(const std::type_info& type) const {
    Fail("\"{}\" has no {}", Path(), PlainName(type));
}

bool Object::Send(std::string_view operation, const Argument& argument) {
    bool received = false;
    // By index, rechecking size and life each time: an operation may add components or destroy
    // this object.
    for (std::size_t i = 0; i < components.size() && IsAlive(); ++i) {
        Component& component = *components[i];
        if (const Operation* found = component.GetType().FindOperation(operation)) {
            received = true;
            component.Guard([&] { found->call(component, argument); });
        }
    }
    return received;
}

void Object::SetLocalPosition(Vec3 value) {
    if (value == localPosition) return;
    localPosition = value;
    MarkMoved();
}

void Object::SetLocalRotation(const Quat& value) {
    if (value == localRotation) return;
    localRotation = value;
    MarkMoved();
}

void Object::SetLocalScale(Vec3 value) {
    if (value == localScale) return;
    localScale = value;
    MarkMoved();
}

void Object::SetPosition(Vec3 value) {
    // The parent's inverse turns the world point into the parent's space, where local positions
    // are measured.
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

void Object::SetRotation(const Quat& value) {
    // World rotation is parent * local, so local is the parent's inverse * world; for a unit
    // quaternion the conjugate is the inverse.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * value : value);
}

Rect Object::TransformRect(const Rect& local) const {
    const Mat4& matrix = LocalToWorld();
    const Vec2 right(matrix[0]);
    const Vec2 up(matrix[1]);
    const Vec2 centre = Vec2(matrix[3]) + right * local.Center().x + up * local.Center().y;
    // Half the extent is the sum of both sides' absolute reach. A 4 by 2 rectangle turned by 90
    // degrees has sides (0, 4) and (-2, 0), giving half (1, 2): a box 2 wide and 4 high.
    const Vec2 half = (glm::abs(right * local.width) + glm::abs(up * local.height)) * 0.5f;
    return Rect::Between(centre - half, centre + half);
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
    // Undoes UpdateMatrix in reverse order: position, rotation, then scale. With position 1, scale
    // 2 and no rotation, 5 maps to (5 - 1) / 2 = 2.
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

// Relies on a rule: below a moved object everything is marked as moved. It holds because updating
// a child's matrix updates its ancestors first.
void Object::MarkMoved() {
    if (moved) return; // and so is everything below
    moved = true;
    for (const auto& child : children) child->MarkMoved();
}

void Object::UpdateMatrix() const {
    const glm::mat3 turn = glm::mat3_cast(localRotation);
    if (parent) {
        const Mat4& outer = parent->LocalToWorld();
        // Applies only the parent's axes, without its translation, which is added for the position
        // column alone.
        const auto carry = [&outer](Vec3 v) { return outer[0] * v.x + outer[1] * v.y + outer[2] * v.z; };
        for (int axis = 0; axis < 3; ++axis) localToWorld[axis] = carry(turn[axis] * localScale[axis]);
        localToWorld[3] = carry(localPosition) + outer[3];
    } else {
        for (int axis = 0; axis < 3; ++axis) localToWorld[axis] = Vec4(turn[axis] * localScale[axis], 0);
        localToWorld[3] = Vec4(localPosition, 1);
    }
    moved = false;
    // Several moves between two reads lead to one update and so raise the version once.
    ++placeVersion;
}

} // namespace engine
