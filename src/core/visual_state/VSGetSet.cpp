/*
 * Resolves a recorded path once into an accessor, which then reads or writes the property as often
 * as needed. Make chooses between a scene object's own property and a chain of members looked up
 * in the global registry. Each access fetches the target again through its reference, and gives an
 * empty value or writes nothing if it is gone.
 */
#include "core/visual_state/VSGetSet.h"

#include <cctype>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace vask::vs2 {
namespace {

constexpr const char* kActiveProperty = "m_IsActive";
constexpr const char* kNullTarget = "Something wrong, invoke target or property is null";

// Keeps empty parts, so "a..b" gives "a", "" and "b"; the result holds at least one part even
// without a dot.
std::vector<std::string> SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        parts.push_back(
            path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

std::vector<std::unique_ptr<MemberData>> ResolveChain(const engine::Object& target,
                                                      const std::string& path) {
    const PropertyRegistry& registry = PropertyRegistry::Global();
    std::vector<std::unique_ptr<MemberData>> chain;
    std::vector<std::string> parts = SplitPath(path);
    for (size_t i = 0; i < parts.size(); ++i) {
        // The first part is looked up on the object's classes, each later one among the fields of
        // the type before it.
        const MemberInfo* info = i == 0 ? registry.Find(target, parts[i])
                                        : registry.Find(chain.back()->MemberType(), parts[i]);
        if (!info) {
            // A miss on the first part stays silent, because Make may try again without the
            // prefix. Any miss drops the whole chain, so empty means failure.
            if (i > 0) engine::Log::Warning("some thing wrong: " + parts[i]);
            return {};
        }
        if (info->isProperty) {
            chain.push_back(std::make_unique<PropertyData>(*info));
        } else {
            chain.push_back(std::make_unique<FieldData>(*info));
        }
    }
    return chain;
}

// The path must have at least two characters, or substr throws. Only the first letter changes:
// "m_Color.r" becomes "color.r".
std::string WithoutEnginePrefix(const std::string& path) {
    std::string out = path.substr(2);
    if (!out.empty()) out[0] = char(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace

std::unique_ptr<VSGetSet> VSGetSet::Make(engine::Object* target, const std::string& path) {
    if (!target || target->isDestroying() || path.empty()) {
        engine::Log::Warning(kNullTarget);
        return nullptr;
    }
    if (dynamic_cast<engine::GameObject*>(target) && path.rfind("m_", 0) == 0) {
        // An unknown "m_" path still gets an accessor, of type None, which reads as empty and
        // ignores writes.
        if (path != kActiveProperty) engine::Log::Warning("Property not implemented : " + path);
        return std::make_unique<VSGetSet_GO>(*target, path);
    }
    auto chain = ResolveChain(*target, path);
    if (chain.empty() && path.rfind("m_", 0) == 0 && path.size() > 2)
        chain = ResolveChain(*target, WithoutEnginePrefix(path));
    // The member accessor takes its type from the chain's last link, so an empty chain must not
    // reach it.
    if (chain.empty()) return nullptr;
    return std::make_unique<VSGet_Set_Member>(*target, std::move(chain));
}

// --- a scene object's own property ---

VSGetSet_GO::VSGetSet_GO(engine::Object& target, std::string property)
    : VSGetSet(target, VSTypeInfo::Of(property == kActiveProperty ? VSType::Bool : VSType::None)),
      propertyName(std::move(property)) {}

// Logs on every read or write of an unsupported property, not just when the accessor is made.
bool VSGetSet_GO::Implemented() const {
    if (propertyName == kActiveProperty) return true;
    auto* object = dynamic_cast<engine::GameObject*>(invokeTarget.get());
    engine::Log::Warning("Property not implement :: " + propertyName +
                         " target: " + (object ? object->name() : std::string("null")));
    return false;
}

VSValue VSGetSet_GO::GetValue() {
    auto* object = dynamic_cast<engine::GameObject*>(invokeTarget.get());
    if (!Implemented() || !object) return {};
    return object->activeSelf();
}

void VSGetSet_GO::SetValue(const VSValue& value) {
    auto* object = dynamic_cast<engine::GameObject*>(invokeTarget.get());
    if (!Implemented() || !object || object->isDestroying()) return;
    if (auto* active = As<bool>(value)) object->SetActive(*active);
}

// --- a chain of members ---

VSGet_Set_Member::VSGet_Set_Member(engine::Object& target,
                                   std::vector<std::unique_ptr<MemberData>> chain)
    : VSGetSet(target, chain.back()->MemberType()), members(std::move(chain)) {}

VSValue VSGet_Set_Member::GetValue() {
    engine::Object* target = invokeTarget.get();
    if (!target || target->isDestroying()) {
        engine::Log::Warning(kNullTarget);
        return {};
    }
    // Starts with the object itself; each link's result becomes the owner that the next link reads
    // from.
    VSValue value = engine::Ref<engine::Object>(target);
    for (auto& member : members)
        value = member->GetValue(value);
    return value;
}

void VSGet_Set_Member::SetValue(const VSValue& value) {
    engine::Object* target = invokeTarget.get();
    if (!target || target->isDestroying()) {
        engine::Log::Warning(kNullTarget);
        return;
    }
    VSValue owner = engine::Ref<engine::Object>(target);
    // A single member is set directly on the object, so there is nothing to write back.
    if (members.size() == 1) {
        members[0]->SetValue(owner, value);
        return;
    }
    // Read each link from the target down, set the last member on the link before it, then
    // write every link back into its parent, innermost first.
    const size_t n = members.size();
    // For "anchoredPosition.x" this holds the position; both loops are skipped, x is set in the
    // held value, and the last line writes the position to the object.
    members[0]->data = members[0]->GetValue(owner);
    for (size_t i = 1; i + 1 < n; ++i)
        members[i]->data = members[i]->GetValue(members[i - 1]->data);
    members[n - 1]->SetValue(members[n - 2]->data, value);
    // At least two members exist here, so n - 2 cannot wrap below zero. The loop stops at 1
    // because the first link's parent is the object, not another link.
    for (size_t i = n - 2; i >= 1; --i)
        members[i]->SetValue(members[i - 1]->data, members[i]->data);
    members[0]->SetValue(owner, members[0]->data);
}

}  // namespace vask::vs2
