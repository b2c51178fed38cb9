#pragma once
// Properties and fields found by name, in place of the language's reflection: each component
// type registers the members a visual state may record, and each record type (vectors,
// colours, rectangles) its fields, so that a dotted path such as "anchoredPosition.x" resolves
// link by link. Other subsystems register their own components the same way.
//
//   PropertyRegistry::Global().Property<ui::CanvasGroup>("alpha", VSTypeInfo::Of(VSType::Float),
//       [](ui::CanvasGroup& g) -> VSValue { return g.alpha(); },
//       [](ui::CanvasGroup& g, const VSValue& v) { if (auto* a = As<float>(v)) g.setAlpha(*a); });
//
// Lookups of an object's member look at every registered class the object is an instance of
// (base classes included): a property of that name first, else a field. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/visual_state/VSValue.h"
#include "engine/scene/Object.h"

namespace vask::vs2 {

struct MemberInfo {
    std::string name;
    bool isProperty = true;  // else a field
    VSTypeInfo type;
    // `owner` holds the target object (an engine object Ref) or the record value of the link
    // before; `set` changes the owner in place.
    std::function<VSValue(const VSValue& owner)> get;
    std::function<void(VSValue& owner, const VSValue& value)> set;
};

class PropertyRegistry {
public:
    // The registry with the engine's components and records registered.
    static PropertyRegistry& Global();

    template <class T>
    void Property(std::string name, VSTypeInfo type, std::function<VSValue(T&)> get,
                  std::function<void(T&, const VSValue&)> set) {
        Add<T>(std::move(name), true, std::move(type), std::move(get), std::move(set));
    }
    template <class T>
    void Field(std::string name, VSTypeInfo type, std::function<VSValue(T&)> get,
               std::function<void(T&, const VSValue&)> set) {
        Add<T>(std::move(name), false, std::move(type), std::move(get), std::move(set));
    }
    // A field of a record type.
    void RecordField(VSType record, std::string name, VSTypeInfo type,
                     std::function<VSValue(const VSValue&)> get,
                     std::function<void(VSValue&, const VSValue&)> set);

    // The member `name` of `target`'s type, or null.
    const MemberInfo* Find(const engine::Object& target, std::string_view name) const;
    // The member `name` of a value of type `type` (a record's field), or null.
    const MemberInfo* Find(const VSTypeInfo& type, std::string_view name) const;

private:
    struct ClassEntry {
        std::function<bool(const engine::Object&)> accepts;
        std::vector<MemberInfo> members;
    };

    template <class T>
    void Add(std::string name, bool isProperty, VSTypeInfo type, std::function<VSValue(T&)> get,
             std::function<void(T&, const VSValue&)> set) {
        MemberInfo info;
        info.name = std::move(name);
        info.isProperty = isProperty;
        info.type = std::move(type);
        info.get = [get = std::move(get)](const VSValue& owner) -> VSValue {
            T* t = ObjectOf<T>(owner);
            return t ? get(*t) : VSValue{};
        };
        info.set = [set = std::move(set)](VSValue& owner, const VSValue& value) {
            if (T* t = ObjectOf<T>(owner)) set(*t, value);
        };
        ClassOf<T>().members.push_back(std::move(info));
    }

    template <class T>
    static T* ObjectOf(const VSValue& owner) {
        auto* ref = As<engine::Ref<engine::Object>>(owner);
        return ref ? dynamic_cast<T*>(ref->get()) : nullptr;
    }

    template <class T>
    ClassEntry& ClassOf() {
        auto [it, added] = slots_.try_emplace(std::type_index(typeid(T)), classes_.size());
        if (added) {
            classes_.push_back(
                {[](const engine::Object& o) { return dynamic_cast<const T*>(&o) != nullptr; },
                 {}});
        }
        return classes_[it->second];
    }

    std::vector<ClassEntry> classes_;
    std::map<std::type_index, size_t> slots_;
    std::vector<std::pair<VSType, MemberInfo>> recordFields_;
};

// Registers the engine's components and records (BuiltInProperties.cpp).
void RegisterBuiltInProperties(PropertyRegistry& registry);

}  // namespace vask::vs2
