/*
 * Feeds damaged save texts to the player model and checks that reading them is all or nothing.
 * Mutate derives most inputs from one good text, and a few deeply nested ones are written by hand.
 * Each input goes to a model that already holds the good text: if it is accepted, the result must
 * survive another round of writing and reading, and if it is refused, the model must be unchanged.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/game/progress/ModelFixture.h"
#include "tests/game/progress/RichText.h"

using namespace lh;

namespace {

// A damaged copy of a saved text: bytes flipped, cut, repeated or replaced by JSON tokens.
std::string Mutate(const std::string& text, std::mt19937& random) {
    static const std::vector<std::string> tokens = {"{",
                                                    "}",
                                                    "[",
                                                    "]",
                                                    ",",
                                                    ":",
                                                    "\"",
                                                    "null",
                                                    "true",
                                                    "-1",
                                                    "2147483648",
                                                    "1e999",
                                                    "0.5",
                                                    "\"\\ud800\"",
                                                    "\"_defaultValue\"",
                                                    "{\"_defaultValue\":",
                                                    "[[[[[[[[[[",
                                                    "\xff",
                                                    "\\",
                                                    "\"Data\":[300]"};
    std::string out = text;
    const int edits = 1 + static_cast<int>(random() % 4);
    // One to four edits. A cut at position 0 leaves nothing, and the loop must then end because
    // the remainder by a size of 0 is undefined.
    for (int e = 0; e < edits && !out.empty(); ++e) {
        const size_t at = random() % out.size();
        switch (random() % 5) {
            case 0:
                out[at] = static_cast<char>(random() % 256);
                break;
            case 1:
                out.resize(at);
                break;
            case 2:
                out.insert(at, tokens[random() % tokens.size()]);
                break;
            case 3:
                // A length reaching past the end is fine, as erase stops at the end of the string;
                // substr below does the same.
                out.erase(at, 1 + random() % 16);
                break;
            case 4:
                out.insert(at, out.substr(random() % out.size(), 1 + random() % 64));
                break;
        }
    }
    return out;
}

}  // namespace

TEST_F(ModelTest, DamagedTextsNeverCrashAndEitherReadWholeOrChangeNothing) {
    const LogLevel level = Log::GetLevel();
    Log::SetLevel(LogLevel::Off);  // hundreds of expected messages
    // A fixed seed repeats the same inputs on every run, so a failure can be reproduced.
    std::mt19937 random(99);
    // Thousands of brackets that are never closed: a reader that recursed for each one without a
    // limit could run out of stack.
    std::vector<std::string> inputs = {std::string(100000, '['), std::string(3000, '{') + "\"a\":",
                                       "{\"GarageModel\":" + std::string(5000, '[')};
    for (int i = 0; i < 600; ++i) inputs.push_back(Mutate(kRichText, random));
    int accepted = 0;
    for (const std::string& input : inputs) {
        auto model = MakeModel();
        // Gives the model content to lose, otherwise a refused text that had cleared it would go
        // unnoticed.
        ASSERT_TRUE(model->Deserialize(kRichText));
        if (model->Deserialize(input)) {
            ++accepted;
            // Whatever was read writes a text that reads back to itself.
            const std::string text = model->Serialize();
            auto again = MakeModel();
            ASSERT_TRUE(again->Deserialize(text)) << input;
            EXPECT_EQ(again->Serialize(), text) << input;
        } else {
            // Works as an exact comparison because the good text is written just as Serialize
            // writes it.
            EXPECT_EQ(model->Serialize(), kRichText) << input;
        }
    }
    Log::SetLevel(level);
    // With no accepted input the round trip above would never have been tested.
    EXPECT_GT(accepted, 0);  // some damage is harmless (a changed digit, a dropped key)
}
