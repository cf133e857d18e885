#pragma once

#include "EngineTest.h"
#include "gamedb/ItemKind.h"

namespace vesk {

// A test of the parser and the echo on the yard of parser.sql, lit, with the player in it.
class YardTest : public EngineTest {
protected:
    YardTest() : EngineTest({"parser.sql"}) {}

    void SetUp() override {
        EngineTest::SetUp();
        state.CurrentRoom = Yard;
        state.RoomLit = RoomIsLit;
    }

    // Rooms of the fixture.
    static constexpr int Yard = 3;
    static constexpr int Cellar = 4;

    // Items of the fixture: objects, then the scenery item and the people.
    enum Object : int {
        BrassLamp = 1,
        Lamp = 2,
        Coin = 3,
        Box = 4,
        Cup = 5,
        Sword = 6,
        Hat = 7,
        MugStand = 8,
        Pearl = 9,
    };
    static constexpr int TinMug = 1; // scenery
    static constexpr int Troll = 2;  // person
    static constexpr int Elodie = 3; // person

    // Verbs of the fixture.
    static constexpr int Take = 2;
    static constexpr int Look = 8;
    static constexpr int North = 20;
    static constexpr int Give = 51;
    static constexpr int Wave = 60;
    static constexpr int Place = 68;
    static constexpr int Put = 69;
};

} // namespace vesk
