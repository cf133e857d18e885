// Saving positions: what a position holds, what saving changes, failed saves, the names Save As
// accepts, and the question before a modified game is left.
#include "PositionTest.h"
#include "archive/TempFile.h"
#include "archive/ZLIBArchive.h"
#include "archive/zlibUser.h"

#include <algorithm>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace vesk {
namespace {

namespace fs = std::filesystem;
using namespace test;

class SaveTest : public PositionTest {
protected:
    void SetUp() override {
        WriteCottageGameFile(initialPosition);
        openGame();
        setComment(3, 4, "The roses are in bloom.");
        state.CurrentInfo = {"Untitled", savedGames, true};
    }

    // The program's folder, the data folder, its files and the first position open to every
    // user, so that an ordinary user (OrdinaryUser) plays and saves as the player's user does.
    void letEveryUserPlay() {
        fs::permissions(appDir, fs::perms::all, fs::perm_options::add);
        fs::permissions(data, fs::perms::all, fs::perm_options::add);
        for (const auto& entry : fs::directory_iterator(data))
            fs::permissions(entry.path(), fs::perms::all, fs::perm_options::add);
        fs::permissions(initialPosition, fs::perms::all, fs::perm_options::add);
    }
};

Lines savedWithProgress(const std::string& caption) {
    return {"RedrawMainWindow",
            "StepProgress Main 10: Initialising...",
            "SetScreenCursor Hourglass",
            "StepProgress Main 70: Completing...",
            "SetStatusText 0: Project saved",
            "SetMainCaption: " + caption,
            "EndProgress Main",
            "SetScreenCursor Default"};
}

TEST_F(SaveTest, APositionHoldsTheDatabaseTheHelpFileAndTheFirstPosition) {
    const fs::path file = savedGames / "game.VSG";
    EXPECT_TRUE(positions.SavePosition(file, true));
    EXPECT_EQ(takeCalls(), savedWithProgress("The Cottage - game"));

    EXPECT_EQ(MemberNames(file), (Lines{"vesk.XML", "cottage.htm", "INITIAL.VOP"}));
    EXPECT_EQ(MemberBytes(file, "cottage.htm"), CottageHelp);
    EXPECT_EQ(MemberBytes(file, "INITIAL.VOP"), readFile(initialPosition));
    // The latest change of the open game is in, and the database is one plain file: bytes 18 and
    // 19 of its header (the format's write and read versions) ask for no write-ahead log.
    EXPECT_EQ(CommentOfArchive(file, 3, 4), "The roses are in bloom.");
    EXPECT_EQ(MemberBytes(file, "vesk.XML").substr(18, 2), std::string("\x01\x01", 2));
    EXPECT_EQ(CommentOfArchive(file, 2, 99), file.string());

    EXPECT_FALSE(state.CurrentInfo.Modified);
    EXPECT_EQ(state.CurrentInfo.FileName, "game.VSG");
    EXPECT_EQ(state.CurrentInfo.Folder, savedGames);
    EXPECT_TRUE(state.DatabaseOK);
    EXPECT_EQ(comment(2, 99), file.string());

    // Without progress, and over the earlier file; a lower-case extension stays in the caption.
    const fs::path lower = savedGames / "game.vsg";
    fs::copy_file(file, lower);
    state.CurrentInfo.Modified = true;
    EXPECT_TRUE(positions.SavePosition(lower, false));
    EXPECT_EQ(
        takeCalls(),
        (Lines{"RedrawMainWindow", "SetScreenCursor Hourglass", "SetStatusText 0: Project saved",
               "SetMainCaption: The Cottage - game.vsg", "SetScreenCursor Default"}));
    EXPECT_EQ(CommentOfArchive(lower, 2, 99), lower.string());
    EXPECT_FALSE(state.CurrentInfo.Modified);
}

TEST_F(SaveTest, TheHelpFileGoesInOnlyAsAPlainFileOfTheDataFolder) {
    writeFile(appDir / "outside.htm", "outside the data folder");
    fs::create_directory(data / "sub");
    writeFile(data / "sub" / "inner.htm", "in a subfolder");
    writeFile(data / "INITIAL.vop", "a file named like the first position");
    struct Case {
        const char* helpFile; // nullptr: the game names none
        Lines members;
    };
    const Lines withoutHelp{"vesk.XML", "INITIAL.VOP"};
    const std::vector<Case> cases{
        {"cottage.htm", {"vesk.XML", "cottage.htm", "INITIAL.VOP"}},
        // Named in another case: packed under its name on disk.
        {"COTTAGE.HTM", {"vesk.XML", "cottage.htm", "INITIAL.VOP"}},
        {"Cottage.Htm", {"vesk.XML", "cottage.htm", "INITIAL.VOP"}},
        {nullptr, withoutHelp},
        {"", withoutHelp},
        {"missing.htm", withoutHelp},
        {"../outside.htm", withoutHelp},
        {"sub/inner.htm", withoutHelp},
        {"sub", withoutHelp},
        {"vesk.xml", withoutHelp},
        {"INITIAL.vop", withoutHelp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.helpFile ? c.helpFile : "no help file");
        if (c.helpFile) {
            if (comment(6, 99) == "<none>")
                dm.tblComment.appendRecord({6, 99, c.helpFile});
            else
                setComment(6, 99, c.helpFile);
        } else if (dm.tblComment.locate("CNum;CType", {6, 99})) {
            dm.tblComment.deleteRow();
        }
        const fs::path file = savedGames / "help.VSG";
        EXPECT_TRUE(positions.SavePosition(file, false));
        EXPECT_EQ(MemberNames(file), c.members);
    }

    // Without an installed first position, the position holds no copy of it.
    fs::remove(initialPosition);
    setComment(6, 99, "cottage.htm");
    EXPECT_TRUE(positions.SavePosition(savedGames / "first.VSG", false));
    EXPECT_EQ(MemberNames(savedGames / "first.VSG"), (Lines{"vesk.XML", "cottage.htm"}));
}

TEST_F(SaveTest, AFailedSaveIsReportedAndChangesNothing) {
    // The Saved Games folder read-only for the user; everything else as the player has it.
    const fs::path readOnly = savedGames / "game.VSG";
    writeFile(readOnly, "the position saved before");
    letEveryUserPlay();
    fs::permissions(savedGames, fs::perms::owner_read | fs::perms::owner_exec |
                                    fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    // A folder where the position should go.
    const fs::path folder = appDir / "folder.VSG";
    fs::create_directories(folder / "inside");

    setComment(2, 99, "/earlier/place.VSG");
    state.CurrentInfo = {"place.VSG", "/earlier", true};
    // The message gives the system's reason.
    const std::vector<std::pair<fs::path, std::string>> cases{{readOnly, "Permission denied"},
                                                              {folder, "Is a directory"}};
    for (const auto& [file, reason] : cases) {
        SCOPED_TRACE(file.string());
        takeCalls();
        bool saved = true;
        {
            OrdinaryUser user;
            saved = positions.SavePosition(file, true);
        }
        EXPECT_FALSE(saved);
        EXPECT_EQ(takeCalls(),
                  (Lines{"RedrawMainWindow", "StepProgress Main 10: Initialising...",
                         "SetScreenCursor Hourglass", "StepProgress Main 70: Completing...",
                         "EndProgress Main", "SetScreenCursor Default",
                         "MessageDlg Error Ok: Unable to save file\r'" + file.string() + "'\r" +
                             reason}));
        EXPECT_TRUE(state.CurrentInfo.Modified);
        EXPECT_EQ(state.CurrentInfo.FileName, "place.VSG");
        EXPECT_EQ(state.CurrentInfo.Folder, "/earlier");
        EXPECT_TRUE(state.DatabaseOK);
        EXPECT_EQ(comment(2, 99), "/earlier/place.VSG");
    }
    EXPECT_EQ(readFile(readOnly), "the position saved before");
    EXPECT_EQ(folderEntries(savedGames), Lines{"game.VSG"});
    EXPECT_EQ(folderEntries(folder), Lines{"inside"});

    // Save As reports the failure as not saved.
    windows.saveFiles.push_back(readOnly);
    bool saved = true;
    {
        OrdinaryUser user;
        saved = positions.SavePositionAs();
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(state.CurrentInfo.FileName, "place.VSG");
}

// A game database that does not open again after the save ends the program, once, after the
// save itself was reported; the position is saved all the same.
TEST_F(SaveTest, ADatabaseThatDoesNotOpenAgainAfterASaveIsFatal) {
    // A replacement that is no database waits in the data folder: reopening puts it in place.
    writeFile(WaitingDatabasePath(appDir), "not a database");
    const fs::path file = savedGames / "game.VSG";
    EXPECT_THROW(positions.SavePosition(file, true), fixture::ProgramEnded);
    Lines expected = savedWithProgress("The Cottage - game");
    expected.insert(expected.end(),
                    {"MessageDlg Error Ok: Unable to reopen Current DB after saving - verify file "
                     "attributes.\rThis is a fatal error - please check your setup and "
                     "re-install if necessary.",
                     "CloseProgramAfterFatalError"});
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_FALSE(state.DatabaseOK);
    EXPECT_EQ(CommentOfArchive(file, 3, 4), "The roses are in bloom.");
}

TEST_F(SaveTest, AFolderThatDoesNotExistIsReported) {
    const fs::path file = appDir / "nowhere" / "game.VSG";
    EXPECT_FALSE(positions.SavePosition(file, true));
    EXPECT_EQ(takeCalls(), (Lines{"MessageDlg Error Ok: Invalid path - unable to save file\r'" +
                                      file.string() + "'",
                                  "EndProgress Main"}));
    EXPECT_TRUE(state.CurrentInfo.Modified);
    EXPECT_FALSE(fs::exists(appDir / "nowhere"));
}

// The data folder is emptied by every load and new game: a position saved there would be lost.
TEST_F(SaveTest, APositionIsNeverSavedIntoTheDataFolder) {
    fs::create_directory(data / "sub");
    fs::create_directory_symlink(data, appDir / "link");
    struct Case {
        const char* what;
        fs::path file;
    };
    const std::vector<Case> cases{
        {"the data folder", data / "game.VSG"},
        {"a subfolder of it", data / "sub" / "game.VSG"},
        {"the data folder through a link", appDir / "link" / "game.VSG"},
        {"a way back into it", savedGames / ".." / "PData" / "game.VSG"},
    };
    const Lines before = folderEntries(data);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        takeCalls();
        EXPECT_FALSE(positions.SavePosition(c.file, true));
        EXPECT_EQ(takeCalls(), (Lines{"MessageDlg Error Ok: Invalid path - unable to save file\r'" +
                                          c.file.string() + "'",
                                      "EndProgress Main"}));
        EXPECT_TRUE(state.CurrentInfo.Modified);
        EXPECT_EQ(state.CurrentInfo.FileName, "Untitled");
    }
    EXPECT_EQ(folderEntries(data), before);
    EXPECT_TRUE(folderEntries(data / "sub").empty());

    // Save As reports it in the same way and saves nothing.
    windows.saveFiles.push_back(data / "mygame");
    EXPECT_FALSE(positions.SavePositionAs());
    EXPECT_EQ(folderEntries(data), before);
    EXPECT_TRUE(state.CurrentInfo.Modified);
}

TEST_F(SaveTest, SaveAsNamesThePosition) {
    struct Case {
        const char* typed;
        std::string saved;
    };
    const std::vector<Case> cases{
        {"mygame", "MYGAME.VSG"}, {"My Game.txt", "MY GAME.TXT.VSG"},
        {"game.vsg", "game.vsg"}, {"Game.VsG", "Game.VsG"},
        {"ölfeld", "ÖLFELD.VSG"}, {"initial.vop.old", "INITIAL.VOP.OLD.VSG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state.CurrentInfo.Modified = true;
        windows.saveFiles.push_back(savedGames / c.typed);
        EXPECT_TRUE(positions.SavePositionAs());
        EXPECT_EQ(state.CurrentInfo.FileName, c.saved);
        EXPECT_TRUE(fs::exists(savedGames / c.saved));
        EXPECT_FALSE(state.CurrentInfo.Modified);
    }

    // A long name is cut to 250 characters before ".VSG" is added.
    windows.saveFiles.push_back(savedGames / std::string(300, 'a'));
    EXPECT_TRUE(positions.SavePositionAs());
    EXPECT_EQ(state.CurrentInfo.FileName, std::string(250, 'A') + ".VSG");
}

TEST_F(SaveTest, SaveAsRefusesTheReservedNamesAndAsksAgain) {
    state.CurrentInfo = {"Untitled", "", true};
    windows.saveFiles = {savedGames / "initial.vop", savedGames / "untitled",
                         savedGames / "INITIAL.VOP", savedGames / "mygame"};
    const std::string dialog = "SaveFileDialog:  | VESK Saved Game Files|*.VSG | " +
                               savedGames.string() + " |  | Untitled";
    const std::string titled = "SaveFileDialog:  | VESK Saved Game Files|*.VSG | " +
                               savedGames.string() + " |  | MYGAME.VSG";

    EXPECT_TRUE(positions.SavePositionAs());
    Lines expected{dialog, "MessageDlg Error Ok: Invalid File Name",
                   dialog, "MessageDlg Error Ok: Call it something other than Untitled",
                   dialog, "MessageDlg Error Ok: Invalid File Name",
                   dialog, "StartProgress Main: Save Game Position"};
    const Lines saved = savedWithProgress("The Cottage - MYGAME");
    expected.insert(expected.end(), saved.begin(), saved.end());
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_EQ(folderEntries(savedGames), Lines{"MYGAME.VSG"});

    // Cancelled: nothing saved; the dialog offers the current name in its folder.
    state.CurrentInfo.Modified = true;
    EXPECT_FALSE(positions.SavePositionAs());
    EXPECT_EQ(takeCalls(), Lines{titled});
    EXPECT_TRUE(state.CurrentInfo.Modified);
}

// File > Save replaces only the position file the game belongs to, or makes it when it is gone;
// whatever else stands there is left alone and a name is asked for, as Save As does.
TEST_F(SaveTest, SaveReplacesOnlyAPositionFile) {
    ScratchFolder outside;
    writeFile(outside / "thesis.txt", "my thesis");
    ASSERT_TRUE(positions.SavePosition(outside / "old.VSG", false));
    PackFileList({outside / "thesis.txt"}, outside / "notes.VSG");
    fs::create_directory(outside / "folder.VSG");
    fs::create_symlink(outside / "old.VSG", outside / "link.VSG");
    auto contents = [&] {
        Lines entries;
        for (const std::string& name : folderEntries(outside.path())) {
            const fs::path entry = outside / name;
            entries.push_back(name + ": " +
                              (fs::is_symlink(entry)     ? "link"
                               : fs::is_directory(entry) ? "folder"
                                                         : readFile(entry)));
        }
        return entries;
    };
    const std::string dialog =
        "SaveFileDialog:  | VESK Saved Game Files|*.VSG | " + outside.path().string() + " |  | ";
    struct Case {
        const char* what;
        const char* name;
        bool saves;
    };
    const std::vector<Case> cases{
        {"the position saved before", "old.VSG", true},
        {"a position that is gone", "new.VSG", true},
        {"a file that is no archive", "thesis.txt", false},
        {"an archive without a game database", "notes.VSG", false},
        {"a link to a position", "link.VSG", false},
        {"a folder", "folder.VSG", false},
        {"an untitled game", "Untitled", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.CurrentInfo = {c.name, outside.path(), true};
        const Lines before = contents();
        takeCalls();

        EXPECT_EQ(positions.Save(), c.saves); // the save dialog is cancelled
        const Lines calls = takeCalls();
        ASSERT_FALSE(calls.empty());
        if (c.saves) {
            EXPECT_EQ(calls.front(), "StartProgress Main: Save Project");
            EXPECT_EQ(CommentOfArchive(outside / c.name, 2, 99), (outside / c.name).string());
            EXPECT_FALSE(state.CurrentInfo.Modified);
        } else {
            EXPECT_EQ(calls, Lines{dialog + c.name});
            EXPECT_EQ(contents(), before);
            EXPECT_TRUE(state.CurrentInfo.Modified);
        }
    }
}

// Replacing a position needs only its folder's write permission: File > Save leaves a position
// the user may not write alone and asks for a name, as Save As does.
TEST_F(SaveTest, SaveAsksForANameInsteadOfReplacingAWriteProtectedPosition) {
    letEveryUserPlay();
    fs::permissions(savedGames, fs::perms::all, fs::perm_options::add);
    const fs::path locked = savedGames / "locked.VSG";
    ASSERT_TRUE(positions.SavePosition(locked, false));
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = readFile(locked);
    state.CurrentInfo = {"locked.VSG", savedGames, true};
    takeCalls();

    bool saved = true;
    {
        OrdinaryUser user;
        saved = positions.Save(); // the save dialog is cancelled
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(takeCalls(), Lines{"SaveFileDialog:  | VESK Saved Game Files|*.VSG | " +
                                 savedGames.string() + " |  | locked.VSG"});
    EXPECT_EQ(readFile(locked), before);
    EXPECT_EQ(fs::status(locked).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(state.CurrentInfo.Modified);

    // Save As names it as write-protected, keeps it, and asks again; the dialog had asked only
    // whether to replace it.
    windows.saveFiles = {locked, savedGames / "other.VSG"};
    {
        OrdinaryUser user;
        saved = positions.SavePositionAs();
    }
    EXPECT_TRUE(saved);
    const std::string dialog = "SaveFileDialog:  | VESK Saved Game Files|*.VSG | " +
                               savedGames.string() + " |  | locked.VSG";
    const Lines calls = takeCalls();
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(Lines(calls.begin(), calls.begin() + 4),
              (Lines{dialog, "MessageDlg Error Ok: '" + locked.string() + "' is write-protected",
                     dialog, "StartProgress Main: Save Game Position"}));
    EXPECT_EQ(readFile(locked), before);
    EXPECT_EQ(fs::status(locked).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(state.CurrentInfo.FileName, "other.VSG");
    EXPECT_TRUE(IsPositionFile(savedGames / "other.VSG"));
}

// A save killed while it wrote leaves its temporary file beside the position, hidden and named
// after it (a long name cut at a character). The next save into that folder removes such files,
// of any position there, and keeps every other file: one of a name that only looks alike, a
// link, a folder, and a temporary file still being written.
TEST_F(SaveTest, ASaveRemovesWhatSavesKilledInItsFolderLeftBehind) {
    ScratchFolder user;
    ScratchFolder outside;
    writeFile(outside / "keep.txt", "not the player's");
    // A long name: one byte and 127 two-byte characters, the most a file name holds. Its
    // temporary file keeps one byte and 121 characters of it: the 122nd would not fit whole.
    std::string longName = "x";
    for (int i = 0; i < 127; ++i)
        longName += "\xC3\xA9";
    const pid_t killed = fork();
    if (killed == 0) {
        // Ends while both are half written, as a killed player does.
        TempFile roses(user / "roses.VSG");
        TempFile longer(user / longName);
        roses.write("half a position", 15);
        longer.write("half a position", 15);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(killed, &status, 0), killed);
    const Lines leftovers = folderEntries(user.path());
    ASSERT_EQ(leftovers.size(), 2u);
    for (const std::string& name : leftovers) {
        EXPECT_TRUE(IsTempFileName(name)) << name;
        EXPECT_LE(name.size(), 255u);
    }
    EXPECT_TRUE(leftovers[0].starts_with(".roses.VSG.ZLB")) << leftovers[0];
    EXPECT_TRUE(leftovers[1].starts_with("." + longName.substr(0, 243) + ".ZLB")) << leftovers[1];

    const Lines foreign{"roses.VSG.ZLBa1B2c3",  ".roses.VSG.ZLBa1B2c",  ".roses.VSG.ZLBa1B2c34",
                        ".roses.VSG.zlbA1B2C3", ".roses.VSG.ZLB-1B2c3", ".ZLBa1B2c3"};
    for (const std::string& name : foreign)
        writeFile(user / name, "the user's own");
    fs::create_directory(user / ".folder.VSG.ZLB000000");
    fs::create_symlink(outside / "keep.txt", user / ".link.VSG.ZLB000000");
    TempFile writing(user / "other.VSG");
    writing.write("still being written", 19);

    ASSERT_TRUE(positions.SavePosition(user / "roses.VSG", false));
    Lines kept = foreign;
    for (const char* name : {"roses.VSG", ".folder.VSG.ZLB000000", ".link.VSG.ZLB000000"})
        kept.push_back(name);
    kept.push_back(writing.path().filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(folderEntries(user.path()), kept);
    for (const std::string& name : foreign)
        EXPECT_EQ(readFile(user / name), "the user's own");
    EXPECT_EQ(readFile(outside / "keep.txt"), "not the player's");
}

TEST_F(SaveTest, ConfirmSaveAsksOnlyAboutAModifiedGame) {
    const std::string question =
        "MessageDlg Confirmation YesNoCancel: Current game is not saved.  Save now?";
    state.CurrentInfo.Modified = false;
    EXPECT_TRUE(positions.ConfirmSave());
    EXPECT_TRUE(takeCalls().empty());

    struct Case {
        const char* what;
        DialogResult answer;
        std::optional<fs::path> file; // what the save dialog gives
        bool goOn;
        bool saved;
    };
    const std::vector<Case> cases{
        {"cancel", DialogResult::Cancel, std::nullopt, false, false},
        {"no", DialogResult::No, std::nullopt, true, false},
        {"yes, then the save dialog is cancelled", DialogResult::Yes, std::nullopt, false, false},
        {"yes", DialogResult::Yes, savedGames / "mygame", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.CurrentInfo.Modified = true;
        windows.answers.push_back(c.answer);
        windows.saveFiles = {c.file};
        EXPECT_EQ(positions.ConfirmSave(), c.goOn);
        Lines calls = takeCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), question);
        EXPECT_EQ(state.CurrentInfo.Modified, !c.saved);
        EXPECT_EQ(fs::exists(savedGames / "MYGAME.VSG"), c.saved);
    }
}

TEST_F(SaveTest, ConfirmSaveAsksNothingWhenTheGameIsGone) {
    // After a game over's Exit the data folder is empty: there is no game left to save.
    dm.Disconnect();
    fs::remove(GameDatabasePath(state.AppDir));
    state.CurrentInfo.Modified = true;
    EXPECT_TRUE(positions.ConfirmSave());
    EXPECT_TRUE(takeCalls().empty());
}

} // namespace
} // namespace vesk
