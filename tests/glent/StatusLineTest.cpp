/*
 * Checks the status line drawn across the top row of an in-memory 80-column console. It covers the
 * room name on the left and the clock time on the right, the white-on-blue colouring, and that the
 * cursor and text colour are restored afterwards. It also checks that a plain-text console
 * receives nothing at all. Each test puts the room and clock into a known state through the
 * fixture before calling draw_status_line.
 */
#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "game/Status_Line.h"
#include "screen/Colours.h"
#include "screen/Console.h"
#include "world/World.h"

namespace glent::testing {
namespace {

class StatusLineTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        // Every check reads back from this memory console, so it must be installed before anything
        // is drawn.
        screen = &install_memory_console();
        // Rooms 3 and 33 give a short name and a 31-character name, so the padding can be checked
        // at both lengths.
        World::instance().add_room(3)->set_name("Study");
        World::instance().add_room(33)->set_name("The Hall of the Glent of Vardel");
        player().location = 3;
    }

    // Writes the clock fields directly, so the drawn time depends only on these three values.
    void set_time(int hour, int minute, int day) {
        Game_Clock& clock = Game_Clock::instance();
        clock.hour = hour;
        clock.minute = minute;
        clock.day = day;
    }
};

TEST_F(StatusLineTest, ShowsTheRoomAndTheTimeOnABlueBar) {
    set_time(19, 5, 0);
    draw_status_line();
    // The row is 2 spaces, "Study" (5), 64 spaces of padding, "7.05 pm" (7) and 2 spaces: 2 + 5 +
    // 64 + 7 + 2 = 80 columns, the full width. Hour 19 is shown as 7 pm.
    EXPECT_EQ(screen->row_text(0), "  Study" + std::string(64, ' ') + "7.05 pm" + "  ");
    // The attribute keeps the foreground in the low four bits and the background shifted four bits
    // up.
    const Attribute white_on_blue = palette::white | (palette::blue << 4);
    // The first and last columns are both checked, so the blue must cover the whole row and not
    // just the text.
    EXPECT_EQ(screen->cell(0, 0).attribute, white_on_blue);
    EXPECT_EQ(screen->cell(79, 0).attribute, white_on_blue);
}

TEST_F(StatusLineTest, ATwoDigitHourStartsAColumnEarlier) {
    player().location = 33;
    set_time(0, 30, 1);
    draw_status_line();
    // The first 33 columns are the 2 leading spaces and the 31-character room name.
    EXPECT_EQ(screen->row_text(0).substr(0, 33), "  The Hall of the Glent of Vardel");
    // Hour 0 shows as 12 am. Column 68 onward is 12 characters, so "12.30 am" (8) begins at column
    // 70, one column before a one-digit hour such as "7.05 pm", which begins at 71. The time ends
    // 2 columns from the right edge in both cases.
    EXPECT_EQ(screen->row_text(0).substr(68), "  12.30 am  ");

    set_time(22, 0, 0);
    draw_status_line();
    EXPECT_EQ(screen->row_text(0).substr(68), "  10.00 pm  ");
}

TEST_F(StatusLineTest, LeavesTheCursorAndColoursAsTheyWere) {
    set_time(19, 0, 0);
    out() << fg_light_red << "\n> ";
    draw_status_line();
    // After "\n> " the cursor is at column 2 of row 1. The status line must leave it there and
    // leave the light red in place.
    EXPECT_EQ(console().cursor(), (Cell_Position{2, 1}));
    EXPECT_EQ(console().attribute(), palette::light_red);
    out() << "x";
    // Text typed after drawing lands at the saved cursor position, not on the status row.
    EXPECT_EQ(screen->cell(2, 1).character, 'x');
}

TEST_F(StatusLineTest, PlainTextHasNone) {
    // The false argument installs a console without screen control; there the status line must
    // write nothing and leave row 0 blank.
    Memory_Console& plain = install_memory_console({80, 25}, false);
    set_time(19, 0, 0);
    draw_status_line();
    EXPECT_EQ(plain.transcript(), "");
    EXPECT_EQ(plain.row_text(0), std::string(80, ' '));
}

} // namespace
} // namespace glent::testing
