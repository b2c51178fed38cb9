#pragma once
// A one-line text entry. Pressing or clicking it gives it the keyboard focus (EventSystem
// selection) and starts editing: typed text (InputService::inputString, UTF-8) goes in at a
// blinking caret; Backspace, Delete, Left, Right, Home and End edit and move by whole
// characters (a letter and its combining marks), and repeat while held. Return ends the edit
// (onSubmit, then onEndEdit); so do a press elsewhere and losing the selection (onEndEdit);
// Escape puts back the text the edit started with and ends it. Turning the field off ends the
// edit too (with onEndEdit, unless the field is being destroyed).
//
// The text follows `contentType` and `characterLimit` (code points) however it is set; a
// character they refuse is dropped. onValueChanged fires once for each frame of typing that
// changed the text and for each setText that changes it; SetTextWithoutNotify is silent.
//
// The field shows its text in `textComponent` (made one line, without rich text) and turns
// `placeholder` on while the text is empty. It starts the platform's text input while editing.
// Timing (caret blink, key repeat) runs on unscaled time.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/input_field/InputCaret.h"
#include "engine/ui/input_field/TextEditing.h"

namespace engine {
class InputService;
}

namespace engine::ui {

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);

    ContentType contentType() const { return contentType_; }
    // Filters the current text again.
    void setContentType(ContentType type);
    // Code points; 0 means no limit. Cuts the current text when it is longer.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    // Focus and caret still work; the text cannot be edited by typing.
    bool readOnly = false;

    float caretBlinkRate = 0.85f;  // blinks per second; 0 keeps it on
    float caretWidth = 2;          // canvas units
    Color caretColor = Color::FromBytes(50, 50, 50);

    // Code points before the caret.
    int caretPosition() const;
    void setCaretPosition(int position);

    bool isFocused() const { return focused_; }
    // Selects the field and starts editing (when interactable).
    void ActivateInputField();
    // Ends the edit (onEndEdit) but keeps the selection.
    void DeactivateInputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    UiEvent<const std::string&> onSubmit;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

    // Where the caret bar is, in the label's local space, and whether it shows now (the caret
    // graphic reads these when it draws).
    Rect CaretRect() const;
    bool CaretVisible() const;

    std::string typeName() const override { return "InputField"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void StartEditing();
    void StopEditing(bool notify);
    void Changed(bool notify);
    void UpdateLabel();
    void EnsureCaret();
    void RestartBlink();
    bool Pressed(InputService& input, KeyCode key, double now);
    struct LineMetrics {
        float start = 0;   // x where the text starts
        float top = 0;     // y of the line's top
        float height = 0;  // the line's height
    };
    LineMetrics Metrics() const;
    float PrefixWidth(size_t bytes) const;
    size_t CaretFromLocalX(float x) const;

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    Ref<InputCaret> caret_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
    size_t caretBytes_ = 0;  // on a character boundary
    bool focused_ = false;
    std::string original_;
    double blinkStart_ = 0;
    KeyCode repeatKey_ = KeyCode::None;
    double repeatAt_ = 0;
    // Bumped by every change of the text or the caret; the caret's place is measured again
    // only when it, the label's size or its settings changed.
    uint64_t version_ = 0;
    mutable uint64_t measuredVersion_ = ~0ull;
    mutable Vec2 measuredSize_{};
    mutable TextSettings measuredSettings_{};
    mutable Rect caretRect_{};
};

}  // namespace engine::ui
