#pragma once
// The land lookup map: a grid of the world's 33 x 33 lands (-16..16 on both axes, built once on
// the first showing) and two coordinate fields. A cell, or Apply with typed coordinates, asks for
// that land and shows it in the land popup. The fields clamp to the map while typing (an empty
// field or a lone "-" counts as 0) and Apply refuses coordinates off the map, so no request is
// sent for a cell that does not exist. A reply to anything but the last request is dropped.
#include <string>

#include "core/ui/UIBaseScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input_field/InputField.h"

class UIItemLandVisit;

class UIScreenModeThue : public UIBaseScreen {
public:
    static constexpr const char* kInputInvalid = "Input invalid";

    engine::Ref<engine::ui::InputField> inputX, inputY;
    engine::Ref<UIItemLandVisit> uiItemlandVisit;
    engine::Ref<engine::GameObject> prefabItem;
    engine::Ref<engine::GameObject> prefabItemEnter;
    engine::Ref<engine::ui::RectTransform> contentList;
    bool isFirstShow = false;

    void Show() override;
    void Hide() override;
    void CreateMap();
    void OnBtnSelect(engine::ui::Button& button);
    void OnBtnApply();
    void OnChangeX(const std::string& text);
    void OnChangeY(const std::string& text);
    void GetLandSuccess(const std::string& reply);
    void OnBtnBack();

    // A field's whole number: empty or a lone "-" is 0; digits beyond the int range saturate.
    static long long ReadWhole(const std::string& text);
    int lastAsked() const { return asked_; }

    std::string typeName() const override { return "UIScreenModeThue"; }

protected:
    void Awake() override;

private:
    void RequestLand(long long x, long long y);
    void Clamp(engine::ui::InputField* field, const char* logName, const std::string& text);

    int asked_ = 0;
};
