#pragma once
// Roles a component takes in the layout pass (see LayoutRebuilder for the order of calls).
//   ILayoutController      sets rect sizes: first across (SetLayoutHorizontal), then up and down
//   ILayoutGroup           a controller that places and sizes its children
//   ILayoutSelfController  a controller that sizes its own rect (a size fitter); it runs before
//                          the groups on the same object
//   ILayoutIgnorer         a child that layout groups leave alone
namespace engine::ui {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine::ui
