#pragma once
// Reads and writes one recorded property of a target, found by its recorded path:
// - "m_IsActive" of a scene object (VSGetSet_GO) is whether the object is active itself;
// - any other path of a component (VSGet_Set_Member) is a chain of registered members split
//   at "." ("m_Color", "anchoredPosition.x"); a path that fails and begins with "m_" (the
//   engine's stored name of a property) is tried again without it, the next letter lower-case
//   ("m_Color" becomes "color"). Writing a chain writes every link back, so that setting a
//   position's x writes the whole position.
// Failures are warnings in the log; see Make.
#include <memory>
#include <string>
#include <vector>

#include "core/visual_state/MemberData.h"
#include "core/visual_state/VSValue.h"
#include "engine/scene/Ref.h"

namespace vask::vs2 {

class VSGetSet {
public:
    VSGetSet(engine::Object& target, VSTypeInfo type) : invokeTarget(&target), dataType(type) {}
    virtual ~VSGetSet() = default;

    // The accessor of `path` on `target`, or null when it cannot be resolved (with a warning
    // where the path is partly wrong; a missing target logs one too).
    static std::unique_ptr<VSGetSet> Make(engine::Object* target, const std::string& path);

    virtual VSValue GetValue() { return {}; }
    virtual void SetValue(const VSValue& /*value*/) {}

    engine::Ref<engine::Object> invokeTarget;
    VSTypeInfo dataType;
};

class VSGetSet_GO final : public VSGetSet {
public:
    VSGetSet_GO(engine::Object& target, std::string property);

    VSValue GetValue() override;
    void SetValue(const VSValue& value) override;

    std::string propertyName;

private:
    bool Implemented() const;
};

class VSGet_Set_Member final : public VSGetSet {
public:
    VSGet_Set_Member(engine::Object& target, std::vector<std::unique_ptr<MemberData>> chain);

    VSValue GetValue() override;
    void SetValue(const VSValue& value) override;

    std::vector<std::unique_ptr<MemberData>> members;
};

}  // namespace vask::vs2
