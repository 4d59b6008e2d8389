/*
 * Looks up the text of STRING through TextManager and writes it into a component on the same
 * object, a text mesh or a UI text. Enabling the label and the language message both lead to the
 * same refresh, the message arriving by name through the method table.
 */
#include "host/l10n/tx_LOC.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "host/l10n/TextManager.h"

namespace {
constexpr const char* kRussianFontTaken = "Ucitan ruski";
constexpr const char* kLabelPrefix = "tx_LOC on ";
constexpr const char* kNoText = ": no text to show ";
} // namespace

void tx_LOC::Refresh() {
    // The flag alone picks the component: a mesh label without a TextMesh goes to the warning and
    // does not try a UI text.
    if (textMeshbool) {
        if (auto* mesh = GetComponent<engine::TextMesh>()) {
            mesh->text = TextManager::GetText(STRING);
            return;
        }
    } else if (auto* label = GetComponent<engine::Text>()) {
        if (TextManager::isRussian) {
            font = TextManager::s_russianFont;
            engine::Log::Info(kRussianFontTaken);
        }
        label->text = TextManager::GetText(STRING);
        return;
    }
    engine::Log::Warning(kLabelPrefix + gameObject().name() + kNoText + STRING);
}

void tx_LOC::OnLanguageLoaded() {
    if (isActiveAndEnabled()) Refresh();
}

const engine::MethodTable& tx_LOC::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<tx_LOC>(Behaviour::Methods())
                                                 .Add(TextManager::kLanguageLoaded, &tx_LOC::OnLanguageLoaded);
    return table;
}
