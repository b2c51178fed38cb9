/*
 * Builds the shared registry and finds members by linear search, the first match in registration
 * order winning. The pointers returned lead into the registry's vectors and MemberData keeps them,
 * so register everything before resolving paths.
 */
#include "core/visual_state/PropertyRegistry.h"

namespace vask::vs2 {

PropertyRegistry& PropertyRegistry::Global() {
    // Built on the first call. The registration gets the local registry, because calling Global()
    // from inside this initialiser would enter it again.
    static PropertyRegistry registry = [] {
        PropertyRegistry r;
        RegisterBuiltInProperties(r);
        return r;
    }();
    return registry;
}

void PropertyRegistry::RecordField(VSType record, std::string name, VSTypeInfo type,
                                   std::function<VSValue(const VSValue&)> get,
                                   std::function<void(VSValue&, const VSValue&)> set) {
    MemberInfo info;
    info.name = std::move(name);
    info.isProperty = false;
    info.type = std::move(type);
    info.get = std::move(get);
    info.set = std::move(set);
    recordFields_.emplace_back(record, std::move(info));
}

const MemberInfo* PropertyRegistry::Find(const engine::Object& target,
                                         std::string_view name) const {
    // Two passes over all the classes, so a property in a later class still wins over a field in
    // an earlier one.
    for (bool properties : {true, false}) {
        for (const ClassEntry& entry : classes_) {
            if (!entry.accepts(target)) continue;
            for (const MemberInfo& m : entry.members) {
                if (m.isProperty == properties && m.name == name) return &m;
            }
        }
    }
    return nullptr;
}

const MemberInfo* PropertyRegistry::Find(const VSTypeInfo& type, std::string_view name) const {
    for (const auto& [record, info] : recordFields_) {
        if (record == type.kind && info.name == name) return &info;
    }
    return nullptr;
}

}  // namespace vask::vs2
