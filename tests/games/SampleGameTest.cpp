// The sample game as the build makes it: a game file under a megabyte that installs and opens as
// a game, whose procedures are the listings written above them, whose rows name only rows that
// exist, and whose rooms have a row for every direction; and the tool that makes game files.
#include "ProcedureListing.h"
#include "RecordingWindows.h"
#include "ScratchFolder.h"
#include "StoreContext.h"
#include "StoreState.h"
#include "dataset/Database.h"
#include "dataset/Statement.h"
#include "folder/DataFolder.h"
#include "gamedb/Data.h"
#include "gamedb/GameDatabase.h"
#include "gamedb/GameFileCheck.h"
#include "positions/GameInstall.h"
#include "positions/PositionFiles.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vesk {
namespace {

namespace fs = std::filesystem;

// Path of the built game file, given by the build.
const fs::path sampleGame = VESK_SAMPLE_GAME;

// The game's SQL scripts, in the order they run.
std::vector<fs::path> SampleScripts() {
    std::vector<fs::path> scripts;
    // The build passes all script paths as one text separated by '|'; "a.sql|b.sql" gives two
    // paths, and an empty text gives none.
    std::stringstream joined(VESK_SAMPLE_SCRIPTS);
    for (std::string script; std::getline(joined, script, '|');)
        scripts.emplace_back(script);
    return scripts;
}

// The sample game installed, as the player installs a game file, into a program folder of its
// own; the installed database stays closed.
class SampleGameTest : public ::testing::Test {
protected:
    // Points the store state and the database at the scratch program folder, and makes the
    // saved-game, master-file and data folders before any install.
    SampleGameTest() {
        state.AppDir = appDir;
        dm.DatabaseFile = GameDatabasePath(appDir);
        for (const fs::path& made :
             {SavedGamesFolder(appDir), MasterFilesFolder(appDir), DataFolderPath(appDir)})
            fs::create_directories(made);
    }

    // Members are built in the order they are declared. The folder must come before appDir, which
    // reads its path, and each later member takes references to the ones above it.
    test::ScratchFolder folder;
    const fs::path appDir = folder.path();
    TSKELDM dm;
    StoreState state;
    fixture::RecordingStoreWindows windows;
    GameDatabase gameDatabase{dm, state, windows};
    StoreContext context{dm, state, gameDatabase, windows};
    GameInstaller installer{context};
};

TEST_F(SampleGameTest, TheBuiltGameFileInstallsAndOpensAsAGame) {
    ASSERT_TRUE(fs::is_regular_file(sampleGame));
    // The file must stay under 1u << 20 = 1,048,576 bytes.
    EXPECT_LT(fs::file_size(sampleGame), 1u << 20);
    // Installing must also leave the initial position file and the copied game file in the master
    // folder.
    ASSERT_TRUE(installer.InstallGame(sampleGame));
    EXPECT_TRUE(fs::is_regular_file(InitialPositionPath(appDir)));
    EXPECT_TRUE(fs::is_regular_file(MasterFilesFolder(appDir) / "Lighthouse.VSK"));
    {
        // The block ends db's life before the same database is opened again through dm below.
        Database db;
        db.open(GameDatabasePath(appDir));
        EXPECT_NO_THROW(CheckGameDatabase(db));
    }

    gameDatabase.OpenGameDatabase();
    ASSERT_TRUE(state.DatabaseOK);
    // The comment row keyed 1 and 99 holds the game's title.
    ASSERT_TRUE(dm.tblComment.locate("CNum;CType", {1, 99}));
    EXPECT_EQ(dm.tblComment.field("CText").asString(), "The Light at Gull Point");
    // Every object, scenery item (the player's surroundings and the words as things too) and
    // person, the player too, has its name in the item-name table.
    int names = 0;
    // The table is walked row by row with first, eof and next, counting each row.
    for (dm.tblItemNames.first(); !dm.tblItemNames.eof(); dm.tblItemNames.next())
        ++names;
    // The count must equal 84 exactly, so adding or removing any named item changes this sum.
    EXPECT_EQ(names, 6 + 75 + 3);
}

// The listing in the comment lines ("--" and five blanks) just above each procedure's header
// row, by procedure number, in every script of the game.
std::map<int, std::string> ListingsInScripts() {
    std::map<int, std::string> listings;
    // Captures the procedure number of a header row, such as 230 from "INSERT INTO ph VALUES (230,
    // ...".
    const std::regex header(R"(^INSERT INTO ph VALUES \((\d+),)");
    // "--" followed by five blanks.
    const std::string listingPrefix = "--     ";
    for (const fs::path& script : SampleScripts()) {
        std::ifstream in(script);
        EXPECT_TRUE(in.is_open()) << script;
        std::vector<std::string> above;
        for (std::string line; std::getline(in, line);) {
            std::smatch match;
            if (std::regex_search(line, match, header)) {
                std::string listing;
                // Walks back from the line just above the header while the prefix holds, putting
                // each stripped line in front. "--     a" then "--     b" gives "a\nb\n". A header
                // with no listing above it gives an empty text, which the procedure test then
                // rejects.
                for (auto row = above.rbegin();
                     row != above.rend() && row->starts_with(listingPrefix); ++row)
                    listing = row->substr(listingPrefix.size()) + "\n" + listing;
                // emplace returns false when the number is already taken, so a procedure number
                // used twice in any of the scripts fails here.
                EXPECT_TRUE(listings.emplace(std::stoi(match[1]), listing).second)
                    << "procedure " << match[1] << " twice";
            }
            // The header line is kept too, so a listing never runs back past an earlier header.
            above.push_back(line);
        }
    }
    return listings;
}

// The values of a query's rows, one text per row with the columns joined by blanks.
std::vector<std::string> Rows(Database& db, const std::string& sql) {
    // statement() returns a statement owned by db by reference, so it is reset before stepping to
    // start at the first row, and reset again after so it is not left part-way through.
    Statement& query = db.statement(sql);
    query.reset();
    std::vector<std::string> rows;
    while (query.step()) {
        std::string row;
        // Columns are joined by single blanks: a row of 1 and 'x' gives "1 x".
        for (int column = 0; column < query.columnCount(); ++column)
            row += (column ? " " : "") + query.column(column).asString();
        rows.push_back(row);
    }
    query.reset();
    return rows;
}

std::string ParamText(const std::optional<int>& value) {
    // An absent parameter becomes empty text, which leaves two blanks in a row of the expected
    // text. It matches only if the database column also reads back as empty text.
    return value ? std::to_string(*value) : "";
}

TEST_F(SampleGameTest, EveryProcedureIsTheListingWrittenAboveIt) {
    ASSERT_TRUE(installer.InstallGame(sampleGame));
    Database db;
    db.open(GameDatabasePath(appDir));
    const std::map<int, std::string> listings = ListingsInScripts();
    const std::vector<std::string> headers = Rows(db, "SELECT GNum FROM ph ORDER BY GNum");
    // Equal counts alone do not prove the numbers are the same; a listing whose number has no
    // steps in p fails below, because its query returns no rows against a non-empty expected list.
    ASSERT_EQ(listings.size(), headers.size());
    for (const auto& [procedure, listing] : listings) {
        std::vector<std::string> expected;
        for (const fixture::ProcedureRow& row : fixture::ParseProcedureListing(listing)) {
            // The fields are written in the same order as the SELECT below: seq, level, type,
            // oper, func, the parameters, then parent. The parameters must therefore come to six
            // for the rows to match.
            std::string text = std::to_string(row.seq) + " " + std::to_string(row.level) + " " +
                               std::to_string(row.type) + " " + std::to_string(row.oper) + " " +
                               std::to_string(row.func);
            for (const std::optional<int>& param : row.params)
                text += " " + ParamText(param);
            expected.push_back(text + " " + std::to_string(row.parent));
        }
        EXPECT_FALSE(expected.empty()) << "procedure " << procedure;
        EXPECT_EQ(Rows(db, "SELECT GSeq, GLevel, GType, GOper, GFunc, GParam0, GParam1, GParam2, "
                           "GParam3, GParam4, GParam5, GParent FROM p WHERE GNum = " +
                               std::to_string(procedure) + " ORDER BY GSeq"),
                  expected)
            << "procedure " << procedure;
    }
}

// "x IN (1, 2)" as an SQL text for each of the ten follower columns of a message, joined by OR.
std::string AnyFollower(const std::string& test) {
    std::string text;
    // Zero in a follower column means no follower, so only positive values are tested. Column 0
    // with the message test gives "(switch0 > 0 AND switch0 NOT IN (SELECT MsgNum FROM m))".
    for (int column = 0; column < 10; ++column)
        text += (column ? " OR " : "") + std::string("(switch") + std::to_string(column) +
                " > 0 AND switch" + std::to_string(column) + " " + test + ")";
    return text;
}

TEST_F(SampleGameTest, EveryNumberThatNamesARowNamesOneThatExists) {
    ASSERT_TRUE(installer.InstallGame(sampleGame));
    Database db;
    db.open(GameDatabasePath(appDir));
    // These "NOT IN" texts are suffixes: appended to a column, each makes a condition that is true
    // for a number that names no row.
    const std::string messages = "NOT IN (SELECT MsgNum FROM m)";
    const std::string procedures = "NOT IN (SELECT GNum FROM ph)";
    const std::string rooms = "NOT IN (SELECT RNum FROM r)";
    const std::string responses = "NOT IN (SELECT TNum FROM t)";
    std::string choiceResponses;
    // The response parameters VCParam0 to VCParam8 are each checked when positive. The text opens
    // with " OR ", so it follows the VCMsg test directly.
    for (int param = 0; param < 9; ++param)
        choiceResponses += " OR (VCParam" + std::to_string(param) + " > 0 AND VCParam" +
                           std::to_string(param) + " " + responses + ")";
    // Each query lists the rows at fault.
    const struct {
        const char* what;
        std::string sql;
    } references[] = {
        {"a room's descriptions", "SELECT RNum FROM r WHERE (RDescMsg > 0 AND RDescMsg " +
                                      messages + ") OR (RDarkMsg > 0 AND RDarkMsg " + messages +
                                      ")"},
        {"a room on the map without its description",
         "SELECT RNum FROM r WHERE RNum > 0 AND MLevel > 0 AND RDescMsg = 0"},
        {"an item's name", "SELECT 'o', ONum FROM o WHERE OListMsg " + messages +
                               " UNION ALL SELECT 's', SNum FROM s WHERE SListMsg " + messages +
                               " UNION ALL SELECT 'pp', PNum FROM pp WHERE PNum > 1 AND PListMsg " +
                               messages},
        {"an item's room", "SELECT 'o', ONum FROM o WHERE ORm " + rooms +
                               " UNION ALL SELECT 's', SNum FROM s WHERE SRm " + rooms +
                               " UNION ALL SELECT 'pp', PNum FROM pp WHERE PRm " + rooms},
        {"a container's room",
         "SELECT 'o', ONum FROM o WHERE OContainer > 0 AND OContainer " + rooms +
             " UNION ALL SELECT 's', SNum FROM s WHERE SContainer > 0 AND SContainer " + rooms},
        {"a message's follower", "SELECT MsgNum FROM m WHERE " + AnyFollower(messages)},
        {"an exit's destination on the map",
         "SELECT RNum, XNum FROM x WHERE XDest > 0 AND XDest NOT IN "
         "(SELECT RNum FROM r WHERE MLevel > 0)"},
        {"an exit's procedure",
         "SELECT RNum, XNum FROM x WHERE XPgmMove > 0 AND XPgmMove " + procedures},
        {"a way back for every exit",
         "SELECT a.RNum, a.XNum FROM x AS a WHERE a.XDest > 0 AND NOT EXISTS (SELECT * FROM x "
         "AS b WHERE b.RNum = a.XDest AND b.XDest = a.RNum)"},
        {"a row for every direction of a room on the map",
         "WITH RECURSIVE d(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM d WHERE n < 10) SELECT "
         "RNum, n FROM r, d WHERE RNum > 0 AND MLevel > 0 AND NOT EXISTS (SELECT * FROM x WHERE "
         "x.RNum = r.RNum AND XNum = n)"},
        {"a wall with words of its own: back into its room, unseen, by its move procedure",
         "SELECT RNum, XNum FROM x WHERE XDest = RNum AND (XVis <> 3 OR XPgmMove = 0)"},
        {"a handler's procedure",
         "SELECT INum, IType, VerbNum FROM v WHERE VerbNum NOT IN (12, 13, 14, 15, 16, 17) AND "
         "ProgNum > 0 AND ProgNum " +
             procedures},
        {"a handler's verb",
         "SELECT INum, IType, VerbNum FROM v WHERE VerbNum NOT IN (11, 12, 13, 14, 15, 16, 17, "
         "40, 41) AND VerbNum NOT IN (SELECT verbID FROM ve)"},
        {"an active message",
         "SELECT INum, IType FROM v WHERE VerbNum = 17 AND ProgNum " + messages},
        {"an appearance or a state without its name",
         "SELECT INum, IType, VerbNum FROM v WHERE VerbNum IN (12, 13) AND NOT EXISTS (SELECT * "
         "FROM a WHERE ANum = INum AND AClass = IType AND AType = VerbNum - 11 AND AValue = "
         "ProgNum)"},
        {"the property row of an item or a room on the map",
         "SELECT 'o', ONum FROM o WHERE ONum NOT IN (SELECT INum FROM v WHERE IType = 1 AND "
         "VerbNum = 14) UNION ALL SELECT 's', SNum FROM s WHERE SNum NOT IN (SELECT INum FROM v "
         "WHERE IType = 2 AND VerbNum = 14) UNION ALL SELECT 'pp', PNum FROM pp WHERE PNum NOT "
         "IN (SELECT INum FROM v WHERE IType = 3 AND VerbNum = 14) UNION ALL SELECT 'r', RNum "
         "FROM r WHERE RNum > 0 AND MLevel > 0 AND RNum NOT IN (SELECT INum FROM v WHERE IType = 4 "
         "AND "
         "VerbNum = 14)"},
        {"a procedure's steps", "SELECT GNum FROM ph WHERE GNum NOT IN (SELECT GNum FROM p)"},
        {"a room's picture", "SELECT RNum FROM r WHERE RImage > 0 AND RImage NOT IN (SELECT "
                             "ImageID FROM im)"},
        {"the picture of a Show Image step",
         "SELECT GNum, GSeq FROM p WHERE GType = 5 AND GFunc = 50 AND GParam0 NOT IN (SELECT "
         "ImageID FROM im)"},
        {"the sound of a Play Sound step",
         "SELECT GNum, GSeq FROM p WHERE GType = 5 AND GFunc = 59 AND GParam0 NOT IN (SELECT "
         "SoundNum FROM so)"},
        {"a picture that is no PNG file",
         "SELECT ImageID FROM im WHERE substr(ImagePic, 1, 8) <> X'89504E470D0A1A0A'"},
        {"a sound that is no WAV file",
         "SELECT SoundNum FROM so WHERE substr(SoundWav, 1, 4) <> CAST('RIFF' AS BLOB) OR "
         "substr(SoundWav, 9, 4) <> CAST('WAVE' AS BLOB)"},
        {"the message of a Show Msg or Cut Scene step",
         "SELECT GNum, GSeq FROM p WHERE GType = 5 AND GFunc IN (1, 13) AND GParam0 " + messages},
        {"the procedure of a Call step",
         "SELECT GNum, GSeq FROM p WHERE GType = 5 AND GFunc IN (11, 12) AND GParam0 " +
             procedures},
        {"the procedure of a Set Active Task step",
         "SELECT GNum, GSeq FROM p WHERE GType = 5 AND GFunc = 21 AND GParam3 " + procedures},
        {"a verb's procedure given alone",
         "SELECT verbID FROM ve WHERE DefaultVerb > 0 AND DefaultVerb " + procedures},
        {"a verb word's parent", "SELECT verbID FROM ve WHERE parentVerb > 0 AND parentVerb NOT IN "
                                 "(SELECT verbID FROM ve)"},
        {"a choice's text and responses",
         "SELECT VNum, VLayer, VChoice FROM vc WHERE VCMsg " + messages + choiceResponses},
        {"a response's message, procedure and layer",
         "SELECT TNum FROM t WHERE (TMsg > 0 AND TMsg " + messages + ") OR (TPgm > 0 AND TPgm " +
             procedures + ") OR (TFollow > 0 AND TFollow NOT IN (SELECT VLayer FROM vh))"},
        {"a conversation's title", "SELECT VNum FROM vh WHERE VLayer = 0 AND VParm NOT IN (SELECT "
                                   "CNum FROM c WHERE CType = 6)"},
        {"the start-up, pre- and post-process procedures",
         "SELECT GVNum FROM gv WHERE GVNum IN (-3, -4, -5) AND GVVal > 0 AND GVVal " + procedures},
    };
    // Each query lists the rows at fault, so a passing query returns no rows. A failure prints
    // those rows with what was being checked.
    for (const auto& reference : references)
        EXPECT_EQ(Rows(db, reference.sql), std::vector<std::string>{}) << reference.what;

    // Each score step is taken once on the way to the end, so together they give the maximum.
    EXPECT_EQ(Rows(db, "SELECT sum(GParam4) FROM p WHERE GType = 5 AND GFunc = 36"),
              Rows(db, "SELECT GVVal FROM gv WHERE GVNum = -10"));
}

// The replies of verbs whose words find no thing tell a thing that is not here from a word the
// game does not know by the words of the things' names (procedure 230): every word of every
// thing's name is one of them, but the words as things themselves (all, n, ...), the player's
// names, the words that are verbs as well (light, wind) and those that name nothing alone.
TEST_F(SampleGameTest, EveryWordOfAThingsNameIsKnownToTheRepliesWithoutAThing) {
    ASSERT_TRUE(installer.InstallGame(sampleGame));
    Database db;
    db.open(GameDatabasePath(appDir));
    // The known words are the lowered texts of the messages that procedure 230's steps, with type
    // 3 and function 60, name in their first parameter.
    const std::vector<std::string> known =
        Rows(db, "SELECT lower(MsgText) FROM m WHERE MsgNum IN (SELECT GParam0 FROM p WHERE "
                 "GNum = 230 AND GType = 3 AND GFunc = 60)");
    // UNION drops duplicate names, and the scenery items filtered out through table i are left out
    // of the check.
    const std::vector<std::string> names =
        Rows(db, "SELECT MsgText FROM o, m WHERE MsgNum = OListMsg UNION SELECT MsgText FROM s, m "
                 "WHERE MsgNum = SListMsg AND SNum NOT IN (SELECT INum FROM i WHERE IType = 2 AND "
                 "ClNum = 5) UNION SELECT MsgText FROM pp, m WHERE MsgNum = PListMsg AND PNum > 1");
    ASSERT_FALSE(names.empty());
    const std::set<std::string> unknown{"of", "and", "the", "s", "light", "wind"};
    // Each run of letters and digits is one word, so "gull's light" gives "gull", "s" and "light";
    // "s" is in the skipped set above for this reason.
    const std::regex word("[A-Za-z0-9]+");
    for (const std::string& name : names)
        for (auto found = std::sregex_iterator(name.begin(), name.end(), word);
             found != std::sregex_iterator(); ++found) {
            std::string text = found->str();
            for (char& c : text)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (unknown.contains(text))
                continue;
            // The word must match one of the lowered known texts exactly, and a failure prints the
            // word together with the name it came from.
            EXPECT_NE(std::find(known.begin(), known.end(), text), known.end())
                << text << " (" << name << ")";
        }
}

// vesk-makegame refuses a game whose script fails or whose database is no game, and then makes
// no game file.
TEST(MakeGameTool, AGameThatCannotBeBuiltOrFailsItsCheckMakesNoFile) {
    const struct {
        const char* what;
        const char* script;
        const char* error;
    } cases[] = {
        {"an SQL error", "INSERT INTO nowhere VALUES (1);", "Script game.sql: "},
        {"a table the player reads is gone", "DROP TABLE gv;", "vesk-makegame: "},
    };
    for (const auto& test : cases) {
        test::ScratchFolder folder;
        const fs::path script = folder.path() / "game.sql";
        const fs::path gameFile = folder.path() / "Game.VSK";
        const fs::path errors = folder.path() / "errors.txt";
        // The temporary stream writes the script and is closed at the end of this statement, so
        // the file is complete before the tool runs.
        std::ofstream(script) << test.script;
        // The tool takes the game file, then the script; its standard error is sent to a file so
        // that the message can be checked below.
        const std::string command = std::string(VESK_MAKEGAME_TOOL) + " " + gameFile.string() +
                                    " " + script.string() + " 2>" + errors.string();
        // A failing build must give a nonzero result from system and leave no game file, and its
        // error text must contain the expected prefix.
        EXPECT_NE(std::system(command.c_str()), 0) << test.what;
        EXPECT_FALSE(fs::exists(gameFile)) << test.what;
        EXPECT_NE(test::readFile(errors).find(test.error), std::string::npos)
            << test.what << ": " << test::readFile(errors);
    }
}

} // namespace
} // namespace vesk
