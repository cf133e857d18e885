// vesk-run's answers to a waiting conversation window: a link answer that names no link the
// choices pane shows ends the run, naming the links it shows.
#include "FixtureGame.h"
#include "ScratchFolder.h"
#include "VeskRunTool.h"
#include "makegame/GameBuild.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// "chat Zoë" opens the gardener's conversation, whose choices pane shows links 2:1, 1:1 and 3:1.
TEST(VeskRunLinkTest, ALinkAnswerNamingNoShownLinkIsRefusedWithTheLinksShown) {
    test::ScratchFolder scratch;
    const fs::path database = scratch / "cottage.db";
    BuildGameDatabase(database, {fixture::FixturePath("cottage.sql"),
                                 fixture::FixturePath("conversations.sql"),
                                 fs::path(VESK_TRANSCRIPT_DIR) / "talk.sql"});
    const std::string links = ": the links shown are 2:1, 1:1, 3:1";
    const struct {
        const char* what;
        const char* answer;
        std::string refusal; // after the answer
    } cases[] = {
        {"a link the pane does not show", "link 4:1", links},
        {"letters for the layer", "link 1:x", links},
        {"letters after the layer", "link 1:1x", links},
        {"a choice beyond the integers", "link 99999999999:1", links},
        {"no layer", "link 1:", links},
        {"no colon", "link 11", links},
        {"no address", "link ", links},
        {"no link answer at all", "button Ok", ""},
    };
    for (const auto& c : cases) {
        const test::RunResult result = test::RunVeskRun(
            scratch, "--appdir '" + (scratch / "app").string() + "' '" + database.string() + "'",
            std::string("chat Zo\u00EB\n!") + c.answer + "\n");
        EXPECT_EQ(result.Exit, 3) << c.what;
        EXPECT_EQ(result.Errors, std::string("vesk-run: the conversation window cannot take the "
                                             "answer \"!") +
                                     c.answer + "\"" + c.refusal + "\n")
            << c.what;
    }
}

} // namespace
} // namespace vesk
