#pragma once
// One link of a member path ("anchoredPosition" then "x"): a field or a property found in the
// property registry, with the value read at this link kept in `data` while a path is written.
#include "core/visual_state/PropertyRegistry.h"

namespace vask::vs2 {

class MemberData {
public:
    explicit MemberData(const MemberInfo& info) : info_(&info) {}
    virtual ~MemberData() = default;

    VSValue data;

    virtual VSTypeInfo MemberType() const { return info_->type; }
    // `target`: the object (an engine object Ref) or the record value of the link before.
    virtual VSValue GetValue(const VSValue& target) const { return info_->get(target); }
    virtual void SetValue(VSValue& target, const VSValue& value) const {
        info_->set(target, value);
    }
    const std::string& name() const { return info_->name; }

private:
    const MemberInfo* info_;
};

class FieldData final : public MemberData {
public:
    using MemberData::MemberData;
};

class PropertyData final : public MemberData {
public:
    using MemberData::MemberData;
};

}  // namespace vask::vs2
