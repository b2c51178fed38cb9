/*
 * Builds the whole field in the constructor, then lets a test drive it and read back what it
 * reported. Listeners append each event's text to a list, so a test can check order and count as
 * well as the last value. The typing and key helpers queue one event and then run a frame, so its
 * effects can be checked as soon as the helper returns.
 */
#pragma once
// An input field on a 240 x 320 screen: canvas rect x 20..220, y 140..180 (screen points y
// 140..180 from the top), with a label and a placeholder, and helpers that type and press keys
// through the input service, one frame each.
#include <string>
#include <vector>

#include "engine/input/InputService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"
#include "engine/ui/input_field/InputField.h"

namespace engine::ui::testing {

struct FieldScene : UiScene {
    explicit FieldScene(bool draw = false) : UiScene(240, 320, draw) {
        GameObject& o = Box("Field", {20, 140, 200, 40});
        o.AddComponent<Image>().setColor(Color::White());
        field = &o.AddComponent<InputField>();
        GameObject& l = CreateUiObject("Text", &o);
        Rt(l).StretchToParent(10, 4, 10, 4);
        label = &l.AddComponent<Text>();
        label->setFontSize(20);
        label->setAlignment(TextAnchor::MiddleLeft);
        // Label and placeholder lie over the field's Image, so both opt out of raycasts and leave
        // the click to the field.
        label->raycastTarget = false;
        GameObject& p = CreateUiObject("Placeholder", &o);
        Rt(p).StretchToParent(10, 4, 10, 4);
        placeholder = &p.AddComponent<Text>();
        placeholder->setFontSize(20);
        placeholder->setAlignment(TextAnchor::MiddleLeft);
        placeholder->setText("Amount...");
        placeholder->setColor(Color::FromBytes(150, 150, 150));
        placeholder->raycastTarget = false;
        field->setTextComponent(label);
        field->setPlaceholder(placeholder);
        // The listeners capture this, so the scene has to stay at one address: a copy's events
        // would still land in the original's lists.
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { endEdits.push_back(t); });
        field->onSubmit.AddListener([this](const std::string& t) { submits.push_back(t); });
        Frame();
    }

    InputService& input() { return test.engine().service<InputService>(); }
    void ClickField() { driver.Click({120, 160}); }
    // y 290 is well below the field's 140..180, so this click misses it.
    void ClickElsewhere() { driver.Click({120, 290}); }
    void Type(const std::string& text) {
        input().Queue(InputEvent::TextInput(text));
        Frame();
    }
    void Down(KeyCode key) {
        input().Queue(InputEvent::Key(InputEvent::Kind::KeyDown, key));
        Frame();
    }
    void Up(KeyCode key) {
        input().Queue(InputEvent::Key(InputEvent::Kind::KeyUp, key));
        Frame();
    }
    // Takes two frames, as press and release are queued separately; use Down alone to keep a key
    // held.
    void Key(KeyCode key) {
        Down(key);
        Up(key);
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes, endEdits, submits;
};

}  // namespace engine::ui::testing
