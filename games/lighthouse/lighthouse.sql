-- The Light at Gull Point: the sample adventure that comes with the player.
--
-- A night of storm on a fishing harbour. The lighthouse on the headland has gone dark while its
-- keeper is away, and the boats are still out. The player takes the storm lantern from the
-- boathouse, finds the keeper's key in a crate in the dark cellar under his cottage, learns
-- from old Morwenna on the quay where the lamp oil is hidden, unlocks the tower door, fills the
-- great lamp at the top of the tower and lights it. That brings the boats home and ends the
-- game with the full score of 50.
--
-- The walk through it: talk to Morwenna (ask why the light is out, offer to light it, ask
-- where the oil is, say goodbye), east to the boathouse, take the lantern and the oil can from
-- under the boat, back west and north twice to the lighthouse yard, west into the cottage,
-- down into the cellar, open the crate and take the key, up, east, unlock the door with the
-- key, north, up, fill the lamp with the oil and light it with the lantern.
--
-- The tables come from the game schema; this script adds the rows, one statement per row, in
-- the schema's column order. The item-name table kw is not here: the player builds it when it
-- opens the game. Each procedure is shown above its rows as the indented listing of its steps
-- (two blanks per level; a '#' line says what the next step does), numbered as the procedure
-- language numbers them:
--   check 1  item is in room: item, kind, 1 is in / 2 is not in, room form (1 the room given,
--            5 a room of the context: 4 the person's room), room
--   check 3  has State, check 4 has Property: item, kind, 1 has / 2 has not, -, value or bit
--   check 5  GV compare: GV, operator (0 =, 2 >), 1 a constant, -, value
--   action 1   Show Msg: message, -, switch from (1 the constant, 4 the state of an item),
--              -, constant or item, item kind
--   action 3   Set State: item, kind, 1 a constant, -, value
--   action 5   Move item to room: item, kind, room
--   action 6   Allow Move / Prevent Move: 0 allow or 1 prevent, 1 reported or 2 silently
--   action 7   GV arithmetic: GV, operation (0 set), 1 a constant, -, value
--   action 11  Call Procedure: procedure
--   action 13  Cut Scene: text message, title message, switch from (1 the constant), -, value
--   action 22  End Procedure: 1 this procedure only
--   action 23  Open Conversation: conversation, -, 1 show the partner's attitude
--   action 24  Overwrite / Append Message: message, 1 append, 1 the text of a message, -, that
--              message
--   action 32  End Game
--   action 33  Count items in a room: 1 objects, 1 the room given, room, into GV
--   action 36  Score arithmetic: operation (1 add), -, 1 a constant, -, value
--   action 60  List items of room in message: 1 the room given, room, message, 1 plain text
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
-- Map level 2, the top of the tower: lamp room (10) and gallery (11) in row 1.

-- Row 0: the size of the whole map (9 rows, 7 columns).
INSERT INTO r VALUES (0, 0, 0, 0, 0, 0, 0, 7, 9, 'Gull Point', 0, 0, '', '', '', 0, 0);
-- Row -1: header of map level 1; its tab shows from the start.
INSERT INTO r VALUES (-1, 0, 0, 0, 0, 2, 1, 7, 9, 'Harbour and headland', 0, 0, '', '', '', 0, 0);
-- Row -2: header of map level 2; its tab shows once the player climbs to the lamp room.
INSERT INTO r VALUES (-2, 0, 0, 0, 0, 0, 2, 7, 3, 'Top of the tower', 0, 0, '', '', '', 0, 0);
-- Room 1: what the player carries; off the map.
INSERT INTO r VALUES (1, 0, 0, 0, 0, 0, 0, 0, 0, 'Carried', 0, 0, '', '', '', 0, 0);
-- Room 2: limbo, where the oil can waits until Morwenna tells of it and where it goes once used.
INSERT INTO r VALUES (2, 0, 0, 0, 0, 0, 0, 0, 0, 'Limbo', 0, 0, '', '', '', 0, 0);
-- Room 3: the harbour quay, where the game starts; drawn and visited.
INSERT INTO r VALUES (3, 1, 0, 0, 1, 2, 1, 3, 7, 'Harbour quay', 0, 0, 'Nets', '', '', 0, 0);
-- Room 4: the boathouse east of the quay; the lantern hangs here and the oil is hidden here.
INSERT INTO r VALUES (4, 2, 0, 0, 0, 0, 1, 5, 7, 'Boathouse', 0, 0, 'Boat', '', '', 0, 0);
-- Room 5: the cliff path between the harbour and the lighthouse.
INSERT INTO r VALUES (5, 3, 0, 0, 0, 0, 1, 3, 5, 'Cliff path', 0, 0, '', '', '', 0, 0);
-- Room 6: the lighthouse yard; its way north goes through the locked tower door.
INSERT INTO r VALUES (6, 4, 0, 0, 0, 0, 1, 3, 3, 'Lighthouse yard', 0, 0, 'Door', '', '', 0, 0);
-- Room 7: the keeper's cottage, with the trapdoor down to the cellar.
INSERT INTO r VALUES (7, 5, 0, 0, 0, 0, 1, 1, 3, 'Keeper''s cottage', 0, 0, 'Hearth', '', '', 0, 0);
-- Room 8: the cellar, dark (property bit 1): without a light only its dark message shows.
INSERT INTO r VALUES (8, 6, 7, 0, 0, 0, 1, 1, 5, 'Cellar', 0, 0, 'Crate', '', '', 0, 0);
-- Room 9: the foot of the tower, inside the tower door.
INSERT INTO r VALUES (9, 8, 0, 0, 0, 0, 1, 3, 1, 'Foot of the tower', 0, 0, 'Stair', '', '', 0, 0);
-- Room 10: the lamp room at the top of the tower, on map level 2; entering it runs procedure 14.
INSERT INTO r VALUES (10, 9, 0, 0, 0, 0, 2, 3, 1, 'Lamp room', 0, 0, 'Lamp', '', '', 0, 0);
-- Room 11: the gallery round the top of the tower, on map level 2.
INSERT INTO r VALUES (11, 10, 0, 0, 0, 0, 2, 5, 1, 'Gallery', 0, 0, '', '', '', 0, 0);
-- Room 30: the inside of the crate (object 3's contents, once it is opened); off the map.
INSERT INTO r VALUES (30, 0, 0, 0, 0, 0, 0, 0, 0, 'Inside the crate', 0, 0, '', '', '', 0, 0);
-- Room 31: the space under the upturned boat (scenery 2's contents); off the map.
INSERT INTO r VALUES (31, 0, 0, 0, 0, 0, 0, 0, 0, 'Under the boat', 0, 0, '', '', '', 0, 0);


-- ===== x: exits ===================================================================================
-- RNum, XNum (1 N, 2 NE, 3 E, 4 SE, 5 S, 6 SW, 7 W, 8 NW, 9 up, 10 down), XDest, XStatus, XType,
-- XVis, XClass, XPgmLook, XPgmMove, XPgmThrow

-- Quay: north up the cliff path, east into the boathouse.
INSERT INTO x VALUES (3, 1, 5, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (3, 3, 4, 0, 1, 0, 0, 0, 0, 0);
-- Boathouse: west back to the quay.
INSERT INTO x VALUES (4, 7, 3, 0, 1, 0, 0, 0, 0, 0);
-- Cliff path: south down to the quay, north to the lighthouse yard.
INSERT INTO x VALUES (5, 5, 3, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (5, 1, 6, 0, 1, 0, 0, 0, 0, 0);
-- Lighthouse yard: south to the cliff path, west into the cottage, and north through the tower
-- door, which procedure 3 lets the player pass only once the door is unlocked.
INSERT INTO x VALUES (6, 5, 5, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 7, 7, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (6, 1, 9, 0, 1, 0, 0, 0, 3, 0);
-- Cottage: east back to the yard, down the steps into the cellar.
INSERT INTO x VALUES (7, 3, 6, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (7, 10, 8, 0, 1, 0, 0, 0, 0, 0);
-- Cellar: up the steps to the cottage.
INSERT INTO x VALUES (8, 9, 7, 0, 1, 0, 0, 0, 0, 0);
-- Foot of the tower: south out to the yard, up the stair to the lamp room.
INSERT INTO x VALUES (9, 5, 6, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (9, 9, 10, 0, 1, 0, 0, 0, 0, 0);
-- Lamp room: down the stair, east out onto the gallery.
INSERT INTO x VALUES (10, 10, 9, 0, 1, 0, 0, 0, 0, 0);
INSERT INTO x VALUES (10, 3, 11, 0, 1, 0, 0, 0, 0, 0);
-- Gallery: west back into the lamp room.
INSERT INTO x VALUES (11, 7, 10, 0, 1, 0, 0, 0, 0, 0);


-- ===== o: objects =================================================================================
-- ONum, ODesc, ORm, OListMsg, OArticle, OWeight, OContainer, oDefaultVerb

-- Object 1: the storm lantern in the boathouse: the portable light (property bit 1).
INSERT INTO o VALUES (1, 'storm lantern', 4, 20, 1, 5, 0, 2);
-- Object 2: the keeper's iron key, in the crate (room 30) until the player takes it.
INSERT INTO o VALUES (2, 'iron key', 30, 21, 1, 1, 0, 2);
-- Object 3: the crate in the cellar, too heavy to carry; nailed shut, it becomes a container
-- (its contents in room 30) when the player opens it.
INSERT INTO o VALUES (3, 'wooden crate', 8, 22, 1, 40, 0, 63);
-- Object 4: the can of lamp oil, out of play (limbo) until Morwenna tells where it is.
INSERT INTO o VALUES (4, 'oil can', 2, 23, 1, 8, 0, 2);


-- ===== s: scenery (one row per room the item stands in) ===========================================
-- SNum, SDesc, SRm, SListMsg, SContainer, SArticle, SFlags, SShown, SDefaultVerb, SWeight

-- Scenery 1: Morwenna's heap of nets on the quay.
INSERT INTO s VALUES (1, 'heap of nets', 3, 24, 0, 1, 0, 0, 1, 20);
-- Scenery 2: the upturned boat in the boathouse; what lies under it is in room 31.
INSERT INTO s VALUES (2, 'upturned boat', 4, 25, 31, 1, 0, 0, 1, 200);
-- Scenery 3: the tower door, seen from the yard and from the foot of the tower; its state is
-- 0 locked or 1 unlocked.
INSERT INTO s VALUES (3, 'tower door', 6, 26, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (3, 'tower door', 9, 26, 0, 1, 0, 0, 1, 0);
-- Scenery 4: the great lamp in the lamp room; its state is 0 dry, 1 filled with oil or 2 lit.
INSERT INTO s VALUES (4, 'great lamp', 10, 27, 0, 1, 0, 0, 1, 500);
-- Scenery 5: the cold hearth in the cottage.
INSERT INTO s VALUES (5, 'hearth', 7, 28, 0, 1, 0, 0, 1, 0);


-- ===== pp: people =================================================================================
-- PNum, PDesc, PRm, PListMsg, PArticle, PWeight, PContainer, PLastDir, PPrevRm, PPreRm, pDefaultVerb

-- Person 1: the player, on the quay.
INSERT INTO pp VALUES (1, 'player', 3, 0, 0, 70, 0, 0, 3, 3, 0);
-- Person 2: Morwenna, an old fisherwoman watching the sea from the quay; she knows where the
-- keeper hides his oil.
INSERT INTO pp VALUES (2, 'Morwenna', 3, 29, 0, 50, 0, 0, 3, 3, 4);
-- Person 3: the keeper's cat, by the hearth in the cottage.
INSERT INTO pp VALUES (3, 'grey cat', 7, 30, 1, 4, 0, 0, 7, 7, 1);


-- ===== m: messages ================================================================================
-- MsgNum, MsgText, ForcePara, Truncate, MsgNote, switch0 .. switch9 (the message that follows
-- for switch value 0 .. 9; 0 ends the chain)

-- Room descriptions.
INSERT INTO m VALUES (1, 'You are standing on the harbour quay at Gull Point, with the rain driving in sideways off the sea. Beyond the harbour mouth there is nothing but black water, and high on the headland the lighthouse stands dark. A path climbs the cliff to the north, and the boathouse door stands open to the east.', 0, 0, 'quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (2, 'The boathouse smells of tar and old rope. Oars and floats hang from the rafters, and water slaps against the slipway in the dark. The door back out to the quay is to the west.', 0, 0, 'boathouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (3, 'The path climbs steeply along the edge of the cliff. Far below, the waves burst white on the rocks. The path goes on north to the lighthouse and back down south to the harbour.', 0, 0, 'cliff path', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (4, 'You are in the walled yard at the foot of the lighthouse. The white tower rises into the rain above you, its lamp dark. The tower door is to the north, the keeper''s cottage stands to the west, and the cliff path leads back south.', 0, 0, 'yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (5, 'The keeper''s cottage is a single bare room with a table and a chair. A trapdoor in the floor stands open over a flight of steps going down. The door to the yard is east.', 0, 0, 'cottage', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (6, 'You are in the cellar under the cottage. Its walls sweat with damp, and old barrels and coils of rope are stacked against them. Steps lead back up to the cottage.', 0, 0, 'cellar, lit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (7, 'It is pitch dark down here. Water drips somewhere close by, and you dare not stray from the foot of the steps.', 0, 0, 'cellar, dark', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (8, 'You stand at the foot of the tower. An iron stair winds up and up around the wall into the darkness overhead. The tower door leads back out to the yard, south.', 0, 0, 'foot of the tower', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (9, 'You are in the lamp room at the top of the tower. Rain streams down the great windows all around you. The stair leads down, and a small door opens east onto the gallery.', 0, 0, 'lamp room', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (10, 'You are out on the narrow iron gallery that runs round the top of the tower, and the wind tears at your coat. Far out on the water a single tiny light rises and falls: a boat, feeling its way home in the dark. The door back into the lamp room is west.', 0, 0, 'gallery', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- List messages: the items' names.
INSERT INTO m VALUES (20, 'storm lantern', 0, 0, 'lantern name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (21, 'iron key', 0, 0, 'key name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (22, 'wooden crate', 0, 0, 'crate name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (23, 'oil can', 0, 0, 'oil can name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (24, 'heap of nets', 0, 0, 'nets name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (25, 'upturned boat', 0, 0, 'boat name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (26, 'tower door', 0, 0, 'door name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (27, 'great lamp', 0, 0, 'great lamp name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (28, 'hearth', 0, 0, 'hearth name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (29, 'Morwenna', 0, 0, 'Morwenna name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (30, 'grey cat', 0, 0, 'cat name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Active messages, shown after the description of the room they are in.
INSERT INTO m VALUES (40, 'Old Morwenna sits on an upturned fish box beside her nets, staring out at the dark water.', 0, 0, 'Morwenna active message', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (41, 'A thin grey cat watches you from beside the cold hearth.', 0, 0, 'cat active message', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What examining things shows.
INSERT INTO m VALUES (60, 'A storm lantern of tin and thick glass. Its flame burns low and steady, safe from the wind.', 0, 0, 'examine lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (61, 'A heavy iron key as long as your hand. A paper label tied to its ring says TOWER in faded ink.', 0, 0, 'examine key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (62, 'A stout wooden fish crate with its lid nailed down. Something shifts inside when you rock it.', 0, 0, 'examine crate, shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (63, 'The lid is off, and the crate is empty.', 0, 0, 'examine crate, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The open crate with something in it: 64, then 65, which procedure 6 fills with the list of
-- what lies in the crate and a full stop (message 66).
INSERT INTO m VALUES (64, 'The lid is off. Inside the crate you can see', 0, 0, 'examine crate, open', 65, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (65, '', 0, 0, 'what the crate holds, written by procedure 6', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (66, '.', 0, 0, 'end of the list of the crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (67, 'A dented can of lamp oil, full to the brim and heavier than it looks.', 0, 0, 'examine oil can', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (68, 'Brown nets, heaped and knotted and smelling of the sea. Morwenna''s needle has been at them all evening.', 0, 0, 'examine nets', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (69, 'An old rowing boat lies upturned on trestles, its planks grey with age.', 0, 0, 'examine boat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (70, 'Something is wedged up under its stern: a can of lamp oil.', 0, 0, 'examine boat, oil under it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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
INSERT INTO m VALUES (79, 'A thin grey cat with one torn ear. It regards you without the least interest.', 0, 0, 'examine cat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (80, 'You are soaked to the skin and cold to the bone, but not ready to give up yet.', 0, 0, 'examine yourself', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What the game's procedures say.
INSERT INTO m VALUES (90, 'You work your fingers under the lid and wrench it up. The old nails come away with a shriek, and there among some oily rags lies a heavy iron key.', 0, 0, 'open crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (91, 'The crate is already open.', 0, 0, 'open crate, already open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (92, 'You take the iron key. It is cold and heavy in your hand.', 0, 0, 'take key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (93, 'The cat slides out of your arms like water and stalks back to the hearth.', 0, 0, 'take cat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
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
INSERT INTO m VALUES (103, 'The reservoir is already full.', 0, 0, 'fill lamp, already full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (104, 'You have nothing to fill it with.', 0, 0, 'fill lamp without oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (105, 'You hold the lantern''s flame to the great wick, but it is bone dry and will not catch. The lamp needs oil.', 0, 0, 'light lamp, dry', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (106, 'You have nothing to light it with.', 0, 0, 'light lamp without a flame', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The cut scene when the lamp is lit: its title, and its text in two paragraphs.
INSERT INTO m VALUES (107, 'The light of Gull Point', 0, 0, 'cut scene title', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (108, 'You open the little door of the lantern and hold its flame to the great wick. For a moment nothing happens. Then a blue flame runs all the way round it, steadies, and burns white.', 0, 0, 'cut scene', 109, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (109, 'Light floods the cage of prisms and leaps out across the sea in a long white beam. Far out in the dark, a small boat that has been wallowing without a light turns its bow to the beam and makes for the harbour mouth.', 1, 0, 'cut scene, second paragraph', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (110, 'Down on the quay a lantern is waving: Morwenna has seen the Mary Anne come round the point. Gull Point has its light again, and every boat is home.', 0, 0, 'the end', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (111, 'The wind booms against the windows. You have reached the top of the tower.', 0, 0, 'first time in the lamp room', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The opening of the game, then a new paragraph.
INSERT INTO m VALUES (112, 'A night of storm at Gull Point. The lighthouse on the headland has gone dark, and somewhere out on the black water the fishing boats are trying to find their way home. Someone has to light the lamp.', 0, 0, 'start-up', 113, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (113, 'Type help if you would like a few hints.', 1, 0, 'start-up, hint', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (114, 'Light the great lamp at the top of the lighthouse, so that the boats can find the harbour. You can look, examine things (x nets), take and drop them, talk to people (talk to Morwenna), see what you carry (i) and walk in ten directions (n, ne, e, se, s, sw, w, nw, u, d). Some things go together: unlock door with key.', 0, 0, 'help', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (115, 'You turn your back on the dark tower and the sea.', 0, 0, 'quit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (116, 'The lantern is burning already.', 0, 0, 'light lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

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


-- ===== ph, p: procedures ==========================================================================
-- ph: GNum, GType (1 ordinary, 3 automatic), GText
-- p:  GNum, GSeq, GLevel, GType, GOper, GFunc, GParam0 .. GParam5, GParent

-- Procedure 1: the start-up procedure (gv row -3): the opening words.
--     action 1: 112 0 1
INSERT INTO ph VALUES (1, 3, 'Start-up');
INSERT INTO p VALUES (1, 0, 0, 5, 0, 1, 112, 0, 1, 0, 0, 0, -1);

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

-- Procedure 4: unlock the tower door with the iron key (also "use key on door").
--     [Condition]
--       IF
--         # the door is still locked
--         check 3 and: 3 2 1 0 0
--       THEN
--         action 3: 3 2 1 0 1
--         action 36: 1 0 1 0 10
--         action 1: 96 0 1
--       ELSE
--         action 1: 97 0 1
INSERT INTO ph VALUES (4, 1, 'Unlock the tower door with the key');
INSERT INTO p VALUES (4, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (4, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 2, 2, 3, 1, 3, 3, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (4, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 4, 2, 5, 0, 3, 3, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (4, 5, 2, 5, 0, 36, 1, 0, 1, 0, 10, 0, 3);
INSERT INTO p VALUES (4, 6, 2, 5, 0, 1, 96, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (4, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (4, 8, 2, 5, 0, 1, 97, 0, 1, 0, 0, 0, 7);

-- Procedure 5: unlock the tower door without the key, or with anything else.
--     [Condition]
--       IF
--         check 3 and: 3 2 1 0 0
--       THEN
--         action 1: 98 0 1
--       ELSE
--         action 1: 97 0 1
INSERT INTO ph VALUES (5, 1, 'Unlock the tower door without the key');
INSERT INTO p VALUES (5, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (5, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 2, 2, 3, 1, 3, 3, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (5, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 4, 2, 5, 0, 1, 98, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (5, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (5, 6, 2, 5, 0, 1, 97, 0, 1, 0, 0, 0, 5);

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
--             # message 65 := the list of them and a full stop, shown after message 64
--             action 60: 1 30 65 1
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
INSERT INTO p VALUES (6, 11, 4, 5, 0, 60, 1, 30, 65, 1, 0, 0, 10);
INSERT INTO p VALUES (6, 12, 4, 5, 0, 24, 65, 1, 1, 0, 66, 0, 10);
INSERT INTO p VALUES (6, 13, 4, 5, 0, 1, 64, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (6, 14, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (6, 15, 4, 5, 0, 1, 63, 0, 1, 0, 0, 0, 14);

-- Procedure 7: open the crate, which makes it a container holding the key.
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
INSERT INTO ph VALUES (7, 1, 'Open the crate');
INSERT INTO p VALUES (7, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (7, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 2, 2, 3, 1, 3, 3, 1, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (7, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 4, 2, 5, 0, 3, 3, 1, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (7, 5, 2, 5, 0, 61, 3, 1, 30, 0, 0, 0, 3);
INSERT INTO p VALUES (7, 6, 2, 5, 0, 1, 90, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (7, 7, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (7, 8, 2, 5, 0, 1, 91, 0, 1, 0, 0, 0, 7);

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

-- Procedure 9: examine the upturned boat, and what is under it.
--     action 1: 69 0 1
--     [Condition]
--       IF
--         # the oil can lies under the boat (room 31)
--         check 1 and: 4 1 1 1 31
--       THEN
--         action 1: 70 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (9, 1, 'Examine the boat');
INSERT INTO p VALUES (9, 0, 0, 5, 0, 1, 69, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (9, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (9, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 3, 2, 3, 1, 1, 4, 1, 1, 1, 31, 0, 2);
INSERT INTO p VALUES (9, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 5, 2, 5, 0, 1, 70, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (9, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (9, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 6);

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

-- Procedure 11: fill the great lamp with the oil (also "pour", "put" and "use" the oil on it).
--     [Condition]
--       IF
--         # the lamp is dry (state 0)
--         check 3 and: 4 2 1 0 0
--       THEN
--         action 3: 4 2 1 0 1
--         # the empty can goes out of play
--         action 5: 4 1 2
--         action 36: 1 0 1 0 10
--         action 1: 102 0 1
--       ELSE
--         action 1: 103 0 1
INSERT INTO ph VALUES (11, 1, 'Fill the great lamp with oil');
INSERT INTO p VALUES (11, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (11, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 2, 2, 3, 1, 3, 4, 2, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (11, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 4, 2, 5, 0, 3, 4, 2, 1, 0, 1, 0, 3);
INSERT INTO p VALUES (11, 5, 2, 5, 0, 5, 4, 1, 2, 0, 0, 0, 3);
INSERT INTO p VALUES (11, 6, 2, 5, 0, 36, 1, 0, 1, 0, 10, 0, 3);
INSERT INTO p VALUES (11, 7, 2, 5, 0, 1, 102, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (11, 8, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (11, 9, 2, 5, 0, 1, 103, 0, 1, 0, 0, 0, 8);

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

-- Procedure 13: light the great lamp with the lantern (also "use lantern on lamp"): the turning
-- point, then the end of the game.
--     [Condition]
--       IF
--         # the lamp has oil (state 1)
--         check 3 and: 4 2 1 0 1
--       THEN
--         action 3: 4 2 1 0 2
--         action 36: 1 0 1 0 10
--         action 13: 108 107 1 0 0
--         action 1: 110 0 1
--         action 32
--       ELSE
--         action 1: 105 0 1
INSERT INTO ph VALUES (13, 1, 'Light the great lamp with the lantern');
INSERT INTO p VALUES (13, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (13, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 2, 2, 3, 1, 3, 4, 2, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (13, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 4, 2, 5, 0, 3, 4, 2, 1, 0, 2, 0, 3);
INSERT INTO p VALUES (13, 5, 2, 5, 0, 36, 1, 0, 1, 0, 10, 0, 3);
INSERT INTO p VALUES (13, 6, 2, 5, 0, 13, 108, 107, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (13, 7, 2, 5, 0, 1, 110, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (13, 8, 2, 5, 0, 32, 0, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (13, 9, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (13, 10, 2, 5, 0, 1, 105, 0, 1, 0, 0, 0, 9);

-- Procedure 14: entering the lamp room (its enter procedure): five points the first time.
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
INSERT INTO p VALUES (14, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (14, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (14, 2, 2, 3, 1, 4, 10, 4, 2, 0, 0, 0, 1);
INSERT INTO p VALUES (14, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (14, 4, 2, 5, 0, 36, 1, 0, 1, 0, 5, 0, 3);
INSERT INTO p VALUES (14, 5, 2, 5, 0, 1, 111, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (14, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (14, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 6);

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

-- Procedure 17: Quit, the verb's procedure: the game ends unfinished.
--     action 1: 115 0 1
--     action 32
INSERT INTO ph VALUES (17, 1, 'Quit');
INSERT INTO p VALUES (17, 0, 0, 5, 0, 1, 115, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (17, 1, 0, 5, 0, 32, 0, 0, 0, 0, 0, 0, -1);

-- Procedure 18: open the tower door: what happens depends on its state.
--     action 1: 99 0 4 0 3 2
INSERT INTO ph VALUES (18, 1, 'Open the tower door');
INSERT INTO p VALUES (18, 0, 0, 5, 0, 1, 99, 0, 4, 0, 3, 2, -1);

-- Procedure 19: examine the tower door: the text depends on its state.
--     action 1: 71 0 4 0 3 2
INSERT INTO ph VALUES (19, 1, 'Examine the tower door');
INSERT INTO p VALUES (19, 0, 0, 5, 0, 1, 71, 0, 4, 0, 3, 2, -1);

-- Procedure 20: examine the great lamp: the text depends on its state.
--     action 1: 74 0 4 0 4 2
INSERT INTO ph VALUES (20, 1, 'Examine the great lamp');
INSERT INTO p VALUES (20, 0, 0, 5, 0, 1, 74, 0, 4, 0, 4, 2, -1);

-- Procedures 21 to 28: examining the other things and people, taking the cat, taking other
-- people (the class handler), and lighting the lantern: one message each.
--     action 1: 60 0 1
INSERT INTO ph VALUES (21, 1, 'Examine the lantern');
INSERT INTO p VALUES (21, 0, 0, 5, 0, 1, 60, 0, 1, 0, 0, 0, -1);
--     action 1: 61 0 1
INSERT INTO ph VALUES (22, 1, 'Examine the key');
INSERT INTO p VALUES (22, 0, 0, 5, 0, 1, 61, 0, 1, 0, 0, 0, -1);
--     action 1: 67 0 1
INSERT INTO ph VALUES (23, 1, 'Examine the oil can');
INSERT INTO p VALUES (23, 0, 0, 5, 0, 1, 67, 0, 1, 0, 0, 0, -1);
--     action 1: 68 0 1
INSERT INTO ph VALUES (24, 1, 'Examine the nets');
INSERT INTO p VALUES (24, 0, 0, 5, 0, 1, 68, 0, 1, 0, 0, 0, -1);
--     action 1: 77 0 1
INSERT INTO ph VALUES (25, 1, 'Examine the hearth');
INSERT INTO p VALUES (25, 0, 0, 5, 0, 1, 77, 0, 1, 0, 0, 0, -1);
--     action 1: 78 0 1
INSERT INTO ph VALUES (26, 1, 'Examine Morwenna');
INSERT INTO p VALUES (26, 0, 0, 5, 0, 1, 78, 0, 1, 0, 0, 0, -1);
--     action 1: 79 0 1
INSERT INTO ph VALUES (27, 1, 'Examine the cat');
INSERT INTO p VALUES (27, 0, 0, 5, 0, 1, 79, 0, 1, 0, 0, 0, -1);
--     action 1: 80 0 1
INSERT INTO ph VALUES (28, 1, 'Examine yourself');
INSERT INTO p VALUES (28, 0, 0, 5, 0, 1, 80, 0, 1, 0, 0, 0, -1);
--     action 1: 93 0 1
INSERT INTO ph VALUES (29, 1, 'Take the cat');
INSERT INTO p VALUES (29, 0, 0, 5, 0, 1, 93, 0, 1, 0, 0, 0, -1);
--     action 1: 94 0 1
INSERT INTO ph VALUES (30, 1, 'Take a person');
INSERT INTO p VALUES (30, 0, 0, 5, 0, 1, 94, 0, 1, 0, 0, 0, -1);
--     action 1: 116 0 1
INSERT INTO ph VALUES (31, 1, 'Light the lantern');
INSERT INTO p VALUES (31, 0, 0, 5, 0, 1, 116, 0, 1, 0, 0, 0, -1);


-- ===== ve: verb words =============================================================================
-- verbID, Verb, parentVerb, Conjunct ('Null' for none), VShown, typable, DefaultVerb

-- The built-in verbs.
INSERT INTO ve VALUES (1, 'Examine', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (2, 'Take', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (3, 'Drop', 0, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (4, 'Talk', 0, 'To', 1, 1, 0);
INSERT INTO ve VALUES (7, 'Use', 0, 'On', 1, 1, 0);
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
-- The game's verbs.
INSERT INTO ve VALUES (54, 'Push', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (55, 'Pull', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (60, 'Unlock', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (61, 'Fill', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (62, 'Pour', 0, 'Into', 1, 1, 0);
INSERT INTO ve VALUES (63, 'Open', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (64, 'Close', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (65, 'Light', 0, 'With', 1, 1, 0);
INSERT INTO ve VALUES (68, 'Place', 0, 'On', 1, 1, 0);
INSERT INTO ve VALUES (69, 'Put', 68, 'In', 1, 1, 0);
INSERT INTO ve VALUES (70, 'Press', 54, 'With', 1, 1, 0);
-- Verbs given alone: Help and Quit run their procedures.
INSERT INTO ve VALUES (80, 'Help', 0, 'Null', 1, 1, 2);
INSERT INTO ve VALUES (81, 'Hint', 80, 'Null', 1, 1, 2);
INSERT INTO ve VALUES (82, 'Quit', 0, 'Null', 1, 1, 17);
-- Other words and short forms. A short form must be the shortest word its letters begin, so
-- "d" is Down (not Drop), "l" Look (not Light) and "e" East.
INSERT INTO ve VALUES (100, 'X', 1, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (101, 'Get', 2, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (102, 'Ask', 4, 'About', 1, 1, 0);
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


-- ===== v: verb handlers and item data =============================================================
-- INum, IType (1 object, 2 scenery, 3 person, 4 room; class rows + 4), VerbNum, ProgNum, TargNum, TargType

-- Examine (verb 1).
INSERT INTO v VALUES (1, 1, 1, 21, NULL, NULL);  -- the lantern
INSERT INTO v VALUES (2, 1, 1, 22, NULL, NULL);  -- the key
INSERT INTO v VALUES (3, 1, 1, 6, NULL, NULL);   -- the crate
INSERT INTO v VALUES (4, 1, 1, 23, NULL, NULL);  -- the oil can
INSERT INTO v VALUES (1, 2, 1, 24, NULL, NULL);  -- the nets
INSERT INTO v VALUES (2, 2, 1, 9, NULL, NULL);   -- the boat
INSERT INTO v VALUES (3, 2, 1, 19, NULL, NULL);  -- the tower door
INSERT INTO v VALUES (4, 2, 1, 20, NULL, NULL);  -- the great lamp
INSERT INTO v VALUES (5, 2, 1, 25, NULL, NULL);  -- the hearth
INSERT INTO v VALUES (1, 3, 1, 28, NULL, NULL);  -- the player
INSERT INTO v VALUES (2, 3, 1, 26, NULL, NULL);  -- Morwenna
INSERT INTO v VALUES (3, 3, 1, 27, NULL, NULL);  -- the cat
-- Take (verb 2): the key scores; the cat and other people refuse.
INSERT INTO v VALUES (2, 1, 2, 8, NULL, NULL);   -- the key
INSERT INTO v VALUES (3, 3, 2, 29, NULL, NULL);  -- the cat
INSERT INTO v VALUES (1, 7, 2, 30, NULL, NULL);  -- class 1 (people)
-- Talk (verb 4).
INSERT INTO v VALUES (2, 3, 4, 16, NULL, NULL);  -- Morwenna: conversation 1
-- Unlock (verb 60) the door: with the key, and without it (or with anything else).
INSERT INTO v VALUES (3, 2, 60, 4, 2, 1);
INSERT INTO v VALUES (3, 2, 60, 5, NULL, NULL);
-- Use (verb 7): the key on the door, the oil on the lamp, the lantern on the lamp.
INSERT INTO v VALUES (2, 1, 7, 4, 3, 2);
INSERT INTO v VALUES (4, 1, 7, 11, 4, 2);
INSERT INTO v VALUES (1, 1, 7, 13, 4, 2);
-- Open (verb 63): the crate and the door.
INSERT INTO v VALUES (3, 1, 63, 7, NULL, NULL);
INSERT INTO v VALUES (3, 2, 63, 18, NULL, NULL);
-- Fill (verb 61) the lamp with the oil, or alone; pour (62) or put (68) the oil into it.
INSERT INTO v VALUES (4, 2, 61, 11, 4, 1);
INSERT INTO v VALUES (4, 2, 61, 12, NULL, NULL);
INSERT INTO v VALUES (4, 1, 62, 11, 4, 2);
INSERT INTO v VALUES (4, 1, 68, 11, 4, 2);
-- Light (verb 65) the lamp with the lantern, or alone; the lantern itself.
INSERT INTO v VALUES (4, 2, 65, 13, 1, 1);
INSERT INTO v VALUES (4, 2, 65, 15, NULL, NULL);
INSERT INTO v VALUES (1, 1, 65, 31, NULL, NULL);
-- Appearance (12) of the items whose messages read it: none varies; state (13) of the door,
-- the lamp and the crate.
INSERT INTO v VALUES (3, 2, 13, 0, NULL, NULL);  -- the door: locked
INSERT INTO v VALUES (4, 2, 13, 0, NULL, NULL);  -- the great lamp: dry
INSERT INTO v VALUES (3, 1, 13, 0, NULL, NULL);  -- the crate: nailed shut
-- Property bits (14): bit 0 visited / examined, bit 1 dark / light source, bit 2 seen. Every
-- item and room has its row, so that the player can record what it has seen and visited.
INSERT INTO v VALUES (1, 1, 14, 2, NULL, NULL);  -- the lantern: a light source
INSERT INTO v VALUES (2, 1, 14, 0, NULL, NULL);  -- the key
INSERT INTO v VALUES (3, 1, 14, 0, NULL, NULL);  -- the crate
INSERT INTO v VALUES (4, 1, 14, 0, NULL, NULL);  -- the oil can
INSERT INTO v VALUES (1, 2, 14, 0, NULL, NULL);  -- the nets
INSERT INTO v VALUES (2, 2, 14, 0, NULL, NULL);  -- the boat
INSERT INTO v VALUES (3, 2, 14, 0, NULL, NULL);  -- the tower door
INSERT INTO v VALUES (4, 2, 14, 0, NULL, NULL);  -- the great lamp
INSERT INTO v VALUES (5, 2, 14, 0, NULL, NULL);  -- the hearth
INSERT INTO v VALUES (1, 3, 14, 0, NULL, NULL);  -- the player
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
-- Active messages (17): Morwenna on the quay, the cat in the cottage.
INSERT INTO v VALUES (2, 3, 17, 40, NULL, NULL);
INSERT INTO v VALUES (3, 3, 17, 41, NULL, NULL);
-- The lamp room's enter procedure (40).
INSERT INTO v VALUES (10, 4, 40, 14, NULL, NULL);


-- ===== cl, i: classes and their members ===========================================================
-- cl: ClNum, ClType (the members' kind + 4), ClDesc
-- i:  INum, IType, ClNum

-- Class 1: the people other than the player, who will not be carried.
INSERT INTO cl VALUES (1, 7, 'People');
INSERT INTO i VALUES (2, 3, 1);
INSERT INTO i VALUES (3, 3, 1);


-- ===== a: names of states, property bits and knowledge bits =======================================
-- ANum, AClass (kind), AType (1 appearance, 2 state, 3 property bit, 4 knowledge bit), AValue, ADesc

INSERT INTO a VALUES (3, 2, 2, 0, 'locked');          -- the tower door's states
INSERT INTO a VALUES (3, 2, 2, 1, 'unlocked');
INSERT INTO a VALUES (4, 2, 2, 0, 'dry');             -- the great lamp's states
INSERT INTO a VALUES (4, 2, 2, 1, 'filled');
INSERT INTO a VALUES (4, 2, 2, 2, 'lit');
INSERT INTO a VALUES (3, 1, 2, 0, 'nailed shut');     -- the crate's states
INSERT INTO a VALUES (3, 1, 2, 1, 'open');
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
-- layer 2 asks where the oil is, whose answer runs procedure 10, or takes leave.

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
INSERT INTO vc VALUES (1, 2, 2, 2, 161, 1, -1, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0);
-- Responses: the greetings lead to layer 1; why dark stays; the offer goes to layer 2; good
-- night and going end it; the oil stays, after procedure 10.
INSERT INTO t VALUES (1, 151, 0, 1, 0);
INSERT INTO t VALUES (2, 152, 0, 1, 0);
INSERT INTO t VALUES (3, 154, 0, 0, 0);
INSERT INTO t VALUES (4, 156, 0, 2, 0);
INSERT INTO t VALUES (5, 158, 0, -1, 0);
INSERT INTO t VALUES (6, 160, 10, 0, 0);
INSERT INTO t VALUES (7, 162, 0, -1, 0);


-- ===== re: stock replies (responsetype = kind + 1; "*" the object's text, "@" the narrator) ========

INSERT INTO re VALUES (1, 'What now?');                                      -- ask for the next move
INSERT INTO re VALUES (2, 'The word "*" is not one this game knows.');       -- unknown verb
INSERT INTO re VALUES (3, 'Nothing happens.');                               -- no special response
INSERT INTO re VALUES (4, '@ see no such thing.');                           -- object not known
INSERT INTO re VALUES (5, '@ cannot reach * from here.');                    -- not available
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
INSERT INTO re VALUES (17, '* has nothing more to say.');                    -- after a talk
INSERT INTO re VALUES (18, 'Time passes. The rain keeps falling.');          -- wait


-- ===== gv: global variables and system settings ===================================================
-- GVNum, GVVal, GVDesc (for system rows: a colour or number in decimal, a font name or style letters)

-- The game's own variables.
INSERT INTO gv VALUES (1, 0, 'Points for the key given');
INSERT INTO gv VALUES (2, 0, 'Objects in the crate');
-- Row 31: the current narrative style.
INSERT INTO gv VALUES (31, 0, 'Current style');
-- System rows.
INSERT INTO gv VALUES (-1, 0, '');              -- turn counter: a game not yet begun
INSERT INTO gv VALUES (-3, 1, '');              -- start-up procedure 1
INSERT INTO gv VALUES (-4, 0, '');              -- no pre-process procedure
INSERT INTO gv VALUES (-5, 0, '');              -- no post-process procedure
INSERT INTO gv VALUES (-6, 0, '');              -- testing mode off
INSERT INTO gv VALUES (-7, 0, '');              -- new choices not flagged; first font group: no style letters
INSERT INTO gv VALUES (-8, 0, '');              -- second font group: no style letters
INSERT INTO gv VALUES (-9, 1, 'B');             -- score "out of"; third font group bold
INSERT INTO gv VALUES (-10, 50, '');            -- maximum score
INSERT INTO gv VALUES (-11, 0, '');             -- score
INSERT INTO gv VALUES (-12, 0, '');             -- map update mode off
INSERT INTO gv VALUES (-14, 0, '15790320');     -- turn display: turn number; first group's panel colour
INSERT INTO gv VALUES (-15, 60, '15790320');    -- a minute per turn; second group's panel colour
INSERT INTO gv VALUES (-16, 21, '14474460');    -- clock: 21:30 on day 0; third group's panel colour
INSERT INTO gv VALUES (-17, 30, '');
INSERT INTO gv VALUES (-18, 0, '');
INSERT INTO gv VALUES (-19, 0, '');
INSERT INTO gv VALUES (-21, 0, '');             -- no intro sound
INSERT INTO gv VALUES (-23, 0, '0');            -- first group: charset; text colour black
INSERT INTO gv VALUES (-24, 0, '0');            -- second group: charset; text colour black
INSERT INTO gv VALUES (-27, 9, 'Arial');        -- first group: size; font name
INSERT INTO gv VALUES (-28, 9, 'Arial');        -- second group: size; font name
INSERT INTO gv VALUES (-29, 0, '0');            -- third group: charset; text colour black
INSERT INTO gv VALUES (-30, 9, 'Arial');        -- third group: size; font name
INSERT INTO gv VALUES (-31, 20, '');            -- strength: the weight the player can carry
INSERT INTO gv VALUES (-51, 0, '6697728');      -- background of map level 1: dark slate blue
INSERT INTO gv VALUES (-52, 0, '3355443');      -- background of map level 2: dark grey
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
