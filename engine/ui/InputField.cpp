/*
 * Stores the typed text after cutting it to the byte limit, and tells listeners about it. Both
 * setters go through Limit, so the stored text obeys the limit in force when it was set.
 */
#include "engine/ui/InputField.h"

namespace engine {

std::string InputField::Limit(std::string text) const {
    if (characterLimit > 0 && text.size() > static_cast<std::size_t>(characterLimit)) {
        // With a limit of 2, "aé" is three bytes in UTF-8: byte 2 continues the é, so the cut
        // steps back to 1 and leaves "a".
        std::size_t cut = static_cast<std::size_t>(characterLimit);
        // Never cut a character in two.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Limit(std::move(text));
    const bool changed = text != text_;
    // Stored before the events run, so a handler that reads text() sees the new value.
    text_ = std::move(text);
    if (changed) onValueChanged.Invoke(text_);
    onEndEdit.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) { text_ = Limit(std::move(text)); }

const MethodTable& InputField::Methods() const {
    static const MethodTable table = MethodTable::Of<InputField>(Selectable::Methods()).Add("SetText", &InputField::SetText);
    return table;
}

void InputField::OnInstantiated(const CloneMap& map) {
    onValueChanged.Remap(map);
    onEndEdit.Remap(map);
}

} // namespace engine
