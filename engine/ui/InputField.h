#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/TextSource.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text the player types into (the phone's keyboard opens when it is pressed).
// Headless, text arrives through SetText, also reached by name ("SetText"), which ends
// the edit. onValueChanged runs on every change, onEndEdit when an edit ends; the text
// keeps at most characterLimit bytes when that is above 0.
class InputField : public Selectable, public TextSource {
public:
    InputField() = default;
    InputField(const InputField& o) : Selectable(o), characterLimit(o.characterLimit), text_(o.text_) {}

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;
    int characterLimit = 0;

    const std::string& text() const { return text_; }
    // Sets the text as the player would: both events run.
    void SetText(std::string text);
    // Sets the text without running the events.
    void SetTextWithoutNotify(std::string text);

    const std::string& DisplayText() const override { return text_; }
    const MethodTable& Methods() const override;
    void OnInstantiated(const CloneMap& map) override;

private:
    std::string Limit(std::string text) const;
    std::string text_;
};

} // namespace engine
