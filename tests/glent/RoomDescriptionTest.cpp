/*
 * Tests room descriptions in a fresh game whose opening text is discarded: the full text on a
 * first visit and only the name later, the minute a description costs, the dark-room message and
 * which light sources count, and the one-time event in the box room and the niche in the attic.
 * Each test moves the player or artefacts by setting fields directly, calls describe_room or
 * is_light_here, and checks the output, the visited flag or the clock.
 */
#include "Glent_Fixture.h"
#include "characters/Character_Manager.h"
#include "game/Game_Clock.h"
#include "game/Light.h"
#include "game/Room_Description.h"
#include "world/World.h"

namespace glent::testing {
namespace {

class RoomDescriptionTest : public Glent_Test {
protected:
    void SetUp() override {
        Glent_Test::SetUp();
        start_game();
        output();
    }
    // Only loose artefacts are looked up; the torch taken below is found before it is carried.
    Artefact& loose(const std::string& name) { return *world_artefacts().find_by_name(name); }
    int minutes() {
        const Game_Clock& clock = Game_Clock::instance();
        // The day is left out because every test here stays within the first day, which starts at
        // 19:00.
        return clock.hour * 60 + clock.minute;
    }
};

TEST_F(RoomDescriptionTest, TheFirstVisitDescribesInFullAndLaterOnlyNames) {
    player().location = 3;
    const Room& study = *World::instance().room(3);
    // The first mode-1 description gives the name, full text and item list, marks the room visited
    // and costs one minute (19:01); repeating mode 1, or using mode 0, gives only the name at no
    // cost, while mode 2 costs another minute.
    describe_room(1);
    EXPECT_EQ(unwrapped(output()), "Study\n" + study.get_description() + "\nTorch. ");
    EXPECT_TRUE(study.visited);
    EXPECT_EQ(minutes(), 19 * 60 + 1);
    describe_room(1);
    EXPECT_EQ(output(), "Study\n");
    describe_room(0);
    EXPECT_EQ(output(), "Study\n");
    EXPECT_EQ(minutes(), 19 * 60 + 1);
    describe_room(2);
    EXPECT_EQ(output().substr(0, 6), "Study\n");
    EXPECT_EQ(minutes(), 19 * 60 + 2);
}

TEST_F(RoomDescriptionTest, ScenerySoleInARoomGivesNoItemParagraph) {
    player().location = 33; // only the glent, which is never listed
    describe_room(2);
    const Room& hall = *World::instance().room(33);
    EXPECT_EQ(unwrapped(output()),
              "The Hall of the Glent of Vardel\n" + hall.get_description() + "\n");
}

TEST_F(RoomDescriptionTest, ADarkRoomNeedsALight) {
    player().location = 51;
    // A dark room prints only the warning, is not marked visited and costs no time.
    describe_room(1);
    EXPECT_EQ(output(), "TOO DARK TO SEE!\n");
    EXPECT_FALSE(World::instance().room(51)->visited);
    EXPECT_EQ(minutes(), 19 * 60);

    // A lit candle lying in room 51 is enough light, and the item list then shows what the room
    // holds.
    Artefact& candle = loose("candle");
    candle.location = 51;
    candle.state = 1;
    EXPECT_TRUE(is_light_here());
    describe_room(1);
    EXPECT_NE(unwrapped(output()).find("Candle. Bladed agricultural implement. Four-leaf clover. "),
              std::string::npos);
    EXPECT_TRUE(World::instance().room(51)->visited);
}

TEST_F(RoomDescriptionTest, OnlyALitTorchOrCandleAtHandGivesLight) {
    player().location = 20;
    Artefact& torch = loose("torch");
    EXPECT_FALSE(is_light_here());
    // Holding an unlit torch gives no light; once lit it gives light carried or dropped, but not
    // after the player leaves it behind in room 20.
    ASSERT_TRUE(player().take(torch));
    EXPECT_FALSE(is_light_here());
    torch.state = 1;
    EXPECT_TRUE(is_light_here());
    player().drop(torch);
    EXPECT_TRUE(is_light_here());
    player().location = 21;
    EXPECT_FALSE(is_light_here());
}

TEST_F(RoomDescriptionTest, TheBoxRoomDropsTheKeyIntoThePianoOnce) {
    player().location = 44;
    // The first description of room 44 sends the cellar key into the piano in room 10 and sets the
    // piano's state to 1.
    describe_room(1);
    const std::string first = output();
    EXPECT_NE(first.find("Candlestick."), std::string::npos);
    EXPECT_NE(first.find("zoing"), std::string::npos);
    EXPECT_EQ(loose("cellar key").location, 10);
    EXPECT_EQ(loose("piano").state, 1);

    // With the key moved back, a second description neither repeats the sound nor moves the key,
    // so the event happens once.
    loose("cellar key").location = 44;
    describe_room(2);
    EXPECT_EQ(output().find("zoing"), std::string::npos);
    EXPECT_EQ(loose("cellar key").location, 44);
}

TEST_F(RoomDescriptionTest, TheAtticShowsTheNicheOnceItIsOpen) {
    player().location = 47;
    // A lit torch in the attic keeps it from being too dark to describe.
    loose("torch").location = 47;
    loose("torch").state = 1;
    describe_room(2);
    EXPECT_EQ(output().find("niche"), std::string::npos);
    // The niche sentence appears only once exit slot 1 of room 47 leads to room 49.
    World::instance().room(47)->exits[1] = 49;
    describe_room(2);
    EXPECT_NE(output().find("At the side of the chimney, to the north-east, is a small niche"),
              std::string::npos);
}

} // namespace
} // namespace glent::testing
