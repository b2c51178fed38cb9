/*
 * Edits one line of text from keyboard input while the field is selected. Selection starts an
 * edit, OnUpdateSelected applies each frame's keys and typed text, and submit, Escape, deselection
 * or disabling ends it. The text and a byte offset for the caret are the state; each change to
 * either raises version_, which tells CaretRect that its cached measurement is stale. The caret's
 * place comes from laying out the text before it with the label's own settings, and the child
 * InputCaret draws it.
 */
#include "engine/ui/input_field/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputService.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {
namespace {

constexpr double kRepeatDelay = 0.5;      // seconds a key is held before it repeats
constexpr double kRepeatInterval = 0.05;  // seconds between repeats

double Now() {
    // Unscaled, so blinking and key repeat don't depend on the game's time scale.
    return Engine::Current().time().unscaledTime;
}

InputService& Input() {
    return Engine::Current().service<InputService>();
}

}  // namespace

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    if (text) {
        // Typed tags show as typed, and the field is one line.
        text->setRichText(false);
        text->setWrap(false);
    }
    UpdateLabel();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    // Runs the present text through the new rules again; listeners hear of it only if something
    // was dropped or altered.
    Set(text_, true);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    Set(text_, true);
}

int InputField::caretPosition() const {
    return static_cast<int>(TextEditing::Length(std::string_view(text_).substr(0, caretBytes_)));
}

void InputField::setCaretPosition(int position) {
    caretBytes_ = TextEditing::BytesOf(text_, static_cast<size_t>(std::max(0, position)));
    // Never inside a letter and its marks.
    caretBytes_ =
        TextEditing::PreviousBoundary(text_, TextEditing::NextBoundary(text_, caretBytes_));
    ++version_;
    RestartBlink();
}

// The whole text is inserted into an empty string, so it meets the same content and length rules
// as typing. If the outcome equals the present text, the caret stays put and nobody is notified;
// otherwise the caret goes to the end.
void InputField::Set(std::string text, bool notify) {
    std::string accepted;
    TextEditing::Insert(accepted, 0, text, contentType_, static_cast<size_t>(characterLimit_));
    if (accepted == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(accepted);
    caretBytes_ = text_.size();
    Changed(notify);
}

// The label is updated before listeners run, so they find it in step with the text. A listener may
// call Set: that comes back here only if the text differs again.
void InputField::Changed(bool notify) {
    ++version_;
    UpdateLabel();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.get()) label->setText(text_);
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    auto& events = EventSystem::Current();
    if (events.currentSelectedGameObject() != &gameObject() && !events.alreadySelecting()) {
        events.SetSelectedGameObject(&gameObject());  // OnSelect starts the edit
    }
    // Does nothing if OnSelect has just started the edit. It is needed when the field is already
    // selected, as after Return, which ends the edit without deselecting, or when a selection is
    // under way.
    StartEditing();
}

void InputField::StartEditing() {
    if (focused_ || !IsInteractable() || !isActiveAndEnabled()) return;
    focused_ = true;
    original_ = text_;
    caretBytes_ = text_.size();
    ++version_;
    RestartBlink();
    EnsureCaret();
    Input().SetTextInputActive(true);
}

void InputField::DeactivateInputField() {
    StopEditing(true);
}

void InputField::StopEditing(bool notify) {
    if (!focused_) return;
    // Cleared before the listeners run, so one that disables or deactivates the field doesn't
    // cause a second onEndEdit.
    focused_ = false;
    repeatKey_ = KeyCode::None;
    // Looks up the engine and the input service without creating either, since an edit can also
    // end while they are going away.
    if (auto* engine = Engine::TryCurrent()) {
        if (auto* input = engine->findService<InputService>()) input->SetTextInputActive(false);
    }
    if (notify) onEndEdit.Invoke(text_);
}

void InputField::EnsureCaret() {
    Text* label = textComponent_.get();
    if (!label) return;
    RectTransform& labelRect = label->rectTransform();
    if (!caret_) {
        GameObject& o = CreateUiObject("Caret", &label->gameObject());
        auto& caret = o.AddComponent<InputCaret>();
        caret.field = this;
        caret_ = &caret;
    }
    // The caret's local space is the label's: same pivot, same rect.
    RectTransform& rt = Rt(caret_->gameObject());
    rt.setPivot(labelRect.pivot());
    rt.StretchToParent();
}

void InputField::RestartBlink() {
    blinkStart_ = Now();
}

// Each period starts with its visible half, so RestartBlink shows the caret at once after an edit
// or move. At a rate of 2 the period is 0.5 s, with the caret on for the first 0.25 s; a rate of 0
// or less keeps it on.
bool InputField::CaretVisible() const {
    if (!focused_ || !isActiveAndEnabled()) return false;
    if (caretBlinkRate <= 0) return true;
    double period = 1.0 / caretBlinkRate;
    return std::fmod(Now() - blinkStart_, period) < period / 2;
}

float InputField::PrefixWidth(size_t bytes) const {
    Text* label = textComponent_.get();
    UiSystem* ui = UiSystem::Find();
    if (!label || !ui || bytes == 0) return 0;
    // Measured as one plain, unbroken line whatever the label's settings say, so a width always
    // matches the bytes asked for.
    TextSettings s = label->settings();
    s.wrap = false;
    s.richText = false;
    s.overflow = TextOverflow::Overflow;
    float scale = ui->renderer() ? ui->renderer()->PixelScale() : 1;
    std::string_view prefix = std::string_view(text_).substr(0, bytes);
    return TextLayout::Build(ui->fonts(), prefix, s, {0, 0}, scale).Size().x;
}

InputField::LineMetrics InputField::Metrics() const {
    LineMetrics m;
    Text* label = textComponent_.get();
    UiSystem* ui = UiSystem::Find();
    if (!label || !ui) return m;
    TextSettings s = label->settings();
    s.wrap = false;
    s.richText = false;
    float scale = ui->renderer() ? ui->renderer()->PixelScale() : 1;
    // A fixed sample gives the line height, so an empty field still has a caret of full height.
    m.height = TextLayout::Build(ui->fonts(), "Ag", s, {0, 0}, scale).Size().y;
    float full = PrefixWidth(text_.size());
    const Rect& r = label->rectTransform().rect();
    switch (s.horizontal) {
        case HorizontalAlign::Left:
            m.start = r.x;
            break;
        case HorizontalAlign::Center:
            m.start = r.x + (r.width - full) / 2;
            break;
        case HorizontalAlign::Right:
            m.start = r.x + r.width - full;
            break;
    }
    switch (s.vertical) {
        case VerticalAlign::Top:
            m.top = r.y + r.height;
            break;
        case VerticalAlign::Middle:
            m.top = r.y + (r.height + m.height) / 2;
            break;
        case VerticalAlign::Bottom:
            m.top = r.y + m.height;
            break;
    }
    return m;
}

Rect InputField::CaretRect() const {
    Text* label = textComponent_.get();
    if (!label) return {};
    Vec2 size = label->rectTransform().size();
    // Reused from frame to frame because measuring lays out text. Code that changes text_ or
    // caretBytes_ must raise version_, or the caret is drawn at its old place.
    if (measuredVersion_ == version_ && measuredSize_ == size &&
        measuredSettings_ == label->settings())
        return caretRect_;
    LineMetrics m = Metrics();
    float x = m.start + PrefixWidth(caretBytes_);
    caretRect_ = {x, m.top - m.height, caretWidth, m.height};
    measuredVersion_ = version_;
    measuredSize_ = size;
    measuredSettings_ = label->settings();
    return caretRect_;
}

// Tries the start of the text and each letter boundary, and keeps the nearest. With letters 10
// wide and x 14 from the start, the distances are 14, 4 and 6, so the caret goes after the first
// letter; at 15 the tie keeps the earlier place.
size_t InputField::CaretFromLocalX(float x) const {
    float start = Metrics().start;
    size_t best = 0;
    float bestDistance = std::abs(x - start);
    for (size_t pos = 0; pos < text_.size();) {
        pos = TextEditing::NextBoundary(text_, pos);
        float distance = std::abs(x - (start + PrefixWidth(pos)));
        if (distance < bestDistance) {
            best = pos;
            bestDistance = distance;
        }
    }
    return best;
}

// True on the press and then on each repeat. A key pressed at 10.0 repeats at 10.5 and 10.55. One
// repeatKey_ serves all keys, so a newer press takes over from a key still held.
bool InputField::Pressed(InputService& input, KeyCode key, double now) {
    if (input.GetKeyDown(key)) {
        repeatKey_ = key;
        repeatAt_ = now + kRepeatDelay;
        return true;
    }
    if (repeatKey_ != key) return false;
    if (!input.GetKey(key)) {
        repeatKey_ = KeyCode::None;
        return false;
    }
    if (now < repeatAt_) return false;
    // A slightly late frame keeps the rhythm, but a long one doesn't build up a backlog: due at
    // 10.5 and seen at 11.2, the next repeat is due at 11.2, not 10.55.
    repeatAt_ = std::max(repeatAt_ + kRepeatInterval, now);
    return true;
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    InputService& input = Input();
    double now = Now();
    bool edited = false;
    size_t caretBefore = caretBytes_;

    // Pressed comes first in the condition so that the repeat state is kept up even when the field
    // is read-only or there is nothing to erase.
    if (Pressed(input, KeyCode::Backspace, now) && !readOnly && caretBytes_ > 0) {
        size_t start = TextEditing::PreviousBoundary(text_, caretBytes_);
        text_.erase(start, caretBytes_ - start);
        caretBytes_ = start;
        edited = true;
    }
    if (Pressed(input, KeyCode::Delete, now) && !readOnly && caretBytes_ < text_.size()) {
        size_t end = TextEditing::NextBoundary(text_, caretBytes_);
        text_.erase(caretBytes_, end - caretBytes_);
        edited = true;
    }
    if (Pressed(input, KeyCode::LeftArrow, now))
        caretBytes_ = TextEditing::PreviousBoundary(text_, caretBytes_);
    if (Pressed(input, KeyCode::RightArrow, now))
        caretBytes_ = TextEditing::NextBoundary(text_, caretBytes_);
    if (input.GetKeyDown(KeyCode::Home)) caretBytes_ = 0;
    if (input.GetKeyDown(KeyCode::End)) caretBytes_ = text_.size();

    const std::string& typed = input.inputString();
    if (!typed.empty() && !readOnly) {
        size_t before = text_.size();
        caretBytes_ = TextEditing::Insert(text_, caretBytes_, typed, contentType_,
                                          static_cast<size_t>(characterLimit_));
        // Input that was wholly rejected leaves the size as it was, and then no change is
        // reported.
        edited = edited || text_.size() != before;
    }

    if (edited) {
        RestartBlink();
        Changed(true);
    } else if (caretBytes_ != caretBefore) {
        // A caret move alone needs a new measurement but must not fire onValueChanged.
        ++version_;
        RestartBlink();
    }

    // Tested after this frame's typing, so onSubmit gets text typed in the same frame. It fires
    // before onEndEdit; after Escape, onEndEdit gets the text from the start of the edit.
    if (input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter)) {
        onSubmit.Invoke(text_);
        DeactivateInputField();
    } else if (input.GetKeyDown(KeyCode::Escape)) {
        if (text_ != original_) {
            text_ = original_;
            caretBytes_ = text_.size();
            Changed(true);
        }
        DeactivateInputField();
    }
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    bool wasEditing = focused_;
    Selectable::OnPointerDown(eventData);  // selects the field: the edit starts
    Text* label = textComponent_.get();
    // The press that starts an edit leaves the caret at the end, where StartEditing put it; only a
    // press during an edit places it.
    if (!wasEditing || !focused_ || !label) return;
    Vec2 local;
    if (!label->rectTransform().ScreenPointToLocal(eventData.position, local)) return;
    caretBytes_ = CaretFromLocalX(local.x);
    ++version_;
    RestartBlink();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    StartEditing();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // A field being destroyed ends its edit silently: its listeners may be going with it.
    StopEditing(!isDestroying() && !gameObject().isDestroying());
    Selectable::OnDisable();
}

}  // namespace engine::ui
