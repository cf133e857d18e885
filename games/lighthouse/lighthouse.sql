-- The Light at Gull Point: the sample adventure that comes with the player.
--
-- A night of storm on a fishing harbour. The lighthouse on the headland has gone dark while its
-- keeper, Tom Pascoe, is away, and the boats are still out. Old Morwenna on the quay tells the
-- player what the light needs. The player takes the storm lantern from the boathouse and the
-- lamp oil hidden under the old boat there, takes a fish from Morwenna's nets and gives it to
-- Tom's cat, which sleeps on the trapdoor of his cottage's cellar, levers open the crate in the
-- dark cellar with Tom's crank handle and takes the key of the tower, unlocks the tower door,
-- climbs to the lamp room, winds the clockwork that turns the lamp's prisms, fills the great
-- lamp and lights it. A boat answers with its horn, and the game ends with the full score of 50,
-- which the closing line tells before the game-over window.
--
-- What the game shows of the player: a picture of the harbour on the quay (room picture) and
-- one of the lit lighthouse at the end (shown by a procedure); the church bell at every full
-- hour and the boat's horn at the end (sounds); the clock in the status bar, from a quarter to
-- ten at night, a minute a turn; Tom's cat, which follows the player about once it is fed (an
-- active task the feeding gives it); a hint for the next step (Hint, and by itself when the
-- score has not moved for fifteen turns, through the pre-process procedure); Quit, which asks
-- first; and a reply for every direction and for every verb of the tool bar on every thing in
-- the game.
--
-- The game is won by clicks as well as by typing. What examining reveals is named by a link in
-- the reply (the fish in the nets, the oil can under the boat, the key in the crate), whose menu
-- offers Take; a verb clicked on a thing alone uses the tool the puzzle needs when it is carried
-- (Open on the crate levers it with the crank handle, Open on the tower door unlocks it with the
-- key, Give on the cat gives it the fish); and the things whose verbs the tool bar lacks offer
-- them as their menus' first entry (Unlock on the tower door, Wind on the clockwork, Pour on the
-- oil can, Light on the great lamp). Every verb word a reply suggests is a verb of the game.
--
-- What the descriptions name around the player (the sea, the rain, the lighthouse, ...) can be
-- examined too: surroundings.sql adds it as scenery in rooms of its own, one for each room,
-- that the player carries about as their container (the rooms' enter procedures choose it), so
-- that it can be named without standing in the item lists. The words that name no thing of the
-- game (go north, enter boathouse, exit, all, yes, and every verb whose thing is not at hand)
-- are answered by words.sql.
--
-- The walk through it: talk to Morwenna (ask why the light is out, offer to light it, ask where
-- the oil is and what else to know, say goodbye), examine the nets and take the fish, east to
-- the boathouse, examine the boat, take the lantern and the oil can, back west and north twice
-- to the lighthouse yard, west into the cottage, give the fish to the cat, take the crank
-- handle, down into the cellar, open the crate with the handle, take the key, up, east, unlock
-- the door with the key, north, up, wind the clockwork with the handle, fill the lamp with the
-- oil and light it with the lantern.
--
-- The tables come from the game schema; this script adds the rows, one statement per row, in
-- the schema's column order. The item-name table kw is not here: the player builds it when it
-- opens the game. The pictures (im) and sounds (so) are not here either: lighthouse-media
-- (media/) draws and synthesises them at build time into a script of their rows, which runs
-- after this script, surroundings.sql and words.sql: picture 1 "Gull Point by night", picture 2
-- "The light of Gull Point", sound 1 "church bell", sound 2 "boat horn".
--
-- Each procedure is shown above its rows as the indented listing of its steps (two blanks per
-- level; a '#' line says what the next step does), numbered as the procedure language numbers
-- them:
--   check 1  item is in room: item, kind (5 an item of the context: 1 the subject), 1 is in /
--            2 is not in, room form (1 the room given, 5 a room of the context: 3 the action
--            room, 4 the person's room), room
--   check 2  has Appearance, check 3 has State, check 4 has Property: item, kind, 1 has / 2 has
--            not, -, value or bit
--   check 5  GV compare: GV, operator (0 =, 4 >=), 1 a constant, -, value
--   check 15 Score is: operator (1 <>), 2 a GV, that GV
--   check 17 Pre-room of person was: person, kind, 1 was, 2 a context room, 1 the action room
--   action 1   Show Msg: message, -, switch from (1 the constant, 3 the appearance or 4 the
--              state of an item), -, constant or item, item kind
--   action 2   Set Appearance: item, kind, 1 a constant, -, value
--   action 3   Set State: item, kind, 1 a constant, -, value
--   action 5   Move item to room: item, kind, room
--   action 6   Allow Move / Prevent Move: 0 allow or 1 prevent, 1 reported or 2 silently
--   action 7   GV arithmetic: GV, operation (0 set, 1 add), 1 a constant, -, value
--   action 11  Call Procedure: procedure
--   action 13  Cut Scene: text message, title message, switch from (1 the constant), -, value
--   action 21  Set Active Task: item, kind, 1 a constant, procedure
--   action 22  End Procedure: 1 this procedure only
--   action 23  Open Conversation: conversation, -, 1 show the partner's attitude
--   action 24  Overwrite / Append Message: message, 1 append, 1 the text of a message, -, that
--              message
--   action 26  Move an item to a room: item, kind, 5 the room of a context item, -, 4 the
--              person's room, 5 (a context item)
--   action 32  End Game
--   action 33  Count items in a room: 1 objects, 1 the room given, room, into GV
--   action 36  Score arithmetic: operation (1 add), -, 1 a constant, -, value
--   action 38  Store in GV: 2 the score, or 0 and 3 the clock's minutes; into GV
--   action 50  Show Image: picture
--   action 59  Play Sound: sound
--   action 60  List items of room in message: 1 the room given, room, message, 2 with links
--   action 61  Make an item a container: item, kind, the room that holds its contents


-- ===== r: rooms and map cells =====================================================================
-- RNum, RDescMsg, RDarkMsg, RImage, RStatus, RDrawType, MLevel, MCol, MRow, MName, MParent,
-- MDrawType, MDesc1, MDesc2, MDesc3, MRptMsg, MRptApp
--
-- Map level 1, the harbour and the headland (rooms in the odd cells):
--
--   row 1                 tower foot (9)
--   row 3   cottage (7)   yard (6)
--   row 5   cellar (8)    cliff path (5)
--   row 7                 quay (3)          boathouse (4)
--
-- Map level 2, the top of the tower: lamp room (10) and gallery (11) in row 1. Each cell shows
-- its room's name, the longer ones on two lines.

-- Row 0: the size of the whole map (9 rows, 7 columns).
INSERT INTO r VALUES (0, 0, 0, 0, 0, 0, 0, 7, 9, 'Gull Point', 0, 0, '', '', '', 0, 0);
-- Row -1: header of map level 1; its tab shows from the start.
INSERT INTO r VALUES (-1, 0, 0, 0, 0, 2, 1, 7, 9, 'Harbour and headland', 0, 0, '', '', '', 0, 0);
-- Row -2: header of map level 2; its tab shows once the player climbs to the lamp room.
INSERT INTO r VALUES (-2, 0, 0, 0, 0, 0, 2, 7, 3, 'Top of the tower', 0, 0, '', '', '', 0, 0);
-- Room 1: what the player carries; off the map.
INSERT INTO r VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 'Carried', 0, 0, '', '', '', 0, 0);
-- Room 2: limbo, where the oil can waits until Morwenna tells of it, and where the fish goes
-- once the cat has eaten it.
INSERT INTO r VALUES (2, 0, 0, 0, 0, 0, 0, 0, 0, 'Limbo', 0, 0, '', '', '', 0, 0);
-- Room 3: the harbour quay, where the game starts; drawn and visited. Its picture (1) shows on
-- the first look and whenever the player looks about here.
INSERT INTO r VALUES (3, 1, 0, 1, 1, 2, 1, 3, 7, 'Harbour quay', 0, 0, 'Quay', '', '', 0, 0);
-- Room 4: the boathouse east of the quay; the lantern hangs here and the oil is hidden here.
INSERT INTO r VALUES (4, 2, 0, 0, 0, 0, 1, 5, 7, 'Boathouse', 0, 0, 'Boat', 'house', '', 0, 0);
-- Room 5: the cliff path between the harbour and the lighthouse.
INSERT INTO r VALUES (5, 3, 0, 0, 0, 0, 1, 3, 5, 'Cliff path', 0, 0, 'Cliff', 'path', '', 0, 0);
-- Room 6: the lighthouse yard; its way north goes through the locked tower door.
INSERT INTO r VALUES (6, 4, 0, 0, 0, 0, 1, 3, 3, 'Lighthouse yard', 0, 0, 'Yard', '', '', 0, 0);
-- Room 7: the keeper's cottage, with the trapdoor down to the cellar, where the cat sleeps.
INSERT INTO r VALUES (7, 5, 0, 0, 0, 0, 1, 1, 3, 'Keeper''s cottage', 0, 0, 'Cottage', '', '', 0, 0);
-- Room 8: the cellar, dark (property bit 1): without a light only its dark message shows.
INSERT INTO r VALUES (8, 6, 7, 0, 0, 0, 1, 1, 5, 'Cellar', 0, 0, 'Cellar', '', '', 0, 0);
-- Room 9: the foot of the tower, inside the tower door.
INSERT INTO r VALUES (9, 8, 0, 0, 0, 0, 1, 3, 1, 'Foot of the tower', 0, 0, 'Tower', 'foot', '', 0, 0);
-- Room 10: the lamp room at the top of the tower, on map level 2; entering it runs procedure 14.
INSERT INTO r VALUES (10, 9, 0, 0, 0, 0, 2, 3, 1, 'Lamp room', 0, 0, 'Lamp', 'room', '', 0, 0);
-- Room 11: the gallery round the top of the tower, on map level 2.
INSERT INTO r VALUES (11, 10, 0, 0, 0, 0, 2, 5, 1, 'Gallery', 0, 0, 'Gallery', '', '', 0, 0);
-- Room 30: the inside of the crate (object 3's contents, once it is opened); off the map.
INSERT INTO r VALUES (30, 0, 0, 0, 0, 0, 0, 0, 0, 'Inside the crate', 0, 0, '', '', '', 0, 0);
-- Room 31: the space under the upturned boat (scenery 2's contents); off the map.
INSERT INTO r VALUES (31, 0, 0, 0, 0, 0, 0, 0, 0, 'Under the boat', 0, 0, '', '', '', 0, 0);
-- Room 32: the mesh of Morwenna's nets (scenery 1's contents), where the fish is caught.
INSERT INTO r VALUES (32, 0, 0, 0, 0, 0, 0, 0, 0, 'In the nets', 0, 0, '', '', '', 0, 0);
-- Room 33: the ring of the iron key (object 2's contents), where its paper label hangs.
INSERT INTO r VALUES (33, 0, 0, 0, 0, 0, 0, 0, 0, 'On the key''s ring', 0, 0, '', '', '', 0, 0);


-- ===== x: exits ===================================================================================
-- RNum, XNum (1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW, 9 up, 10 down), XDest, XStatus, XType,
-- XVis, XClass, XPgmLook, XPgmMove, XPgmThrow
--
-- Every room on the map has a row for each of the ten directions. A way that leads nowhere has
-- destination 0: walking there answers "You cannot go that way." A way the room answers in its
-- own words leads back into the room itself, unseen on the compass and the map (visibility 3),
-- and its move procedure says why and keeps the player where they are: the sea (50), the cliff
-- edge (51), the gallery rail (52).

-- Quay: north up the cliff path, east into the boathouse; the sea south and down the steps.
INSERT INTO x VALUES (3, 1, 5, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 3, 4, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 4, 3, 0, 1, 3, 0, 0, 50, 0);
INSERT INTO x VALUES (3, 5, 3, 0, 1, 3, 0, 0, 50, 0);
INSERT INTO x VALUES (3, 6, 3, 0, 1, 3, 0, 0, 50, 0);
INSERT INTO x VALUES (3, 7, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 10, 3, 0, 1, 3, 0, 0, 50, 0);
-- Boathouse: west back to the quay; the slipway runs south into the sea.
INSERT INTO x VALUES (4, 1, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 3, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 5, 4, 0, 1, 3, 0, 0, 50, 0);
INSERT INTO x VALUES (4, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 7, 3, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (4, 10, 0, 0, 0, 0, 0, 0, 0, 0);
-- Cliff path: north to the lighthouse yard, south down to the quay; off the path, the edge.
INSERT INTO x VALUES (5, 1, 6, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (5, 2, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 3, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 4, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 5, 3, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (5, 6, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 7, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 8, 5, 0, 1, 3, 0, 0, 51, 0);
INSERT INTO x VALUES (5, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (5, 10, 5, 0, 1, 3, 0, 0, 51, 0);
-- Lighthouse yard: south to the cliff path, west into the cottage, and north through the tower
-- door, which procedure 3 lets the player pass only once the door is unlocked.
INSERT INTO x VALUES (6, 1, 9, 0, 1, 0, 0, 0, 3, 0);
INSERT INTO x VALUES (6, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 3, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 5, 5, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 7, 7, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 10, 0, 0, 0, 0, 0, 0, 0, 0);
-- Cottage: east back to the yard, and down through the trapdoor into the cellar, which
-- procedure 35 allows only once the cat has left the trapdoor.
INSERT INTO x VALUES (7, 1, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 3, 6, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 5, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 7, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 10, 8, 0, 1, 0, 0, 0, 35, 0);
-- Cellar: up the steps to the cottage.
INSERT INTO x VALUES (8, 1, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 3, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 5, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 7, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 9, 7, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (8, 10, 0, 0, 0, 0, 0, 0, 0, 0);
-- Foot of the tower: south out to the yard, up the stair to the lamp room.
INSERT INTO x VALUES (9, 1, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 3, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 5, 6, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 7, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 9, 10, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 10, 0, 0, 0, 0, 0, 0, 0, 0);
-- Lamp room: down the stair, east out onto the gallery.
INSERT INTO x VALUES (10, 1, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 2, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 3, 11, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 4, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 5, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 6, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 7, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 8, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 10, 9, 0, 1, 0, 0, 0, 0, 0);
-- Gallery: west back into the lamp room; everywhere else the rail and a long drop.
INSERT INTO x VALUES (11, 1, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 2, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 3, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 4, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 5, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 6, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 7, 10, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (11, 8, 11, 0, 1, 3, 0, 0, 52, 0);
INSERT INTO x VALUES (11, 9, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (11, 10, 11, 0, 1, 3, 0, 0, 52, 0);


-- ===== o: objects =================================================================================
-- ONum, ODesc, ORm, OListMsg, OArticle, OWeight, OContainer, oDefaultVerb

-- Object 1: the storm lantern in the boathouse: the portable light (property bit 1).
INSERT INTO o VALUES (1, 'storm lantern', 4, 20, 1, 5, 0, 2);
-- Object 2: the keeper's iron key, in the crate (room 30) until the player takes it; its label
-- hangs on its ring (room 33).
INSERT INTO o VALUES (2, 'iron key', 30, 21, 1, 1, 33, 2);
-- Object 3: the crate in the cellar, too heavy to carry; nailed shut, it becomes a container
-- (its contents in room 30) when the player levers it open.
INSERT INTO o VALUES (3, 'wooden crate', 8, 22, 1, 40, 0, 63);
-- Object 4: the can of lamp oil, out of play (limbo) until Morwenna tells where it is; its
-- appearance is 0 full or 1 empty, once it has filled the great lamp. Its menu offers Pour.
INSERT INTO o VALUES (4, 'oil can', 2, 23, 1, 8, 0, 62);
-- Object 5: the silver fish caught in Morwenna's nets (room 32), the cat's supper.
INSERT INTO o VALUES (5, 'silver fish', 32, 31, 1, 1, 0, 2);
-- Object 6: Tom's crank handle in the cottage: it winds the clockwork and levers the crate. Its
-- menu offers Turn, which winds the clockwork in the lamp room.
INSERT INTO o VALUES (6, 'crank handle', 7, 32, 1, 2, 0, 56);


-- ===== s: scenery (one row per room the item stands in) ===========================================
-- SNum, SDesc, SRm, SListMsg, SContainer, SArticle, SFlags, SShown, SDefaultVerb, SWeight

-- Scenery 1: Morwenna's heap of nets on the quay; what is caught in them is in room 32.
INSERT INTO s VALUES (1, 'heap of nets', 3, 24, 32, 1, 0, 0, 1, 20);
-- Scenery 2: the upturned boat in the boathouse; what lies under it is in room 31.
INSERT INTO s VALUES (2, 'upturned boat', 4, 25, 31, 1, 0, 0, 1, 200);
-- Scenery 3: the tower door, seen from the yard and from the foot of the tower; its state is
-- 0 locked or 1 unlocked. Its menu offers Unlock.
INSERT INTO s VALUES (3, 'tower door', 6, 26, 0, 1, 0, 0, 60, 0);
INSERT INTO s VALUES (3, 'tower door', 9, 26, 0, 1, 0, 0, 60, 0);
-- Scenery 4: the great lamp in the lamp room; its state is 0 dry, 1 filled with oil or 2 lit.
-- Its menu offers Light.
INSERT INTO s VALUES (4, 'great lamp', 10, 27, 0, 1, 0, 0, 65, 500);
-- Scenery 5: the cold hearth in the cottage.
INSERT INTO s VALUES (5, 'hearth', 7, 28, 0, 1, 0, 0, 1, 0);
-- Scenery 6: the trapdoor in the cottage's floor, over the cellar steps.
INSERT INTO s VALUES (6, 'trapdoor', 7, 33, 0, 1, 0, 0, 1, 0);
-- Scenery 7: the clockwork that turns the great lamp's prisms; its state is 0 run down or 1
-- wound. Its menu offers Wind.
INSERT INTO s VALUES (7, 'clockwork drum', 10, 34, 0, 1, 0, 0, 72, 0);


-- ===== pp: people =================================================================================
-- PNum, PDesc, PRm, PListMsg, PArticle, PWeight, PContainer, PLastDir, PPrevRm, PPreRm, pDefaultVerb

-- Person 1: the player, on the quay; named "me, myself", so that typed commands can name them.
-- Their contents are the surroundings of the room they stand in (surroundings.sql): the quay's
-- (room 43) at the start.
INSERT INTO pp VALUES (1, 'player', 3, 35, 0, 70, 43, 0, 3, 3, 0);
-- Person 2: Morwenna, an old fisherwoman watching the sea from the quay; she knows where the
-- keeper hides his oil.
INSERT INTO pp VALUES (2, 'Morwenna', 3, 29, 0, 50, 0, 0, 3, 3, 4);
-- Person 3: Tom's cat, asleep on the cellar trapdoor in the cottage; its appearance is 0 asleep
-- on the trapdoor or 1 awake and fed. Fed, it is given an active task (procedure 34): it
-- follows the player. Its menu offers Give, which gives it the fish when the player has it.
INSERT INTO pp VALUES (3, 'grey cat', 7, 30, 0, 4, 0, 0, 7, 7, 51);


-- ===== m: messages ================================================================================
-- MsgNum, MsgText, ForcePara, Truncate, MsgNote, switch0 .. switch9 (the message that follows
-- for switch value 0 .. 9; 0 ends the chain)

-- Room descriptions.
INSERT INTO m VALUES (1, 'You are standing on the harbour quay at Gull Point, with the rain driving in sideways off the sea. Beyond the harbour mouth there is nothing but black water, and high on the headland the lighthouse stands dark. A path climbs the cliff to the north, and the boathouse door stands open to the east.', 0, 0, 'quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (2, 'The boathouse smells of tar and old rope. Oars and floats hang from the rafters, and water slaps against the slipway in the dark. The door back out to the quay is to the west.', 0, 0, 'boathouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (3, 'The path climbs steeply along the edge of the cliff. Far below, the waves burst white on the rocks. The path goes on north to the lighthouse and back down south to the harbour.', 0, 0, 'cliff path', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (4, 'You are in the walled yard at the foot of the lighthouse. The white tower rises into the rain above you, dark at the top. The tower door is to the north, the keeper''s cottage stands to the west, and the cliff path leads back south.', 0, 0, 'yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (5, 'The keeper''s cottage is a single bare room with a table, a chair and a cold hearth. A trapdoor by the hearth opens onto steps going down to the cellar, and the way out to the yard is east.', 0, 0, 'cottage', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (6, 'You are in the cellar under the cottage. The air is cold and smells of damp, and old barrels and tangled rope lie in the corners. Steps lead back up to the cottage.', 0, 0, 'cellar, lit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (7, 'It is pitch dark down here. Water drips somewhere close by, and you dare not stray from the foot of the steps.', 0, 0, 'cellar, dark', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (8, 'You stand at the foot of the tower. An iron stair winds up and up around the inside of the tower into the dark overhead. The tower door leads back out to the yard, south.', 0, 0, 'foot of the tower', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (9, 'You are in the lamp room at the top of the tower. Rain streams down the great windows all around you. In the middle stands the great lamp in its cage of glass prisms, with the clockwork that turns them beneath it. The stair leads down, and a narrow door opens east onto the gallery.', 0, 0, 'lamp room', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (10, 'You are out on the narrow iron gallery that runs round the top of the tower, and the wind tears at your coat. Far out on the water a single tiny light rises and falls: a boat, feeling its way home in the dark. The door back into the lamp room is west.', 0, 0, 'gallery', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- List messages: the items' names.
INSERT INTO m VALUES (20, 'storm lantern', 0, 0, 'lantern name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (21, 'iron key', 0, 0, 'key name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (22, 'wooden crate', 0, 0, 'crate name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The oil can's name; procedure 11 writes message 138 over it once the can is empty.
INSERT INTO m VALUES (23, 'oil can', 0, 0, 'oil can name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (24, 'heap of nets', 0, 0, 'nets name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (25, 'upturned boat', 0, 0, 'boat name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (26, 'tower door', 0, 0, 'door name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (27, 'great lamp', 0, 0, 'great lamp name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (28, 'hearth', 0, 0, 'hearth name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (29, 'Morwenna', 0, 0, 'Morwenna name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- A person's name is echoed with a capital first letter: the cat is named after its owner.
INSERT INTO m VALUES (30, 'Tom''s grey cat', 0, 0, 'cat name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (31, 'silver fish', 0, 0, 'fish name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (32, 'crank handle', 0, 0, 'handle name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (33, 'trapdoor', 0, 0, 'trapdoor name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (34, 'clockwork drum', 0, 0, 'clockwork name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The player's name holds the three words that name them: "me", "myself" and "self".
INSERT INTO m VALUES (35, 'me, myself', 0, 0, 'player name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Active messages, shown after the description of the room they are in: Morwenna's, and the
-- cat's by its appearance: 0 asleep on the trapdoor (42), 1 awake and fed (43).
INSERT INTO m VALUES (40, 'Old Morwenna sits on an upturned fish box beside her nets, staring out at the dark water.', 0, 0, 'Morwenna active message', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (41, 'Tom''s grey cat', 0, 0, 'cat active message', 42, 43, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (42, 'lies curled up asleep on the trapdoor. One torn ear twitches as you come near.', 0, 0, 'cat active message, asleep', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (43, 'sits close by, washing its whiskers and keeping an eye on you.', 0, 0, 'cat active message, fed', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What examining things shows.
INSERT INTO m VALUES (60, 'A storm lantern of tin and thick glass. Its flame burns low and steady, safe from the wind.', 0, 0, 'examine lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (61, 'A heavy iron key as long as your hand. A paper label tied to its ring says TOWER in faded ink.', 0, 0, 'examine key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (62, 'A stout wooden fish crate with its lid nailed down. Something shifts inside when you rock it. You would need something to lever the lid up with.', 0, 0, 'examine crate, shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (63, 'The lid is off. Nothing is left inside but greasy rags.', 0, 0, 'examine crate, emptied', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The open crate with something in it: 64, then 65, which procedure 6 fills with the list of
-- what lies in the crate and a full stop (message 66).
INSERT INTO m VALUES (64, 'The lid is off. Inside the crate you can see', 0, 0, 'examine crate, open', 65, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (65, '', 0, 0, 'what the crate holds, written by procedure 6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (66, '.', 0, 0, 'end of the list of the crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The oil can by its appearance: 0 full (139), 1 empty (147).
INSERT INTO m VALUES (67, 'A dented tin can for lamp oil.', 0, 0, 'examine oil can', 139, 147, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (68, 'Brown nets, heaped and knotted and smelling of the sea. Morwenna''s needle has been at them all evening.', 0, 0, 'examine nets', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (69, 'An old rowing boat lies upturned on trestles, its planks grey with age.', 0, 0, 'examine boat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- What examining finds is a link, whose menu offers Take: here the oil can.
INSERT INTO m VALUES (70, 'Something is wedged up under its stern: a <a href="2:1:4">can of lamp oil</a>.', 0, 0, 'examine boat, oil under it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The door by its state: 0 locked (72), 1 unlocked (73).
INSERT INTO m VALUES (71, 'A heavy door of oak and iron, set deep in the foot of the tower.', 0, 0, 'examine door', 72, 73, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (72, 'It is locked fast.', 0, 0, 'examine door, locked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (73, 'Its lock has been turned.', 0, 0, 'examine door, unlocked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The great lamp by its state: 0 dry (75), 1 filled (76).
INSERT INTO m VALUES (74, 'The great lamp is a brass burner with a wick as thick as your wrist, inside a tall cage of glass prisms.', 0, 0, 'examine great lamp', 75, 76, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (75, 'Its oil reservoir is bone dry.', 0, 0, 'examine great lamp, dry', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (76, 'Its reservoir is full of oil, and the wick is ready for a flame.', 0, 0, 'examine great lamp, filled', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (77, 'The hearth is cold. Nobody has lit a fire here today.', 0, 0, 'examine hearth', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (78, 'Morwenna is small and brown and wrinkled, wrapped in an oilskin twice her size. Her eyes never leave the harbour mouth for long.', 0, 0, 'examine Morwenna', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The cat by its appearance: 0 asleep (124), 1 fed (125).
INSERT INTO m VALUES (79, 'A thin grey cat with one torn ear.', 0, 0, 'examine cat', 124, 125, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (80, 'You are soaked to the skin and cold to the bone, but not ready to give up yet.', 0, 0, 'examine yourself', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (81, 'A small <a href="2:1:5">silver fish</a> is still caught in the mesh.', 0, 0, 'examine nets, the fish in them', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (82, 'A small silver fish, cold and slippery. Not much of a supper for a person; plenty for a cat.', 0, 0, 'examine fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (83, 'An iron crank handle, bent at a right angle, with a square socket at one end and a wooden grip at the other.', 0, 0, 'examine handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The trapdoor by the cat's appearance: 0 asleep on it (85), 1 fed (86).
INSERT INTO m VALUES (84, 'A square trapdoor of old planks, with an iron ring to lift it by.', 0, 0, 'examine trapdoor', 85, 86, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (85, 'Tom''s grey cat is asleep on top of it.', 0, 0, 'examine trapdoor, the cat on it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (86, 'It stands open over the steps down to the cellar.', 0, 0, 'examine trapdoor, open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The clockwork by its state: 0 run down (88), 1 wound (89).
INSERT INTO m VALUES (87, 'Beneath the lamp, a drum of brass clockwork turns the great cage of prisms, so that the light sweeps round and flashes.', 0, 0, 'examine clockwork', 88, 89, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (88, 'Its weight has run down. A square spindle sticks out of the drum, waiting for a crank handle.', 0, 0, 'examine clockwork, run down', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (89, 'It ticks steadily as the cage goes round.', 0, 0, 'examine clockwork, wound', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What the game's procedures say.
INSERT INTO m VALUES (90, 'You jam the end of the crank handle under the lid and heave. The old nails come away with a shriek, and there among some greasy rags lies a heavy <a href="2:1:2">iron key</a>.', 0, 0, 'open crate with the handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (91, 'The crate is already open.', 0, 0, 'open crate, already open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (92, 'You take the iron key. It is cold and heavy in your hand.', 0, 0, 'take key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Taking the cat by its appearance: 0 asleep on the trapdoor (126), 1 fed (127).
INSERT INTO m VALUES (93, 'The cat slides out of your arms like water', 0, 0, 'take cat', 126, 127, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (94, 'Better to talk to people than to try to carry them off.', 0, 0, 'take a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (95, 'The tower door is locked, and it will not move an inch.', 0, 0, 'tower door locked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (96, 'The key turns with a groan, and the lock gives. The tower door is unlocked.', 0, 0, 'unlock door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (97, 'The tower door is already unlocked.', 0, 0, 'unlock door, already unlocked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (98, 'The lock is a big old one. You will need its key.', 0, 0, 'unlock door without the key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Opening the door by its state: 0 locked (100), 1 unlocked (101).
INSERT INTO m VALUES (99, 'You put your shoulder to the tower door.', 0, 0, 'open door', 100, 101, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (100, 'It is locked fast.', 0, 0, 'open door, locked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (101, 'It swings open onto the stair. The way in is north.', 0, 0, 'open door, unlocked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (102, 'You unscrew the cap of the reservoir and pour in the whole can. The wick darkens as it drinks up the oil.', 0, 0, 'fill lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (103, 'The reservoir is full already, and the oil can is empty.', 0, 0, 'fill lamp, already full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (104, 'You have nothing to fill it with.', 0, 0, 'fill lamp without oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (105, 'You hold the lantern''s flame to the great wick, but it is bone dry and will not catch. The lamp needs oil.', 0, 0, 'light lamp, dry', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (106, 'You have nothing to light it with.', 0, 0, 'light lamp without a flame', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The cut scenes when the lamp is lit: the first's title, and its text in two paragraphs; the
-- second (its title 177) is the picture of the lit lighthouse (175), the end (110) and the closing
-- line (171), which the narrative shows too.
INSERT INTO m VALUES (107, 'The light of Gull Point', 0, 0, 'cut scene title', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (108, 'You open the little door of the lantern and hold its flame to the great wick. For a moment nothing happens. Then a blue flame runs all the way round it, steadies, and burns white.', 0, 0, 'cut scene', 109, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (109, 'Light floods the turning cage of prisms and sweeps out across the sea in a long white beam. Far out in the dark, a small boat that has been wallowing without a light turns its bow to the beam and makes for the harbour mouth, and across the water comes the long, deep note of her horn.', 1, 0, 'cut scene, second paragraph', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (110, 'Down on the quay a lantern is waving: Morwenna has seen the Mary Anne come round the point. Gull Point has its light again, and every boat is home.', 0, 0, 'the end', 171, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (111, 'The wind booms against the windows. You have reached the top of the tower.', 0, 0, 'first time in the lamp room', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The opening of the game, then a new paragraph.
INSERT INTO m VALUES (112, 'A night of storm at Gull Point. The lighthouse on the headland has gone dark, and somewhere out on the black water the fishing boats are trying to find their way home. Someone has to light the lamp.', 0, 0, 'start-up', 113, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (113, 'Type help if you would like a few hints, and hint when you are stuck.', 1, 0, 'start-up, hint', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (114, 'Light the great lamp at the top of the lighthouse, so that the boats can find the harbour. You can look, examine things (x nets), take and drop them, talk to people (talk to Morwenna), give things to them, see what you carry (i) and walk in ten directions (n, ne, e, se, s, sw, w, nw, u, d). Some things go together: unlock door with key. The buttons above the story do the same with a click; a right click on a thing in the lists, or a click on its name in the story, shows what else you can do with it; and hint tells you what to try next.', 0, 0, 'help', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (115, 'You turn your back on the dark tower and the sea.', 0, 0, 'quit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (116, 'The lantern is burning already.', 0, 0, 'light lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (117, 'The lid is nailed down hard. You get your fingers under its edge, but it will not budge: you need something to lever it up with.', 0, 0, 'open crate without a tool', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (118, 'The wick is ready, but the great cage of prisms stands still. A light that does not turn and flash could be any ship''s lantern to the boats: the clockwork must be wound first.', 0, 0, 'light lamp, clockwork run down', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (120, 'Tom''s grey cat is asleep on the trapdoor. When you reach for the ring it opens one yellow eye and growls. It will not be shifted for nothing.', 0, 0, 'down through the trapdoor, the cat on it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Opening the trapdoor by the cat's appearance: 0 asleep on it (122), 1 fed (123).
INSERT INTO m VALUES (121, '', 0, 0, 'open trapdoor', 122, 123, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (122, 'You bend to the trapdoor''s iron ring, but Tom''s grey cat opens one yellow eye and growls: it will not be shifted for nothing.', 0, 0, 'open trapdoor, the cat on it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (123, 'The trapdoor stands open already, over the steps down.', 0, 0, 'open trapdoor, open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (124, 'It lies curled up on the trapdoor, and its ribs show: nobody has fed it today.', 0, 0, 'examine cat, asleep', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (125, 'It has a fish supper inside it now, and it seems to have decided that you are a friend.', 0, 0, 'examine cat, fed', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (126, 'and curls up on the trapdoor again.', 0, 0, 'take cat, asleep', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (127, 'and sits down a little way off, offended.', 0, 0, 'take cat, fed', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (128, 'You turn the crank handle in the air. It wants a spindle to fit onto.', 0, 0, 'turn handle away from the clockwork', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (129, 'The spindle is square and stiff, and your fingers will not turn it. It needs a crank handle.', 0, 0, 'wind clockwork without the handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (130, 'You fit the crank handle onto the spindle and wind. The weight creaks up out of its well, and the great cage of prisms begins to turn, slow and steady.', 0, 0, 'wind clockwork', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (131, 'The clockwork is wound already, and the cage of prisms is turning.', 0, 0, 'wind clockwork, wound already', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (132, 'Tom''s grey cat opens its eyes at the smell of fish, uncurls, and takes it delicately from your fingers. It carries its supper off to the hearth, and the trapdoor is free at last: you heave it open on its hinges.', 0, 0, 'give fish to cat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (133, 'Tom''s grey cat has had its supper and wants nothing more from you.', 0, 0, 'give fish to cat, fed already', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- A paragraph of its own: it follows the room's description.
INSERT INTO m VALUES (134, 'Tom''s grey cat pads along after you, tail held high.', 1, 0, 'the cat follows', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- By the oil can's appearance: 0 full (165), 1 empty (166).
INSERT INTO m VALUES (135, '', 0, 0, 'pour oil away from the lamp', 165, 166, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (136, 'Morwenna turns back to her nets and the dark water.', 0, 0, 'the end of the conversation', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (138, 'empty oil can', 0, 0, 'oil can name, once empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (139, 'It is full to the brim, and heavier than it looks.', 0, 0, 'examine oil can, full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (140, 'You are carrying nothing.', 0, 0, 'drop alone, nothing carried', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (141, 'Drop what? Name one thing you carry (i lists them).', 0, 0, 'drop alone', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Hitting the crate with a thing by the crate's state: 0 nailed shut (144), 1 open (234).
INSERT INTO m VALUES (143, 'You bang on the crate with it.', 0, 0, 'hit crate with a thing', 144, 234, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (144, 'The old nails hold fast: they want levering out, not knocking in.', 0, 0, 'hit crate with a thing, nailed shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (146, 'The lantern is burning already, and you will want its flame tonight.', 0, 0, 'turn lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (147, 'It is empty now: every drop went into the great lamp.', 0, 0, 'examine oil can, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (148, 'Lamp oil, right to the brim. You screw the cap back on.', 0, 0, 'open oil can, full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (149, 'Not a drop is left. You screw the cap back on.', 0, 0, 'open oil can, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (165, 'You will want every drop of it for the great lamp at the top of the tower.', 0, 0, 'pour oil away from the lamp, full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (166, 'The can is empty: every drop of it is in the great lamp.', 0, 0, 'pour oil, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (167, 'The old boat is far too heavy for you to turn over alone.', 0, 0, 'turn boat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Use on a tool alone, away from what it serves.
INSERT INTO m VALUES (168, 'Use it on what? Name that as well (use key on door).', 0, 0, 'use a tool alone', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (169, 'The lantern is lit already, and lights your way wherever you carry it.', 0, 0, 'use lantern alone', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Quit asks first; yes gives up.
INSERT INTO m VALUES (170, 'Give up, and leave the light of Gull Point dark with the boats still out? Type yes to give up, or play on with anything else.', 0, 0, 'quit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The closing line, a paragraph of its own, written by procedures 13 (the win) and 101 (giving
-- up): 172 or 174, the score, 173.
INSERT INTO m VALUES (171, '', 1, 0, 'the closing line, written by procedures 13 and 101', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (172, 'You have won The Light at Gull Point, with a score of ', 0, 0, 'the closing line of the win, before the score', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (173, ' out of 50.', 0, 0, 'the closing line, after the score', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (174, 'The game is over, with a score of ', 0, 0, 'the closing line of giving up, before the score', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The picture of the lit lighthouse in the last cut scene, as the narrative shows a picture.
INSERT INTO m VALUES (175, '<p ALIGN=CENTER><img src = 2></p>', 1, 0, 'the last cut scene: the picture of the lit lighthouse', 110, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (176, 'Morwenna on the quay knows where Tom keeps his lamp oil. Talk to her, and hear her out.', 0, 0, 'hint: ask Morwenna for the oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The title of the last cut scene.
INSERT INTO m VALUES (177, 'The Light at Gull Point', 0, 0, 'the last cut scene''s title', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The conversation with Morwenna: choices and responses.
INSERT INTO m VALUES (150, 'Morwenna looks up.', 0, 0, 'choice, layer 0: the greeting (not shown)', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (151, 'Morwenna looks up from her nets. "You''ll be the one who came in on the afternoon bus. Well? Say what you want. I''m watching for my Jory."', 0, 0, 'response: greeting, first time', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (152, 'Morwenna looks up again. "Still here? That light won''t light itself."', 0, 0, 'response: greeting, later', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (153, 'Why is the lighthouse dark?', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (154, '"Tom Pascoe keeps the light, and Tom went over to Porthleven this morning, and the storm has kept him there. Nobody has lit it. And my Jory is out there in the Mary Anne with the rest of them."', 0, 0, 'response: why dark', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (155, 'I could light it for you.', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (156, '"Could you, now?" She looks you up and down. "The tower door is locked. Tom keeps his keys down in his cellar, in a crate at the foot of the steps, and you''ll want a light down there. And the lamp will be dry, mind. He never keeps the oil in the tower."', 0, 0, 'response: offer', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (157, 'Good night, Morwenna.', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (158, '"Good night to you, then."', 0, 0, 'response: good night', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (159, 'Where does he keep the oil?', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (160, '"In the boathouse, under the old boat, where the boys won''t find it. Go on, quick as you can."', 0, 0, 'response: the oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (161, 'I''ll go now.', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (162, '"Mind the steps in the dark. And hurry."', 0, 0, 'response: going', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (163, 'Is there anything else I should know?', 0, 0, 'choice', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (164, '"Mind Tom''s cat. It sleeps on the cellar trapdoor, and it won''t shift for anybody unless there''s something in it for the cat. And the light has to turn, or the boats won''t know it for ours: Tom winds the clockwork with the crank handle he keeps in the cottage."', 0, 0, 'response: anything else', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Replies to the verbs of the tool bar and the other game verbs, for whole classes of things:
-- the things the player can carry (Things), the fixtures (Fixtures) and the people (People).
INSERT INTO m VALUES (200, 'You keep hold of it. A thing thrown in this dark is a thing lost.', 0, 0, 'throw a thing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (201, 'That is not going anywhere, thrown or otherwise.', 0, 0, 'throw a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (202, 'Nobody here wants to be thrown anywhere, least of all tonight.', 0, 0, 'throw a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (203, 'You look about for somebody to give it to.', 0, 0, 'give a thing, to nobody', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (204, 'You can hardly give away what you cannot pick up.', 0, 0, 'give a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (205, 'What will you give? Name the thing as well as the person.', 0, 0, 'give a person, nothing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (206, 'You shift it about a little. That helps nobody.', 0, 0, 'push or pull a thing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (207, 'You push and pull, but it is not going anywhere.', 0, 0, 'push or pull a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (208, 'Shoving people about will not light the lamp.', 0, 0, 'push or pull a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (209, 'You turn it this way and that. It is just as it was.', 0, 0, 'turn a thing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (210, 'It is fixed where it stands, and will not turn.', 0, 0, 'turn a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (211, 'Nobody here wants turning round.', 0, 0, 'turn a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (212, 'Hitting it would only break it, and then where would you be?', 0, 0, 'hit a thing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (213, 'You give it a thump. Your hand hurts; nothing else changes.', 0, 0, 'hit a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (214, 'You would never strike anybody.', 0, 0, 'hit a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (215, 'That is not something you can open.', 0, 0, 'open anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (216, 'That is not something you can close.', 0, 0, 'close anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (217, 'You are hungry, but not that hungry.', 0, 0, 'eat a thing or a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (218, 'That is not something you can drink.', 0, 0, 'drink a thing or a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (219, 'What a thought!', 0, 0, 'eat or drink a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (220, 'Better to keep it with you than to leave it lying about.', 0, 0, 'place a thing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (221, 'That stays where it is.', 0, 0, 'place a fixture', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (222, 'People go where they please, not where you put them.', 0, 0, 'place a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (223, 'There is no lock on that.', 0, 0, 'unlock anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (224, 'That needs no filling.', 0, 0, 'fill anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (225, 'There is nothing in it to pour.', 0, 0, 'pour anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (226, 'That is not something you can light.', 0, 0, 'light anything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (227, 'You are not holding it.', 0, 0, 'throw, give or place a thing not carried', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Replies to verbs on single things and people.
INSERT INTO m VALUES (230, 'You hammer on the tower door with your fist. Nobody answers: Tom Pascoe is away in Porthleven.', 0, 0, 'hit door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (231, 'Break the only light on this coast? Not tonight.', 0, 0, 'hit great lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Kicking the crate by its state: 0 nailed shut (233), 1 open (234).
INSERT INTO m VALUES (232, 'You kick the crate.', 0, 0, 'hit crate', 233, 234, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (233, 'The lid is nailed fast. You need something to lever it up with.', 0, 0, 'hit crate, nailed shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (234, 'Its lid is off already.', 0, 0, 'hit crate, open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (235, 'Raw? You would sooner give it to somebody who likes fish.', 0, 0, 'eat fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (236, 'Lamp oil? Not even on a night like this.', 0, 0, 'drink oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (237, '"That tiddler?" Morwenna laughs. "Give it to Tom''s cat, my love. It''ll be your friend for life."', 0, 0, 'give fish to Morwenna', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (238, 'Morwenna shakes her head. "Keep it. You''ll have more need of it than me tonight."', 0, 0, 'give a thing to Morwenna', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (239, 'Tom''s grey cat sniffs at it and looks away, unimpressed.', 0, 0, 'give a thing to the cat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (240, 'Tom''s grey cat looks up at you hopefully. What will you give it?', 0, 0, 'give the cat, nothing', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (241, 'Talking to yourself already? The storm is getting to you.', 0, 0, 'talk to yourself', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (242, 'You cannot carry yourself. Your feet will have to do.', 0, 0, 'take yourself', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (243, 'The tower door is shut already. It is the lock that matters.', 0, 0, 'close door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (244, 'Better to leave the trapdoor as it is.', 0, 0, 'close trapdoor', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Closing the crate by its state: 0 nailed shut (246), 1 open (247).
INSERT INTO m VALUES (245, 'The crate''s lid', 0, 0, 'close crate', 246, 247, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (246, 'is nailed down already.', 0, 0, 'close crate, nailed shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (247, 'will not go back on: its nails are bent.', 0, 0, 'close crate, open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (248, 'The lantern''s little door stays shut: its flame needs no help.', 0, 0, 'open lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- By the oil can's appearance: 0 full (148), 1 empty (149).
INSERT INTO m VALUES (249, 'You unscrew the cap and look inside.', 0, 0, 'open oil can', 148, 149, 0, 0, 0, 0, 0, 0, 0, 0);

-- The walls that answer in words of their own.
INSERT INTO m VALUES (250, 'The sea is that way. You would rather not.', 0, 0, 'the sea', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (251, 'One step off the path and the wind would have you over the edge. You keep to the path.', 0, 0, 'the cliff edge', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (252, 'Only the iron rail stands between you and a long drop to the rocks. You hold on tight.', 0, 0, 'the gallery rail', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The hints: what to try next, and the words before a hint the game gives by itself.
-- A paragraph of its own: the hint follows whatever the turn said.
INSERT INTO m VALUES (260, 'You stop a moment to think.', 1, 0, 'hint when stuck', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (261, 'Old Morwenna on the quay knows the lighthouse better than anybody. Talk to her, and hear her out.', 0, 0, 'hint: talk to Morwenna', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (262, 'You will want the storm lantern from the boathouse: the cellar is dark, and the great lamp will need a flame.', 0, 0, 'hint: the lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (263, 'Tom''s cat will not leave the trapdoor for nothing. Was there not a fish caught in Morwenna''s nets?', 0, 0, 'hint: the fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (264, 'Give the fish to Tom''s cat.', 0, 0, 'hint: give the fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (265, 'The crate in the cellar is nailed shut. The crank handle in the cottage would lever it open.', 0, 0, 'hint: the handle for the crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (266, 'Open the crate in the cellar with the crank handle.', 0, 0, 'hint: open the crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (267, 'Take the iron key: it opens the tower.', 0, 0, 'hint: take the key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (268, 'Unlock the tower door with the key, and go up the stair inside.', 0, 0, 'hint: unlock the door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (269, 'The clockwork in the lamp room is wound with the crank handle from the cottage.', 0, 0, 'hint: the handle for the clockwork', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (270, 'Wind the clockwork in the lamp room with the crank handle.', 0, 0, 'hint: wind the clockwork', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (271, 'The lamp oil is under the upturned boat in the boathouse.', 0, 0, 'hint: the oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (272, 'Fill the great lamp with the oil.', 0, 0, 'hint: fill the lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (273, 'Light the great lamp with the storm lantern.', 0, 0, 'hint: light the lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The church clock across the harbour.
-- A paragraph of its own: the bell strikes whatever the turn said.
INSERT INTO m VALUES (280, 'Across the harbour the church clock strikes the hour. The wind tears the notes to pieces.', 1, 0, 'the church clock', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);


-- ===== ph, p: procedures ==========================================================================
-- ph: GNum, GType (1 ordinary, 3 automatic), GText
-- p:  GNum, GSeq, GLevel, GType, GOper, GFunc, GParam0 .. GParam5, GParent

-- Procedure 1: the start-up procedure (gv row -3): the quay's surroundings (room 43,
-- surroundings.sql) made the player's contents again, which shows them to the player, and the
-- opening words.
--     action 61: 1 3 43
--     action 1: 112 0 1
INSERT INTO ph VALUES (1, 3, 'Start-up');
INSERT INTO p VALUES (1, 0, 0, 5, 0, 61, 1, 3, 43, 0, 0, 0, -1);
INSERT INTO p VALUES (1, 1, 0, 5, 0, 1, 112, 0, 1, 0, 0, 0, -1);

-- Procedure 2: Help, the verb's procedure when it is given alone.
--     action 1: 114 0 1
INSERT INTO ph VALUES (2, 1, 'Help');
INSERT INTO p VALUES (2, 0, 0, 5, 0, 1, 114, 0, 1, 0, 0, 0, -1);

-- Procedure 3: through the tower door, the move procedure of the yard's way north.
--     [Condition]
--       IF
--         # the tower door is unlocked (state 1)
--         check 3 and: 3 2 1 0 1
--       THEN
--         # the player goes through, with the usual line
--         action 6: 0 1
--       ELSE
--         action 1: 95 0 1
--         action 6: 1 2
INSERT INTO ph VALUES (3, 1, 'Through the tower door');
INSERT INTO p VALUES (3, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (3, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (3, 2, 2, 3, 1, 3, 3, 2, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (3, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (3, 4, 2, 5, 0, 6, 0, 1, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (3, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (3, 6, 2, 5, 0, 1, 95, 0, 1, 0, 0, 0, 5);
INSERT INTO p VALUES (3, 7, 2, 5, 0, 6, 1, 2, 0, 0, 0, 0, 5);

-- Procedure 4: unlock the tower door with the iron key (also "use key on door" and "open door
-- with key"); five points.
--     [Condition]
--       IF
--         # the door is still locked
--         check 3 and: 3 2 1 0 0
--       THEN
--         action 3: 3 2 1 0 1
--         action 36: 1 0 1 0 5
--         action 1: 96 0 1
--       ELSE
--         action 1: 97 0 1
INSERT INTO ph VALUES (4, 1, 'Unlock the tower door with the key');
INSERT INTO p VALUES (4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (4, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 2, 2, 3, 1, 3, 3, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (4, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 4, 2, 5, 0, 3, 3, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (4, 5, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (4, 6, 2, 5, 0, 1, 96, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (4, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 8, 2, 5, 0, 1, 97, 0, 1, 0, 0, 0, 7);

-- Procedure 5: unlock the tower door, saying with nothing: with the key when it is carried.
--     [Condition]
--       IF
--         check 3 and: 3 2 1 0 0
--       THEN
--         [Condition]
--           IF
--             # the key is carried
--             check 1 and: 2 1 1 1 1
--           THEN
--             action 11: 4
--           ELSE
--             action 1: 98 0 1
--       ELSE
--         action 1: 97 0 1
INSERT INTO ph VALUES (5, 1, 'Unlock the tower door');
INSERT INTO p VALUES (5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (5, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 2, 2, 3, 1, 3, 3, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (5, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (5, 5, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (5, 6, 4, 3, 1, 1, 2, 1, 1, 1, 1, 0, 5);
INSERT INTO p VALUES (5, 7, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (5, 8, 4, 5, 0, 11, 4, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (5, 9, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (5, 10, 4, 5, 0, 1, 98, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (5, 11, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 12, 2, 5, 0, 1, 97, 0, 1, 0, 0, 0, 11);

-- Procedure 6: examine the crate: shut, empty, or what lies in it.
--     [Condition]
--       IF
--         # still nailed shut (state 0)
--         check 3 and: 3 1 1 0 0
--       THEN
--         action 1: 62 0 1
--       ELSE
--         # GV 2 := the number of objects inside the crate (room 30)
--         action 33: 1 1 30 2
--         [Condition]
--           IF
--             check 5 and: 2 2 1 0 0
--           THEN
--             # message 65 := the list of them as links and a full stop, shown after message 64
--             action 60: 1 30 65 2
--             action 24: 65 1 1 0 66
--             action 1: 64 0 1
--           ELSE
--             action 1: 63 0 1
INSERT INTO ph VALUES (6, 1, 'Examine the crate');
INSERT INTO p VALUES (6, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (6, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (6, 2, 2, 3, 1, 3, 3, 1, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (6, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (6, 4, 2, 5, 0, 1, 62, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (6, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (6, 6, 2, 5, 0, 33, 1, 1, 30, 2, 0, 0, 5);
INSERT INTO p VALUES (6, 7, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (6, 8, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (6, 9, 4, 3, 1, 5, 2, 2, 1, 0, 0, 0, 8);
INSERT INTO p VALUES (6, 10, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (6, 11, 4, 5, 0, 60, 1, 30, 65, 2, 0, 0, 10);
INSERT INTO p VALUES (6, 12, 4, 5, 0, 24, 65, 1, 1, 0, 66, 0, 10);
INSERT INTO p VALUES (6, 13, 4, 5, 0, 1, 64, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (6, 14, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (6, 15, 4, 5, 0, 1, 63, 0, 1, 0, 0, 0, 14);

-- Procedure 7: open the crate, saying with nothing: with the crank handle when it is carried,
-- else with bare fingers.
--     [Condition]
--       IF
--         check 3 and: 3 1 1 0 0
--       THEN
--         [Condition]
--           IF
--             # the crank handle is carried
--             check 1 and: 6 1 1 1 1
--           THEN
--             action 11: 32
--           ELSE
--             action 1: 117 0 1
--       ELSE
--         action 1: 91 0 1
INSERT INTO ph VALUES (7, 1, 'Open the crate');
INSERT INTO p VALUES (7, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (7, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 2, 2, 3, 1, 3, 3, 1, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (7, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (7, 5, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (7, 6, 4, 3, 1, 1, 6, 1, 1, 1, 1, 0, 5);
INSERT INTO p VALUES (7, 7, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (7, 8, 4, 5, 0, 11, 32, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (7, 9, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (7, 10, 4, 5, 0, 1, 117, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (7, 11, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 12, 2, 5, 0, 1, 91, 0, 1, 0, 0, 0, 11);

-- Procedure 8: take the iron key; ten points the first time (GV 1 remembers them).
--     action 5: 2 1 1
--     action 1: 92 0 1
--     [Condition]
--       IF
--         check 5 and: 1 0 1 0 0
--       THEN
--         action 7: 1 0 1 0 1
--         action 36: 1 0 1 0 10
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (8, 1, 'Take the key');
INSERT INTO p VALUES (8, 0, 0, 5, 0, 5, 2, 1, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (8, 1, 0, 5, 0, 1, 92, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (8, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (8, 3, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (8, 4, 2, 3, 1, 5, 1, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (8, 5, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (8, 6, 2, 5, 0, 7, 1, 0, 1, 0, 1, 0, 5);
INSERT INTO p VALUES (8, 7, 2, 5, 0, 36, 1, 0, 1, 0, 10, 0, 5);
INSERT INTO p VALUES (8, 8, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (8, 9, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 8);

-- Procedure 9: examine the upturned boat, and what is under it: the oil can, or, while Morwenna
-- has not told of it, deep shadows that she would know about.
--     action 1: 69 0 1
--     [Condition]
--       IF
--         # the oil can lies under the boat (room 31)
--         check 1 and: 4 1 1 1 31
--       THEN
--         action 1: 70 0 1
--       ELSE
--         [Condition]
--           IF
--             # Morwenna has not told of the oil: the can is still in limbo
--             check 1 and: 4 1 1 1 2
--           THEN
--             action 1: 453 0 1
--           ELSE
--             action 22: 1
INSERT INTO ph VALUES (9, 1, 'Examine the boat');
INSERT INTO p VALUES (9, 0, 0, 5, 0, 1, 69, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (9, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (9, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 3, 2, 3, 1, 1, 4, 1, 1, 1, 31, 0, 2);
INSERT INTO p VALUES (9, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 5, 2, 5, 0, 1, 70, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (9, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 7, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (9, 8, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (9, 9, 4, 3, 1, 1, 4, 1, 1, 1, 2, 0, 8);
INSERT INTO p VALUES (9, 10, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (9, 11, 4, 5, 0, 1, 453, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (9, 12, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (9, 13, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 10: Morwenna tells where the oil is (the response procedure of her answer): the
-- oil can comes out of limbo and lies under the boat; five points.
--     [Condition]
--       IF
--         check 1 and: 4 1 1 1 2
--       THEN
--         action 5: 4 1 31
--         action 36: 1 0 1 0 5
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (10, 1, 'Morwenna tells where the oil is');
INSERT INTO p VALUES (10, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (10, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (10, 2, 2, 3, 1, 1, 4, 1, 1, 1, 2, 0, 1);
INSERT INTO p VALUES (10, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (10, 4, 2, 5, 0, 5, 4, 1, 31, 0, 0, 0, 3);
INSERT INTO p VALUES (10, 5, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (10, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (10, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 6);

-- Procedure 11: fill the great lamp with the oil (also "pour", "put" and "use" the oil on it);
-- five points.
--     [Condition]
--       IF
--         # the lamp is dry (state 0)
--         check 3 and: 4 2 1 0 0
--       THEN
--         action 3: 4 2 1 0 1
--         # the can is empty now: its name (message 23 := message 138) and appearance 1
--         action 24: 23 0 1 0 138
--         action 2: 4 1 1 0 1
--         action 36: 1 0 1 0 5
--         action 1: 102 0 1
--       ELSE
--         action 1: 103 0 1
INSERT INTO ph VALUES (11, 1, 'Fill the great lamp with oil');
INSERT INTO p VALUES (11, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (11, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 2, 2, 3, 1, 3, 4, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (11, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 4, 2, 5, 0, 3, 4, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (11, 5, 2, 5, 0, 24, 23, 0, 1, 0, 138, 0, 3);
INSERT INTO p VALUES (11, 6, 2, 5, 0, 2, 4, 1, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (11, 7, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (11, 8, 2, 5, 0, 1, 102, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (11, 9, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 10, 2, 5, 0, 1, 103, 0, 1, 0, 0, 0, 9);

-- Procedure 12: fill the great lamp, saying with nothing: with the oil when it is carried.
--     [Condition]
--       IF
--         check 1 and: 4 1 1 1 1
--       THEN
--         action 11: 11
--       ELSE
--         action 1: 104 0 1
INSERT INTO ph VALUES (12, 1, 'Fill the great lamp');
INSERT INTO p VALUES (12, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (12, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (12, 2, 2, 3, 1, 1, 4, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (12, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (12, 4, 2, 5, 0, 11, 11, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (12, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (12, 6, 2, 5, 0, 1, 104, 0, 1, 0, 0, 0, 5);

-- Procedure 13: light the great lamp with the lantern (also "use lantern on lamp"): once it has
-- oil and turns, ten points, the boat's horn, and the closing line (message 171: what was won and
-- the score, written now); the cut scene of the lighting, then the last one, the picture of the
-- lit lighthouse and the closing line, so that they are read before the game-over window; the
-- picture and the end in the narrative too, and the end of the game.
--     [Condition]
--       IF
--         # the lamp has oil (state 1) and the clockwork is wound (state 1)
--         check 3 and: 4 2 1 0 1
--         check 3 and: 7 2 1 0 1
--       THEN
--         action 3: 4 2 1 0 2
--         action 36: 1 0 1 0 10
--         action 59: 2
--         # message 171 := message 172, the score (GV 18) and message 173
--         action 38: 2 0 18
--         action 24: 171 0 1 0 172
--         action 24: 171 1 3 0 18
--         action 24: 171 1 1 0 173
--         action 13: 108 107 1 0 0
--         action 13: 175 177 1 0 0
--         action 50: 2
--         action 1: 110 0 1
--         action 32
--       ELSE
--         [Condition]
--           IF
--             check 3 and: 4 2 1 0 0
--           THEN
--             action 1: 105 0 1
--           ELSE
--             action 1: 118 0 1
INSERT INTO ph VALUES (13, 1, 'Light the great lamp with the lantern');
INSERT INTO p VALUES (13, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (13, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 2, 2, 3, 1, 3, 4, 2, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (13, 3, 2, 3, 1, 3, 7, 2, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (13, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 5, 2, 5, 0, 3, 4, 2, 1, 0, 2, 0, 4);
INSERT INTO p VALUES (13, 6, 2, 5, 0, 36, 1, 0, 1, 0, 10, 0, 4);
INSERT INTO p VALUES (13, 7, 2, 5, 0, 59, 2, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 8, 2, 5, 0, 38, 2, 0, 18, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 9, 2, 5, 0, 24, 171, 0, 1, 0, 172, 0, 4);
INSERT INTO p VALUES (13, 10, 2, 5, 0, 24, 171, 1, 3, 0, 18, 0, 4);
INSERT INTO p VALUES (13, 11, 2, 5, 0, 24, 171, 1, 1, 0, 173, 0, 4);
INSERT INTO p VALUES (13, 12, 2, 5, 0, 13, 108, 107, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 13, 2, 5, 0, 13, 175, 177, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 14, 2, 5, 0, 50, 2, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 15, 2, 5, 0, 1, 110, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 16, 2, 5, 0, 32, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (13, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 18, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (13, 19, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (13, 20, 4, 3, 1, 3, 4, 2, 1, 0, 0, 0, 19);
INSERT INTO p VALUES (13, 21, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (13, 22, 4, 5, 0, 1, 105, 0, 1, 0, 0, 0, 21);
INSERT INTO p VALUES (13, 23, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (13, 24, 4, 5, 0, 1, 118, 0, 1, 0, 0, 0, 23);

-- Procedure 14: entering the lamp room (its enter procedure): the player carries its
-- surroundings about (surroundings.sql); five points the first time.
--     # the lamp room's surroundings (room 50) go about with the player
--     action 61: 1 3 50
--     [Condition]
--       IF
--         # the lamp room has not been visited yet (property bit 0)
--         check 4 and: 10 4 2 0 0
--       THEN
--         action 36: 1 0 1 0 5
--         action 1: 111 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (14, 3, 'Enter the lamp room');
INSERT INTO p VALUES (14, 0, 0, 5, 0, 61, 1, 3, 50, 0, 0, 0, -1);
INSERT INTO p VALUES (14, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (14, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (14, 3, 2, 3, 1, 4, 10, 4, 2, 0, 0, 0, 2);
INSERT INTO p VALUES (14, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (14, 5, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 4);
INSERT INTO p VALUES (14, 6, 2, 5, 0, 1, 111, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (14, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (14, 8, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 7);

-- Procedure 15: light the great lamp, saying with nothing: with the lantern when it is carried.
--     [Condition]
--       IF
--         check 1 and: 1 1 1 1 1
--       THEN
--         action 11: 13
--       ELSE
--         action 1: 106 0 1
INSERT INTO ph VALUES (15, 1, 'Light the great lamp');
INSERT INTO p VALUES (15, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (15, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (15, 2, 2, 3, 1, 1, 1, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (15, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (15, 4, 2, 5, 0, 11, 13, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (15, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (15, 6, 2, 5, 0, 1, 106, 0, 1, 0, 0, 0, 5);

-- Procedure 16: talk to Morwenna: the conversation, with her attitude shown.
--     action 23: 1 0 1
INSERT INTO ph VALUES (16, 1, 'Talk to Morwenna');
INSERT INTO p VALUES (16, 0, 0, 5, 0, 23, 1, 0, 1, 0, 0, 0, -1);

-- Procedure 17: Quit, the verb's procedure: it asks first. GV 17 := 2, which the pre-process
-- procedure of this turn counts down to 1: yes next (procedure 251, words.sql) gives up, any
-- other turn lets the question lapse.
--     action 7: 17 0 1 0 2
--     action 1: 170 0 1
INSERT INTO ph VALUES (17, 1, 'Quit');
INSERT INTO p VALUES (17, 0, 0, 5, 0, 7, 17, 0, 1, 0, 2, 0, -1);
INSERT INTO p VALUES (17, 1, 0, 5, 0, 1, 170, 0, 1, 0, 0, 0, -1);

-- Procedure 18: open the tower door, saying with nothing: locked with the key carried, it is
-- unlocked with the key; otherwise what happens depends on its state.
--     [Condition]
--       IF
--         # locked, and the key is carried
--         check 3 and: 3 2 1 0 0
--         check 1 and: 2 1 1 1 1
--       THEN
--         action 11: 4
--       ELSE
--         action 1: 99 0 4 0 3 2
INSERT INTO ph VALUES (18, 1, 'Open the tower door');
INSERT INTO p VALUES (18, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (18, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (18, 2, 2, 3, 1, 3, 3, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (18, 3, 2, 3, 1, 1, 2, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (18, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (18, 5, 2, 5, 0, 11, 4, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (18, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (18, 7, 2, 5, 0, 1, 99, 0, 4, 0, 3, 2, 6);

-- Procedure 19: examine the tower door: the text depends on its state.
--     action 1: 71 0 4 0 3 2
INSERT INTO ph VALUES (19, 1, 'Examine the tower door');
INSERT INTO p VALUES (19, 0, 0, 5, 0, 1, 71, 0, 4, 0, 3, 2, -1);

-- Procedure 20: examine the great lamp: the text depends on its state.
--     action 1: 74 0 4 0 4 2
INSERT INTO ph VALUES (20, 1, 'Examine the great lamp');
INSERT INTO p VALUES (20, 0, 0, 5, 0, 1, 74, 0, 4, 0, 4, 2, -1);

-- Procedures 21 to 31: examining the other things and people (the oil can by its appearance),
-- taking the cat (its text by its appearance), taking other people (the class handler), and
-- lighting the lantern: one message each.
--     action 1: 60 0 1
INSERT INTO ph VALUES (21, 1, 'Examine the lantern');
INSERT INTO p VALUES (21, 0, 0, 5, 0, 1, 60, 0, 1, 0, 0, 0, -1);
--     action 1: 61 0 1
INSERT INTO ph VALUES (22, 1, 'Examine the key');
INSERT INTO p VALUES (22, 0, 0, 5, 0, 1, 61, 0, 1, 0, 0, 0, -1);
--     action 1: 67 0 3 0 4 1
INSERT INTO ph VALUES (23, 1, 'Examine the oil can');
INSERT INTO p VALUES (23, 0, 0, 5, 0, 1, 67, 0, 3, 0, 4, 1, -1);

-- Procedure 24: examine the nets, and the fish caught in them.
--     action 1: 68 0 1
--     [Condition]
--       IF
--         # the fish is still in the nets (room 32)
--         check 1 and: 5 1 1 1 32
--       THEN
--         action 1: 81 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (24, 1, 'Examine the nets');
INSERT INTO p VALUES (24, 0, 0, 5, 0, 1, 68, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (24, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (24, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (24, 3, 2, 3, 1, 1, 5, 1, 1, 1, 32, 0, 2);
INSERT INTO p VALUES (24, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (24, 5, 2, 5, 0, 1, 81, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (24, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (24, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 6);
--     action 1: 77 0 1
INSERT INTO ph VALUES (25, 1, 'Examine the hearth');
INSERT INTO p VALUES (25, 0, 0, 5, 0, 1, 77, 0, 1, 0, 0, 0, -1);
--     action 1: 78 0 1
INSERT INTO ph VALUES (26, 1, 'Examine Morwenna');
INSERT INTO p VALUES (26, 0, 0, 5, 0, 1, 78, 0, 1, 0, 0, 0, -1);
--     action 1: 79 0 3 0 3 3
INSERT INTO ph VALUES (27, 1, 'Examine the cat');
INSERT INTO p VALUES (27, 0, 0, 5, 0, 1, 79, 0, 3, 0, 3, 3, -1);
--     action 1: 80 0 1
INSERT INTO ph VALUES (28, 1, 'Examine yourself');
INSERT INTO p VALUES (28, 0, 0, 5, 0, 1, 80, 0, 1, 0, 0, 0, -1);
--     action 1: 93 0 3 0 3 3
INSERT INTO ph VALUES (29, 1, 'Take the cat');
INSERT INTO p VALUES (29, 0, 0, 5, 0, 1, 93, 0, 3, 0, 3, 3, -1);
--     action 1: 94 0 1
INSERT INTO ph VALUES (30, 1, 'Take a person');
INSERT INTO p VALUES (30, 0, 0, 5, 0, 1, 94, 0, 1, 0, 0, 0, -1);
--     action 1: 116 0 1
INSERT INTO ph VALUES (31, 1, 'Light the lantern');
INSERT INTO p VALUES (31, 0, 0, 5, 0, 1, 116, 0, 1, 0, 0, 0, -1);

-- Procedure 32: open the crate with the crank handle (also "use handle on crate"), which makes
-- it a container holding the key.
--     [Condition]
--       IF
--         check 3 and: 3 1 1 0 0
--       THEN
--         action 3: 3 1 1 0 1
--         # its contents lie in room 30; the player sees them now
--         action 61: 3 1 30
--         action 1: 90 0 1
--       ELSE
--         action 1: 91 0 1
INSERT INTO ph VALUES (32, 1, 'Open the crate with the handle');
INSERT INTO p VALUES (32, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (32, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (32, 2, 2, 3, 1, 3, 3, 1, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (32, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (32, 4, 2, 5, 0, 3, 3, 1, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (32, 5, 2, 5, 0, 61, 3, 1, 30, 0, 0, 0, 3);
INSERT INTO p VALUES (32, 6, 2, 5, 0, 1, 90, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (32, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (32, 8, 2, 5, 0, 1, 91, 0, 1, 0, 0, 0, 7);

-- Procedure 33: give the fish to the cat (also "feed cat with fish", "throw fish to cat" and
-- "use fish on cat"): the cat wakes, eats, leaves the trapdoor and from now on follows the
-- player (its active task, procedure 34); five points.
--     [Condition]
--       IF
--         # the cat is still asleep on the trapdoor (appearance 0)
--         check 2 and: 3 3 1 0 0
--       THEN
--         action 2: 3 3 1 0 1
--         action 5: 5 1 2
--         action 21: 3 3 1 34
--         action 36: 1 0 1 0 5
--         action 1: 132 0 1
--       ELSE
--         action 1: 133 0 1
INSERT INTO ph VALUES (33, 1, 'Give the fish to the cat');
INSERT INTO p VALUES (33, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (33, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (33, 2, 2, 3, 1, 2, 3, 3, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (33, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (33, 4, 2, 5, 0, 2, 3, 3, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (33, 5, 2, 5, 0, 5, 5, 1, 2, 0, 0, 0, 3);
INSERT INTO p VALUES (33, 6, 2, 5, 0, 21, 3, 3, 1, 34, 0, 0, 3);
INSERT INTO p VALUES (33, 7, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (33, 8, 2, 5, 0, 1, 132, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (33, 9, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (33, 10, 2, 5, 0, 1, 133, 0, 1, 0, 0, 0, 9);

-- Procedure 34: the cat's active task: when the player has just left the cat's room for one of
-- the keeper's rooms (not the cliff path, the cellar or the windy gallery), it follows.
--     [Condition]
--       IF
--         # the player began the turn in the cat's room (the action room of a person's task)
--         check 17 and: 1 3 1 2 1
--         # ... and is now elsewhere (the person room of the task is the player's)
--         check 1 and: 1 3 2 5 3
--         check 1 and: 1 3 2 1 5
--         check 1 and: 1 3 2 1 8
--         check 1 and: 1 3 2 1 11
--       THEN
--         # the cat moves to the player's room
--         action 26: 3 3 5 0 4 5
--         action 1: 134 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (34, 3, 'The cat follows the player');
INSERT INTO p VALUES (34, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (34, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (34, 2, 2, 3, 1, 17, 1, 3, 1, 2, 1, 0, 1);
INSERT INTO p VALUES (34, 3, 2, 3, 1, 1, 1, 3, 2, 5, 3, 0, 1);
INSERT INTO p VALUES (34, 4, 2, 3, 1, 1, 1, 3, 2, 1, 5, 0, 1);
INSERT INTO p VALUES (34, 5, 2, 3, 1, 1, 1, 3, 2, 1, 8, 0, 1);
INSERT INTO p VALUES (34, 6, 2, 3, 1, 1, 1, 3, 2, 1, 11, 0, 1);
INSERT INTO p VALUES (34, 7, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (34, 8, 2, 5, 0, 26, 3, 3, 5, 0, 4, 5, 7);
INSERT INTO p VALUES (34, 9, 2, 5, 0, 1, 134, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (34, 10, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (34, 11, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 10);

-- Procedure 35: down through the trapdoor, the move procedure of the cottage's way down.
--     [Condition]
--       IF
--         # the cat has been fed and has left the trapdoor
--         check 2 and: 3 3 1 0 1
--       THEN
--         action 6: 0 1
--       ELSE
--         action 1: 120 0 1
--         action 6: 1 2
INSERT INTO ph VALUES (35, 1, 'Down through the trapdoor');
INSERT INTO p VALUES (35, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (35, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (35, 2, 2, 3, 1, 2, 3, 3, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (35, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (35, 4, 2, 5, 0, 6, 0, 1, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (35, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (35, 6, 2, 5, 0, 1, 120, 0, 1, 0, 0, 0, 5);
INSERT INTO p VALUES (35, 7, 2, 5, 0, 6, 1, 2, 0, 0, 0, 0, 5);

-- Procedure 36: wind the clockwork with the crank handle (also "turn clockwork with handle",
-- "put handle on clockwork" and "use handle on clockwork"); five points.
--     [Condition]
--       IF
--         # the clockwork has run down (state 0)
--         check 3 and: 7 2 1 0 0
--       THEN
--         action 3: 7 2 1 0 1
--         action 36: 1 0 1 0 5
--         action 1: 130 0 1
--       ELSE
--         action 1: 131 0 1
INSERT INTO ph VALUES (36, 1, 'Wind the clockwork with the handle');
INSERT INTO p VALUES (36, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (36, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (36, 2, 2, 3, 1, 3, 7, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (36, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (36, 4, 2, 5, 0, 3, 7, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (36, 5, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (36, 6, 2, 5, 0, 1, 130, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (36, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (36, 8, 2, 5, 0, 1, 131, 0, 1, 0, 0, 0, 7);

-- Procedure 37: wind the clockwork, saying with nothing: with the handle when it is carried.
--     [Condition]
--       IF
--         check 1 and: 6 1 1 1 1
--       THEN
--         action 11: 36
--       ELSE
--         action 1: 129 0 1
INSERT INTO ph VALUES (37, 1, 'Wind the clockwork');
INSERT INTO p VALUES (37, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (37, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (37, 2, 2, 3, 1, 1, 6, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (37, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (37, 4, 2, 5, 0, 11, 36, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (37, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (37, 6, 2, 5, 0, 1, 129, 0, 1, 0, 0, 0, 5);

-- Procedure 38: turn the crank handle: on the clockwork when the player is in the lamp room.
--     [Condition]
--       IF
--         check 1 and: 1 3 1 1 10
--       THEN
--         action 11: 36
--       ELSE
--         action 1: 128 0 1
INSERT INTO ph VALUES (38, 1, 'Turn the crank handle');
INSERT INTO p VALUES (38, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (38, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (38, 2, 2, 3, 1, 1, 1, 3, 1, 1, 10, 0, 1);
INSERT INTO p VALUES (38, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (38, 4, 2, 5, 0, 11, 36, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (38, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (38, 6, 2, 5, 0, 1, 128, 0, 1, 0, 0, 0, 5);

-- Procedures 39 to 43: examining the clockwork (by its state), the trapdoor (by the cat's
-- appearance), the fish and the handle, and opening the trapdoor (by the cat's appearance).
--     action 1: 87 0 4 0 7 2
INSERT INTO ph VALUES (39, 1, 'Examine the clockwork');
INSERT INTO p VALUES (39, 0, 0, 5, 0, 1, 87, 0, 4, 0, 7, 2, -1);
--     action 1: 84 0 3 0 3 3
INSERT INTO ph VALUES (40, 1, 'Examine the trapdoor');
INSERT INTO p VALUES (40, 0, 0, 5, 0, 1, 84, 0, 3, 0, 3, 3, -1);
--     action 1: 121 0 3 0 3 3
INSERT INTO ph VALUES (41, 1, 'Open the trapdoor');
INSERT INTO p VALUES (41, 0, 0, 5, 0, 1, 121, 0, 3, 0, 3, 3, -1);
--     action 1: 82 0 1
INSERT INTO ph VALUES (42, 1, 'Examine the fish');
INSERT INTO p VALUES (42, 0, 0, 5, 0, 1, 82, 0, 1, 0, 0, 0, -1);
--     action 1: 83 0 1
INSERT INTO ph VALUES (43, 1, 'Examine the crank handle');
INSERT INTO p VALUES (43, 0, 0, 5, 0, 1, 83, 0, 1, 0, 0, 0, -1);

-- Procedure 44: Hint, the verb's procedure when it is given alone, and the hint the game gives
-- by itself (procedure 49): the first thing still to do, in the order of the walk through. The
-- turns without progress count again from here. Talking to Morwenna comes first only while
-- nothing has been done (no points yet); the oil she tells of is hinted at the top of the tower.
--     action 7: 11 0 1 0 0
--     [Condition]
--       IF
--         # Morwenna has not told of the oil (the can is in limbo), and the score is 0
--         check 1 and: 4 1 1 1 2
--         check 15 and: 0 1 0
--       THEN
--         action 1: 261 0 1
--       ELSE
--         [Condition]
--           IF
--             # the lantern is not carried
--             check 1 and: 1 1 2 1 1
--           THEN
--             action 1: 262 0 1
--           ELSE
--             [Condition]
--               IF
--                 # the tower door is still locked
--                 check 3 and: 3 2 1 0 0
--               THEN
--                 action 11: 45
--               ELSE
--                 action 11: 46
INSERT INTO ph VALUES (44, 1, 'Hint');
INSERT INTO p VALUES (44, 0, 0, 5, 0, 7, 11, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (44, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (44, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (44, 3, 2, 3, 1, 1, 4, 1, 1, 1, 2, 0, 2);
INSERT INTO p VALUES (44, 4, 2, 3, 1, 15, 0, 1, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (44, 5, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (44, 6, 2, 5, 0, 1, 261, 0, 1, 0, 0, 0, 5);
INSERT INTO p VALUES (44, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (44, 8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (44, 9, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (44, 10, 4, 3, 1, 1, 1, 1, 2, 1, 1, 0, 9);
INSERT INTO p VALUES (44, 11, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (44, 12, 4, 5, 0, 1, 262, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (44, 13, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (44, 14, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 13);
INSERT INTO p VALUES (44, 15, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (44, 16, 6, 3, 1, 3, 3, 2, 1, 0, 0, 0, 15);
INSERT INTO p VALUES (44, 17, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (44, 18, 6, 5, 0, 11, 45, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (44, 19, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (44, 20, 6, 5, 0, 11, 46, 0, 0, 0, 0, 0, 19);

-- Procedure 45: the hint on the way to the key.
--     [Condition]
--       IF
--         # the key is carried
--         check 1 and: 2 1 1 1 1
--       THEN
--         action 1: 268 0 1
--       ELSE
--         [Condition]
--           IF
--             # the cat is still asleep on the trapdoor
--             check 2 and: 3 3 1 0 0
--           THEN
--             [Condition]
--               IF
--                 # the fish is carried
--                 check 1 and: 5 1 1 1 1
--               THEN
--                 action 1: 264 0 1
--               ELSE
--                 action 1: 263 0 1
--           ELSE
--             [Condition]
--               IF
--                 # the crate is still nailed shut
--                 check 3 and: 3 1 1 0 0
--               THEN
--                 [Condition]
--                   IF
--                     # the crank handle is carried
--                     check 1 and: 6 1 1 1 1
--                   THEN
--                     action 1: 266 0 1
--                   ELSE
--                     action 1: 265 0 1
--               ELSE
--                 action 1: 267 0 1
INSERT INTO ph VALUES (45, 1, 'Hint: the way to the key');
INSERT INTO p VALUES (45, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (45, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (45, 2, 2, 3, 1, 1, 2, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (45, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (45, 4, 2, 5, 0, 1, 268, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (45, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (45, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (45, 7, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (45, 8, 4, 3, 1, 2, 3, 3, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (45, 9, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (45, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (45, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (45, 12, 6, 3, 1, 1, 5, 1, 1, 1, 1, 0, 11);
INSERT INTO p VALUES (45, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (45, 14, 6, 5, 0, 1, 264, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (45, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (45, 16, 6, 5, 0, 1, 263, 0, 1, 0, 0, 0, 15);
INSERT INTO p VALUES (45, 17, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (45, 18, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (45, 19, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (45, 20, 6, 3, 1, 3, 3, 1, 1, 0, 0, 0, 19);
INSERT INTO p VALUES (45, 21, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (45, 22, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 21);
INSERT INTO p VALUES (45, 23, 7, 6, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (45, 24, 8, 3, 1, 1, 6, 1, 1, 1, 1, 0, 23);
INSERT INTO p VALUES (45, 25, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (45, 26, 8, 5, 0, 1, 266, 0, 1, 0, 0, 0, 25);
INSERT INTO p VALUES (45, 27, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (45, 28, 8, 5, 0, 1, 265, 0, 1, 0, 0, 0, 27);
INSERT INTO p VALUES (45, 29, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (45, 30, 6, 5, 0, 1, 267, 0, 1, 0, 0, 0, 29);

-- Procedure 46: the hint at the top of the tower.
--     [Condition]
--       IF
--         # the clockwork has run down
--         check 3 and: 7 2 1 0 0
--       THEN
--         [Condition]
--           IF
--             check 1 and: 6 1 1 1 1
--           THEN
--             action 1: 270 0 1
--           ELSE
--             action 1: 269 0 1
--       ELSE
--         [Condition]
--           IF
--             # the great lamp is dry
--             check 3 and: 4 2 1 0 0
--           THEN
--             [Condition]
--               IF
--                 # the oil can is carried
--                 check 1 and: 4 1 1 1 1
--               THEN
--                 action 1: 272 0 1
--               ELSE
--                 [Condition]
--                   IF
--                     # Morwenna has not told of the oil: the can is in limbo
--                     check 1 and: 4 1 1 1 2
--                   THEN
--                     action 1: 176 0 1
--                   ELSE
--                     action 1: 271 0 1
--           ELSE
--             action 1: 273 0 1
INSERT INTO ph VALUES (46, 1, 'Hint: the top of the tower');
INSERT INTO p VALUES (46, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (46, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (46, 2, 2, 3, 1, 3, 7, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (46, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (46, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (46, 5, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (46, 6, 4, 3, 1, 1, 6, 1, 1, 1, 1, 0, 5);
INSERT INTO p VALUES (46, 7, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (46, 8, 4, 5, 0, 1, 270, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (46, 9, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (46, 10, 4, 5, 0, 1, 269, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (46, 11, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (46, 12, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (46, 13, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (46, 14, 4, 3, 1, 3, 4, 2, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (46, 15, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (46, 16, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (46, 17, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 16);
INSERT INTO p VALUES (46, 18, 6, 3, 1, 1, 4, 1, 1, 1, 1, 0, 17);
INSERT INTO p VALUES (46, 19, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 16);
INSERT INTO p VALUES (46, 20, 6, 5, 0, 1, 272, 0, 1, 0, 0, 0, 19);
INSERT INTO p VALUES (46, 21, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 16);
INSERT INTO p VALUES (46, 22, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 21);
INSERT INTO p VALUES (46, 23, 7, 6, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (46, 24, 8, 3, 1, 1, 4, 1, 1, 1, 2, 0, 23);
INSERT INTO p VALUES (46, 25, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (46, 26, 8, 5, 0, 1, 176, 0, 1, 0, 0, 0, 25);
INSERT INTO p VALUES (46, 27, 7, 8, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (46, 28, 8, 5, 0, 1, 271, 0, 1, 0, 0, 0, 27);
INSERT INTO p VALUES (46, 29, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (46, 30, 4, 5, 0, 1, 273, 0, 1, 0, 0, 0, 29);

-- Procedure 47: the pre-process procedure (gv row -4), run after each turn's clock moves on:
-- the church clock, the hint when the player is stuck, and Quit's question counted down.
--     action 11: 48
--     action 11: 49
--     action 11: 102
INSERT INTO ph VALUES (47, 3, 'After the clock moves on');
INSERT INTO p VALUES (47, 0, 0, 5, 0, 11, 48, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (47, 1, 0, 5, 0, 11, 49, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (47, 2, 0, 5, 0, 11, 102, 0, 0, 0, 0, 0, -1);

-- Procedure 48: at every full hour the church clock strikes across the harbour, with its bell.
--     # GV 9 := the minutes of the game clock
--     action 38: 0 3 9
--     [Condition]
--       IF
--         check 5 and: 9 0 1 0 0
--       THEN
--         action 59: 1
--         action 1: 280 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (48, 3, 'The church clock');
INSERT INTO p VALUES (48, 0, 0, 5, 0, 38, 0, 3, 9, 0, 0, 0, -1);
INSERT INTO p VALUES (48, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (48, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (48, 3, 2, 3, 1, 5, 9, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (48, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (48, 5, 2, 5, 0, 59, 1, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (48, 6, 2, 5, 0, 1, 280, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (48, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (48, 8, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 7);

-- Procedure 49: GV 11 counts the turns since the score last changed or the last hint (GV 12
-- holds the score of the turn before); after fifteen of them the game gives a hint by itself.
--     [Condition]
--       IF
--         # the score is not what it was the turn before
--         check 15 and: 1 2 12
--       THEN
--         action 38: 2 0 12
--         action 7: 11 0 1 0 0
--       ELSE
--         action 7: 11 1 1 0 1
--         [Condition]
--           IF
--             check 5 and: 11 4 1 0 15
--           THEN
--             action 1: 260 0 1
--             action 11: 44
--           ELSE
--             action 22: 1
INSERT INTO ph VALUES (49, 3, 'A hint when stuck');
INSERT INTO p VALUES (49, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (49, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (49, 2, 2, 3, 1, 15, 1, 2, 12, 0, 0, 0, 1);
INSERT INTO p VALUES (49, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (49, 4, 2, 5, 0, 38, 2, 0, 12, 0, 0, 0, 3);
INSERT INTO p VALUES (49, 5, 2, 5, 0, 7, 11, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (49, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (49, 7, 2, 5, 0, 7, 11, 1, 1, 0, 1, 0, 6);
INSERT INTO p VALUES (49, 8, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (49, 9, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (49, 10, 4, 3, 1, 5, 11, 4, 1, 0, 15, 0, 9);
INSERT INTO p VALUES (49, 11, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (49, 12, 4, 5, 0, 1, 260, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (49, 13, 4, 5, 0, 11, 44, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (49, 14, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (49, 15, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 14);

-- Procedures 50 to 52: the walls that answer in their own words, the move procedures of the
-- ways back into the same room: a reply, and the move prevented without the usual line.
--     action 1: 250 0 1
--     action 6: 1 2
INSERT INTO ph VALUES (50, 1, 'The sea');
INSERT INTO p VALUES (50, 0, 0, 5, 0, 1, 250, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (50, 1, 0, 5, 0, 6, 1, 2, 0, 0, 0, 0, -1);
--     action 1: 251 0 1
--     action 6: 1 2
INSERT INTO ph VALUES (51, 1, 'The cliff edge');
INSERT INTO p VALUES (51, 0, 0, 5, 0, 1, 251, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (51, 1, 0, 5, 0, 6, 1, 2, 0, 0, 0, 0, -1);
--     action 1: 252 0 1
--     action 6: 1 2
INSERT INTO ph VALUES (52, 1, 'The gallery rail');
INSERT INTO p VALUES (52, 0, 0, 5, 0, 1, 252, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (52, 1, 0, 5, 0, 6, 1, 2, 0, 0, 0, 0, -1);

-- Procedure 53: pour the oil, saying where not: into the great lamp when the player is beside
-- it, else why not (by the can's appearance, full or empty).
--     [Condition]
--       IF
--         check 1 and: 1 3 1 1 10
--       THEN
--         action 11: 11
--       ELSE
--         action 1: 135 0 3 0 4 1
INSERT INTO ph VALUES (53, 1, 'Pour the oil');
INSERT INTO p VALUES (53, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (53, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (53, 2, 2, 3, 1, 1, 1, 3, 1, 1, 10, 0, 1);
INSERT INTO p VALUES (53, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (53, 4, 2, 5, 0, 11, 11, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (53, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (53, 6, 2, 5, 0, 1, 135, 0, 3, 0, 4, 1, 5);

-- Procedures 54 to 64: replies to verbs on single things and people, one message each (the
-- kicked and the closed crate by its state), but giving the cat nothing, which gives it the fish
-- when the player has it.
--     action 1: 237 0 1
INSERT INTO ph VALUES (54, 1, 'Give the fish to Morwenna');
INSERT INTO p VALUES (54, 0, 0, 5, 0, 1, 237, 0, 1, 0, 0, 0, -1);
--     action 1: 238 0 1
INSERT INTO ph VALUES (55, 1, 'Give a thing to Morwenna');
INSERT INTO p VALUES (55, 0, 0, 5, 0, 1, 238, 0, 1, 0, 0, 0, -1);
--     action 1: 239 0 1
INSERT INTO ph VALUES (56, 1, 'Give a thing to the cat');
INSERT INTO p VALUES (56, 0, 0, 5, 0, 1, 239, 0, 1, 0, 0, 0, -1);
--     [Condition]
--       IF
--         # the fish is carried
--         check 1 and: 5 1 1 1 1
--       THEN
--         action 11: 33
--       ELSE
--         action 1: 240 0 1
INSERT INTO ph VALUES (57, 1, 'Give the cat something');
INSERT INTO p VALUES (57, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (57, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (57, 2, 2, 3, 1, 1, 5, 1, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (57, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (57, 4, 2, 5, 0, 11, 33, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (57, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (57, 6, 2, 5, 0, 1, 240, 0, 1, 0, 0, 0, 5);
--     action 1: 241 0 1
INSERT INTO ph VALUES (58, 1, 'Talk to yourself');
INSERT INTO p VALUES (58, 0, 0, 5, 0, 1, 241, 0, 1, 0, 0, 0, -1);
--     action 1: 242 0 1
INSERT INTO ph VALUES (59, 1, 'Take yourself');
INSERT INTO p VALUES (59, 0, 0, 5, 0, 1, 242, 0, 1, 0, 0, 0, -1);
--     action 1: 230 0 1
INSERT INTO ph VALUES (60, 1, 'Hit the tower door');
INSERT INTO p VALUES (60, 0, 0, 5, 0, 1, 230, 0, 1, 0, 0, 0, -1);
--     action 1: 231 0 1
INSERT INTO ph VALUES (61, 1, 'Hit the great lamp');
INSERT INTO p VALUES (61, 0, 0, 5, 0, 1, 231, 0, 1, 0, 0, 0, -1);
--     action 1: 232 0 4 0 3 1
INSERT INTO ph VALUES (62, 1, 'Kick the crate');
INSERT INTO p VALUES (62, 0, 0, 5, 0, 1, 232, 0, 4, 0, 3, 1, -1);
--     action 1: 235 0 1
INSERT INTO ph VALUES (63, 1, 'Eat the fish');
INSERT INTO p VALUES (63, 0, 0, 5, 0, 1, 235, 0, 1, 0, 0, 0, -1);
--     action 1: 236 0 1
INSERT INTO ph VALUES (64, 1, 'Drink the oil');
INSERT INTO p VALUES (64, 0, 0, 5, 0, 1, 236, 0, 1, 0, 0, 0, -1);

-- Procedures 65 to 91: the replies of the classes Things (2), Fixtures (3) and People (1) to the
-- verbs of the tool bar and the other game verbs, one message each; throwing, giving and placing
-- a thing say so when the player is not holding it.
--     [Condition]
--       IF
--         # the thing is carried (the context subject is in room 1)
--         check 1 and: 1 5 1 1 1
--       THEN
--         action 1: 200 0 1
--       ELSE
--         action 1: 227 0 1
INSERT INTO ph VALUES (65, 1, 'Throw a thing');
INSERT INTO p VALUES (65, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (65, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (65, 2, 2, 3, 1, 1, 1, 5, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (65, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (65, 4, 2, 5, 0, 1, 200, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (65, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (65, 6, 2, 5, 0, 1, 227, 0, 1, 0, 0, 0, 5);
--     action 1: 201 0 1
INSERT INTO ph VALUES (66, 1, 'Throw a fixture');
INSERT INTO p VALUES (66, 0, 0, 5, 0, 1, 201, 0, 1, 0, 0, 0, -1);
--     action 1: 202 0 1
INSERT INTO ph VALUES (67, 1, 'Throw a person');
INSERT INTO p VALUES (67, 0, 0, 5, 0, 1, 202, 0, 1, 0, 0, 0, -1);
--     [Condition]
--       IF
--         # the thing is carried (the context subject is in room 1)
--         check 1 and: 1 5 1 1 1
--       THEN
--         action 1: 203 0 1
--       ELSE
--         action 1: 227 0 1
INSERT INTO ph VALUES (68, 1, 'Give a thing to nobody');
INSERT INTO p VALUES (68, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (68, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (68, 2, 2, 3, 1, 1, 1, 5, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (68, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (68, 4, 2, 5, 0, 1, 203, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (68, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (68, 6, 2, 5, 0, 1, 227, 0, 1, 0, 0, 0, 5);
--     action 1: 204 0 1
INSERT INTO ph VALUES (69, 1, 'Give a fixture');
INSERT INTO p VALUES (69, 0, 0, 5, 0, 1, 204, 0, 1, 0, 0, 0, -1);
--     action 1: 205 0 1
INSERT INTO ph VALUES (70, 1, 'Give a person nothing');
INSERT INTO p VALUES (70, 0, 0, 5, 0, 1, 205, 0, 1, 0, 0, 0, -1);
--     action 1: 206 0 1
INSERT INTO ph VALUES (71, 1, 'Push or pull a thing');
INSERT INTO p VALUES (71, 0, 0, 5, 0, 1, 206, 0, 1, 0, 0, 0, -1);
--     action 1: 207 0 1
INSERT INTO ph VALUES (72, 1, 'Push or pull a fixture');
INSERT INTO p VALUES (72, 0, 0, 5, 0, 1, 207, 0, 1, 0, 0, 0, -1);
--     action 1: 208 0 1
INSERT INTO ph VALUES (73, 1, 'Push or pull a person');
INSERT INTO p VALUES (73, 0, 0, 5, 0, 1, 208, 0, 1, 0, 0, 0, -1);
--     action 1: 209 0 1
INSERT INTO ph VALUES (74, 1, 'Turn a thing');
INSERT INTO p VALUES (74, 0, 0, 5, 0, 1, 209, 0, 1, 0, 0, 0, -1);
--     action 1: 210 0 1
INSERT INTO ph VALUES (75, 1, 'Turn a fixture');
INSERT INTO p VALUES (75, 0, 0, 5, 0, 1, 210, 0, 1, 0, 0, 0, -1);
--     action 1: 211 0 1
INSERT INTO ph VALUES (76, 1, 'Turn a person');
INSERT INTO p VALUES (76, 0, 0, 5, 0, 1, 211, 0, 1, 0, 0, 0, -1);
--     action 1: 212 0 1
INSERT INTO ph VALUES (77, 1, 'Hit a thing');
INSERT INTO p VALUES (77, 0, 0, 5, 0, 1, 212, 0, 1, 0, 0, 0, -1);
--     action 1: 213 0 1
INSERT INTO ph VALUES (78, 1, 'Hit a fixture');
INSERT INTO p VALUES (78, 0, 0, 5, 0, 1, 213, 0, 1, 0, 0, 0, -1);
--     action 1: 214 0 1
INSERT INTO ph VALUES (79, 1, 'Hit a person');
INSERT INTO p VALUES (79, 0, 0, 5, 0, 1, 214, 0, 1, 0, 0, 0, -1);
--     action 1: 215 0 1
INSERT INTO ph VALUES (80, 1, 'Open anything');
INSERT INTO p VALUES (80, 0, 0, 5, 0, 1, 215, 0, 1, 0, 0, 0, -1);
--     action 1: 216 0 1
INSERT INTO ph VALUES (81, 1, 'Close anything');
INSERT INTO p VALUES (81, 0, 0, 5, 0, 1, 216, 0, 1, 0, 0, 0, -1);
--     action 1: 217 0 1
INSERT INTO ph VALUES (82, 1, 'Eat a thing or a fixture');
INSERT INTO p VALUES (82, 0, 0, 5, 0, 1, 217, 0, 1, 0, 0, 0, -1);
--     action 1: 218 0 1
INSERT INTO ph VALUES (83, 1, 'Drink a thing or a fixture');
INSERT INTO p VALUES (83, 0, 0, 5, 0, 1, 218, 0, 1, 0, 0, 0, -1);
--     action 1: 219 0 1
INSERT INTO ph VALUES (84, 1, 'Eat or drink a person');
INSERT INTO p VALUES (84, 0, 0, 5, 0, 1, 219, 0, 1, 0, 0, 0, -1);
--     [Condition]
--       IF
--         # the thing is carried (the context subject is in room 1)
--         check 1 and: 1 5 1 1 1
--       THEN
--         action 1: 220 0 1
--       ELSE
--         action 1: 227 0 1
INSERT INTO ph VALUES (85, 1, 'Place a thing');
INSERT INTO p VALUES (85, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (85, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (85, 2, 2, 3, 1, 1, 1, 5, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (85, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (85, 4, 2, 5, 0, 1, 220, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (85, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (85, 6, 2, 5, 0, 1, 227, 0, 1, 0, 0, 0, 5);
--     action 1: 221 0 1
INSERT INTO ph VALUES (86, 1, 'Place a fixture');
INSERT INTO p VALUES (86, 0, 0, 5, 0, 1, 221, 0, 1, 0, 0, 0, -1);
--     action 1: 222 0 1
INSERT INTO ph VALUES (87, 1, 'Place a person');
INSERT INTO p VALUES (87, 0, 0, 5, 0, 1, 222, 0, 1, 0, 0, 0, -1);
--     action 1: 223 0 1
INSERT INTO ph VALUES (88, 1, 'Unlock anything');
INSERT INTO p VALUES (88, 0, 0, 5, 0, 1, 223, 0, 1, 0, 0, 0, -1);
--     action 1: 224 0 1
INSERT INTO ph VALUES (89, 1, 'Fill anything');
INSERT INTO p VALUES (89, 0, 0, 5, 0, 1, 224, 0, 1, 0, 0, 0, -1);
--     action 1: 225 0 1
INSERT INTO ph VALUES (90, 1, 'Pour anything');
INSERT INTO p VALUES (90, 0, 0, 5, 0, 1, 225, 0, 1, 0, 0, 0, -1);
--     action 1: 226 0 1
INSERT INTO ph VALUES (91, 1, 'Light anything');
INSERT INTO p VALUES (91, 0, 0, 5, 0, 1, 226, 0, 1, 0, 0, 0, -1);

-- Procedures 92 to 96: closing the tower door, the trapdoor and the crate (by its state), and
-- opening the lantern and the oil can (by its appearance): one message each.
--     action 1: 243 0 1
INSERT INTO ph VALUES (92, 1, 'Close the tower door');
INSERT INTO p VALUES (92, 0, 0, 5, 0, 1, 243, 0, 1, 0, 0, 0, -1);
--     action 1: 244 0 1
INSERT INTO ph VALUES (93, 1, 'Close the trapdoor');
INSERT INTO p VALUES (93, 0, 0, 5, 0, 1, 244, 0, 1, 0, 0, 0, -1);
--     action 1: 245 0 4 0 3 1
INSERT INTO ph VALUES (94, 1, 'Close the crate');
INSERT INTO p VALUES (94, 0, 0, 5, 0, 1, 245, 0, 4, 0, 3, 1, -1);
--     action 1: 248 0 1
INSERT INTO ph VALUES (95, 1, 'Open the lantern');
INSERT INTO p VALUES (95, 0, 0, 5, 0, 1, 248, 0, 1, 0, 0, 0, -1);
--     action 1: 249 0 3 0 4 1
INSERT INTO ph VALUES (96, 1, 'Open the oil can');
INSERT INTO p VALUES (96, 0, 0, 5, 0, 1, 249, 0, 3, 0, 4, 1, -1);

-- Procedure 97: the conversation with Morwenna ends (the response procedure of the last words):
-- she goes back to watching the sea, which the narrative tells once the window closes.
--     action 1: 136 0 1
INSERT INTO ph VALUES (97, 1, 'Morwenna turns back to the sea');
INSERT INTO p VALUES (97, 0, 0, 5, 0, 1, 136, 0, 1, 0, 0, 0, -1);

-- Procedure 98: Drop, the verb's procedure when it names nothing carried (as "drop all" does):
-- nothing carried, or which thing?
--     # GV 13 := the number of objects carried
--     action 33: 1 1 1 13
--     [Condition]
--       IF
--         check 5 and: 13 0 1 0 0
--       THEN
--         action 1: 140 0 1
--       ELSE
--         action 1: 141 0 1
INSERT INTO ph VALUES (98, 1, 'Drop, said alone');
INSERT INTO p VALUES (98, 0, 0, 5, 0, 33, 1, 1, 1, 13, 0, 0, -1);
INSERT INTO p VALUES (98, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (98, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (98, 3, 2, 3, 1, 5, 13, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (98, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (98, 5, 2, 5, 0, 1, 140, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (98, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (98, 7, 2, 5, 0, 1, 141, 0, 1, 0, 0, 0, 6);

-- Procedure 99: hit the crate with a thing: by the crate's state.
--     action 1: 143 0 4 0 3 1
INSERT INTO ph VALUES (99, 1, 'Hit the crate with a thing');
INSERT INTO p VALUES (99, 0, 0, 5, 0, 1, 143, 0, 4, 0, 3, 1, -1);

-- Procedure 100: turn the lantern (on or off): it burns already.
--     action 1: 146 0 1
INSERT INTO ph VALUES (100, 1, 'Turn the lantern');
INSERT INTO p VALUES (100, 0, 0, 5, 0, 1, 146, 0, 1, 0, 0, 0, -1);

-- Procedure 101: the player gives up (yes to Quit's question, procedure 251 in words.sql): the
-- last words and the closing line (message 171: message 174, the score and message 173), and
-- the end of the game.
--     action 7: 17 0 1 0 0
--     action 1: 115 0 1
--     action 38: 2 0 18
--     action 24: 171 0 1 0 174
--     action 24: 171 1 3 0 18
--     action 24: 171 1 1 0 173
--     action 1: 171 0 1
--     action 32
INSERT INTO ph VALUES (101, 1, 'Give up');
INSERT INTO p VALUES (101, 0, 0, 5, 0, 7, 17, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (101, 1, 0, 5, 0, 1, 115, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (101, 2, 0, 5, 0, 38, 2, 0, 18, 0, 0, 0, -1);
INSERT INTO p VALUES (101, 3, 0, 5, 0, 24, 171, 0, 1, 0, 174, 0, -1);
INSERT INTO p VALUES (101, 4, 0, 5, 0, 24, 171, 1, 3, 0, 18, 0, -1);
INSERT INTO p VALUES (101, 5, 0, 5, 0, 24, 171, 1, 1, 0, 173, 0, -1);
INSERT INTO p VALUES (101, 6, 0, 5, 0, 1, 171, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (101, 7, 0, 5, 0, 32, 0, 0, 0, 0, 0, 0, -1);

-- Procedure 102: Quit's question counted down (GV 17), once a turn, by the pre-process
-- procedure: it stands for the turn after Quit only.
--     [Condition]
--       IF
--         check 5 and: 17 2 1 0 0
--       THEN
--         action 7: 17 2 1 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (102, 3, 'Quit asked');
INSERT INTO p VALUES (102, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (102, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (102, 2, 2, 3, 1, 5, 17, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (102, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (102, 4, 2, 5, 0, 7, 17, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (102, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (102, 6, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 5);

-- Procedures 103 to 107: turning the upturned boat, and Use on one tool alone: where the tool
-- serves, what it does there (the crank handle on the crate in the cellar, when there is light
-- to see it, and on the clockwork; the key on the tower door; the lantern on the great lamp;
-- the fish to the cat), elsewhere what else to name.
--     action 1: 167 0 1
INSERT INTO ph VALUES (103, 1, 'Turn the boat');
INSERT INTO p VALUES (103, 0, 0, 5, 0, 1, 167, 0, 1, 0, 0, 0, -1);

--     SWITCH location: 3 1
--       CASE location: 8
--         [Condition]
--           IF
--             # a light in the cellar
--             check 23 and: 8 4 1
--           THEN
--             action 11: 32
--           ELSE
--             action 1: 560 0 1
--       CASE location: 10
--         action 11: 36
--       OTHERWISE
--         action 1: 168 0 1
INSERT INTO ph VALUES (104, 1, 'Use the crank handle');
INSERT INTO p VALUES (104, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (104, 1, 1, 210, 0, 0, 8, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (104, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (104, 3, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (104, 4, 4, 3, 1, 23, 8, 4, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (104, 5, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (104, 6, 4, 5, 0, 11, 32, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (104, 7, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 2);
INSERT INTO p VALUES (104, 8, 4, 5, 0, 1, 560, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (104, 9, 1, 210, 0, 0, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (104, 10, 2, 5, 0, 11, 36, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (104, 11, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (104, 12, 2, 5, 0, 1, 168, 0, 1, 0, 0, 0, 11);

--     SWITCH location: 3 1
--       CASE location: 6
--         action 11: 4
--       CASE location: 9
--         action 11: 4
--       OTHERWISE
--         action 1: 168 0 1
INSERT INTO ph VALUES (105, 1, 'Use the key');
INSERT INTO p VALUES (105, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (105, 1, 1, 210, 0, 0, 6, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (105, 2, 2, 5, 0, 11, 4, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (105, 3, 1, 210, 0, 0, 9, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (105, 4, 2, 5, 0, 11, 4, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (105, 5, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (105, 6, 2, 5, 0, 1, 168, 0, 1, 0, 0, 0, 5);

--     SWITCH location: 3 1
--       CASE location: 10
--         action 11: 13
--       OTHERWISE
--         action 1: 169 0 1
INSERT INTO ph VALUES (106, 1, 'Use the lantern');
INSERT INTO p VALUES (106, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (106, 1, 1, 210, 0, 0, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (106, 2, 2, 5, 0, 11, 13, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (106, 3, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (106, 4, 2, 5, 0, 1, 169, 0, 1, 0, 0, 0, 3);

--     [Condition]
--       IF
--         # the cat is in the player's room
--         check 1 and: 3 3 1 5 4
--       THEN
--         action 11: 33
--       ELSE
--         action 1: 168 0 1
INSERT INTO ph VALUES (107, 1, 'Use the fish');
INSERT INTO p VALUES (107, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (107, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (107, 2, 2, 3, 1, 1, 3, 3, 1, 5, 4, 0, 1);
INSERT INTO p VALUES (107, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (107, 4, 2, 5, 0, 11, 33, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (107, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (107, 6, 2, 5, 0, 1, 168, 0, 1, 0, 0, 0, 5);


-- ===== ve: verb words =============================================================================
-- verbID, Verb, parentVerb, Conjunct ('Null' for none), VShown, typable, DefaultVerb
--
-- A click command's echo puts the verb's conjunction before its second thing, so the game's
-- conjunctions are written as the echo reads them ("Give the small fish to Tom's grey cat").
-- The player makes 42 and 63 to 67 "With" whatever the game says.

-- The built-in verbs. A verb whose words name no thing at hand runs its procedure for that case
-- (words.sql: procedures 231 to 249), as the game's verbs do.
INSERT INTO ve VALUES (1, 'Examine', 0, 'Null', 1, 1, 231);
INSERT INTO ve VALUES (2, 'Take', 0, 'Null', 1, 1, 232);
-- Drop, as the tool bar's button gives it; naming nothing carried it runs procedure 98. Typed,
-- drop is verb 97 (words.sql).
INSERT INTO ve VALUES (3, 'Drop', 0, 'Null', 1, 0, 98);
-- Talk is echoed "Talk to" when clicked; the player types "talk" (row 116).
INSERT INTO ve VALUES (4, 'Talk to', 0, 'to', 1, 0, 233);
INSERT INTO ve VALUES (7, 'Use', 0, 'on', 1, 1, 234);
INSERT INTO ve VALUES (8, 'Look', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (9, 'Inventory', 0, 'Null', 1, 1, 0);
-- The ten directions.
INSERT INTO ve VALUES (20, 'North', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (22, 'NorthEast', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (24, 'East', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (26, 'SouthEast', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (28, 'South', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (30, 'SouthWest', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (32, 'West', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (34, 'NorthWest', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (36, 'Up', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (38, 'Down', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (42, 'Wait', 0, 'With', 1, 1, 0);
-- The game's verbs: the tool bar's (Throw, Give, Push, Turn, Hit, Open, Close, Eat, Drink,
-- Place) and the others.
INSERT INTO ve VALUES (50, 'Throw', 0, 'at', 1, 1, 235);
INSERT INTO ve VALUES (51, 'Give', 0, 'to', 1, 1, 236);
INSERT INTO ve VALUES (54, 'Push', 0, 'with', 1, 1, 237);
INSERT INTO ve VALUES (55, 'Pull', 0, 'with', 1, 1, 238);
INSERT INTO ve VALUES (56, 'Turn', 0, 'with', 1, 1, 239);
INSERT INTO ve VALUES (58, 'Hit', 0, 'with', 1, 1, 240);
INSERT INTO ve VALUES (60, 'Unlock', 0, 'with', 1, 1, 241);
INSERT INTO ve VALUES (61, 'Fill', 0, 'with', 1, 1, 242);
INSERT INTO ve VALUES (62, 'Pour', 0, 'into', 1, 1, 243);
INSERT INTO ve VALUES (63, 'Open', 0, 'With', 1, 1, 244);
INSERT INTO ve VALUES (64, 'Close', 0, 'With', 1, 1, 245);
INSERT INTO ve VALUES (65, 'Light', 0, 'With', 1, 1, 246);
INSERT INTO ve VALUES (66, 'Eat', 0, 'With', 1, 1, 247);
INSERT INTO ve VALUES (67, 'Drink', 0, 'With', 1, 1, 248);
INSERT INTO ve VALUES (68, 'Place', 0, 'on', 1, 1, 249);
INSERT INTO ve VALUES (69, 'Put', 68, 'in', 1, 1, 0);
INSERT INTO ve VALUES (70, 'Press', 54, 'with', 1, 1, 0);
INSERT INTO ve VALUES (71, 'Feed', 51, 'with', 1, 1, 0);
INSERT INTO ve VALUES (72, 'Wind', 56, 'with', 1, 1, 0);
INSERT INTO ve VALUES (73, 'Knock', 58, 'with', 1, 1, 0);
-- The words the replies suggest for the crate ("something to lever it up with") and the ones
-- players try with them open things; break and kick hit them; read examines; fit places.
INSERT INTO ve VALUES (74, 'Lever', 63, 'with', 1, 1, 0);
INSERT INTO ve VALUES (75, 'Prise', 63, 'with', 1, 1, 0);
INSERT INTO ve VALUES (76, 'Pry', 63, 'with', 1, 1, 0);
INSERT INTO ve VALUES (77, 'Force', 63, 'with', 1, 1, 0);
INSERT INTO ve VALUES (78, 'Break', 58, 'with', 1, 1, 0);
INSERT INTO ve VALUES (79, 'Kick', 58, 'with', 1, 1, 0);
INSERT INTO ve VALUES (83, 'Read', 1, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (84, 'Fit', 68, 'on', 1, 1, 0);
-- Verbs given alone: Help, Hint and Quit run their procedures (Quit asks; Yes and No answer,
-- words.sql).
INSERT INTO ve VALUES (80, 'Help', 0, 'Null', 1, 1, 2);
INSERT INTO ve VALUES (81, 'Hint', 0, 'Null', 1, 1, 44);
INSERT INTO ve VALUES (82, 'Quit', 0, 'Null', 1, 1, 17);
-- Other words and short forms. A short form must be the shortest word its letters begin, so
-- "d" is Down (not Drop), "l" Look (not Light) and "e" East (not Eat).
INSERT INTO ve VALUES (100, 'X', 1, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (101, 'Get', 2, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (102, 'Ask', 4, 'about', 1, 1, 0);
INSERT INTO ve VALUES (103, 'L', 8, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (104, 'I', 9, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (105, 'N', 20, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (106, 'NE', 22, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (107, 'E', 24, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (108, 'SE', 26, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (109, 'S', 28, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (110, 'SW', 30, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (111, 'W', 32, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (112, 'NW', 34, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (113, 'U', 36, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (114, 'D', 38, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (115, 'Z', 42, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (116, 'Talk', 4, 'to', 1, 1, 0);


-- ===== v: verb handlers and item data =============================================================
-- INum, IType (1 object, 2 scenery, 3 person, 4 room; class rows + 4), VerbNum, ProgNum, TargNum, TargType

-- Examine (verb 1).
INSERT INTO v VALUES (1, 1, 1, 21, NULL, NULL);  -- the lantern
INSERT INTO v VALUES (2, 1, 1, 22, NULL, NULL);  -- the key
INSERT INTO v VALUES (3, 1, 1, 6, NULL, NULL);   -- the crate
INSERT INTO v VALUES (4, 1, 1, 23, NULL, NULL);  -- the oil can
INSERT INTO v VALUES (5, 1, 1, 42, NULL, NULL);  -- the fish
INSERT INTO v VALUES (6, 1, 1, 43, NULL, NULL);  -- the crank handle
INSERT INTO v VALUES (1, 2, 1, 24, NULL, NULL);  -- the nets
INSERT INTO v VALUES (2, 2, 1, 9, NULL, NULL);   -- the boat
INSERT INTO v VALUES (3, 2, 1, 19, NULL, NULL);  -- the tower door
INSERT INTO v VALUES (4, 2, 1, 20, NULL, NULL);  -- the great lamp
INSERT INTO v VALUES (5, 2, 1, 25, NULL, NULL);  -- the hearth
INSERT INTO v VALUES (6, 2, 1, 40, NULL, NULL);  -- the trapdoor
INSERT INTO v VALUES (7, 2, 1, 39, NULL, NULL);  -- the clockwork
INSERT INTO v VALUES (1, 3, 1, 28, NULL, NULL);  -- the player
INSERT INTO v VALUES (2, 3, 1, 26, NULL, NULL);  -- Morwenna
INSERT INTO v VALUES (3, 3, 1, 27, NULL, NULL);  -- the cat
-- Take (verb 2): the key scores; the player, the cat and other people refuse.
INSERT INTO v VALUES (2, 1, 2, 8, NULL, NULL);   -- the key
INSERT INTO v VALUES (1, 3, 2, 59, NULL, NULL);  -- the player
INSERT INTO v VALUES (3, 3, 2, 29, NULL, NULL);  -- the cat
-- Talk (verb 4).
INSERT INTO v VALUES (1, 3, 4, 58, NULL, NULL);  -- the player
INSERT INTO v VALUES (2, 3, 4, 16, NULL, NULL);  -- Morwenna: conversation 1
-- Use (verb 7): the key on the door, the oil on the lamp, the lantern on the lamp, the fish on
-- the cat, the handle on the crate and on the clockwork.
INSERT INTO v VALUES (2, 1, 7, 4, 3, 2);
INSERT INTO v VALUES (4, 1, 7, 11, 4, 2);
INSERT INTO v VALUES (1, 1, 7, 13, 4, 2);
INSERT INTO v VALUES (5, 1, 7, 33, 3, 3);
INSERT INTO v VALUES (6, 1, 7, 32, 3, 1);
INSERT INTO v VALUES (6, 1, 7, 36, 7, 2);
-- Use (verb 7) on one tool alone: the handle, the key, the lantern, the fish and the oil can (the
-- oil poured, procedure 53).
INSERT INTO v VALUES (6, 1, 7, 104, NULL, NULL);
INSERT INTO v VALUES (2, 1, 7, 105, NULL, NULL);
INSERT INTO v VALUES (1, 1, 7, 106, NULL, NULL);
INSERT INTO v VALUES (5, 1, 7, 107, NULL, NULL);
INSERT INTO v VALUES (4, 1, 7, 53, NULL, NULL);
-- Throw (verb 50) the fish to the cat.
INSERT INTO v VALUES (5, 1, 50, 33, 3, 3);
-- Give (verb 51, also Feed): the fish to the cat (either way round), the fish to Morwenna,
-- anything else to either of them, and the cat nothing.
INSERT INTO v VALUES (5, 1, 51, 33, 3, 3);
INSERT INTO v VALUES (3, 3, 51, 33, 5, 1);
INSERT INTO v VALUES (5, 1, 51, 54, 2, 3);
INSERT INTO v VALUES (2, 5, 51, 55, 2, 3);       -- class 2 (things) to Morwenna
INSERT INTO v VALUES (2, 5, 51, 56, 3, 3);       -- class 2 (things) to the cat
INSERT INTO v VALUES (3, 3, 51, 57, NULL, NULL);
-- Turn (verb 56, also Wind): the clockwork, alone or with the handle; the handle, alone or on
-- the clockwork; the lantern, which burns already; the great lamp (on), which lights it.
INSERT INTO v VALUES (7, 2, 56, 37, NULL, NULL);
INSERT INTO v VALUES (7, 2, 56, 36, 6, 1);
INSERT INTO v VALUES (6, 1, 56, 38, NULL, NULL);
INSERT INTO v VALUES (6, 1, 56, 36, 7, 2);
INSERT INTO v VALUES (1, 1, 56, 100, NULL, NULL);
INSERT INTO v VALUES (4, 2, 56, 15, NULL, NULL);
-- Turn the upturned boat: far too heavy.
INSERT INTO v VALUES (2, 2, 56, 103, NULL, NULL);
-- Hit (verb 58, also Knock, Break and Kick): the tower door, the great lamp, the crate, alone
-- and with any thing (class 2).
INSERT INTO v VALUES (3, 2, 58, 60, NULL, NULL);
INSERT INTO v VALUES (4, 2, 58, 61, NULL, NULL);
INSERT INTO v VALUES (3, 1, 58, 62, NULL, NULL);
INSERT INTO v VALUES (3, 1, 58, 99, 2, 5);
-- Unlock (verb 60) the door: with the key, and without it (or with anything else).
INSERT INTO v VALUES (3, 2, 60, 4, 2, 1);
INSERT INTO v VALUES (3, 2, 60, 5, NULL, NULL);
-- Open (verb 63): the crate, alone or with the handle; the door, alone or with the key; the
-- trapdoor, the lantern and the oil can.
INSERT INTO v VALUES (3, 1, 63, 7, NULL, NULL);
INSERT INTO v VALUES (3, 1, 63, 32, 6, 1);
INSERT INTO v VALUES (3, 2, 63, 18, NULL, NULL);
INSERT INTO v VALUES (3, 2, 63, 4, 2, 1);
INSERT INTO v VALUES (6, 2, 63, 41, NULL, NULL);
INSERT INTO v VALUES (1, 1, 63, 95, NULL, NULL);
INSERT INTO v VALUES (4, 1, 63, 96, NULL, NULL);
-- Close (verb 64): the door, the trapdoor and the crate.
INSERT INTO v VALUES (3, 2, 64, 92, NULL, NULL);
INSERT INTO v VALUES (6, 2, 64, 93, NULL, NULL);
INSERT INTO v VALUES (3, 1, 64, 94, NULL, NULL);
-- Fill (verb 61) the lamp with the oil, or alone; pour (62) or put (68) the oil into it; pour
-- the oil alone; put the handle on the clockwork.
INSERT INTO v VALUES (4, 2, 61, 11, 4, 1);
INSERT INTO v VALUES (4, 2, 61, 12, NULL, NULL);
INSERT INTO v VALUES (4, 1, 62, 11, 4, 2);
INSERT INTO v VALUES (4, 1, 62, 53, NULL, NULL);
INSERT INTO v VALUES (4, 1, 68, 11, 4, 2);
INSERT INTO v VALUES (6, 1, 68, 36, 7, 2);
-- Light (verb 65) the lamp with the lantern, or alone; the lantern itself.
INSERT INTO v VALUES (4, 2, 65, 13, 1, 1);
INSERT INTO v VALUES (4, 2, 65, 15, NULL, NULL);
INSERT INTO v VALUES (1, 1, 65, 31, NULL, NULL);
-- Eat (verb 66) the fish; drink (67) the oil.
INSERT INTO v VALUES (5, 1, 66, 63, NULL, NULL);
INSERT INTO v VALUES (4, 1, 67, 64, NULL, NULL);
-- Every other game verb on a thing, a fixture or a person: the replies of their classes (class
-- 2 Things, 3 Fixtures, 1 People), which a command on two things also falls back to.
INSERT INTO v VALUES (2, 5, 50, 65, NULL, NULL); -- Things: throw
INSERT INTO v VALUES (2, 5, 51, 68, NULL, NULL); -- give
INSERT INTO v VALUES (2, 5, 54, 71, NULL, NULL); -- push
INSERT INTO v VALUES (2, 5, 55, 71, NULL, NULL); -- pull
INSERT INTO v VALUES (2, 5, 56, 74, NULL, NULL); -- turn
INSERT INTO v VALUES (2, 5, 58, 77, NULL, NULL); -- hit
INSERT INTO v VALUES (2, 5, 60, 88, NULL, NULL); -- unlock
INSERT INTO v VALUES (2, 5, 61, 89, NULL, NULL); -- fill
INSERT INTO v VALUES (2, 5, 62, 90, NULL, NULL); -- pour
INSERT INTO v VALUES (2, 5, 63, 80, NULL, NULL); -- open
INSERT INTO v VALUES (2, 5, 64, 81, NULL, NULL); -- close
INSERT INTO v VALUES (2, 5, 65, 91, NULL, NULL); -- light
INSERT INTO v VALUES (2, 5, 66, 82, NULL, NULL); -- eat
INSERT INTO v VALUES (2, 5, 67, 83, NULL, NULL); -- drink
INSERT INTO v VALUES (2, 5, 68, 85, NULL, NULL); -- place
INSERT INTO v VALUES (3, 6, 50, 66, NULL, NULL); -- Fixtures: throw
INSERT INTO v VALUES (3, 6, 51, 69, NULL, NULL); -- give
INSERT INTO v VALUES (3, 6, 54, 72, NULL, NULL); -- push
INSERT INTO v VALUES (3, 6, 55, 72, NULL, NULL); -- pull
INSERT INTO v VALUES (3, 6, 56, 75, NULL, NULL); -- turn
INSERT INTO v VALUES (3, 6, 58, 78, NULL, NULL); -- hit
INSERT INTO v VALUES (3, 6, 60, 88, NULL, NULL); -- unlock
INSERT INTO v VALUES (3, 6, 61, 89, NULL, NULL); -- fill
INSERT INTO v VALUES (3, 6, 62, 90, NULL, NULL); -- pour
INSERT INTO v VALUES (3, 6, 63, 80, NULL, NULL); -- open
INSERT INTO v VALUES (3, 6, 64, 81, NULL, NULL); -- close
INSERT INTO v VALUES (3, 6, 65, 91, NULL, NULL); -- light
INSERT INTO v VALUES (3, 6, 66, 82, NULL, NULL); -- eat
INSERT INTO v VALUES (3, 6, 67, 83, NULL, NULL); -- drink
INSERT INTO v VALUES (3, 6, 68, 86, NULL, NULL); -- place
INSERT INTO v VALUES (1, 7, 2, 30, NULL, NULL);  -- People: take
INSERT INTO v VALUES (1, 7, 50, 67, NULL, NULL); -- throw
INSERT INTO v VALUES (1, 7, 51, 70, NULL, NULL); -- give
INSERT INTO v VALUES (1, 7, 54, 73, NULL, NULL); -- push
INSERT INTO v VALUES (1, 7, 55, 73, NULL, NULL); -- pull
INSERT INTO v VALUES (1, 7, 56, 76, NULL, NULL); -- turn
INSERT INTO v VALUES (1, 7, 58, 79, NULL, NULL); -- hit
INSERT INTO v VALUES (1, 7, 60, 88, NULL, NULL); -- unlock
INSERT INTO v VALUES (1, 7, 61, 89, NULL, NULL); -- fill
INSERT INTO v VALUES (1, 7, 62, 90, NULL, NULL); -- pour
INSERT INTO v VALUES (1, 7, 63, 80, NULL, NULL); -- open
INSERT INTO v VALUES (1, 7, 64, 81, NULL, NULL); -- close
INSERT INTO v VALUES (1, 7, 65, 91, NULL, NULL); -- light
INSERT INTO v VALUES (1, 7, 66, 84, NULL, NULL); -- eat
INSERT INTO v VALUES (1, 7, 67, 84, NULL, NULL); -- drink
INSERT INTO v VALUES (1, 7, 68, 87, NULL, NULL); -- place
-- Appearance (12) of the cat and the oil can, whose messages read it: asleep on the trapdoor,
-- full; state (13) of the door, the lamp, the crate and the clockwork.
INSERT INTO v VALUES (3, 3, 12, 0, NULL, NULL);  -- the cat: asleep on the trapdoor
INSERT INTO v VALUES (4, 1, 12, 0, NULL, NULL);  -- the oil can: full
INSERT INTO v VALUES (3, 2, 13, 0, NULL, NULL);  -- the door: locked
INSERT INTO v VALUES (4, 2, 13, 0, NULL, NULL);  -- the great lamp: dry
INSERT INTO v VALUES (3, 1, 13, 0, NULL, NULL);  -- the crate: nailed shut
INSERT INTO v VALUES (7, 2, 13, 0, NULL, NULL);  -- the clockwork: run down
-- Property bits (14): bit 0 visited / examined, bit 1 dark / light source, bit 2 seen. Every
-- item and room has its row, so that the player can record what it has seen and visited. The
-- player is seen from the start (4: bit 2), so that "me" names them.
INSERT INTO v VALUES (1, 1, 14, 2, NULL, NULL);  -- the lantern: a light source
INSERT INTO v VALUES (2, 1, 14, 0, NULL, NULL);  -- the key
INSERT INTO v VALUES (3, 1, 14, 0, NULL, NULL);  -- the crate
INSERT INTO v VALUES (4, 1, 14, 0, NULL, NULL);  -- the oil can
INSERT INTO v VALUES (5, 1, 14, 0, NULL, NULL);  -- the fish
INSERT INTO v VALUES (6, 1, 14, 0, NULL, NULL);  -- the crank handle
INSERT INTO v VALUES (1, 2, 14, 0, NULL, NULL);  -- the nets
INSERT INTO v VALUES (2, 2, 14, 0, NULL, NULL);  -- the boat
INSERT INTO v VALUES (3, 2, 14, 0, NULL, NULL);  -- the tower door
INSERT INTO v VALUES (4, 2, 14, 0, NULL, NULL);  -- the great lamp
INSERT INTO v VALUES (5, 2, 14, 0, NULL, NULL);  -- the hearth
INSERT INTO v VALUES (6, 2, 14, 0, NULL, NULL);  -- the trapdoor
INSERT INTO v VALUES (7, 2, 14, 0, NULL, NULL);  -- the clockwork
INSERT INTO v VALUES (1, 3, 14, 4, NULL, NULL);  -- the player: seen
INSERT INTO v VALUES (2, 3, 14, 0, NULL, NULL);  -- Morwenna
INSERT INTO v VALUES (3, 3, 14, 0, NULL, NULL);  -- the cat
INSERT INTO v VALUES (3, 4, 14, 0, NULL, NULL);  -- the quay
INSERT INTO v VALUES (4, 4, 14, 0, NULL, NULL);  -- the boathouse
INSERT INTO v VALUES (5, 4, 14, 0, NULL, NULL);  -- the cliff path
INSERT INTO v VALUES (6, 4, 14, 0, NULL, NULL);  -- the yard
INSERT INTO v VALUES (7, 4, 14, 0, NULL, NULL);  -- the cottage
INSERT INTO v VALUES (8, 4, 14, 2, NULL, NULL);  -- the cellar: dark
INSERT INTO v VALUES (9, 4, 14, 0, NULL, NULL);  -- the foot of the tower
INSERT INTO v VALUES (10, 4, 14, 0, NULL, NULL); -- the lamp room
INSERT INTO v VALUES (11, 4, 14, 0, NULL, NULL); -- the gallery
-- Attitude (16): Morwenna is friendly.
INSERT INTO v VALUES (2, 3, 16, 1, NULL, NULL);
-- Active messages (17): Morwenna on the quay, the cat (by its appearance). The cat's active task
-- (11) is added by procedure 33.
INSERT INTO v VALUES (2, 3, 17, 40, NULL, NULL);
INSERT INTO v VALUES (3, 3, 17, 41, NULL, NULL);
-- The lamp room's enter procedure (40).
INSERT INTO v VALUES (10, 4, 40, 14, NULL, NULL);


-- ===== cl, i: classes and their members ===========================================================
-- cl: ClNum, ClType (the members' kind + 4), ClDesc
-- i:  INum, IType, ClNum

-- Class 1: the people, the player too, who will not be carried, thrown or eaten.
INSERT INTO cl VALUES (1, 7, 'People');
INSERT INTO i VALUES (1, 3, 1);
INSERT INTO i VALUES (2, 3, 1);
INSERT INTO i VALUES (3, 3, 1);
-- Class 2: the things the player can carry (and the crate).
INSERT INTO cl VALUES (2, 5, 'Things');
INSERT INTO i VALUES (1, 1, 2);
INSERT INTO i VALUES (2, 1, 2);
INSERT INTO i VALUES (3, 1, 2);
INSERT INTO i VALUES (4, 1, 2);
INSERT INTO i VALUES (5, 1, 2);
INSERT INTO i VALUES (6, 1, 2);
-- Class 3: the fixtures.
INSERT INTO cl VALUES (3, 6, 'Fixtures');
INSERT INTO i VALUES (1, 2, 3);
INSERT INTO i VALUES (2, 2, 3);
INSERT INTO i VALUES (3, 2, 3);
INSERT INTO i VALUES (4, 2, 3);
INSERT INTO i VALUES (5, 2, 3);
INSERT INTO i VALUES (6, 2, 3);
INSERT INTO i VALUES (7, 2, 3);


-- ===== a: names of states, property bits and knowledge bits =======================================
-- ANum, AClass (kind), AType (1 appearance, 2 state, 3 property bit, 4 knowledge bit), AValue, ADesc

INSERT INTO a VALUES (3, 2, 2, 0, 'locked');          -- the tower door's states
INSERT INTO a VALUES (3, 2, 2, 1, 'unlocked');
INSERT INTO a VALUES (4, 2, 2, 0, 'dry');             -- the great lamp's states
INSERT INTO a VALUES (4, 2, 2, 1, 'filled');
INSERT INTO a VALUES (4, 2, 2, 2, 'lit');
INSERT INTO a VALUES (3, 1, 2, 0, 'nailed shut');     -- the crate's states
INSERT INTO a VALUES (3, 1, 2, 1, 'open');
INSERT INTO a VALUES (3, 3, 1, 0, 'asleep on the trapdoor'); -- the cat's appearances
INSERT INTO a VALUES (3, 3, 1, 1, 'fed');
INSERT INTO a VALUES (4, 1, 1, 0, 'full');            -- the oil can's appearances
INSERT INTO a VALUES (4, 1, 1, 1, 'empty');
INSERT INTO a VALUES (7, 2, 2, 0, 'run down');        -- the clockwork's states
INSERT INTO a VALUES (7, 2, 2, 1, 'wound');
INSERT INTO a VALUES (0, 1, 3, 0, 'Examined');        -- object property bits
INSERT INTO a VALUES (0, 1, 3, 1, 'Light source');
INSERT INTO a VALUES (0, 1, 3, 2, 'Seen');
INSERT INTO a VALUES (0, 2, 3, 0, 'Examined');        -- scenery property bits
INSERT INTO a VALUES (0, 2, 3, 1, 'Light source');
INSERT INTO a VALUES (0, 2, 3, 2, 'Seen');
INSERT INTO a VALUES (0, 3, 3, 0, 'Talked to');       -- people's property bits
INSERT INTO a VALUES (0, 3, 3, 1, 'Light source');
INSERT INTO a VALUES (0, 3, 3, 2, 'Seen');
INSERT INTO a VALUES (0, 4, 3, 0, 'Visited');         -- room property bits
INSERT INTO a VALUES (0, 4, 3, 1, 'Dark');


-- ===== vh, vc, t: the conversation with Morwenna ==================================================
-- vh: VNum, VLayer (0 the header), VParm (on the header: CNum of the title, CType 6)
-- vc: VNum, VLayer, VChoice, VSeq, VCMsg, VCActive, VCDisplay, VCFreq, VCType, VCVal, VCParam0 .. VCParam8
-- t:  TNum, TMsg, TPgm, TFollow (-1 ends, 0 stays, n goes to layer n), TAuto
--
-- Layer 0 greets the player by itself (the first time differently from later times), then
-- layer 1 asks why the light is out, offers to light it (on to layer 2) or says good night;
-- layer 2 asks where the oil is, whose answer runs procedure 10, asks what else to know, or
-- takes leave.

-- Conversation 1: header (title in comment row (1, 6)), layers 1 and 2.
INSERT INTO vh VALUES (1, 0, 1);
INSERT INTO vh VALUES (1, 1, 0);
INSERT INTO vh VALUES (1, 2, 0);
-- Layer 0: the greeting, taken at once; by frequency (type 1): response 1, later response 2.
INSERT INTO vc VALUES (1, 0, 1, 1, 150, 1, 0, 0, 1, 0, 0, 1, 0, 0, 2, 0, 0, 2, 0);
-- Layer 1.
INSERT INTO vc VALUES (1, 1, 1, 1, 153, 1, -1, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO vc VALUES (1, 1, 2, 2, 155, 1, -1, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO vc VALUES (1, 1, 3, 3, 157, 1, -1, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0);
-- Layer 2.
INSERT INTO vc VALUES (1, 2, 1, 1, 159, 1, -1, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO vc VALUES (1, 2, 2, 2, 163, 1, -1, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO vc VALUES (1, 2, 3, 3, 161, 1, -1, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0);
-- Responses: the greetings lead to layer 1; why dark stays; the offer goes to layer 2; good
-- night and going end it, after procedure 97; the oil stays, after procedure 10; what else
-- stays.
INSERT INTO t VALUES (1, 151, 0, 1, 0);
INSERT INTO t VALUES (2, 152, 0, 1, 0);
INSERT INTO t VALUES (3, 154, 0, 0, 0);
INSERT INTO t VALUES (4, 156, 0, 2, 0);
INSERT INTO t VALUES (5, 158, 97, -1, 0);
INSERT INTO t VALUES (6, 160, 10, 0, 0);
INSERT INTO t VALUES (7, 162, 97, -1, 0);
INSERT INTO t VALUES (8, 164, 0, 0, 0);


-- ===== re: stock replies (responsetype = kind + 1; "*" the object's text, "@" the narrator) ========
-- Kind 16, said after a talk procedure has run, has no wording: the conversation has had the
-- last word, and talking to yourself has its own reply.

INSERT INTO re VALUES (1, 'What now?');                                      -- ask for the next move
INSERT INTO re VALUES (2, 'The word "*" is not one this game knows.');       -- unknown verb
INSERT INTO re VALUES (3, 'Nothing happens.');                               -- no special response
INSERT INTO re VALUES (4, '@ see no such thing.');                           -- object not known
INSERT INTO re VALUES (5, '@ do not see * here.');                            -- not available
INSERT INTO re VALUES (6, '* stays where it is.');                           -- taking a person or scenery
INSERT INTO re VALUES (7, '@ go');                                           -- movement prefix
INSERT INTO re VALUES (8, '@ are carrying nothing.');                        -- empty inventory
INSERT INTO re VALUES (9, '@ cannot go that way.');                          -- no move allowed
INSERT INTO re VALUES (10, 'The * is too heavy for @ to lift.');             -- exceeds strength
INSERT INTO re VALUES (11, '@ pick up the *.');                              -- default take
INSERT INTO re VALUES (12, '@ put down the *.');                             -- default drop
INSERT INTO re VALUES (13, '@ already have the *.');                         -- already carried
INSERT INTO re VALUES (14, '@ are not carrying the *.');                     -- not carried
INSERT INTO re VALUES (15, '@ see nothing special about the *.');            -- no examine description
INSERT INTO re VALUES (16, 'There is no answer from *.');                    -- no talk response
INSERT INTO re VALUES (18, 'Time passes. The rain keeps falling.');          -- wait


-- ===== gv: global variables and system settings ===================================================
-- GVNum, GVVal, GVDesc (for system rows: a colour or number in decimal, a font name or style letters)

-- The game's own variables.
INSERT INTO gv VALUES (1, 0, 'Points for the key given');
INSERT INTO gv VALUES (2, 0, 'Objects in the crate');
INSERT INTO gv VALUES (9, 0, 'Minutes of the clock');
INSERT INTO gv VALUES (11, 0, 'Turns since the score changed');
INSERT INTO gv VALUES (12, 0, 'The score of the turn before');
INSERT INTO gv VALUES (13, 0, 'Objects carried');
INSERT INTO gv VALUES (17, 0, 'Quit has asked: 2 this turn, 1 the turn after');
INSERT INTO gv VALUES (18, 0, 'The score, for the closing line');
-- Row 31: the current narrative style.
INSERT INTO gv VALUES (31, 0, 'Current style');
-- System rows.
INSERT INTO gv VALUES (-1, 0, '');              -- turn counter: a game not yet begun
INSERT INTO gv VALUES (-3, 1, '');              -- start-up procedure 1
INSERT INTO gv VALUES (-4, 47, '');             -- pre-process procedure 47
INSERT INTO gv VALUES (-5, 0, '');              -- no post-process procedure
INSERT INTO gv VALUES (-6, 0, '');              -- testing mode off
INSERT INTO gv VALUES (-7, 0, '');              -- new choices not flagged; first font group: no style letters
INSERT INTO gv VALUES (-8, 0, '');              -- second font group: no style letters
INSERT INTO gv VALUES (-9, 1, 'B');             -- score "out of"; third font group bold
INSERT INTO gv VALUES (-10, 50, '');            -- maximum score
INSERT INTO gv VALUES (-11, 0, '');             -- score
INSERT INTO gv VALUES (-12, 0, '');             -- map update mode off
INSERT INTO gv VALUES (-14, 1, '15790320');     -- turn display: the clock; first group's panel colour
INSERT INTO gv VALUES (-15, 60, '15790320');    -- a minute per turn; second group's panel colour
-- The clock: 21:44:00 on day 0, so that the first turn shows a quarter to ten.
INSERT INTO gv VALUES (-16, 21, '14474460');    -- hours; third group's panel colour
INSERT INTO gv VALUES (-17, 44, '');            -- minutes
INSERT INTO gv VALUES (-18, 0, '');             -- seconds
INSERT INTO gv VALUES (-19, 0, '');             -- days
INSERT INTO gv VALUES (-21, 0, '');             -- no intro sound
INSERT INTO gv VALUES (-23, 0, '0');            -- first group: charset; text colour black
INSERT INTO gv VALUES (-24, 0, '0');            -- second group: charset; text colour black
INSERT INTO gv VALUES (-27, 9, 'Arial');        -- first group: size; font name
INSERT INTO gv VALUES (-28, 9, 'Arial');        -- second group: size; font name
INSERT INTO gv VALUES (-29, 0, '0');            -- third group: charset; text colour black
INSERT INTO gv VALUES (-30, 9, 'Arial');        -- third group: size; font name
INSERT INTO gv VALUES (-31, 20, '');            -- strength: the weight the player can carry
-- The map levels' backgrounds: mid tones on which the black lines and the black letters of
-- the ways up and down once travelled, their yellow letters before, the white rooms and the
-- selection frame (grey, drawn inverting) all stand out.
INSERT INTO gv VALUES (-51, 0, '8421376');      -- background of map level 1: teal, the sea
INSERT INTO gv VALUES (-52, 0, '12615680');     -- background of map level 2: blue, the night sky
INSERT INTO gv VALUES (-98, 0, '');             -- second-person narration
INSERT INTO gv VALUES (-99, 1, '');             -- indefinite articles in lists


-- ===== c: comments and game texts =================================================================
-- CNum, CType, CText

INSERT INTO c VALUES (1, 99, 'The Light at Gull Point');                 -- the game's title
INSERT INTO c VALUES (2, 99, '');                                        -- no saved position yet
INSERT INTO c VALUES (3, 99, 'The Light at Gull Point: a short adventure on a night of storm, written for the VESK player.'); -- the about text
INSERT INTO c VALUES (6, 99, '');                                        -- no help file
INSERT INTO c VALUES (7, 99, '');                                        -- no web page
INSERT INTO c VALUES (1, 6, 'Morwenna on the quay');                     -- the title of conversation 1


-- ===== st: narrative styles =======================================================================
-- StyleNum, Font, backgroundColour, TextColour, LinkColour, InputColour, BackgroundImage

-- Style 0: the default style, dark ink on a pale page.
INSERT INTO st VALUES (0, 'Georgia', 'clCream', 'clBlack', 'clNavy', 'clMaroon', 0);
