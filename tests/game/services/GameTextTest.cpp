/*
 * Tests the path from a key or typed text to the text shown. GameText and Localizator read string
 * tables held by a LanguageManager, and LocalizationText puts a translation into the Text beside
 * it. The fixture fills the tables and makes its manager the active one, a shared setting that it
 * clears again at the end. Localizator sets the manager's language in Initialize, from the code it
 * was given or else from the system locale, and a second one stays inert while the first lives.
 */
#include "game/services/GameText.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/testing/TestHarness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/LanguageManager.h"
#include "game/services/LocalizationText.h"
#include "game/services/Localizator.h"
#include "engine/core/LogCapture.h"

namespace lh {
namespace {

// Every test gets a manager of its own, so a language chosen in one does not reach the next. Until
// a test calls SetLanguage, the English table is the one read.
class GameTextTest : public testing::Test {
protected:
    GameTextTest() {
        manager.SetTable(
            "GameStrings", "en",
            {{"lobby.start", "Play"}, {"empty", ""}, {"count", "{0}/{1}"}, {"price", "{0} coins"}});
        // The key "price" is left out on purpose of the checks below: only English has it, which
        // shows that Russian does not borrow from there.
        manager.SetTable("GameStrings", "ru", {{"lobby.start", "Играть"}, {"count", "{0} из {1}"}});
        // A leads to B and B to C, so a text translated twice would end as C and give itself away.
        manager.SetTable("LegacyStrings", "ru", {{"LEVEL", "УРОВЕНЬ"}, {"A", "B"}, {"B", "C"}});
        LanguageManager::SetActive(&manager);
    }
    // The body of a destructor runs before the members are destroyed, so the active pointer is
    // cleared while the manager still exists.
    ~GameTextTest() override { LanguageManager::SetActive(nullptr); }

    LanguageManager manager;
};

struct GetCase {
    const char* key;
    const char* fallback;  // null: none given
    const char* expected;
};

// Joins the tables of the fixture with a parameter, so each row below runs against a newly filled
// manager.
class GameTextGet : public GameTextTest, public testing::WithParamInterface<GetCase> {};

TEST_P(GameTextGet, FallsBackToTheFallbackThenTheKey) {
    const GetCase& c = GetParam();
    // The branch keeps a null away from Get and also exercises the call without a fallback.
    const std::string text = c.fallback ? GameText::Get(c.key, c.fallback) : GameText::Get(c.key);
    EXPECT_EQ(text, c.expected);
}

// The first rows show that a translation wins over a fallback. The key "empty" is in the table and
// yet gives its fallback, or the key itself, just as a missing key does.
INSTANTIATE_TEST_SUITE_P(Keys, GameTextGet,
                         testing::Values(GetCase{"lobby.start", nullptr, "Play"},
                                         GetCase{"lobby.start", "Start", "Play"},
                                         GetCase{"missing.key", nullptr, "missing.key"},
                                         GetCase{"missing.key", "Fallback", "Fallback"},
                                         GetCase{"empty", nullptr, "empty"},
                                         GetCase{"empty", "Nothing", "Nothing"},
                                         GetCase{"", "Fallback", "Fallback"}, GetCase{"", nullptr, ""}));

TEST_F(GameTextTest, ReadsTheCurrentLanguage) {
    manager.SetLanguage("ru");
    EXPECT_EQ(GameText::Get("lobby.start"), "Играть");
    // A key the language lacks is not taken from another language.
    EXPECT_EQ(GameText::Get("price", "Price"), "Price");
    // No table exists for this language. The switch still takes effect, so the key comes back and
    // not the English "Play".
    manager.SetLanguage("pt");
    EXPECT_EQ(GameText::Get("lobby.start"), "lobby.start");
}

TEST_F(GameTextTest, FormatsPlaceholdersByNumber) {
    EXPECT_EQ(GameText::Format("count", {"17", "40"}), "17/40");
    EXPECT_EQ(GameText::Format("price", {"250"}), "250 coins");
    manager.SetLanguage("ru");
    EXPECT_EQ(GameText::Format("count", {"3", "5"}), "3 из 5");
    // The number picks the argument, not the position in the text: {1} is "b" both times and {0}
    // is "a".
    EXPECT_EQ(GameText::FormatText("{1}-{0}-{1}", {"a", "b"}), "b-a-b");
    // With one argument only {0} could be filled. An index out of range, a name and an unclosed
    // brace all stay as written.
    EXPECT_EQ(GameText::FormatText("{2} {x} {0", {"a"}), "{2} {x} {0");
}

TEST_F(GameTextTest, WithoutAManagerEveryKeyReadsAsItsFallback) {
    LanguageManager::SetActive(nullptr);
    EXPECT_EQ(GameText::Get("lobby.start"), "lobby.start");
    EXPECT_EQ(GameText::Get("lobby.start", "Play"), "Play");
}

struct LanguageCase {
    const char* system;
    const char* language;
};

class SystemLanguages : public testing::TestWithParam<LanguageCase> {};

TEST_P(SystemLanguages, MapToTheGamesLanguages) {
    // Region, encoding and letter case do not matter: "es_MX.UTF-8@euro" gives "es" and "RU" gives
    // "ru". A language outside the game's set, such as "pt_BR.UTF-8", gives "en".
    EXPECT_EQ(Localizator::LanguageCode(GetParam().system), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, SystemLanguages,
                         testing::Values(LanguageCase{"ru_RU.UTF-8", "ru"}, LanguageCase{"de_DE", "de"},
                                         LanguageCase{"fr_CA.UTF-8", "fr"}, LanguageCase{"pl", "pl"},
                                         LanguageCase{"es_MX.UTF-8@euro", "es"}, LanguageCase{"RU", "ru"},
                                         LanguageCase{"en_GB.UTF-8", "en"}, LanguageCase{"pt_BR.UTF-8", "en"},
                                         LanguageCase{"pt", "en"}, LanguageCase{"C", "en"},
                                         LanguageCase{"", "en"}));

TEST(RequestedLanguages, AnUnknownCodeWarnsAndShowsEnglish) {
    struct Case {
        const char* asked;
        const char* language;
        bool warns;
    };
    for (const Case& c : {Case{"ru", "ru", false}, Case{"de_DE.UTF-8", "de", false}, Case{"EN", "en", false},
                          Case{"en_GB", "en", false}, Case{"pt", "en", true}, Case{"xx", "en", true}}) {
        // A new capture for each case, so the count below covers this one call and not the
        // warnings of earlier cases.
        LogCapture logs;
        EXPECT_EQ(Localizator::RequestedLanguage(c.asked), c.language) << c.asked;
        // The warning depends on the code asked for, not on the outcome: "en_GB" and "pt" both
        // give "en", but only "pt" warns.
        EXPECT_EQ(logs.Count(LogLevel::Warning), c.warns ? 1 : 0) << c.asked;
        EXPECT_EQ(logs.Contains(LogLevel::Warning, "Unknown language"), c.warns) << c.asked;
    }
}

TEST_F(GameTextTest, TheLocalizatorChoosesTheDesignersLanguageElseTheSystems) {
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    {
        // The inner block ends this localizator before the next is made; while it lived, the next
        // one would be inert.
        Localizator fromSystem(manager);
        fromSystem.Initialize();
        EXPECT_EQ(manager.Language(), "de");
    }
    {
        Localizator chosen(manager, "ru");
        // A second localizator while the first lives stays inert.
        Localizator second(manager, "fr");
        EXPECT_EQ(Localizator::Instance(), &chosen);
        chosen.Initialize();
        // Were it not inert, this call would switch the manager to "fr". The language staying "ru"
        // also shows that a given code beats the German locale still set.
        second.Initialize();
        EXPECT_EQ(manager.Language(), "ru");
        EXPECT_EQ(chosen.GetText("LEVEL"), "УРОВЕНЬ");
        EXPECT_EQ(chosen.GetText("Untranslated"), "Untranslated");
    }
    // The manager is still on "ru" here, so the "en" below must come from Initialize.
    setenv("LC_ALL", "pt_PT.UTF-8", 1);
    Localizator portuguese(manager);
    portuguese.Initialize();
    EXPECT_EQ(manager.Language(), "en");
    // The environment belongs to the whole process, so it is cleared for later tests. EXPECT
    // checks carry on after a failure, so this line is still reached.
    unsetenv("LC_ALL");
}

TEST_F(GameTextTest, ATypedTextIsTranslatedOnceWhileTheLocalizatorExists) {
    TestHarness harness;
    Scene& scene = harness.scene();
    auto make = [&scene](const char* typed) {
        GameObject* go = scene.CreateGameObject("Label");
        go->AddComponent<RectTransform>();
        // The text is filled in before any LocalizationText is added, since that component
        // translates what it finds there.
        go->AddComponent<Text>()->text = typed;
        return go;
    };
    GameObject* early = make("LEVEL");
    auto* earlyText = early->AddComponent<LocalizationText>();
    // With no localizator, the typed text must stay as it is and isUpdated false, which marks it
    // as still to be translated.
    harness.Advance(2);
    EXPECT_EQ(early->GetComponent<Text>()->text, "LEVEL");
    EXPECT_FALSE(earlyText->isUpdated);

    Localizator localizator(manager, "ru");
    localizator.Initialize();
    GameObject* chained = make("A");
    chained->AddComponent<LocalizationText>();
    // Translated as soon as the component was added, with no frame run in between.
    EXPECT_EQ(chained->GetComponent<Text>()->text, "B");
    // Switching off and on must not translate again: a second pass would turn B into C.
    chained->SetActive(false);
    chained->SetActive(true);
    EXPECT_EQ(chained->GetComponent<Text>()->text, "B");

    // The one that started before the localizator existed catches up 0.1 s after its start.
    harness.AdvanceSeconds(0.15f);
    EXPECT_EQ(early->GetComponent<Text>()->text, "УРОВЕНЬ");
    EXPECT_TRUE(earlyText->isUpdated);
}

}  // namespace
}  // namespace lh
