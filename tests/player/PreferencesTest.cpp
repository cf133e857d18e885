// The preferences file: defaults with and without it, values out of range or unreadable, what
// closing writes, and the Hardcore layout at start.
#include "settings/Preferences.h"

#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"

#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <functional>
#include <map>
#include <sstream>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// The key=value lines of one INI section.
std::map<std::string, std::string> sectionOf(const std::string& ini, const std::string& section) {
    // Collects the keys of the first and of any repeated `[section]` header, since each header
    // line resets `inside`.
    std::map<std::string, std::string> keys;
    std::istringstream lines(ini);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        // Drops a trailing carriage return, so a file with CRLF line ends gives the same keys and
        // values as one with LF ends.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with('[')) {
            inside = line == "[" + section + "]";
            // A header is never taken as a key, even inside the wanted section.
            continue;
        }
        const std::size_t equals = line.find('=');
        // Only the first '=' splits the line, so a value may itself hold '='. Lines without '='
        // are skipped, and a repeated key keeps its last value.
        if (inside && equals != std::string::npos)
            keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return keys;
}

// What a file that exists gives for every key it lacks.
ViewPreferences withFileDefaults() {
    // Starts from the defaults used when there is no file, which ViewPreferences{} gives, and
    // changes only the four colours. The colours run blue, green, red from the high byte down, as
    // the named ones show: clBlue is 0xFF0000.
    ViewPreferences defaults;
    defaults.InputColour = 0x008000; // clGreen
    defaults.BackColour = 0xFF0000;  // clBlue
    defaults.TextColour = 0x00FFFF;  // clYellow
    defaults.LinkColour = 0xFFFFFF;  // clWhite
    return defaults;
}

// Reads files of its own making, outside any program.
class PreferencesFileTest : public ::testing::Test {
protected:
    // Each file has a name of its own: the INI reader keeps what it read of a file by name and
    // may not see a change made within the same moment.
    ViewPreferences readFrom(const std::string& section) {
        // The counter is increased before use, so successive calls write prefs1.dat, prefs2.dat
        // and so on under the scratch folder.
        const fs::path own = folder.path() / ("prefs" + std::to_string(++files) + ".dat");
        writeFile(own, "[ViewPrefs]\n" + section);
        return ReadPreferences(own);
    }
    int files = 0;
    ScratchFolder folder;
    // The path the program itself reads and writes, used by the tests that need only one file.
    fs::path file = PreferencesPath(folder.path());
};

TEST_F(PreferencesFileTest, WithoutTheFileTheNoFileDefaults) {
    const ViewPreferences read = ReadPreferences(file);
    EXPECT_EQ(read.TextSize, 12);
    EXPECT_EQ(read.WindowSkin, Skin::BlueIce);
    EXPECT_FALSE(read.Hardcore);
    EXPECT_TRUE(read.AutoComplete);
    EXPECT_TRUE(read.UseAdventureStyle);
    EXPECT_EQ(read.FontName, "Arial");
    EXPECT_EQ(read.InputColour, 0x16FA22u);
    EXPECT_EQ(read.BackColour, 0xA00000u);
    EXPECT_EQ(read.TextColour, 0x8AF4EDu);
    EXPECT_EQ(read.LinkColour, 0xFFFFFFu);
    EXPECT_EQ(read.NumberOfLines, 30);
}

TEST_F(PreferencesFileTest, AFileWithOneKeyGivesTheWithFileDefaultsForTheRest) {
    ViewPreferences expected = withFileDefaults();
    expected.TextSize = 20;
    // One key read from the file leaves every other field at the with-file defaults, colours
    // included.
    EXPECT_EQ(readFrom("prefTextSize=20\n"), expected);
    // A file without the section at all is still a file.
    writeFile(file, "[Other]\nx=1\n");
    EXPECT_EQ(ReadPreferences(file), withFileDefaults());
}

TEST_F(PreferencesFileTest, ValuesOutOfRangeOrUnreadable) {
    // Numbers out of range are clamped to the nearest bound: 2 becomes 6, 99 becomes 24, 5 becomes
    // 30 and 20000 becomes 10000. A '$' prefix reads hexadecimal, so $10 gives 16. Unreadable
    // values, skins outside 0 to 3 and Hardcore values other than 1 keep the default. The style
    // flag is inverted: 1 means the user's own style. A named colour such as clRed gives 0x0000FF
    // in blue, green, red order.
    struct Case {
        const char* what;
        const char* line;
        // An empty change means the line is ignored and the with-file defaults stand unchanged.
        std::function<void(ViewPreferences&)> expect; // changes to the with-file defaults
    } cases[] = {
        {"text size below 6", "prefTextSize=2", [](auto& p) { p.TextSize = 6; }},
        {"text size above 24", "prefTextSize=99", [](auto& p) { p.TextSize = 24; }},
        {"text size in hexadecimal", "prefTextSize=$10", [](auto& p) { p.TextSize = 16; }},
        {"text size no number", "prefTextSize=large", [](auto&) {}},
        {"lines below 30", "NumberOfLines=5", [](auto& p) { p.NumberOfLines = 30; }},
        {"lines above 10000", "NumberOfLines=20000", [](auto& p) { p.NumberOfLines = 10000; }},
        {"lines no number", "NumberOfLines=many", [](auto&) {}},
        {"a skin", "prefSkin=2", [](auto& p) { p.WindowSkin = Skin::Wood; }},
        {"a skin above 3", "prefSkin=7", [](auto&) {}},
        {"a negative skin", "prefSkin=-1", [](auto&) {}},
        {"Hardcore", "prefHardcore=1", [](auto& p) { p.Hardcore = true; }},
        {"Hardcore only at 1", "prefHardcore=2", [](auto&) {}},
        {"no completion", "prefAutoComplete=0", [](auto& p) { p.AutoComplete = false; }},
        {"the user's own style", "prefUseAdventureStylePrefs=1",
         [](auto& p) { p.UseAdventureStyle = false; }},
        {"the style flag no number", "prefUseAdventureStylePrefs=yes", [](auto&) {}},
        {"a font", "prefFont=Courier New", [](auto& p) { p.FontName = "Courier New"; }},
        {"a font with a comma", "prefFont=Courier New, Bold",
         [](auto& p) { p.FontName = "Courier New, Bold"; }},
        {"a colour by name", "prefInputColor=clRed", [](auto& p) { p.InputColour = 0x0000FF; }},
        {"a colour in hexadecimal", "prefBackColor=$00112233",
         [](auto& p) { p.BackColour = 0x112233; }},
        {"a system colour", "prefTextColor=clWindowText",
         [](auto& p) { p.TextColour = 0xFF000008; }},
        {"a colour no colour", "prefLinkColor=sky", [](auto&) {}},
    };
    for (const Case& c : cases) {
        ViewPreferences expected = withFileDefaults();
        c.expect(expected);
        // Each case goes through readFrom, so it reads a file of its own that holds only its line.
        EXPECT_EQ(readFrom(std::string(c.line) + "\n"), expected) << c.what;
    }
}

TEST_F(PreferencesFileTest, AFileThatIsNoIniFileCountsAsMissing) {
    // A line that is neither a section nor a key with a value.
    writeFile(file, "[ViewPrefs]\nprefTextSize=20\nprefHardcore\n");
    // One malformed line makes the whole file count as missing. The result is the no-file
    // defaults, not the with-file ones, and the readable prefTextSize=20 is lost with it.
    EXPECT_EQ(ReadPreferences(file), ViewPreferences{});
    // Writing replaces it with a whole file.
    EXPECT_TRUE(WritePreferences(file, ViewPreferences{}));
    // The default background 0xA00000 is written as '$' and eight hexadecimal digits, because it
    // has no colour name.
    EXPECT_EQ(sectionOf(readFile(file), "ViewPrefs")["prefBackColor"], "$00A00000");
    // The bare key from the old file is gone, so writing did not keep the old lines.
    EXPECT_EQ(readFile(file).find("prefHardcore\n"), std::string::npos);
}

class PreferencesProgramTest : public PlayerTest {};

TEST_F(PreferencesProgramTest, WithoutAFileClosingWritesEveryKeyButShowTutorial) {
    // With no file, the program starts from the no-file defaults, as shown by the green 0x16FA22
    // input colour and 30 lines.
    PlayerProgram& player = runProgram();
    EXPECT_TRUE(player.state().UseAdventureStyle);
    EXPECT_EQ(player.state().InputColour, 0x16FA22u);
    EXPECT_EQ(player.state().MaxNarrativeLines, 30);
    ASSERT_TRUE(player.closeProgram());
    const std::map<std::string, std::string> written =
        sectionOf(readFile(folder.path() / "prefs.dat"), "ViewPrefs");
    // The whole section is compared, so ShowTutorial must be absent. UseAdventureStyle true is
    // written as 0 because the flag is stored inverted. Only 0xFFFFFF, which has a name, is
    // written as clWhite; the others are '$00' and six digits.
    EXPECT_EQ(written, (std::map<std::string, std::string>{
                           {"prefTextSize", "12"},
                           {"prefSkin", "0"},
                           {"prefHardcore", "0"},
                           {"prefAutoComplete", "1"},
                           {"prefUseAdventureStylePrefs", "0"},
                           {"prefFont", "Arial"},
                           {"prefInputColor", "$0016FA22"},
                           {"prefBackColor", "$00A00000"},
                           {"prefTextColor", "$008AF4ED"},
                           {"prefLinkColor", "clWhite"},
                           {"NumberOfLines", "30"},
                       }));
}

TEST_F(PreferencesProgramTest, ClosingWritesWhatTheUserChangedAndKeepsShowTutorial) {
    // ShowTutorial and the other section are not preferences the program changes; the test checks
    // that they survive the rewrite.
    writeFile(folder.path() / "prefs.dat",
              "[ViewPrefs]\nShowTutorial=0\nprefTextSize=14\n[Elsewhere]\nkept=yes\n");
    PlayerProgram& player = runProgram();
    MainWindow& main = *player.mainWindow();
    // The menu actions are triggered rather than the state fields set, so their own handlers
    // record the change. Wood is then written as skin 2, Hardcore as 1 and the switched-off
    // completion as 0.
    main.skinAction(Skin::Wood)->trigger();
    main.hardcoreAction()->trigger();
    main.autoCompleteAction()->trigger();
    // Turning the game's style off is written as prefUseAdventureStylePrefs=1, under the inverted
    // flag.
    player.state().UseAdventureStyle = false;
    player.state().FontName = "Liberation Mono";
    // 0xF0CAA6 has a name, so it is written as clSkyBlue and not in hexadecimal.
    player.state().LinkColour = 0xF0CAA6; // clSkyBlue
    player.state().MaxNarrativeLines = 500;
    ASSERT_TRUE(player.closeProgram());

    const std::string ini = readFile(folder.path() / "prefs.dat");
    std::map<std::string, std::string> written = sectionOf(ini, "ViewPrefs");
    EXPECT_EQ(written["ShowTutorial"], "0");
    // The size the file gave and nobody changed is written back unchanged.
    EXPECT_EQ(written["prefTextSize"], "14");
    EXPECT_EQ(written["prefSkin"], "2");
    EXPECT_EQ(written["prefHardcore"], "1");
    EXPECT_EQ(written["prefAutoComplete"], "0");
    EXPECT_EQ(written["prefUseAdventureStylePrefs"], "1");
    EXPECT_EQ(written["prefFont"], "Liberation Mono");
    EXPECT_EQ(written["prefLinkColor"], "clSkyBlue");
    EXPECT_EQ(written["prefInputColor"], "clGreen"); // the with-file default
    EXPECT_EQ(written["NumberOfLines"], "500");
    EXPECT_EQ(sectionOf(ini, "Elsewhere")["kept"], "yes");
}

TEST_F(PreferencesProgramTest, AFileThatCannotBeWrittenDoesNotKeepTheProgramOpen) {
    // Writing the preferences must fail here, yet closing still reports success and the program
    // ends.
    fs::create_directories(folder.path() / "prefs.dat"); // a folder where the file should be
    PlayerProgram& player = runProgram();
    EXPECT_TRUE(player.closeProgram());
    EXPECT_TRUE(player.ended());
}

TEST_F(PreferencesProgramTest, HardcoreStartsWithoutToolBarTabsOrListsOnTheMainGamePage) {
    writeFile(folder.path() / "prefs.dat", "[ViewPrefs]\nprefHardcore=1\n");
    PlayerProgram& player = runProgram();
    MainWindow& main = *player.mainWindow();
    EXPECT_TRUE(main.hardcoreAction()->isChecked());
    EXPECT_TRUE(main.toolBar()->isHidden());
    EXPECT_TRUE(main.pages()->tabBar()->isHidden());
    EXPECT_TRUE(main.listPanel()->isHidden());
    // At start, Hardcore also shows the main game page.
    EXPECT_EQ(main.pages()->currentWidget(), main.mainGamePage());
    // Hardcore off again brings all of them back.
    main.hardcoreAction()->trigger();
    EXPECT_FALSE(main.toolBar()->isHidden());
    EXPECT_FALSE(main.pages()->tabBar()->isHidden());
    EXPECT_FALSE(main.listPanel()->isHidden());
}

} // namespace
} // namespace vesk::test
