#pragma once

#include "dataset/Database.h"
#include "dataset/Query.h"
#include "dataset/Table.h"
#include "gamedb/ABSTable2.h"
#include "gamedb/ClassMembership.h"
#include "gamedb/ItemKind.h"
#include "gamedb/ItemNameIndex.h"
#include "gamedb/WaveList.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vesk {

// Builds the name of an item as the player shows it.
using ItemNamer = std::function<std::string(ItemRef item)>;

// The sound name that GetSoundName gives for a sound the game does not have.
inline constexpr const char* NoSoundName = "<None>";

// Values for the named parameters of a statement (names with or without the leading ':').
using SqlParams = std::vector<std::pair<std::string, Value>>;

// The data module: the one owner of the game database connection, its 23 tables and its 10
// queries, and the operations over them that several parts of the player share. Every part of
// the player reaches the game data through the members of this one instance.
//
// A save closes and reopens the database in the middle of a game: after every reopening,
// OpenDataSets() attaches the tables and queries again.
class TSKELDM {
public:
    TSKELDM();
    TSKELDM(const TSKELDM&) = delete;
    TSKELDM& operator=(const TSKELDM&) = delete;

    // The game database file (AppDir/PData/vesk.xml), set before the first connection.
    std::filesystem::path DatabaseFile;

    // Opens DatabaseFile exclusively unless the database is open already; throws DatabaseError.
    void Connect();
    bool Connected() const { return SkeletonDB.isOpen(); }
    // Commits an open transaction, then closes every table and query, and the database. When
    // the commit fails, the transaction is rolled back, the database stays open and the
    // DatabaseError propagates.
    void Disconnect();
    // Connects, then opens the 22 tables of the game in their fixed order (o, s, pp, m, r, t,
    // vc, vh, ph, a, x, v, ve, p, c, gv, i, cl, im, re, st, so), runs qryItemList, and opens
    // tblItemNames when the database has table kw. Throws DatabaseError at the first table
    // that is missing; the tables opened before it stay open.
    void OpenDataSets();
    // Closes every table and query; the database stays connected.
    void CloseDataSets();
    // Cancels the edit or insert that any table has not posted: after the database rolled a
    // transaction back, what a table holds unposted belongs to writes that are gone, and a later
    // search must not post it.
    void CancelEdits();

    // Creates table kw (ItemNamesTableDefinition) in the database.
    void CreateItemNamesTable();
    // The namer that builds the names of kw when no other is given, as when a game is opened.
    // Empty: PlainItemName. The engine installs its own.
    ItemNamer Namer;

    // Fills kw anew: one row per object, scenery item and person whose name, built by the
    // namer and trimmed, is not empty (name, length in characters, number, kind, list message,
    // article). Rows go in ordered by kind, then number. Without a namer, Namer.
    void RebuildItemNames(const ItemNamer& namer = {});
    // Builds the name of the item again and writes it, with its length, into the item's
    // existing kw row; an item without a row gets none. Without a namer, Namer.
    void UpdateItemName(ItemRef item, const ItemNamer& namer = {});
    // The stand-in namer: the text of the item's list message (OListMsg, the first SListMsg,
    // PListMsg, or a room's RDescMsg), without following its switches; empty without one.
    std::string PlainItemName(ItemRef item);

    // The procedure that handles a verb for an item: the ProgNum of the item's own one-item
    // handler row (even when 0); otherwise that of the item's class with the highest class
    // number that has a handler; 0 when there is none.
    int FindVerbProgram(int verb, ItemRef item);
    // Completes a typed verb prefix, without regard to case, to the shortest typable verb word
    // (equal lengths: the lower verbID). word becomes the word as stored, verb its parent verb
    // when it has one (else its verbID), verbID its own number. Without a match the three stay
    // as they are. The typed word is a LIKE pattern ('%' any text, '_' any one character; no
    // escape character), bound as a parameter so that no character of it changes the statement;
    // a word too long for a pattern is compared as plain text with the verb words' beginnings.
    void CompleteVerb(std::string& word, int& verb, int& verbID);

    // The name of a sound, or NoSoundName when the game has no such sound.
    std::string GetSoundName(int number);
    // Empties the wave list and adds every sound of the game under its name.
    void LoadSounds(WaveList& waves);
    // The name of a picture, or an empty text.
    std::string GetImageName(int id);
    // Copies the bytes of the picture whose number is written in idText into stream and
    // answers true; false, with the stream untouched, when there is no such picture or the
    // text is not a whole number.
    bool LoadImage(std::string_view idText, Blob& stream);

    // Executes one statement that returns no rows through qryTemp, with these parameter
    // values. The text must be written by the program: values go in as parameters only.
    void RunSQL(const std::string& statement, const SqlParams& params = {});

    // The connection and the datasets, in the order the module declares them.
    Database SkeletonDB;
    TABSTable2 tblPgmHdr;        // ph: procedure headers
    Table tblConvHdr;            // vh: conversation headers and layers
    Table tblChoice;             // vc: conversation choices
    Table tblComment;            // c: comments and game texts
    Table tblAtts;               // a: names of appearances, states, property and knowledge bits
    Table tblMsg;                // m: messages
    TABSTable2 tblResp;          // t: conversation responses
    TABSTable2 tblPeople;        // pp: people
    TABSTable2 tblRooms;         // r: rooms and map cells
    TABSTable2 tblGV;            // gv: global variables and system settings
    TABSTable2 tblObj;           // o: objects
    TABSTable2 tblScen;          // s: scenery
    TABSTable2 tblVerb;          // v: verb handlers and item data
    TABSTable2 tblExits;         // x: exits
    TABSTable2 tblProg;          // p: procedure steps
    TABSTable2 tblInClass;       // i: class membership
    TABSTable2 tblClass;         // cl: classes
    Query qryChoices;            // choices of a conversation layer (:VNum, :VLayer)
    Query qryLayers;             // layers of a conversation, header included (:VNum)
    Query qryConvHdrs;           // conversation headers
    Query qryActiveChoices;      // active choices of a conversation layer (:VNum, :VLayer)
    Query qryTasks;              // active-task rows of v
    Query qryAllVisibleByLevel;  // drawn rooms of a map level (:MLevel)
    Query qryTemp;               // work query
    TABSTable2 tblVerbWords;     // ve: verb words
    TABSTable2 tblResponses;     // re: stock replies
    TABSTable2 tblImages;        // im: pictures
    TABSTable2 tblStyles;        // st: narrative styles
    Query qryFindItemClassVerbs; // two-item handlers through classes (:item1, :itype1, ...)
    Table tblSound;              // so: sounds
    Query qryItemList;           // every object, scenery item and person
    Table tblItemNames;          // kw: item names built by the player
    Query qryTemp2;              // second work query

    // The names of kw with an index of their words, for the parser's word search; it follows
    // the changes of kw by itself.
    ItemNameIndex ItemNameWords;
    // The members of the classes that loops go through; it follows the changes of i by itself.
    ClassMembership LoopClasses;

private:
    ItemNamer namerOrPlain(const ItemNamer& namer);

    std::vector<Table*> openingOrder_; // the 22 tables of a game, in opening order
};

} // namespace vesk
