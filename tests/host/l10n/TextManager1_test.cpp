// The fixed labels filled from an XML language resource, and the reader of those documents.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LanguageFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "host/l10n/LanguageXml.h"
#include "host/l10n/TextManager1.h"

namespace {

using engine::GameObject;
using engine::Text;

// Every word the loader reads, each with its own text "w<N>".
std::string FullDocument() {
    std::string doc = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- German -->\n<words>\n";
    // The gaps (10 to 14, 21, 31, 33, 35) are numbers the loader does not ask for: a missing word
    // is logged, and the test using this document expects an empty log. A word newly read by the
    // loader has to be added here too.
    for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 34, 36,
                  37, 38, 39})
        doc += "  <word" + std::to_string(n) + ">w" + std::to_string(n) + "</word" + std::to_string(n) + ">\n";
    return doc + "</words>\n";
}

class FixedLabels : public l10ntest::LanguageFolder {
protected:
    void SetUp() override {
        LanguageFolder::SetUp();
        // These texts are static and survive the manager, so a word left by one test could make
        // another pass or fail wrongly. They are cleared before and after each test.
        TextManager1::freeText.clear();
        TextManager1::helpText.clear();
        TextManager1::downloadText.clear();
        manager = &GameObject::Create("Texts")->AddComponent<TextManager1>();
    }
    void TearDown() override {
        TextManager1::freeText.clear();
        TextManager1::helpText.clear();
        TextManager1::downloadText.clear();
        LanguageFolder::TearDown();
    }
    static Text* NewText(const std::string& name) {
        Text& t = GameObject::Create(name)->AddComponent<Text>();
        // A marker: a label that still reads "scene" was not written by the loader.
        t.text = "scene";
        return &t;
    }
    static std::vector<Text*> NewTexts(const std::string& name, int count) {
        std::vector<Text*> out;
        // Numbers the names from 0, so a count of 4 with "t2-" gives t2-0 to t2-3.
        for (int i = 0; i < count; ++i) out.push_back(NewText(name + std::to_string(i)));
        return out;
    }
    static std::vector<std::string> Shown(const std::vector<Text*>& labels) {
        std::vector<std::string> out;
        for (Text* t : labels) out.push_back(t->text);
        return out;
    }
    TextManager1* manager = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(FixedLabels, EachWordGoesToItsLabelsAndTheSharedTexts) {
    // The file has to exist before SetLanguage, which reads it during the call.
    Write("local_de", FullDocument());
    TextManager1& m = *manager;
    m.text0 = NewText("t0");
    m.text8 = NewText("t8");
    m.text19 = NewText("t19");
    m.text22 = NewText("t22");
    m.text30 = NewText("t30");
    m.text36 = NewText("t36");
    m.text39 = NewText("t39");
    m.text2 = NewTexts("t2-", 4);   // three of them take the word
    m.text6 = NewTexts("t6-", 3);   // two of them
    m.text9 = NewTexts("t9-", 2);   // fewer than three: both
    // The null in front shows that an empty slot is skipped and the rest of the list is still
    // filled.
    m.text20 = {nullptr, NewText("t20")};
    Text* promo = NewText("promo");
    // This label is in none of the manager's fields; only its tag leads the loader to it, and it
    // receives the same word as downloadText.
    promo->gameObject().SetTag(TextManager1::kPromotionTag);

    EXPECT_EQ(m.SendMessage("SetLanguage", std::string("local_de")), 1);
    EXPECT_EQ(m.text0->text, "w0");
    EXPECT_EQ(m.text8->text, "w8");
    EXPECT_EQ(m.text19->text, "w19");
    EXPECT_EQ(m.text22->text, "w22");
    EXPECT_EQ(m.text30->text, "w30");
    EXPECT_EQ(m.text36->text, "w36");
    EXPECT_EQ(m.text39->text, "w39");
    // The fourth label keeps its scene text, so the limit applies to the list's position and not
    // to whether a label is set.
    EXPECT_EQ(Shown(m.text2), (Strings{"w2", "w2", "w2", "scene"}));
    EXPECT_EQ(Shown(m.text6), (Strings{"w6", "w6", "scene"}));
    EXPECT_EQ(Shown(m.text9), (Strings{"w9", "w9"}));
    EXPECT_EQ(m.text20[1]->text, "w20");
    EXPECT_EQ(TextManager1::freeText, "w32");
    EXPECT_EQ(TextManager1::downloadText, "w34");
    // Word 39 goes to two places, its own label and the shared help text.
    EXPECT_EQ(TextManager1::helpText, "w39");
    EXPECT_EQ(promo->text, "w34");
    EXPECT_EQ(engine::Log::Lines(), Strings{});  // unset labels are passed over quietly
}

TEST_F(FixedLabels, EnglishKeepsTheScenesTexts) {
    // The document is there and complete, so the unchanged label shows that the name local_en
    // alone makes the loader skip it, without a log line.
    Write("local_en", FullDocument());
    manager->text0 = NewText("t0");
    manager->SetLanguage("local_en");
    EXPECT_EQ(manager->text0->text, "scene");
    EXPECT_EQ(TextManager1::freeText, "");
    EXPECT_EQ(engine::Log::Lines(), Strings{});
}

TEST_F(FixedLabels, AMissingOrBrokenDocumentIsLoggedAndChangesNothing) {
    manager->text0 = NewText("t0");
    manager->SetLanguage("local_fr");
    EXPECT_TRUE(engine::Log::Contains("TextManager1: no language local_fr"));

    Write("local_it", "<words><word0>uno</word1><word32>gratis</word32></words>");
    engine::Log::Clear();
    manager->SetLanguage("local_it");
    // Offset 17 is the start of the wrong end tag: "<words>" and "<word0>" take 7 characters each
    // and "uno" takes 3.
    EXPECT_EQ(engine::Log::Lines(),
              Strings{"TextManager1: local_it is not a well-formed document: an end tag that does not match word0 at offset 17"});
    EXPECT_EQ(manager->text0->text, "scene");
    // word32 is sound in itself, yet nothing of it arrives: the document is parsed as a whole
    // before the first label or shared text is changed.
    EXPECT_EQ(TextManager1::freeText, "");
}

TEST_F(FixedLabels, AMissingWordIsLoggedAndItsLabelsKeepTheirText) {
    // Only words 1 and 32 are present. The loader misses word0 first, logs it and goes on, so the
    // two words it can find still arrive and the last one, word39, is reported as well.
    Write("local_es", "<words><word1>uno</word1><word32>gratis</word32></words>");
    manager->text0 = NewText("t0");
    manager->text1 = NewText("t1");
    manager->SetLanguage("local_es");
    EXPECT_EQ(manager->text0->text, "scene");
    EXPECT_EQ(manager->text1->text, "uno");
    EXPECT_EQ(TextManager1::freeText, "gratis");
    EXPECT_TRUE(engine::Log::Contains("TextManager1: local_es has no <word0>"));
    EXPECT_TRUE(engine::Log::Contains("TextManager1: local_es has no <word39>"));
}

struct Doc {
    const char* what;
    const char* xml;
    const char* tag;
    // No value means that the tag does not occur; an empty string means that the element is there
    // without text, as in "<w/>".
    std::optional<std::string> inner;
};

TEST(LanguageXml, ReadsTheInnerTextOfTheFirstElementOfATag) {
    // Inner text joins the text of nested elements in document order, so "<w>x<y>z</y></w>" gives
    // "xz". References are decoded: &#65; is "A", and &#x263A; becomes the three UTF-8 bytes E2 98
    // BA. Inside CDATA "&amp;" stays as it stands.
    const Doc docs[] = {
        {"plain", "<a><word32>Free</word32></a>", "word32", "Free"},
        {"the first of two", "<a><w>one</w><b><w>two</w></b></a>", "w", "one"},
        {"nested texts joined", "<a><w>Tap <b>here</b> now</w></a>", "w", "Tap here now"},
        {"entities and character references", "<a><w>&lt;&amp;&gt;&quot;&apos;&#65;&#x263A;</w></a>", "w",
         "<&>\"'A\xE2\x98\xBA"},
        {"CDATA kept as written", "<a><w><![CDATA[<b>&amp;</b>]]></w></a>", "w", "<b>&amp;</b>"},
        {"comments, attributes, empty elements, prolog and doctype",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?><!DOCTYPE a [<!ELEMENT a ANY>]><a lang='de' x=\"1&amp;2\"><!-- c --><e/>"
         "<w k=\"v\">ja</w></a>",
         "w", "ja"},
        {"an empty element", "<a><w/></a>", "w", ""},
        {"the root itself", "<w>x<y>z</y></w>", "w", "xz"},
        {"no such tag", "<a><w>x</w></a>", "word0", std::nullopt},
        {"tag names are case-sensitive", "<a><W>x</W></a>", "w", std::nullopt},
    };
    for (const Doc& d : docs) {
        SCOPED_TRACE(d.what);
        std::string error;
        std::optional<LanguageXml> doc = LanguageXml::Parse(d.xml, error);
        // An assertion that ends the test, because the next line dereferences the document.
        ASSERT_TRUE(doc.has_value()) << error;
        EXPECT_EQ(doc->FirstInnerText(d.tag), d.inner);
    }
}

TEST(LanguageXml, RefusesDocumentsThatAreNotWellFormed) {
    const char* broken[] = {
        "",                          // no root
        "just text",                 // text outside any element
        "<a><b></a>",                // mismatched end tag
        "<a>",                       // unclosed
        "<a></a><b></b>",            // two roots
        "<a></a>tail",               // text after the root
        "</a>",                      // end tag with nothing open
        "<a>&nbsp;</a>",             // unknown entity
        "<a>& b</a>",                // bare ampersand
        "<a x=1></a>",               // unquoted attribute
        "<a x=\"<\"></a>",           // '<' in a value
        "<a><!-- open</a>",          // unclosed comment
        "<a><![CDATA[x</a>",         // unclosed CDATA
        "<>x</>",                    // no name
        "<a>&#0;</a>",               // not a character
    };
    for (const char* xml : broken) {
        SCOPED_TRACE(xml);
        std::string error;
        EXPECT_FALSE(LanguageXml::Parse(xml, error).has_value());
        // Each refusal has to carry a position, even that of the empty document, which has no
        // character to point at.
        EXPECT_NE(error.find(" at offset "), std::string::npos) << error;
    }
}

// Documents cut short or tampered with: every one is refused with the place of its fault,
// none takes long or breaks, and through TextManager1 each refusal is a log line.
TEST(LanguageXml, MutatedDocumentsAreRefusedWithTheirFault) {
    const std::string valid = "<?xml version=\"1.0\"?><words lang=\"de\"><word0>eins &amp; zwei</word0>"
                              "<!-- c --><word32><![CDATA[frei]]></word32><e/></words>";
    std::vector<std::string> mutated;
    // Stops before the full size, because the whole document is valid. Each shorter piece lacks at
    // least the final ">" of the root's end tag and so must be refused.
    for (std::size_t cut = 0; cut < valid.size(); ++cut) mutated.push_back(valid.substr(0, cut));
    // Replacing one angle bracket with "&" breaks a tag, a comment, the CDATA section or the
    // declaration, depending on where it falls.
    for (std::size_t at = 0; at < valid.size(); ++at)
        if (valid[at] == '<' || valid[at] == '>') mutated.push_back(valid.substr(0, at) + "&" + valid.substr(at + 1));
    // Long runs of one bad character would show a reader whose work grows much faster than its
    // input.
    mutated.push_back(std::string(100'000, '<'));
    mutated.push_back(std::string(200'000, '&'));
    // One above 10FFFF, the highest Unicode code point.
    mutated.push_back("<a>&#x110000;</a>");
    // Too large for a 64-bit integer, so a reader that let the number wrap around could end up
    // with an acceptable character.
    mutated.push_back("<a>&#99999999999999999999;</a>");
    // The explicit length keeps the NUL in the document; a plain C string would end after "<a>".
    mutated.push_back(std::string("<a>\0</b>", 8));
    std::string deep;
    // Opens 100,000 elements and closes none. A reader that called itself once per level could run
    // out of stack here.
    for (int i = 0; i < 100'000; ++i) deep += "<n>";
    mutated.push_back(deep);
    for (const std::string& xml : mutated) {
        std::string error;
        // The message shows only the first 80 characters, since some of these documents are
        // hundreds of thousands long.
        EXPECT_FALSE(LanguageXml::Parse(xml, error).has_value()) << xml.substr(0, 80);
        EXPECT_NE(error.find(" at offset "), std::string::npos) << xml.substr(0, 80);
    }
    // Deep nesting closed as it should reads, each level's text inside all the levels above.
    for (int i = 0; i < 100'000; ++i) deep += "x</n>";
    std::string error;
    const std::optional<LanguageXml> doc = LanguageXml::Parse(deep, error);
    ASSERT_TRUE(doc.has_value()) << error;
    // The first "n" is the outermost element, so its inner text gathers the one "x" of each of the
    // 100,000 levels.
    EXPECT_EQ(doc->FirstInnerText("n")->size(), 100'000u);
}

TEST_F(FixedLabels, EachRefusedDocumentIsALogLine) {
    // In turn an unclosed element, an unknown entity, an end tag with nothing open, and an empty
    // file, which counts as a broken document and not as a missing language.
    for (const char* xml : {"<words><word0>", "<words>&bad;</words>", "</words>", ""}) {
        SCOPED_TRACE(xml);
        // Overwrites the file of the previous round, so each pass loads the same name with new
        // content.
        Write("local_xx", xml);
        engine::Log::Clear();
        manager->SetLanguage("local_xx");
        // Exactly one line: a refused document must not also log each of its words as missing
        // under this heading.
        EXPECT_EQ(engine::Log::Count("TextManager1: local_xx is not a well-formed document: "), 1u);
    }
}

} // namespace
