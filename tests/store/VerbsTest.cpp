// Verb completion and finding the procedure of a verb for an item.
#include "OpenGameTest.h"

#include <string>

namespace vesk {
namespace {

using VerbsTest = OpenGameTest;

TEST_F(VerbsTest, CompleteVerbGivesTheShortestTypableWord) {
    struct Case {
        std::string typed;
        std::string word;
        int verb;
        int verbID;
    };
    const Case cases[] = {
        {"pu", "Put", 68, 69},        // shorter than Push and Pull; stands for Place
        {"pr", "Press", 54, 70},      // the shorter "Pry" cannot be typed; stands for Push
        {"EX", "Exam", 1, 71},        // "Exit" is as long, but has the higher verbID
        {"examine", "Examine", 1, 1}, // a whole word
        {"THR", "Throw", 50, 50},     // no parent: the verb is the word's own number
        {"ét", "Été", 77, 77},        // Latin-1 case folding; 3 characters before 4
        {"x", "X", 1, 100},
        // The typed word is a pattern: "%" stands for any text, "_" for any one character.
        {"%", "X", 1, 100},    // every word matches: the shortest wins
        {"e%", "Eat", 66, 66}, // any word beginning with "e"
        {"%wn", "Down", 38, 38},
        {"_p", "Up", 36, 36}, // "Open" has its "p" second too, but is longer
        {"__", "Up", 36, 36}, // the shortest word of two characters or more
    };
    for (const Case& c : cases) {
        std::string word = c.typed;
        int verb = -1, verbID = -1;
        dm.CompleteVerb(word, verb, verbID);
        EXPECT_EQ(word, c.word) << c.typed;
        EXPECT_EQ(verb, c.verb) << c.typed;
        EXPECT_EQ(verbID, c.verbID) << c.typed;
    }
    EXPECT_FALSE(dm.qryTemp.active());
}

TEST_F(VerbsTest, CompleteVerbLeavesEverythingAsItWasWithoutAMatch) {
    // Quotes and backslashes match themselves and raise nothing; wildcards find nothing
    // that is not there; a word longer than every verb word begins none of them, even when
    // it is far too long for a pattern.
    for (std::string typed :
         std::initializer_list<std::string>{"zz", "ex\"", "\"", "\\", "'", "pry", "%zz", "z_",
                                            "___________", "%%%%%%%%%%", std::string(60000, '%')}) {
        std::string word = typed;
        int verb = 123, verbID = 456;
        const std::string what = typed.substr(0, 12);
        EXPECT_NO_THROW(dm.CompleteVerb(word, verb, verbID)) << what;
        EXPECT_EQ(word, typed) << what;
        EXPECT_EQ(verb, 123) << what;
        EXPECT_EQ(verbID, 456) << what;
    }
    EXPECT_FALSE(dm.qryTemp.active());
}

// A game may hold verb words longer than a LIKE pattern may be (50,000 bytes): a typed word of
// that length is compared as plain text, without case, and never fails the statement.
TEST_F(VerbsTest, CompleteVerbTakesWordsTooLongForAPattern) {
    const std::string verbWord = std::string(60000, 'Z') + "ap";
    dm.SkeletonDB.run("INSERT INTO ve VALUES (90, ?, 0, 'Null', 1, 1, 0)", {verbWord});
    const struct {
        const char* what;
        std::string typed;
        bool completes;
    } cases[] = {
        {"the whole word", verbWord, true},
        {"the whole word in lower case", std::string(60000, 'z') + "AP", true},
        {"a beginning of it", std::string(55000, 'z'), true},
        {"just at the pattern limit", std::string(49999, 'z'), true},
        {"a beginning that goes on otherwise", std::string(55000, 'z') + "q", false},
        {"wildcards are plain characters there", std::string(55000, 'z') + "%", false},
        {"longer than the word", verbWord + "p", false},
    };
    for (const auto& c : cases) {
        std::string word = c.typed;
        int verb = -1, verbID = -1;
        EXPECT_NO_THROW(dm.CompleteVerb(word, verb, verbID)) << c.what;
        EXPECT_EQ(word == verbWord, c.completes) << c.what;
        EXPECT_EQ(verbID, c.completes ? 90 : -1) << c.what;
        EXPECT_EQ(verb, c.completes ? 90 : -1) << c.what;
    }
    EXPECT_FALSE(dm.qryTemp.active());
}

TEST_F(VerbsTest, FindVerbProgramPrefersTheItemsOwnRow) {
    EXPECT_EQ(dm.FindVerbProgram(1, {1, 1}), 1); // examine the lamp: its own handler
    EXPECT_EQ(dm.FindVerbProgram(7, {1, 1}), 2); // use the lamp
    // The apple's own row for Eat says 0; its class's handler (procedure 5) is not looked at.
    EXPECT_EQ(dm.FindVerbProgram(66, {4, 1}), 0);
    EXPECT_FALSE(dm.qryTemp.active());
}

TEST_F(VerbsTest, FindVerbProgramTakesTheClassWithTheHighestNumber) {
    // The apple is food (class 1, procedure 6) and portable (class 2, procedure 7).
    EXPECT_EQ(dm.FindVerbProgram(50, {4, 1}), 7);
    EXPECT_EQ(dm.FindVerbProgram(50, {6, 1}), 7); // the rope: portable only
    EXPECT_FALSE(dm.qryTemp.active());
}

TEST_F(VerbsTest, FindVerbProgramGivesZeroWithoutAHandler) {
    EXPECT_EQ(dm.FindVerbProgram(56, {4, 1}), 0); // no handler of Turn anywhere
    EXPECT_EQ(dm.FindVerbProgram(50, {5, 1}), 0); // the coin is in no class
    EXPECT_EQ(dm.FindVerbProgram(50, {4, 2}), 0); // scenery 4 does not exist
    // The rope's own row for Place names a target, so it is no one-item handler.
    EXPECT_EQ(dm.FindVerbProgram(68, {6, 1}), 0);
}

} // namespace
} // namespace vesk
