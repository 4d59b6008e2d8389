// Loading a language file, looking texts up, the holder object, and labels showing their keys' texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "host/l10n/TextManager.h"
#include "host/l10n/tx_LOC.h"

namespace {

using engine::GameObject;
using Lines = std::vector<std::string>;

// Four entries, each for another case. EMPTY has a text of no characters, so a lookup gives back
// its key. HELP starts with an empty msgstr and carries its text on the lines below: the blank
// line before it and the one closing the entry are not part of the text, which comes out as "Tap
// the pet.\nFeed it.\n". COINS ends the file without a closing blank line and must still be
// stored.
constexpr const char* kSmall =
    "msgid \"SCORE\"\nmsgstr \"Score\"\n\n"
    "msgid \"EMPTY\"\nmsgstr \"\"\n\n"
    "msgid \"HELP\"\nmsgstr \"\"\n\nTap the pet.\nFeed it.\n\n"
    "msgid \"COINS\"\nmsgstr \"Coins\"\n";

// Counts the enables of its object, to show that a load does not switch labels' parents.
class EnableCounter : public engine::Behaviour {
public:
    // Goes to 1 when the component is added to an active object; a load that toggled the object
    // would raise it further.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// Builds labels and reads back what they display; the language files are written into the folder
// the base class provides.
class Localisation : public l10ntest::LanguageFolder {
protected:
    // A label as a scene holds it: its key set before it is first shown.
    static tx_LOC& Label(const std::string& key, GameObject* parent = nullptr, bool mesh = false) {
        GameObject* o = GameObject::Create("label-" + key, parent);
        // Off before the components are added, so that the label's first enable comes with
        // SetActive(true) below, when its key and kind are already set. Enabled earlier, it would
        // look up a key not yet given.
        o->SetActive(false);
        if (mesh)
            o->AddComponent<engine::TextMesh>().text = "scene text";
        else
            o->AddComponent<engine::Text>().text = "scene text";
        tx_LOC& loc = o->AddComponent<tx_LOC>();
        loc.STRING = key;
        // Has to agree with the component added above, because the label and Shown both choose
        // between Text and TextMesh by this flag.
        loc.textMeshbool = mesh;
        o->SetActive(true);
        return loc;
    }
    // Dereferences the component without a null check, so it takes just those labels that have the
    // component their flag names.
    static std::string Shown(const tx_LOC& loc) {
        if (loc.textMeshbool) return loc.GetComponent<engine::TextMesh>()->text;
        return loc.GetComponent<engine::Text>()->text;
    }
};

TEST_F(Localisation, BeforeAnyLoadEveryKeyIsItsOwnText) {
    EXPECT_EQ(TextManager::GetText("SCORE"), "SCORE");
    EXPECT_EQ(TextManager::GetText(""), "");
    // The table is an optional: no value means nothing is loaded, which differs from a loaded
    // table that lacks a key.
    EXPECT_FALSE(TextManager::textTable.has_value());
}

TEST_F(Localisation, LoadedTextsAnswerAndMissingOrEmptyTextsGiveTheKey) {
    WriteLanguage("local_en", kSmall);
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(TextManager::tmpJez, "Load-local_en");
    EXPECT_EQ(TextManager::GetText("SCORE"), "Score");
    EXPECT_EQ(TextManager::GetText("COINS"), "Coins");  // the last entry, with no blank line after it
    EXPECT_EQ(TextManager::GetText("HELP"), "Tap the pet.\nFeed it.\n");
    EXPECT_EQ(TextManager::GetText("EMPTY"), "EMPTY");
    // Keys are matched with their case, so "score" does not find SCORE and comes back as it is.
    EXPECT_EQ(TextManager::GetText("score"), "score");
    EXPECT_EQ(TextManager::GetText("MISSING"), "MISSING");
    // Neither the empty text nor the two failed lookups write to the log.
    EXPECT_EQ(engine::Log::Lines(), Lines{});
}

TEST_F(Localisation, ALaterLoadReplacesTheTableAndAMissingFileKeepsIt) {
    WriteLanguage("local_en", kSmall);
    WriteLanguage("local_de", "msgid \"SCORE\"\nmsgstr \"Punkte\"\n\n");
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    ASSERT_TRUE(TextManager::LoadLanguage("local_de"));
    EXPECT_EQ(TextManager::GetText("SCORE"), "Punkte");
    // COINS was in the English file alone. Its key coming back shows that the second load replaced
    // the table and did not merge into it.
    EXPECT_EQ(TextManager::GetText("COINS"), "COINS");

    // Cleared so that the line checked below can come from the French load alone.
    engine::Log::Clear();
    EXPECT_FALSE(TextManager::LoadLanguage("local_fr"));
    EXPECT_EQ(TextManager::GetText("SCORE"), "Punkte");
    EXPECT_TRUE(engine::Log::Contains("no language file Languages/local_fr; texts kept as they were"));

    // Returns false like a missing file but has the opposite effect on the table: a missing file
    // keeps the old texts, an empty name drops them.
    EXPECT_FALSE(TextManager::LoadLanguage(""));  // no name: no texts at all
    EXPECT_FALSE(TextManager::textTable.has_value());
    EXPECT_EQ(TextManager::GetText("SCORE"), "SCORE");
}

// A faulty entry costs just itself. For a key defined twice the first text stays, so SCORE is
// "Score" and not "Points", and the entry after the broken one is read as usual.
TEST_F(Localisation, AFileWithBadLinesStillLoadsTheRestAndRefreshesLabels) {
    WriteLanguage("local_en",
                  "msgid \"SCORE\"\nmsgstr \"Score\"\n\n"
                  "msgid \"SCORE\"\nmsgstr \"Points\"\n\n"
                  "msgid \"BROKEN\nmsgstr \"x\"\n\n"
                  "msgid \"COINS\"\nmsgstr \"Coins\"\n\n");
    // Made before the load, so it first shows its key; "Coins" below can come from the load's
    // refresh alone.
    tx_LOC& coins = Label("COINS");
    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(TextManager::GetText("SCORE"), "Score");
    EXPECT_EQ(TextManager::GetText("COINS"), "Coins");
    EXPECT_EQ(Shown(coins), "Coins");
    EXPECT_EQ(engine::Log::Lines(),
              (Lines{"Languages/local_en line 4: \"SCORE\" is already defined on line 1; this entry is skipped",
                     "Languages/local_en line 7: a msgid line needs a key between quotes; entry skipped"}));
}

TEST_F(Localisation, LabelsShowTheirTextWhenEnabledAndWhenALanguageLoads) {
    WriteLanguage("local_en", kSmall);
    GameObject* panel = GameObject::Create("panel");
    // Added while the panel is active, which accounts for the single enable expected after the
    // load.
    EnableCounter& counter = panel->AddComponent<EnableCounter>();
    tx_LOC& score = Label("SCORE", panel);
    tx_LOC& mesh = Label("COINS", panel, true);
    tx_LOC& unknown = Label("NOT THERE", panel);
    // Has no parent, so it can be switched off without touching the panel and the labels under it.
    tx_LOC& hidden = Label("SCORE");
    EXPECT_EQ(Shown(score), "SCORE");  // nothing loaded yet: the key
    EXPECT_EQ(Shown(mesh), "COINS");
    // It has already been enabled once and so holds its key; being off during the load, it has to
    // miss the refresh.
    hidden.gameObject().SetActive(false);

    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_EQ(Shown(score), "Score");
    EXPECT_EQ(Shown(mesh), "Coins");
    EXPECT_EQ(Shown(unknown), "NOT THERE");
    EXPECT_EQ(Shown(hidden), "SCORE");  // a hidden label waits until it is shown
    EXPECT_EQ(counter.enables, 1);      // the panel was not switched off and on

    hidden.gameObject().SetActive(true);
    EXPECT_EQ(Shown(hidden), "Score");
    // A label made after the load needs no refresh: it looks its text up when it is first enabled.
    EXPECT_EQ(Shown(Label("HELP")), "Tap the pet.\nFeed it.\n");
}

// The label looks for the kind of component its flag names and does not fall back to the other
// kind. It logs its object's name and its key, and the test goes on without a crash.
TEST_F(Localisation, ALabelWithNothingToShowItsTextOnIsLogged) {
    GameObject* o = GameObject::Create("bare");
    o->SetActive(false);
    tx_LOC& loc = o->AddComponent<tx_LOC>();
    loc.STRING = "SCORE";
    loc.textMeshbool = true;
    o->AddComponent<engine::Text>();  // a UI text, but the label asks for a text mesh
    o->SetActive(true);
    EXPECT_EQ(engine::Log::Lines(), Lines{"tx_LOC on bare: no text to show SCORE"});
}

// Follows the flag and the font through a Russian load, an English load and a Russian load that
// fails. The flag follows the language last asked for, while a font once given to a label stays on
// it.
TEST_F(Localisation, TheRussianFileGivesLabelsItsFontWhichALaterLoadLeaves) {
    WriteLanguage("local_ru", "msgid \"SCORE\"\nmsgstr \"Очки\"\n\n");
    WriteLanguage("local_en", kSmall);
    tx_LOC& score = Label("SCORE");
    ASSERT_TRUE(TextManager::LoadLanguage("local_ru"));
    EXPECT_TRUE(TextManager::isRussian);
    // The choice depends on whether Fonts/JWerd.ttf is in the folder; it is written further down,
    // and the next Russian load then picks JWerd.
    EXPECT_EQ(TextManager::s_russianFont, "Arial.ttf");  // no JWerd among the fonts
    EXPECT_EQ(score.font, "Arial.ttf");
    EXPECT_EQ(Shown(score), "Очки");
    EXPECT_EQ(engine::Log::Lines(), (Lines{"Detektovan Ucitan ruski", "Ucitan ruski"}));

    ASSERT_TRUE(TextManager::LoadLanguage("local_en"));
    EXPECT_FALSE(TextManager::isRussian);
    EXPECT_EQ(Shown(score), "Score");
    // The English load changes the label's text but does not reset its font.
    EXPECT_EQ(score.font, "Arial.ttf");
    EXPECT_EQ(Shown(Label("COINS")).size(), 5u);
    // Label makes a new object at each call, so this one has never been through a Russian load.
    EXPECT_EQ(Label("COINS").font, "");  // a label first shown in English keeps the scene's font

    Write("Fonts/JWerd.ttf", "font");
    // With the file gone the load returns false, yet flag and font are already switched. The table
    // stays the English one, which is why SCORE still gives "Score" at the end.
    std::filesystem::remove(folder / "Languages/local_ru");
    EXPECT_FALSE(TextManager::LoadLanguage("local_ru"));
    EXPECT_TRUE(TextManager::isRussian);  // asked for, though not found
    EXPECT_EQ(TextManager::s_russianFont, "JWerd");
    EXPECT_EQ(TextManager::GetText("SCORE"), "Score");
}

TEST_F(Localisation, SetLanguageFallsBackToEnglish) {
    WriteLanguage("local_en", kSmall);
    GameObject* o = GameObject::Create("menu");
    o->AddComponent<TextManager>();
    // No local_xx file is written, so the English one has to be loaded in its place. The result 1
    // says that one component took the message.
    EXPECT_EQ(o->SendMessage("SetLanguage", std::string("local_xx")), 1);
    EXPECT_EQ(TextManager::GetText("SCORE"), "Score");
    EXPECT_EQ(TextManager::tmpJez, "Load-local_en");
}

TEST_F(Localisation, TheHolderIsMadeOnceAndOutlivesSceneLoads) {
    // Both scenes are empty, so a text manager found later was made by the test or by TextManager
    // itself.
    engine::SceneManager::Register(0, "first", [] {});
    engine::SceneManager::Register(1, "second", [] {});
    engine::SceneManager::LoadScene(0);
    Frame();

    // Called for its side effect: no language file is written here, but the static call still
    // makes the holder object.
    TextManager::LoadLanguage("local_en");
    TextManager* holder = TextManager::instance;
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject().name(), "_LNG");
    EXPECT_EQ(TextManager::Instance1, holder);
    EXPECT_EQ(TextManager::GetInstance(), holder);
    EXPECT_EQ(GameObject::FindObjectsOfType<TextManager>().size(), 1u);

    // A second one destroys its own object.
    GameObject* copy = GameObject::Create("copy");
    copy->AddComponent<TextManager>();
    // Destruction is finished by the frame, so the copy can be looked for only after it.
    Frame();
    EXPECT_EQ(GameObject::Find("copy"), nullptr);
    EXPECT_EQ(TextManager::Instance1, holder);

    engine::SceneManager::LoadScene(1);
    Frame();
    EXPECT_EQ(GameObject::Find("_LNG"), &holder->gameObject());
    // The same pointer after a scene change shows that the holder was kept, not made anew.
    EXPECT_EQ(TextManager::Instance(), holder);

    // Once the holder is gone the pointer must be null and not dangle, since Instance() goes by it
    // when it decides whether to make a new holder.
    GameObject::Destroy(&holder->gameObject());
    Frame();
    EXPECT_EQ(TextManager::instance, nullptr);
    TextManager* fresh = TextManager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->gameObject().destroyed());
    EXPECT_EQ(GameObject::Find("_LNG"), &fresh->gameObject());
    EXPECT_EQ(TextManager::Instance1, fresh);
}

TEST_F(Localisation, AManagerPlacedInASceneServesAsTheHolder) {
    GameObject* placed = GameObject::Create("Localisation");
    TextManager& manager = placed->AddComponent<TextManager>();
    TextManager::LoadLanguage("local_en");
    // The placed manager took the slot when it was added, so the load finds a holder and makes no
    // "_LNG" object.
    EXPECT_EQ(TextManager::instance, &manager);
    Frame();
    EXPECT_EQ(GameObject::Find("_LNG"), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<TextManager>().size(), 1u);
}

} // namespace
