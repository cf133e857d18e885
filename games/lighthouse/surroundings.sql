-- The Light at Gull Point: the player's surroundings, the second script of the sample game (after
-- lighthouse.sql, whose conventions it keeps).
--
-- Every thing that a room's description or a reply names as there to be seen can be examined:
-- the sea, the rain, the lighthouse, the boats, Morwenna's fish box and oilskin, the cottage's
-- table, the boat's stern, the clockwork's weight, the lamp's reservoir, ... Each
-- is a scenery item with a short description, in a room of surroundings of its own for each room
-- of the map (rooms 43 to 51, the room's number + 40): a thing that stands in several rooms has a
-- row in each of their surroundings. The player carries the surroundings of the room they stand
-- in as their contents (their container room): each room's enter procedure makes them so, and
-- the start-up procedure does it for the quay. So the surroundings are within reach and can be
-- named in typed commands, but they stand in no item list and no "You can see" sentence, which
-- list only what stands in the room itself. In the dark cellar nothing is around the player.
--
-- The paper label hangs on the key's ring (room 33, the key's contents) and the greasy rags lie in
-- the crate (room 30), so that they come within reach with the key and the open crate.
--
-- They are members of the class Surroundings (4), which answers the verbs of the tool bar and the
-- other game verbs: Take with "You have no use for that.", eating and drinking as the fixtures
-- answer, and every other verb with "Nothing comes of that." Some answer in words of their own:
-- drinking the sea or the rain; opening and closing the open doors; unlocking and opening the
-- tower (its door); lighting the lighthouse or its tower (the great lamp, from the lamp room);
-- turning the prisms and the spindle (the clockwork); lighting and filling the wick (the great
-- lamp).
--
-- None of the names holds the letters "all" but the iron gallery's and the walls' (which "all"
-- never names: the thing named "all" stands before them, words.sql), nor the letters of
-- another thing's word earlier than that thing's own name does in the same room, nor the letters
-- "oil" but Morwenna's oilskin (there they come later than in the oil can's name, which wins
-- whenever it is at hand, and the oilskin is seen only on the quay, procedure 185), so that typed
-- words still name what they named: "x boat" in the boathouse is the upturned boat, not the old
-- tarred boathouse, and "take oil can" is never the rope in the cellar.


-- ===== gv: a variable of the surroundings ======================================================
-- GVNum, GVVal, GVDesc

-- Row 20: the number of the property bit seen (2), for procedure 115, whose Set Property takes
-- the bit's number from a variable when its thing is the context's.
INSERT INTO gv VALUES (20, 2, 'The seen bit');


-- ===== r: the rooms of the surroundings, off the map ===========================================
-- RNum, RDescMsg, RDarkMsg, RImage, RStatus, RDrawType, MLevel, MCol, MRow, MName, MParent,
-- MDrawType, MDesc1, MDesc2, MDesc3, MRptMsg, MRptApp

INSERT INTO r VALUES (43, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the quay', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (44, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the boathouse', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (45, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the cliff path', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (46, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the yard', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (47, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the cottage', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (48, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the cellar', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (49, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the foot of the tower', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (50, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the lamp room', 0, 0, '', '', '', 0, 0);
INSERT INTO r VALUES (51, 0, 0, 0, 0, 0, 0, 0, 0, 'Around the gallery', 0, 0, '', '', '', 0, 0);


-- ===== s: the things around the player (one row per room of surroundings they stand in) ========
-- SNum, SDesc, SRm, SListMsg, SContainer, SArticle, SFlags, SShown, SDefaultVerb, SWeight

-- Scenery 8: the sea, around the quay, the boathouse, the cliff path and the gallery.
INSERT INTO s VALUES (8, 'sea', 43, 300, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (8, 'sea', 44, 300, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (8, 'sea', 45, 300, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (8, 'sea', 51, 300, 0, 1, 0, 0, 1, 0);
-- Scenery 9: the water, around the quay, the boathouse and the gallery.
INSERT INTO s VALUES (9, 'water', 43, 301, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (9, 'water', 44, 301, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (9, 'water', 51, 301, 0, 1, 0, 0, 1, 0);
-- Scenery 10: the waves, around the cliff path.
INSERT INTO s VALUES (10, 'waves', 45, 302, 0, 1, 0, 0, 1, 0);
-- Scenery 11: the rocks, around the cliff path and the gallery.
INSERT INTO s VALUES (11, 'rocks', 45, 303, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (11, 'rocks', 51, 303, 0, 1, 0, 0, 1, 0);
-- Scenery 12: the harbour, around the quay and the cliff path.
INSERT INTO s VALUES (12, 'harbour', 43, 304, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (12, 'harbour', 45, 304, 0, 1, 0, 0, 1, 0);
-- Scenery 13: the quay, around the quay.
INSERT INTO s VALUES (13, 'quay', 43, 305, 0, 1, 0, 0, 1, 0);
-- Scenery 14: the rain, around the quay, the cliff path, the yard, the lamp room and the gallery.
INSERT INTO s VALUES (14, 'rain', 43, 306, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (14, 'rain', 45, 306, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (14, 'rain', 46, 306, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (14, 'rain', 50, 306, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (14, 'rain', 51, 306, 0, 1, 0, 0, 1, 0);
-- Scenery 15: the wind, around the quay, the cliff path, the yard, the lamp room and the gallery.
INSERT INTO s VALUES (15, 'wind', 43, 307, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (15, 'wind', 45, 307, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (15, 'wind', 46, 307, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (15, 'wind', 50, 307, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (15, 'wind', 51, 307, 0, 1, 0, 0, 1, 0);
-- Scenery 16: the lighthouse, around the quay, the cliff path, the yard, the foot of the tower,
-- the lamp room and the gallery.
INSERT INTO s VALUES (16, 'lighthouse', 43, 308, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (16, 'lighthouse', 45, 308, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (16, 'lighthouse', 46, 308, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (16, 'lighthouse', 49, 308, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (16, 'lighthouse', 50, 308, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (16, 'lighthouse', 51, 308, 0, 1, 0, 0, 1, 0);
-- Scenery 17: the tower, around the yard, the foot of the tower, the lamp room and the gallery.
INSERT INTO s VALUES (17, 'tower', 46, 309, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (17, 'tower', 49, 309, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (17, 'tower', 50, 309, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (17, 'tower', 51, 309, 0, 1, 0, 0, 1, 0);
-- Scenery 18: the headland, around the quay.
INSERT INTO s VALUES (18, 'headland', 43, 310, 0, 1, 0, 0, 1, 0);
-- Scenery 19: the cliff, around the quay and the cliff path.
INSERT INTO s VALUES (19, 'cliff', 43, 311, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (19, 'cliff', 45, 311, 0, 1, 0, 0, 1, 0);
-- Scenery 20: the cliff path, around the quay, the cliff path and the yard.
INSERT INTO s VALUES (20, 'cliff path', 43, 312, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (20, 'cliff path', 45, 312, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (20, 'cliff path', 46, 312, 0, 1, 0, 0, 1, 0);
-- Scenery 21: the old tarred boathouse, around the quay and the boathouse.
INSERT INTO s VALUES (21, 'old tarred boathouse', 43, 313, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (21, 'old tarred boathouse', 44, 313, 0, 1, 0, 0, 1, 0);
-- Scenery 22: the door of the boathouse, around the quay and the boathouse.
INSERT INTO s VALUES (22, 'door of the boathouse', 43, 314, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (22, 'door of the boathouse', 44, 314, 0, 1, 0, 0, 1, 0);
-- Scenery 23: the upturned fish box, around the quay.
INSERT INTO s VALUES (23, 'upturned fish box', 43, 315, 0, 1, 0, 0, 1, 0);
-- Scenery 24: the boats, around the quay and the gallery.
INSERT INTO s VALUES (24, 'boats', 43, 316, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (24, 'boats', 51, 316, 0, 1, 0, 0, 1, 0);
-- Scenery 25: the oars and floats, around the boathouse.
INSERT INTO s VALUES (25, 'oars and floats', 44, 317, 0, 1, 0, 0, 1, 0);
-- Scenery 26: the rafters, around the boathouse.
INSERT INTO s VALUES (26, 'rafters', 44, 318, 0, 1, 0, 0, 1, 0);
-- Scenery 27: the old rope, around the boathouse.
INSERT INTO s VALUES (27, 'old rope', 44, 319, 0, 1, 0, 0, 1, 0);
-- Scenery 28: the slipway, around the boathouse.
INSERT INTO s VALUES (28, 'slipway', 44, 320, 0, 1, 0, 0, 1, 0);
-- Scenery 29: the yard, around the yard.
INSERT INTO s VALUES (29, 'yard', 46, 321, 0, 1, 0, 0, 1, 0);
-- Scenery 30: the keeper's cottage, around the yard and the cottage.
INSERT INTO s VALUES (30, 'keeper''s cottage', 46, 322, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (30, 'keeper''s cottage', 47, 322, 0, 1, 0, 0, 1, 0);
-- Scenery 31: the table, around the cottage.
INSERT INTO s VALUES (31, 'table', 47, 323, 0, 1, 0, 0, 1, 0);
-- Scenery 32: the chair, around the cottage.
INSERT INTO s VALUES (32, 'chair', 47, 324, 0, 1, 0, 0, 1, 0);
-- Scenery 33: the stone steps, around the cottage and the cellar.
INSERT INTO s VALUES (33, 'stone steps', 47, 325, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (33, 'stone steps', 48, 325, 0, 1, 0, 0, 1, 0);
-- Scenery 34: the cellar, around the cottage and the cellar.
INSERT INTO s VALUES (34, 'cellar', 47, 326, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (34, 'cellar', 48, 326, 0, 1, 0, 0, 1, 0);
-- Scenery 35: the barrels, around the cellar.
INSERT INTO s VALUES (35, 'barrels', 48, 327, 0, 1, 0, 0, 1, 0);
-- Scenery 36: the tangled rope, around the cellar.
INSERT INTO s VALUES (36, 'tangled rope', 48, 328, 0, 1, 0, 0, 1, 0);
-- Scenery 37: the iron stairs, around the foot of the tower and the lamp room.
INSERT INTO s VALUES (37, 'iron stairs', 49, 329, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (37, 'iron stairs', 50, 329, 0, 1, 0, 0, 1, 0);
-- Scenery 38: the great windows, around the lamp room.
INSERT INTO s VALUES (38, 'great windows', 50, 330, 0, 1, 0, 0, 1, 0);
-- Scenery 39: the cage of glass prisms, around the lamp room.
INSERT INTO s VALUES (39, 'cage of glass prisms', 50, 331, 0, 1, 0, 0, 1, 0);
-- Scenery 40: the narrow door, around the lamp room and the gallery.
INSERT INTO s VALUES (40, 'narrow door', 50, 332, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (40, 'narrow door', 51, 332, 0, 1, 0, 0, 1, 0);
-- Scenery 41: the iron gallery, around the lamp room and the gallery.
INSERT INTO s VALUES (41, 'iron gallery', 50, 333, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (41, 'iron gallery', 51, 333, 0, 1, 0, 0, 1, 0);
-- Scenery 42: your coat, worn everywhere.
INSERT INTO s VALUES (42, 'coat', 43, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 44, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 45, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 46, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 47, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 48, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 49, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 50, 334, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (42, 'coat', 51, 334, 0, 1, 0, 0, 1, 0);
-- Scenery 43: the light, around the gallery.
INSERT INTO s VALUES (43, 'light', 51, 335, 0, 1, 0, 0, 1, 0);
-- Scenery 44: the rail, around the gallery.
INSERT INTO s VALUES (44, 'rail', 51, 336, 0, 1, 0, 0, 1, 0);
-- Scenery 45: the paper label, on the key's ring.
INSERT INTO s VALUES (45, 'paper label', 33, 337, 0, 1, 0, 0, 1, 0);
-- Scenery 46: the greasy rags, in the crate (without an article, for the list of what the crate
-- holds).
INSERT INTO s VALUES (46, 'greasy rags', 30, 338, 0, 0, 0, 0, 1, 0);
-- Scenery 47: the spindle, around the lamp room.
INSERT INTO s VALUES (47, 'spindle', 50, 339, 0, 1, 0, 0, 1, 0);
-- Scenery 48: the wick, around the lamp room.
INSERT INTO s VALUES (48, 'wick', 50, 340, 0, 1, 0, 0, 1, 0);
-- Scenery 49: the edge, around the cliff path.
INSERT INTO s VALUES (49, 'edge', 45, 341, 0, 1, 0, 0, 1, 0);
-- Scenery 51: the stern of the upturned boat, around the boathouse.
INSERT INTO s VALUES (51, 'stern', 44, 420, 0, 1, 0, 0, 1, 0);
-- Scenery 52: the trestles under the boat, around the boathouse.
INSERT INTO s VALUES (52, 'trestles', 44, 421, 0, 1, 0, 0, 1, 0);
-- Scenery 53: the clockwork's weight, around the lamp room.
INSERT INTO s VALUES (53, 'weight', 50, 422, 0, 1, 0, 0, 1, 0);
-- Scenery 54: the great lamp's oil reservoir, around the lamp room.
INSERT INTO s VALUES (54, 'reservoir', 50, 423, 0, 1, 0, 0, 1, 0);
-- Scenery 55: the moorings of the harbour, around the quay and the cliff path.
INSERT INTO s VALUES (55, 'moorings', 43, 424, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (55, 'moorings', 45, 424, 0, 1, 0, 0, 1, 0);
-- Scenery 56: Morwenna's netting needle, around the quay (without an article: the name says
-- whose it is).
INSERT INTO s VALUES (56, 'Morwenna''s needle', 43, 425, 0, 0, 0, 0, 1, 0);
-- Scenery 57: Morwenna's oilskin, around the quay (without an article).
INSERT INTO s VALUES (57, 'Morwenna''s oilskin', 43, 426, 0, 0, 0, 0, 1, 0);
-- Scenery 58: the harbour mouth, around the quay, the cliff path and the gallery.
INSERT INTO s VALUES (58, 'harbour mouth', 43, 427, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (58, 'harbour mouth', 45, 427, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (58, 'harbour mouth', 51, 427, 0, 1, 0, 0, 1, 0);
-- Scenery 59: the long shed, as the boathouse is seen from outside, around the quay and the
-- boathouse.
INSERT INTO s VALUES (59, 'long shed', 43, 428, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (59, 'long shed', 44, 428, 0, 1, 0, 0, 1, 0);
-- Scenery 60: the stones of the quay and of the cliff path.
INSERT INTO s VALUES (60, 'stones', 43, 429, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (60, 'stones', 45, 429, 0, 1, 0, 0, 1, 0);
-- Scenery 61: the walls of the harbour (around the quay) and of the yard.
INSERT INTO s VALUES (61, 'walls', 43, 430, 0, 1, 0, 0, 1, 0);
INSERT INTO s VALUES (61, 'walls', 46, 430, 0, 1, 0, 0, 1, 0);
-- Scenery 62: the crate's lid, around the cellar.
INSERT INTO s VALUES (62, 'lid', 48, 431, 0, 1, 0, 0, 1, 0);
-- Scenery 63: the iron ring of the trapdoor, around the cottage.
INSERT INTO s VALUES (63, 'iron ring', 47, 432, 0, 1, 0, 0, 1, 0);


-- ===== m: messages
-- ==================================================================================
-- MsgNum, MsgText, ForcePara, Truncate, MsgNote, switch0 .. switch9

-- The names.
INSERT INTO m VALUES (300, 'sea', 0, 0, 'sea name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (301, 'water', 0, 0, 'water name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (302, 'waves', 0, 0, 'waves name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (303, 'rocks', 0, 0, 'rocks name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (304, 'harbour', 0, 0, 'harbour name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (305, 'quay', 0, 0, 'quay name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (306, 'rain', 0, 0, 'rain name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (307, 'wind', 0, 0, 'wind name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (308, 'lighthouse', 0, 0, 'lighthouse name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (309, 'tower', 0, 0, 'tower name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (310, 'headland', 0, 0, 'headland name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (311, 'cliff', 0, 0, 'cliff name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (312, 'cliff path', 0, 0, 'cliff path name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (313, 'old tarred boathouse', 0, 0, 'old tarred boathouse name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (314, 'door of the boathouse', 0, 0, 'door of the boathouse name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (315, 'upturned fish box', 0, 0, 'upturned fish box name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (316, 'boats', 0, 0, 'boats name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (317, 'oars and floats', 0, 0, 'oars and floats name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (318, 'rafters', 0, 0, 'rafters name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (319, 'old rope', 0, 0, 'old rope name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (320, 'slipway', 0, 0, 'slipway name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (321, 'yard', 0, 0, 'yard name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (322, 'keeper''s cottage', 0, 0, 'keeper''s cottage name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (323, 'table', 0, 0, 'table name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (324, 'chair', 0, 0, 'chair name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (325, 'stone steps', 0, 0, 'stone steps name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (326, 'cellar', 0, 0, 'cellar name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (327, 'barrels', 0, 0, 'barrels name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (328, 'tangled rope', 0, 0, 'tangled rope name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (329, 'iron stairs', 0, 0, 'iron stairs name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (330, 'great windows', 0, 0, 'great windows name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (331, 'cage of glass prisms', 0, 0, 'cage of glass prisms name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (332, 'narrow door', 0, 0, 'narrow door name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (333, 'iron gallery', 0, 0, 'iron gallery name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (334, 'coat', 0, 0, 'coat name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (335, 'light', 0, 0, 'light name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (336, 'rail', 0, 0, 'rail name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (337, 'paper label', 0, 0, 'paper label name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (338, 'greasy rags', 0, 0, 'greasy rags name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (339, 'spindle', 0, 0, 'spindle name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (340, 'wick', 0, 0, 'wick name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (341, 'edge', 0, 0, 'edge name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (420, 'stern', 0, 0, 'stern name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (421, 'trestles', 0, 0, 'trestles name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (422, 'weight', 0, 0, 'weight name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (423, 'reservoir', 0, 0, 'reservoir name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (424, 'moorings', 0, 0, 'moorings name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (425, 'Morwenna''s needle', 0, 0, 'needle name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (426, 'Morwenna''s oilskin', 0, 0, 'oilskin name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (427, 'harbour mouth', 0, 0, 'harbour mouth name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (428, 'long shed', 0, 0, 'long shed name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (429, 'stones', 0, 0, 'stones name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (430, 'walls', 0, 0, 'walls name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (431, 'lid', 0, 0, 'lid name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (432, 'iron ring', 0, 0, 'iron ring name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What examining them shows.
INSERT INTO m VALUES (350, 'The sea heaves and booms beyond the harbour mouth, black under the rain, and breaks in long white lines on the rocks.', 0, 0, 'examine sea', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (351, 'Black water, heaving and slapping, cold enough to stop your heart.', 0, 0, 'examine water', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (352, 'Far below, the waves burst white on the rocks, fall back hissing and come on again.', 0, 0, 'examine waves', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (353, 'Black rocks at the foot of the headland, white with spray. You would not want to fall onto them.', 0, 0, 'examine rocks', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (354, 'A small harbour, walled against the sea, its mouth a black gap between two arms of stone. Every mooring in it is empty tonight.', 0, 0, 'examine harbour', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (355, 'The quay is slick with rain and fish scales, and its stones drop straight into the black water.', 0, 0, 'examine quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (356, 'Cold rain, driven sideways by the wind, as if the sky meant to drown the whole coast.', 0, 0, 'examine rain', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (357, 'The wind comes in off the sea in long shoves that make you stagger, and howls through every gap it can find.', 0, 0, 'examine wind', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (358, 'The lighthouse stands on the headland above the harbour: a tall white tower, dark at the top where its light should be.', 0, 0, 'examine lighthouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (359, 'The lighthouse tower: ninety feet of whitewashed stone, with the lamp room and its gallery at the top.', 0, 0, 'examine tower', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (360, 'The headland juts out into the sea beyond the harbour, black against the sky, with the lighthouse on its crown.', 0, 0, 'examine headland', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (361, 'The cliff drops sheer to the rocks, and the wind comes up it in gusts that could pluck you off.', 0, 0, 'examine cliff', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (362, 'A narrow path of beaten earth and loose stones, climbing along the cliff between the harbour and the lighthouse.', 0, 0, 'examine cliff path', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (363, 'A long shed of tarred planks on the quay, leaning a little away from the wind.', 0, 0, 'examine old tarred boathouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (364, 'A wide door of tarred planks, propped open against the wind.', 0, 0, 'examine door of the boathouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (365, 'A fish box turned upside down for a seat. Morwenna has worn it smooth.', 0, 0, 'examine upturned fish box', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (366, 'Somewhere out on the black water the fishing boats are feeling their way home, with no light to steer by.', 0, 0, 'examine boats', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (367, 'Oars and cork floats hang on pegs from the rafters, out of reach of the rats.', 0, 0, 'examine oars and floats', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (368, 'Dark old beams, hung with oars and floats and cobwebs.', 0, 0, 'examine rafters', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (369, 'Old rope, tarred and coiled on pegs, stiff with salt.', 0, 0, 'examine old rope', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (370, 'A ramp of worn planks running down into the black water, which slaps and sucks at its foot.', 0, 0, 'examine slipway', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (371, 'A yard of wet flagstones at the foot of the tower, sheltered a little from the wind.', 0, 0, 'examine yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (372, 'Tom Pascoe''s cottage: a low stone house with a slate roof, hunched in the lee of the tower.', 0, 0, 'examine keeper''s cottage', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (373, 'A scrubbed wooden table with nothing on it.', 0, 0, 'examine table', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (374, 'A hard wooden chair, pushed back from the table as if Tom left in a hurry.', 0, 0, 'examine chair', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (375, 'Steep stone steps between the cottage and the cellar, worn hollow in the middle.', 0, 0, 'examine stone steps', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (376, 'A low, cold cellar under the cottage, where Tom keeps what he does not want in the way.', 0, 0, 'examine cellar', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (377, 'Old barrels, long empty, their iron hoops red with rust.', 0, 0, 'examine barrels', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (378, 'Old rope in a tangle, stiff and grey with mildew.', 0, 0, 'examine tangled rope', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (379, 'An iron stair that winds round and round the inside of the tower, between its foot and the lamp room.', 0, 0, 'examine iron stairs', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (380, 'Great panes of glass all round the lamp room, streaming with rain. Beyond them there is nothing but the dark.', 0, 0, 'examine great windows', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The prisms by the clockwork's state: 0 run down (400), 1 wound (401).
INSERT INTO m VALUES (381, 'Tall prisms of glass, ring upon ring, that gather the light of the lamp into a beam.', 0, 0, 'examine prisms', 400, 401, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (382, 'A narrow iron door between the lamp room and the gallery, rattling in the wind.', 0, 0, 'examine narrow door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (383, 'A narrow iron gallery with a rail, running right round the top of the tower outside the lamp room.', 0, 0, 'examine iron gallery', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (384, 'Your coat is soaked through and heavy with rain.', 0, 0, 'examine coat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (385, 'A single light far out on the water, rising and falling: a boat, feeling its way home in the dark.', 0, 0, 'examine light', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (386, 'An iron rail, slick with rain and cold as ice. It is the only thing between you and the drop.', 0, 0, 'examine rail', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (387, 'A paper label tied to the ring of the key. TOWER, it says, in faded ink.', 0, 0, 'examine paper label', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (388, 'Rags black with old grease and lamp oil. Nothing else is hidden in them.', 0, 0, 'examine greasy rags', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (389, 'A square spindle sticking out of the clockwork drum, made to take a crank handle.', 0, 0, 'examine spindle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The wick by the great lamp's state: 0 dry (402), 1 filled (403), 2 lit (404).
INSERT INTO m VALUES (390, 'A wick as thick as your wrist, in the brass burner of the great lamp.', 0, 0, 'examine wick', 402, 403, 404, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (391, 'The path runs close to the edge, where the cliff drops sheer to the rocks. You keep well away from it.', 0, 0, 'examine edge', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (400, 'They stand still.', 0, 0, 'examine prisms, still', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (401, 'They turn slowly round the lamp.', 0, 0, 'examine prisms, turning', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (402, 'It is bone dry.', 0, 0, 'examine wick, dry', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (403, 'It has drunk up the oil and is ready for a flame.', 0, 0, 'examine wick, filled', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (404, 'It burns white.', 0, 0, 'examine wick, lit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The replies of the class Surroundings and of single things.
INSERT INTO m VALUES (405, 'You have no use for that.', 0, 0, 'take the surroundings', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (406, 'Nothing comes of that.', 0, 0, 'other verbs on the surroundings', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (407, 'Salt water? You are not that thirsty.', 0, 0, 'drink the sea', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (408, 'You turn your face up and catch a few drops. They taste of salt.', 0, 0, 'drink the rain', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (409, 'It stands open, and you leave it so.', 0, 0, 'open or close an open door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (410, 'The tower door is far below you, at the foot of the stair.', 0, 0, 'unlock or open the tower from its top', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (411, 'The lamp is in the lamp room at the top of the tower. You will have to light it there.', 0, 0, 'light the lighthouse away from the lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What examining the things named in descriptions and replies shows (the stern with what lies
-- under it, the weight by the clockwork's state, the reservoir by the great lamp's, the stones
-- and the walls by where the player stands, the lid by the crate's state, the iron ring by the
-- cat's appearance).
INSERT INTO m VALUES (440, 'The stern of the old boat stands up on its trestles, hard against the back wall of the boathouse.', 0, 0, 'examine stern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (441, 'Two trestles of rough timber, black with tar, hold the boat up off the floor with its stern to the wall.', 0, 0, 'examine trestles', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The weight by the clockwork's state: 0 run down (454), 1 wound (455).
INSERT INTO m VALUES (442, 'An iron weight on a chain, in a narrow well beside the clockwork drum: as it sinks, it turns the cage of prisms.', 0, 0, 'examine weight', 454, 455, 0, 0, 0, 0, 0, 0, 0, 0);
-- The reservoir by the great lamp's state: 0 dry (456), 1 filled (457), 2 lit (458).
INSERT INTO m VALUES (443, 'The oil reservoir of the great lamp is a brass drum under the burner, with a screw cap.', 0, 0, 'examine reservoir', 456, 457, 458, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (444, 'Iron rings along the harbour wall, where the boats tie up. Every one of them is empty tonight.', 0, 0, 'examine moorings', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (445, 'A wooden netting needle wound with twine, thrust into the nets where Morwenna left off mending them.', 0, 0, 'examine needle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (446, 'A fisherman''s oilskin, black and shining with rain, buttoned up to Morwenna''s chin. It would go round her twice.', 0, 0, 'examine oilskin', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (447, 'The harbour mouth is a black gap between the two arms of stone, where the swell comes in white. No boat has come through it tonight.', 0, 0, 'examine harbour mouth', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (448, 'The great stones of the quay are worn smooth and slick with rain and fish scales, and drop straight into the black water.', 0, 0, 'examine stones, on the quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (449, 'Loose stones roll under your feet on the path. One slip here would be one too many.', 0, 0, 'examine stones, on the cliff path', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (450, 'The harbour walls reach out into the sea in two long arms of stone, with the harbour between them. The waves burst white along their tops.', 0, 0, 'examine walls, on the quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (451, 'Thick stone walls, higher than your head, keep the worst of the wind out of the yard.', 0, 0, 'examine walls, in the yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- What lies under the stern (and the boat): the oil can, as a link whose menu offers Take; or,
-- while Morwenna has not told of it, the dark that only somebody who knows would search.
INSERT INTO m VALUES (452, 'Something is wedged up in the dark under it: a <a href="2:1:4">can of lamp oil</a>.', 0, 0, 'examine stern, oil under it', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (453, 'The shadows under its stern are deep, and you cannot make out anything there. If Tom hides anything in here, old Morwenna on the quay would know of it.', 0, 0, 'examine boat or stern, before Morwenna tells of the oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (454, 'It has sunk to the bottom of its well.', 0, 0, 'examine weight, run down', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (455, 'It hangs high in its well, and sinks a little with every tick.', 0, 0, 'examine weight, wound', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (456, 'It is bone dry.', 0, 0, 'examine reservoir, dry', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (457, 'It is full of oil.', 0, 0, 'examine reservoir, filled', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (458, 'It is full of oil, and feeds the white flame above it.', 0, 0, 'examine reservoir, lit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The lid by the crate's state: 0 nailed shut (460), 1 open (461).
INSERT INTO m VALUES (459, '', 0, 0, 'examine lid', 460, 461, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (460, 'The lid of the crate is nailed down hard at every corner.', 0, 0, 'examine lid, nailed shut', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (461, 'The lid of the crate lies beside it, its old nails bent.', 0, 0, 'examine lid, open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The iron ring by the cat's appearance: 0 asleep on the trapdoor (463), 1 fed (465, the trapdoor
-- open).
INSERT INTO m VALUES (462, 'An iron ring set in the trapdoor, to lift it by.', 0, 0, 'examine iron ring', 463, 465, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (463, 'Tom''s grey cat is lying right on top of it.', 0, 0, 'examine iron ring, the cat on the trapdoor', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (464, 'Morwenna would not thank you for taking the coat off her back, not tonight.', 0, 0, 'take the oilskin', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (465, 'The trapdoor hangs open on its hinges now.', 0, 0, 'examine iron ring, the trapdoor open', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The lighthouse from its yard and from inside (from afar: 358).
INSERT INTO m VALUES (466, 'The lighthouse rises straight out of the yard above you: a tall white tower, dark at the top where its light should be.', 0, 0, 'examine lighthouse, from the yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (467, 'You are inside the lighthouse, at the foot of the iron stair that winds up to the lamp room.', 0, 0, 'examine lighthouse, from the foot of the tower', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (468, 'You are at the top of the lighthouse, in its lamp room.', 0, 0, 'examine lighthouse, from the lamp room', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (469, 'You are out on the gallery at the very top of the lighthouse.', 0, 0, 'examine lighthouse, from the gallery', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);


-- ===== ph, p: procedures
-- ===========================================================================
-- ph: GNum, GType (1 ordinary, 3 automatic), GText
-- p:  GNum, GSeq, GLevel, GType, GOper, GFunc, GParam0 .. GParam5, GParent
-- (the listings as in lighthouse.sql; check 23 room has a lightsource: room, kind, 1 has)

-- Procedure 110: entering the quay (its enter procedure): the player carries its surroundings
-- (room 43) about.
--     action 61: 1 3 43
INSERT INTO ph VALUES (110, 3, 'Enter the quay');
INSERT INTO p VALUES (110, 0, 0, 5, 0, 61, 1, 3, 43, 0, 0, 0, -1);

-- Procedure 111: entering the boathouse (its enter procedure): the player carries its surroundings
-- (room 44) about.
--     action 61: 1 3 44
INSERT INTO ph VALUES (111, 3, 'Enter the boathouse');
INSERT INTO p VALUES (111, 0, 0, 5, 0, 61, 1, 3, 44, 0, 0, 0, -1);

-- Procedure 112: entering the cliff path (its enter procedure): the player carries its surroundings
-- (room 45) about.
--     action 61: 1 3 45
INSERT INTO ph VALUES (112, 3, 'Enter the cliff path');
INSERT INTO p VALUES (112, 0, 0, 5, 0, 61, 1, 3, 45, 0, 0, 0, -1);

-- Procedure 113: entering the yard (its enter procedure): the player carries its surroundings
-- (room 46) about.
--     action 61: 1 3 46
INSERT INTO ph VALUES (113, 3, 'Enter the yard');
INSERT INTO p VALUES (113, 0, 0, 5, 0, 61, 1, 3, 46, 0, 0, 0, -1);

-- Procedure 114: entering the cottage (its enter procedure): the player carries its surroundings
-- (room 47) about.
--     action 61: 1 3 47
INSERT INTO ph VALUES (114, 3, 'Enter the cottage');
INSERT INTO p VALUES (114, 0, 0, 5, 0, 61, 1, 3, 47, 0, 0, 0, -1);

-- Procedure 115: entering the cellar (its enter procedure): with a light, the player carries the
-- cellar's surroundings (room 48) about. In the dark nothing is around them, and they lose sight
-- of every thing they do not carry (the things, fixtures, surroundings and words as things, and
-- Morwenna and the cat: property bit 2, seen, cleared), so that the words of a command name
-- nothing they cannot see and the verbs' replies without a thing say that it is too dark
-- (words.sql); "go up" and "leave" find their way. Each thing is seen again where it stands.
--     [Condition]
--       IF
--         # a light in the cellar (the lantern, carried or set down)
--         check 23 and: 8 4 1
--       THEN
--         action 61: 1 3 48
--       ELSE
--         action 61: 1 3 0
--         # Morwenna and the cat out of sight (property bit 2, seen, cleared)
--         action 4: 2 0 2 0 2 3
--         action 4: 2 0 2 0 3 3
--         # the bit of each thing not carried: the bit's number is GV 20's (2)
--         action 7: 20 0 1 0 2
--         # the class Things
--         [Class Loop]
--           FOR EACH
--             class: 2 5
--           DO
--             [Condition]
--               IF
--                 # not carried
--                 check 1 and: 1 5 2 1 1
--               THEN
--                 action 4: 2 0 20 0 1 5
--               ELSE
--                 # carried: the bit number set again, nothing else
--                 action 7: 20 0 1 0 2
--         # the class Fixtures
--         [Class Loop]
--           FOR EACH
--             class: 3 6
--           DO
--             [Condition]
--               IF
--                 # not carried
--                 check 1 and: 1 5 2 1 1
--               THEN
--                 action 4: 2 0 20 0 1 5
--               ELSE
--                 # carried: the bit number set again, nothing else
--                 action 7: 20 0 1 0 2
--         # the class Surroundings
--         [Class Loop]
--           FOR EACH
--             class: 4 6
--           DO
--             [Condition]
--               IF
--                 # not carried
--                 check 1 and: 1 5 2 1 1
--               THEN
--                 action 4: 2 0 20 0 1 5
--               ELSE
--                 # carried: the bit number set again, nothing else
--                 action 7: 20 0 1 0 2
--         # the class Words
--         [Class Loop]
--           FOR EACH
--             class: 5 6
--           DO
--             [Condition]
--               IF
--                 # not carried
--                 check 1 and: 1 5 2 1 1
--               THEN
--                 action 4: 2 0 20 0 1 5
--               ELSE
--                 # carried: the bit number set again, nothing else
--                 action 7: 20 0 1 0 2
INSERT INTO ph VALUES (115, 3, 'Enter the cellar');
INSERT INTO p VALUES (115, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (115, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (115, 2, 2, 3, 1, 23, 8, 4, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (115, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (115, 4, 2, 5, 0, 61, 1, 3, 48, 0, 0, 0, 3);
INSERT INTO p VALUES (115, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (115, 6, 2, 5, 0, 61, 1, 3, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (115, 7, 2, 5, 0, 4, 2, 0, 2, 0, 2, 3, 5);
INSERT INTO p VALUES (115, 8, 2, 5, 0, 4, 2, 0, 2, 0, 3, 3, 5);
INSERT INTO p VALUES (115, 9, 2, 5, 0, 7, 20, 0, 1, 0, 2, 0, 5);
INSERT INTO p VALUES (115, 10, 2, 99, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (115, 11, 3, 100, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (115, 12, 4, 101, 0, 0, 2, 5, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (115, 13, 3, 102, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (115, 14, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 13);
INSERT INTO p VALUES (115, 15, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (115, 16, 6, 3, 1, 1, 1, 5, 2, 1, 1, 0, 15);
INSERT INTO p VALUES (115, 17, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (115, 18, 6, 5, 0, 4, 2, 0, 20, 0, 1, 5, 17);
INSERT INTO p VALUES (115, 19, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (115, 20, 6, 5, 0, 7, 20, 0, 1, 0, 2, 0, 19);
INSERT INTO p VALUES (115, 21, 2, 99, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (115, 22, 3, 100, 0, 0, 0, 0, 0, 0, 0, 0, 21);
INSERT INTO p VALUES (115, 23, 4, 101, 0, 0, 3, 6, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (115, 24, 3, 102, 0, 0, 0, 0, 0, 0, 0, 0, 21);
INSERT INTO p VALUES (115, 25, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 24);
INSERT INTO p VALUES (115, 26, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 25);
INSERT INTO p VALUES (115, 27, 6, 3, 1, 1, 1, 5, 2, 1, 1, 0, 26);
INSERT INTO p VALUES (115, 28, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 25);
INSERT INTO p VALUES (115, 29, 6, 5, 0, 4, 2, 0, 20, 0, 1, 5, 28);
INSERT INTO p VALUES (115, 30, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 25);
INSERT INTO p VALUES (115, 31, 6, 5, 0, 7, 20, 0, 1, 0, 2, 0, 30);
INSERT INTO p VALUES (115, 32, 2, 99, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (115, 33, 3, 100, 0, 0, 0, 0, 0, 0, 0, 0, 32);
INSERT INTO p VALUES (115, 34, 4, 101, 0, 0, 4, 6, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (115, 35, 3, 102, 0, 0, 0, 0, 0, 0, 0, 0, 32);
INSERT INTO p VALUES (115, 36, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 35);
INSERT INTO p VALUES (115, 37, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 36);
INSERT INTO p VALUES (115, 38, 6, 3, 1, 1, 1, 5, 2, 1, 1, 0, 37);
INSERT INTO p VALUES (115, 39, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 36);
INSERT INTO p VALUES (115, 40, 6, 5, 0, 4, 2, 0, 20, 0, 1, 5, 39);
INSERT INTO p VALUES (115, 41, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 36);
INSERT INTO p VALUES (115, 42, 6, 5, 0, 7, 20, 0, 1, 0, 2, 0, 41);
INSERT INTO p VALUES (115, 43, 2, 99, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (115, 44, 3, 100, 0, 0, 0, 0, 0, 0, 0, 0, 43);
INSERT INTO p VALUES (115, 45, 4, 101, 0, 0, 5, 6, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (115, 46, 3, 102, 0, 0, 0, 0, 0, 0, 0, 0, 43);
INSERT INTO p VALUES (115, 47, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 46);
INSERT INTO p VALUES (115, 48, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (115, 49, 6, 3, 1, 1, 1, 5, 2, 1, 1, 0, 48);
INSERT INTO p VALUES (115, 50, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (115, 51, 6, 5, 0, 4, 2, 0, 20, 0, 1, 5, 50);
INSERT INTO p VALUES (115, 52, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (115, 53, 6, 5, 0, 7, 20, 0, 1, 0, 2, 0, 52);

-- Procedure 116: entering the foot of the tower (its enter procedure): the player carries its
-- surroundings
-- (room 49) about.
--     action 61: 1 3 49
INSERT INTO ph VALUES (116, 3, 'Enter the foot of the tower');
INSERT INTO p VALUES (116, 0, 0, 5, 0, 61, 1, 3, 49, 0, 0, 0, -1);

-- Procedure 117: entering the gallery (its enter procedure): the player carries its surroundings
-- (room 51) about.
--     action 61: 1 3 51
INSERT INTO ph VALUES (117, 3, 'Enter the gallery');
INSERT INTO p VALUES (117, 0, 0, 5, 0, 61, 1, 3, 51, 0, 0, 0, -1);

-- Procedure 118: take any of the surroundings (class 4).
--     action 1: 405 0 1
INSERT INTO ph VALUES (118, 1, 'Take the surroundings');
INSERT INTO p VALUES (118, 0, 0, 5, 0, 1, 405, 0, 1, 0, 0, 0, -1);

-- Procedure 119: the other verbs of the tool bar and the game on the surroundings.
--     action 1: 406 0 1
INSERT INTO ph VALUES (119, 1, 'Other verbs on the surroundings');
INSERT INTO p VALUES (119, 0, 0, 5, 0, 1, 406, 0, 1, 0, 0, 0, -1);

-- Procedure 120: drink the sea, its water or its waves.
--     action 1: 407 0 1
INSERT INTO ph VALUES (120, 1, 'Drink the sea');
INSERT INTO p VALUES (120, 0, 0, 5, 0, 1, 407, 0, 1, 0, 0, 0, -1);

-- Procedure 121: drink the rain.
--     action 1: 408 0 1
INSERT INTO ph VALUES (121, 1, 'Drink the rain');
INSERT INTO p VALUES (121, 0, 0, 5, 0, 1, 408, 0, 1, 0, 0, 0, -1);

-- Procedure 122: open or close the door of the boathouse or the narrow door, which stand open.
--     action 1: 409 0 1
INSERT INTO ph VALUES (122, 1, 'Open or close an open door');
INSERT INTO p VALUES (122, 0, 0, 5, 0, 1, 409, 0, 1, 0, 0, 0, -1);

-- Procedure 123: unlock the tower: its door, from the yard or the foot of the tower (procedure 5).
--     [Condition]
--       IF
--         # the player is in the yard or at the foot of the tower, not at its top
--         check 1 and: 1 3 2 1 10
--         check 1 and: 1 3 2 1 11
--       THEN
--         action 11: 5
--       ELSE
--         action 1: 410 0 1
INSERT INTO ph VALUES (123, 1, 'Unlock the tower');
INSERT INTO p VALUES (123, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (123, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (123, 2, 2, 3, 1, 1, 1, 3, 2, 1, 10, 0, 1);
INSERT INTO p VALUES (123, 3, 2, 3, 1, 1, 1, 3, 2, 1, 11, 0, 1);
INSERT INTO p VALUES (123, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (123, 5, 2, 5, 0, 11, 5, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (123, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (123, 7, 2, 5, 0, 1, 410, 0, 1, 0, 0, 0, 6);

-- Procedure 124: open the tower: its door, from the yard or the foot of the tower (procedure 18).
--     [Condition]
--       IF
--         # the player is in the yard or at the foot of the tower, not at its top
--         check 1 and: 1 3 2 1 10
--         check 1 and: 1 3 2 1 11
--       THEN
--         action 11: 18
--       ELSE
--         action 1: 410 0 1
INSERT INTO ph VALUES (124, 1, 'Open the tower');
INSERT INTO p VALUES (124, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (124, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (124, 2, 2, 3, 1, 1, 1, 3, 2, 1, 10, 0, 1);
INSERT INTO p VALUES (124, 3, 2, 3, 1, 1, 1, 3, 2, 1, 11, 0, 1);
INSERT INTO p VALUES (124, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (124, 5, 2, 5, 0, 11, 18, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (124, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (124, 7, 2, 5, 0, 1, 410, 0, 1, 0, 0, 0, 6);

-- Procedure 125: light the lighthouse or its tower: the great lamp, from the lamp room
-- (procedure 15).
--     [Condition]
--       IF
--         check 1 and: 1 3 1 1 10
--       THEN
--         action 11: 15
--       ELSE
--         action 1: 411 0 1
INSERT INTO ph VALUES (125, 1, 'Light the lighthouse');
INSERT INTO p VALUES (125, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (125, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (125, 2, 2, 3, 1, 1, 1, 3, 1, 1, 10, 0, 1);
INSERT INTO p VALUES (125, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (125, 4, 2, 5, 0, 11, 15, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (125, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (125, 6, 2, 5, 0, 1, 411, 0, 1, 0, 0, 0, 5);

-- Procedures 130 to 171: examining the surroundings, one message each (the prisms by the
-- clockwork's state, the wick by the great lamp's).
--     action 1: 350 0 1
INSERT INTO ph VALUES (130, 1, 'Examine the sea');
INSERT INTO p VALUES (130, 0, 0, 5, 0, 1, 350, 0, 1, 0, 0, 0, -1);
--     action 1: 351 0 1
INSERT INTO ph VALUES (131, 1, 'Examine the water');
INSERT INTO p VALUES (131, 0, 0, 5, 0, 1, 351, 0, 1, 0, 0, 0, -1);
--     action 1: 352 0 1
INSERT INTO ph VALUES (132, 1, 'Examine the waves');
INSERT INTO p VALUES (132, 0, 0, 5, 0, 1, 352, 0, 1, 0, 0, 0, -1);
--     action 1: 353 0 1
INSERT INTO ph VALUES (133, 1, 'Examine the rocks');
INSERT INTO p VALUES (133, 0, 0, 5, 0, 1, 353, 0, 1, 0, 0, 0, -1);
--     action 1: 354 0 1
INSERT INTO ph VALUES (134, 1, 'Examine the harbour');
INSERT INTO p VALUES (134, 0, 0, 5, 0, 1, 354, 0, 1, 0, 0, 0, -1);
--     action 1: 355 0 1
INSERT INTO ph VALUES (135, 1, 'Examine the quay');
INSERT INTO p VALUES (135, 0, 0, 5, 0, 1, 355, 0, 1, 0, 0, 0, -1);
--     action 1: 356 0 1
INSERT INTO ph VALUES (136, 1, 'Examine the rain');
INSERT INTO p VALUES (136, 0, 0, 5, 0, 1, 356, 0, 1, 0, 0, 0, -1);
--     action 1: 357 0 1
INSERT INTO ph VALUES (137, 1, 'Examine the wind');
INSERT INTO p VALUES (137, 0, 0, 5, 0, 1, 357, 0, 1, 0, 0, 0, -1);
-- Procedure 138: the lighthouse, as it is seen from where the player stands: from afar, from the
-- yard at its foot, or from inside.
--     SWITCH location: 3 1
--       CASE location: 6
--         action 1: 466 0 1
--       CASE location: 9
--         action 1: 467 0 1
--       CASE location: 10
--         action 1: 468 0 1
--       CASE location: 11
--         action 1: 469 0 1
--       OTHERWISE
--         action 1: 358 0 1
INSERT INTO ph VALUES (138, 1, 'Examine the lighthouse');
INSERT INTO p VALUES (138, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (138, 1, 1, 210, 0, 0, 6, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (138, 2, 2, 5, 0, 1, 466, 0, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (138, 3, 1, 210, 0, 0, 9, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (138, 4, 2, 5, 0, 1, 467, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (138, 5, 1, 210, 0, 0, 10, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (138, 6, 2, 5, 0, 1, 468, 0, 1, 0, 0, 0, 5);
INSERT INTO p VALUES (138, 7, 1, 210, 0, 0, 11, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (138, 8, 2, 5, 0, 1, 469, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (138, 9, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (138, 10, 2, 5, 0, 1, 358, 0, 1, 0, 0, 0, 9);
--     action 1: 359 0 1
INSERT INTO ph VALUES (139, 1, 'Examine the tower');
INSERT INTO p VALUES (139, 0, 0, 5, 0, 1, 359, 0, 1, 0, 0, 0, -1);
--     action 1: 360 0 1
INSERT INTO ph VALUES (140, 1, 'Examine the headland');
INSERT INTO p VALUES (140, 0, 0, 5, 0, 1, 360, 0, 1, 0, 0, 0, -1);
--     action 1: 361 0 1
INSERT INTO ph VALUES (141, 1, 'Examine the cliff');
INSERT INTO p VALUES (141, 0, 0, 5, 0, 1, 361, 0, 1, 0, 0, 0, -1);
--     action 1: 362 0 1
INSERT INTO ph VALUES (142, 1, 'Examine the cliff path');
INSERT INTO p VALUES (142, 0, 0, 5, 0, 1, 362, 0, 1, 0, 0, 0, -1);
--     action 1: 363 0 1
INSERT INTO ph VALUES (143, 1, 'Examine the old tarred boathouse');
INSERT INTO p VALUES (143, 0, 0, 5, 0, 1, 363, 0, 1, 0, 0, 0, -1);
--     action 1: 364 0 1
INSERT INTO ph VALUES (144, 1, 'Examine the door of the boathouse');
INSERT INTO p VALUES (144, 0, 0, 5, 0, 1, 364, 0, 1, 0, 0, 0, -1);
--     action 1: 365 0 1
INSERT INTO ph VALUES (145, 1, 'Examine the upturned fish box');
INSERT INTO p VALUES (145, 0, 0, 5, 0, 1, 365, 0, 1, 0, 0, 0, -1);
--     action 1: 366 0 1
INSERT INTO ph VALUES (146, 1, 'Examine the boats');
INSERT INTO p VALUES (146, 0, 0, 5, 0, 1, 366, 0, 1, 0, 0, 0, -1);
--     action 1: 367 0 1
INSERT INTO ph VALUES (147, 1, 'Examine the oars and floats');
INSERT INTO p VALUES (147, 0, 0, 5, 0, 1, 367, 0, 1, 0, 0, 0, -1);
--     action 1: 368 0 1
INSERT INTO ph VALUES (148, 1, 'Examine the rafters');
INSERT INTO p VALUES (148, 0, 0, 5, 0, 1, 368, 0, 1, 0, 0, 0, -1);
--     action 1: 369 0 1
INSERT INTO ph VALUES (149, 1, 'Examine the old rope');
INSERT INTO p VALUES (149, 0, 0, 5, 0, 1, 369, 0, 1, 0, 0, 0, -1);
--     action 1: 370 0 1
INSERT INTO ph VALUES (150, 1, 'Examine the slipway');
INSERT INTO p VALUES (150, 0, 0, 5, 0, 1, 370, 0, 1, 0, 0, 0, -1);
--     action 1: 371 0 1
INSERT INTO ph VALUES (151, 1, 'Examine the yard');
INSERT INTO p VALUES (151, 0, 0, 5, 0, 1, 371, 0, 1, 0, 0, 0, -1);
--     action 1: 372 0 1
INSERT INTO ph VALUES (152, 1, 'Examine the keeper''s cottage');
INSERT INTO p VALUES (152, 0, 0, 5, 0, 1, 372, 0, 1, 0, 0, 0, -1);
--     action 1: 373 0 1
INSERT INTO ph VALUES (153, 1, 'Examine the table');
INSERT INTO p VALUES (153, 0, 0, 5, 0, 1, 373, 0, 1, 0, 0, 0, -1);
--     action 1: 374 0 1
INSERT INTO ph VALUES (154, 1, 'Examine the chair');
INSERT INTO p VALUES (154, 0, 0, 5, 0, 1, 374, 0, 1, 0, 0, 0, -1);
--     action 1: 375 0 1
INSERT INTO ph VALUES (155, 1, 'Examine the stone steps');
INSERT INTO p VALUES (155, 0, 0, 5, 0, 1, 375, 0, 1, 0, 0, 0, -1);
--     action 1: 376 0 1
INSERT INTO ph VALUES (156, 1, 'Examine the cellar');
INSERT INTO p VALUES (156, 0, 0, 5, 0, 1, 376, 0, 1, 0, 0, 0, -1);
--     action 1: 377 0 1
INSERT INTO ph VALUES (157, 1, 'Examine the barrels');
INSERT INTO p VALUES (157, 0, 0, 5, 0, 1, 377, 0, 1, 0, 0, 0, -1);
--     action 1: 378 0 1
INSERT INTO ph VALUES (158, 1, 'Examine the tangled rope');
INSERT INTO p VALUES (158, 0, 0, 5, 0, 1, 378, 0, 1, 0, 0, 0, -1);
--     action 1: 379 0 1
INSERT INTO ph VALUES (159, 1, 'Examine the iron stairs');
INSERT INTO p VALUES (159, 0, 0, 5, 0, 1, 379, 0, 1, 0, 0, 0, -1);
--     action 1: 380 0 1
INSERT INTO ph VALUES (160, 1, 'Examine the great windows');
INSERT INTO p VALUES (160, 0, 0, 5, 0, 1, 380, 0, 1, 0, 0, 0, -1);
--     action 1: 381 0 4 0 7 2
INSERT INTO ph VALUES (161, 1, 'Examine the cage of glass prisms');
INSERT INTO p VALUES (161, 0, 0, 5, 0, 1, 381, 0, 4, 0, 7, 2, -1);
--     action 1: 382 0 1
INSERT INTO ph VALUES (162, 1, 'Examine the narrow door');
INSERT INTO p VALUES (162, 0, 0, 5, 0, 1, 382, 0, 1, 0, 0, 0, -1);
--     action 1: 383 0 1
INSERT INTO ph VALUES (163, 1, 'Examine the iron gallery');
INSERT INTO p VALUES (163, 0, 0, 5, 0, 1, 383, 0, 1, 0, 0, 0, -1);
--     action 1: 384 0 1
INSERT INTO ph VALUES (164, 1, 'Examine the coat');
INSERT INTO p VALUES (164, 0, 0, 5, 0, 1, 384, 0, 1, 0, 0, 0, -1);
--     action 1: 385 0 1
INSERT INTO ph VALUES (165, 1, 'Examine the light');
INSERT INTO p VALUES (165, 0, 0, 5, 0, 1, 385, 0, 1, 0, 0, 0, -1);
--     action 1: 386 0 1
INSERT INTO ph VALUES (166, 1, 'Examine the rail');
INSERT INTO p VALUES (166, 0, 0, 5, 0, 1, 386, 0, 1, 0, 0, 0, -1);
--     action 1: 387 0 1
INSERT INTO ph VALUES (167, 1, 'Examine the paper label');
INSERT INTO p VALUES (167, 0, 0, 5, 0, 1, 387, 0, 1, 0, 0, 0, -1);
--     action 1: 388 0 1
INSERT INTO ph VALUES (168, 1, 'Examine the greasy rags');
INSERT INTO p VALUES (168, 0, 0, 5, 0, 1, 388, 0, 1, 0, 0, 0, -1);
--     action 1: 389 0 1
INSERT INTO ph VALUES (169, 1, 'Examine the spindle');
INSERT INTO p VALUES (169, 0, 0, 5, 0, 1, 389, 0, 1, 0, 0, 0, -1);
--     action 1: 390 0 4 0 4 2
INSERT INTO ph VALUES (170, 1, 'Examine the wick');
INSERT INTO p VALUES (170, 0, 0, 5, 0, 1, 390, 0, 4, 0, 4, 2, -1);
--     action 1: 391 0 1
INSERT INTO ph VALUES (171, 1, 'Examine the edge');
INSERT INTO p VALUES (171, 0, 0, 5, 0, 1, 391, 0, 1, 0, 0, 0, -1);

-- Procedures 172 to 183: examining the things named in descriptions and replies, and taking
-- Morwenna's oilskin.
-- Procedure 172: the stern, and what lies under it, as the boat's examination tells it
-- (procedure 9).
--     action 1: 440 0 1
--     [Condition]
--       IF
--         # the oil can lies under the boat (room 31)
--         check 1 and: 4 1 1 1 31
--       THEN
--         action 1: 452 0 1
--       ELSE
--         [Condition]
--           IF
--             # Morwenna has not told of the oil: the can is still in limbo
--             check 1 and: 4 1 1 1 2
--           THEN
--             action 1: 453 0 1
--           ELSE
--             action 22: 1
INSERT INTO ph VALUES (172, 1, 'Examine the stern');
INSERT INTO p VALUES (172, 0, 0, 5, 0, 1, 440, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (172, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (172, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (172, 3, 2, 3, 1, 1, 4, 1, 1, 1, 31, 0, 2);
INSERT INTO p VALUES (172, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (172, 5, 2, 5, 0, 1, 452, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (172, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (172, 7, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (172, 8, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (172, 9, 4, 3, 1, 1, 4, 1, 1, 1, 2, 0, 8);
INSERT INTO p VALUES (172, 10, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (172, 11, 4, 5, 0, 1, 453, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (172, 12, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 7);
INSERT INTO p VALUES (172, 13, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);
--     action 1: 441 0 1
INSERT INTO ph VALUES (173, 1, 'Examine the trestles');
INSERT INTO p VALUES (173, 0, 0, 5, 0, 1, 441, 0, 1, 0, 0, 0, -1);
--     action 1: 442 0 4 0 7 2
INSERT INTO ph VALUES (174, 1, 'Examine the weight');
INSERT INTO p VALUES (174, 0, 0, 5, 0, 1, 442, 0, 4, 0, 7, 2, -1);
--     action 1: 443 0 4 0 4 2
INSERT INTO ph VALUES (175, 1, 'Examine the reservoir');
INSERT INTO p VALUES (175, 0, 0, 5, 0, 1, 443, 0, 4, 0, 4, 2, -1);
--     action 1: 444 0 1
INSERT INTO ph VALUES (176, 1, 'Examine the moorings');
INSERT INTO p VALUES (176, 0, 0, 5, 0, 1, 444, 0, 1, 0, 0, 0, -1);
--     action 1: 445 0 1
INSERT INTO ph VALUES (177, 1, 'Examine Morwenna''s needle');
INSERT INTO p VALUES (177, 0, 0, 5, 0, 1, 445, 0, 1, 0, 0, 0, -1);
--     action 1: 446 0 1
INSERT INTO ph VALUES (178, 1, 'Examine Morwenna''s oilskin');
INSERT INTO p VALUES (178, 0, 0, 5, 0, 1, 446, 0, 1, 0, 0, 0, -1);
--     action 1: 447 0 1
INSERT INTO ph VALUES (179, 1, 'Examine the harbour mouth');
INSERT INTO p VALUES (179, 0, 0, 5, 0, 1, 447, 0, 1, 0, 0, 0, -1);
-- Procedure 180: the stones of the quay or of the cliff path, where the player stands.
--     SWITCH location: 3 1
--       CASE location: 5
--         action 1: 449 0 1
--       OTHERWISE
--         action 1: 448 0 1
INSERT INTO ph VALUES (180, 1, 'Examine the stones');
INSERT INTO p VALUES (180, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (180, 1, 1, 210, 0, 0, 5, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (180, 2, 2, 5, 0, 1, 449, 0, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (180, 3, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (180, 4, 2, 5, 0, 1, 448, 0, 1, 0, 0, 0, 3);
-- Procedure 181: the walls of the yard or of the harbour, where the player stands.
--     SWITCH location: 3 1
--       CASE location: 6
--         action 1: 451 0 1
--       OTHERWISE
--         action 1: 450 0 1
INSERT INTO ph VALUES (181, 1, 'Examine the walls');
INSERT INTO p VALUES (181, 0, 0, 200, 0, 0, 3, 1, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (181, 1, 1, 210, 0, 0, 6, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (181, 2, 2, 5, 0, 1, 451, 0, 1, 0, 0, 0, 1);
INSERT INTO p VALUES (181, 3, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (181, 4, 2, 5, 0, 1, 450, 0, 1, 0, 0, 0, 3);
--     action 1: 459 0 4 0 3 1
INSERT INTO ph VALUES (182, 1, 'Examine the lid');
INSERT INTO p VALUES (182, 0, 0, 5, 0, 1, 459, 0, 4, 0, 3, 1, -1);
--     action 1: 462 0 3 0 3 3
INSERT INTO ph VALUES (183, 1, 'Examine the iron ring');
INSERT INTO p VALUES (183, 0, 0, 5, 0, 1, 462, 0, 3, 0, 3, 3, -1);
--     action 1: 464 0 1
INSERT INTO ph VALUES (184, 1, 'Take Morwenna''s oilskin');
INSERT INTO p VALUES (184, 0, 0, 5, 0, 1, 464, 0, 1, 0, 0, 0, -1);

-- Procedure 185: leaving the quay (its leave procedure): the player loses sight of Morwenna's
-- oilskin (property bit 2, seen, cleared; the quay's enter procedure shows it again), so that
-- away from the quay "oil" is never the oilskin but the oil can, or a thing that is not here.
--     action 4: 2 0 2 0 57 2
INSERT INTO ph VALUES (185, 3, 'Leave the quay');
INSERT INTO p VALUES (185, 0, 0, 5, 0, 4, 2, 0, 2, 0, 57, 2, -1);


-- ===== v: handlers and item data =================================================================
-- INum, IType (1 object, 2 scenery, 3 person, 4 room; class rows + 4), VerbNum, ProgNum,
-- TargNum, TargType

-- The rooms' enter procedures (40); the lamp room's is procedure 14 (lighthouse.sql).
INSERT INTO v VALUES (3, 4, 40, 110, NULL, NULL);   -- the quay
INSERT INTO v VALUES (4, 4, 40, 111, NULL, NULL);   -- the boathouse
INSERT INTO v VALUES (5, 4, 40, 112, NULL, NULL);   -- the cliff path
INSERT INTO v VALUES (6, 4, 40, 113, NULL, NULL);   -- the yard
INSERT INTO v VALUES (7, 4, 40, 114, NULL, NULL);   -- the cottage
INSERT INTO v VALUES (8, 4, 40, 115, NULL, NULL);   -- the cellar
INSERT INTO v VALUES (9, 4, 40, 116, NULL, NULL);   -- the foot of the tower
INSERT INTO v VALUES (11, 4, 40, 117, NULL, NULL);  -- the gallery
-- The quay's leave procedure (41).
INSERT INTO v VALUES (3, 4, 41, 185, NULL, NULL);
-- Examine (verb 1).
INSERT INTO v VALUES (8, 2, 1, 130, NULL, NULL);  -- the sea
INSERT INTO v VALUES (9, 2, 1, 131, NULL, NULL);  -- the water
INSERT INTO v VALUES (10, 2, 1, 132, NULL, NULL);  -- the waves
INSERT INTO v VALUES (11, 2, 1, 133, NULL, NULL);  -- the rocks
INSERT INTO v VALUES (12, 2, 1, 134, NULL, NULL);  -- the harbour
INSERT INTO v VALUES (13, 2, 1, 135, NULL, NULL);  -- the quay
INSERT INTO v VALUES (14, 2, 1, 136, NULL, NULL);  -- the rain
INSERT INTO v VALUES (15, 2, 1, 137, NULL, NULL);  -- the wind
INSERT INTO v VALUES (16, 2, 1, 138, NULL, NULL);  -- the lighthouse
INSERT INTO v VALUES (17, 2, 1, 139, NULL, NULL);  -- the tower
INSERT INTO v VALUES (18, 2, 1, 140, NULL, NULL);  -- the headland
INSERT INTO v VALUES (19, 2, 1, 141, NULL, NULL);  -- the cliff
INSERT INTO v VALUES (20, 2, 1, 142, NULL, NULL);  -- the cliff path
INSERT INTO v VALUES (21, 2, 1, 143, NULL, NULL);  -- the old tarred boathouse
INSERT INTO v VALUES (22, 2, 1, 144, NULL, NULL);  -- the door of the boathouse
INSERT INTO v VALUES (23, 2, 1, 145, NULL, NULL);  -- the upturned fish box
INSERT INTO v VALUES (24, 2, 1, 146, NULL, NULL);  -- the boats
INSERT INTO v VALUES (25, 2, 1, 147, NULL, NULL);  -- the oars and floats
INSERT INTO v VALUES (26, 2, 1, 148, NULL, NULL);  -- the rafters
INSERT INTO v VALUES (27, 2, 1, 149, NULL, NULL);  -- the old rope
INSERT INTO v VALUES (28, 2, 1, 150, NULL, NULL);  -- the slipway
INSERT INTO v VALUES (29, 2, 1, 151, NULL, NULL);  -- the yard
INSERT INTO v VALUES (30, 2, 1, 152, NULL, NULL);  -- the keeper's cottage
INSERT INTO v VALUES (31, 2, 1, 153, NULL, NULL);  -- the table
INSERT INTO v VALUES (32, 2, 1, 154, NULL, NULL);  -- the chair
INSERT INTO v VALUES (33, 2, 1, 155, NULL, NULL);  -- the stone steps
INSERT INTO v VALUES (34, 2, 1, 156, NULL, NULL);  -- the cellar
INSERT INTO v VALUES (35, 2, 1, 157, NULL, NULL);  -- the barrels
INSERT INTO v VALUES (36, 2, 1, 158, NULL, NULL);  -- the tangled rope
INSERT INTO v VALUES (37, 2, 1, 159, NULL, NULL);  -- the iron stairs
INSERT INTO v VALUES (38, 2, 1, 160, NULL, NULL);  -- the great windows
INSERT INTO v VALUES (39, 2, 1, 161, NULL, NULL);  -- the cage of glass prisms
INSERT INTO v VALUES (40, 2, 1, 162, NULL, NULL);  -- the narrow door
INSERT INTO v VALUES (41, 2, 1, 163, NULL, NULL);  -- the iron gallery
INSERT INTO v VALUES (42, 2, 1, 164, NULL, NULL);  -- the coat
INSERT INTO v VALUES (43, 2, 1, 165, NULL, NULL);  -- the light
INSERT INTO v VALUES (44, 2, 1, 166, NULL, NULL);  -- the rail
INSERT INTO v VALUES (45, 2, 1, 167, NULL, NULL);  -- the paper label
INSERT INTO v VALUES (46, 2, 1, 168, NULL, NULL);  -- the greasy rags
INSERT INTO v VALUES (47, 2, 1, 169, NULL, NULL);  -- the spindle
INSERT INTO v VALUES (48, 2, 1, 170, NULL, NULL);  -- the wick
INSERT INTO v VALUES (49, 2, 1, 171, NULL, NULL);  -- the edge
INSERT INTO v VALUES (51, 2, 1, 172, NULL, NULL);  -- the stern
INSERT INTO v VALUES (52, 2, 1, 173, NULL, NULL);  -- the trestles
INSERT INTO v VALUES (53, 2, 1, 174, NULL, NULL);  -- the weight
INSERT INTO v VALUES (54, 2, 1, 175, NULL, NULL);  -- the reservoir
INSERT INTO v VALUES (55, 2, 1, 176, NULL, NULL);  -- the moorings
INSERT INTO v VALUES (56, 2, 1, 177, NULL, NULL);  -- Morwenna's needle
INSERT INTO v VALUES (57, 2, 1, 178, NULL, NULL);  -- Morwenna's oilskin
INSERT INTO v VALUES (58, 2, 1, 179, NULL, NULL);  -- the harbour mouth
INSERT INTO v VALUES (59, 2, 1, 143, NULL, NULL);  -- the long shed: the boathouse
INSERT INTO v VALUES (60, 2, 1, 180, NULL, NULL);  -- the stones
INSERT INTO v VALUES (61, 2, 1, 181, NULL, NULL);  -- the walls
INSERT INTO v VALUES (62, 2, 1, 182, NULL, NULL);  -- the lid
INSERT INTO v VALUES (63, 2, 1, 183, NULL, NULL);  -- the iron ring
-- Drink (67) the sea, its water and waves, and the rain.
INSERT INTO v VALUES (8, 2, 67, 120, NULL, NULL);
INSERT INTO v VALUES (9, 2, 67, 120, NULL, NULL);
INSERT INTO v VALUES (10, 2, 67, 120, NULL, NULL);
INSERT INTO v VALUES (14, 2, 67, 121, NULL, NULL);
-- Open (63) and close (64) the two open doors.
INSERT INTO v VALUES (22, 2, 63, 122, NULL, NULL);
INSERT INTO v VALUES (22, 2, 64, 122, NULL, NULL);
INSERT INTO v VALUES (40, 2, 63, 122, NULL, NULL);
INSERT INTO v VALUES (40, 2, 64, 122, NULL, NULL);
-- Unlock (60) and open (63) the tower, also with the key (which its door's procedures find
-- carried); light (65) the tower and the lighthouse.
INSERT INTO v VALUES (17, 2, 60, 123, NULL, NULL);
INSERT INTO v VALUES (17, 2, 63, 124, NULL, NULL);
INSERT INTO v VALUES (17, 2, 65, 125, NULL, NULL);
INSERT INTO v VALUES (16, 2, 65, 125, NULL, NULL);
-- Turn (56, also Wind) the prisms and the spindle, alone or with the crank handle; turn, place
-- (68, also Put and Fit) or use (7) the handle on the spindle: the clockwork is wound.
INSERT INTO v VALUES (39, 2, 56, 37, NULL, NULL);
INSERT INTO v VALUES (39, 2, 56, 36, 6, 1);
INSERT INTO v VALUES (47, 2, 56, 37, NULL, NULL);
INSERT INTO v VALUES (47, 2, 56, 36, 6, 1);
INSERT INTO v VALUES (6, 1, 56, 36, 47, 2);
INSERT INTO v VALUES (6, 1, 68, 36, 47, 2);
INSERT INTO v VALUES (6, 1, 7, 36, 47, 2);
-- Light (65) the wick, alone or with the lantern; fill (61) it, alone or with the oil; pour
-- (62), put (68) or use (7) the oil on it; use the lantern on it: the great lamp's procedures.
INSERT INTO v VALUES (48, 2, 65, 15, NULL, NULL);
INSERT INTO v VALUES (48, 2, 65, 13, 1, 1);
INSERT INTO v VALUES (48, 2, 61, 12, NULL, NULL);
INSERT INTO v VALUES (48, 2, 61, 11, 4, 1);
INSERT INTO v VALUES (4, 1, 62, 11, 48, 2);
INSERT INTO v VALUES (4, 1, 68, 11, 48, 2);
INSERT INTO v VALUES (4, 1, 7, 11, 48, 2);
INSERT INTO v VALUES (1, 1, 7, 13, 48, 2);
-- The class Surroundings (4): Take, eat and drink, and every other verb of the tool bar and
-- the game.
INSERT INTO v VALUES (4, 6, 2, 118, NULL, NULL);  -- take
INSERT INTO v VALUES (4, 6, 50, 119, NULL, NULL); -- throw
INSERT INTO v VALUES (4, 6, 51, 119, NULL, NULL); -- give
INSERT INTO v VALUES (4, 6, 54, 119, NULL, NULL); -- push
INSERT INTO v VALUES (4, 6, 55, 119, NULL, NULL); -- pull
INSERT INTO v VALUES (4, 6, 56, 119, NULL, NULL); -- turn
INSERT INTO v VALUES (4, 6, 58, 119, NULL, NULL); -- hit
INSERT INTO v VALUES (4, 6, 60, 119, NULL, NULL); -- unlock
INSERT INTO v VALUES (4, 6, 61, 119, NULL, NULL); -- fill
INSERT INTO v VALUES (4, 6, 62, 119, NULL, NULL); -- pour
INSERT INTO v VALUES (4, 6, 63, 119, NULL, NULL); -- open
INSERT INTO v VALUES (4, 6, 64, 119, NULL, NULL); -- close
INSERT INTO v VALUES (4, 6, 65, 119, NULL, NULL); -- light
INSERT INTO v VALUES (4, 6, 68, 119, NULL, NULL); -- place
INSERT INTO v VALUES (4, 6, 66, 82, NULL, NULL);  -- eat
INSERT INTO v VALUES (4, 6, 67, 83, NULL, NULL);  -- drink
-- Take (2) Morwenna's oilskin.
INSERT INTO v VALUES (57, 2, 2, 184, NULL, NULL);
-- Property bits (14), none set: the player sets bit 2 (seen) when the surroundings come about them.
INSERT INTO v VALUES (8, 2, 14, 0, NULL, NULL); -- the sea
INSERT INTO v VALUES (9, 2, 14, 0, NULL, NULL); -- the water
INSERT INTO v VALUES (10, 2, 14, 0, NULL, NULL); -- the waves
INSERT INTO v VALUES (11, 2, 14, 0, NULL, NULL); -- the rocks
INSERT INTO v VALUES (12, 2, 14, 0, NULL, NULL); -- the harbour
INSERT INTO v VALUES (13, 2, 14, 0, NULL, NULL); -- the quay
INSERT INTO v VALUES (14, 2, 14, 0, NULL, NULL); -- the rain
INSERT INTO v VALUES (15, 2, 14, 0, NULL, NULL); -- the wind
INSERT INTO v VALUES (16, 2, 14, 0, NULL, NULL); -- the lighthouse
INSERT INTO v VALUES (17, 2, 14, 0, NULL, NULL); -- the tower
INSERT INTO v VALUES (18, 2, 14, 0, NULL, NULL); -- the headland
INSERT INTO v VALUES (19, 2, 14, 0, NULL, NULL); -- the cliff
INSERT INTO v VALUES (20, 2, 14, 0, NULL, NULL); -- the cliff path
INSERT INTO v VALUES (21, 2, 14, 0, NULL, NULL); -- the old tarred boathouse
INSERT INTO v VALUES (22, 2, 14, 0, NULL, NULL); -- the door of the boathouse
INSERT INTO v VALUES (23, 2, 14, 0, NULL, NULL); -- the upturned fish box
INSERT INTO v VALUES (24, 2, 14, 0, NULL, NULL); -- the boats
INSERT INTO v VALUES (25, 2, 14, 0, NULL, NULL); -- the oars and floats
INSERT INTO v VALUES (26, 2, 14, 0, NULL, NULL); -- the rafters
INSERT INTO v VALUES (27, 2, 14, 0, NULL, NULL); -- the old rope
INSERT INTO v VALUES (28, 2, 14, 0, NULL, NULL); -- the slipway
INSERT INTO v VALUES (29, 2, 14, 0, NULL, NULL); -- the yard
INSERT INTO v VALUES (30, 2, 14, 0, NULL, NULL); -- the keeper's cottage
INSERT INTO v VALUES (31, 2, 14, 0, NULL, NULL); -- the table
INSERT INTO v VALUES (32, 2, 14, 0, NULL, NULL); -- the chair
INSERT INTO v VALUES (33, 2, 14, 0, NULL, NULL); -- the stone steps
INSERT INTO v VALUES (34, 2, 14, 0, NULL, NULL); -- the cellar
INSERT INTO v VALUES (35, 2, 14, 0, NULL, NULL); -- the barrels
INSERT INTO v VALUES (36, 2, 14, 0, NULL, NULL); -- the tangled rope
INSERT INTO v VALUES (37, 2, 14, 0, NULL, NULL); -- the iron stairs
INSERT INTO v VALUES (38, 2, 14, 0, NULL, NULL); -- the great windows
INSERT INTO v VALUES (39, 2, 14, 0, NULL, NULL); -- the cage of glass prisms
INSERT INTO v VALUES (40, 2, 14, 0, NULL, NULL); -- the narrow door
INSERT INTO v VALUES (41, 2, 14, 0, NULL, NULL); -- the iron gallery
INSERT INTO v VALUES (42, 2, 14, 0, NULL, NULL); -- the coat
INSERT INTO v VALUES (43, 2, 14, 0, NULL, NULL); -- the light
INSERT INTO v VALUES (44, 2, 14, 0, NULL, NULL); -- the rail
INSERT INTO v VALUES (45, 2, 14, 0, NULL, NULL); -- the paper label
INSERT INTO v VALUES (46, 2, 14, 0, NULL, NULL); -- the greasy rags
INSERT INTO v VALUES (47, 2, 14, 0, NULL, NULL); -- the spindle
INSERT INTO v VALUES (48, 2, 14, 0, NULL, NULL); -- the wick
INSERT INTO v VALUES (49, 2, 14, 0, NULL, NULL); -- the edge
INSERT INTO v VALUES (51, 2, 14, 0, NULL, NULL); -- the stern
INSERT INTO v VALUES (52, 2, 14, 0, NULL, NULL); -- the trestles
INSERT INTO v VALUES (53, 2, 14, 0, NULL, NULL); -- the weight
INSERT INTO v VALUES (54, 2, 14, 0, NULL, NULL); -- the reservoir
INSERT INTO v VALUES (55, 2, 14, 0, NULL, NULL); -- the moorings
INSERT INTO v VALUES (56, 2, 14, 0, NULL, NULL); -- Morwenna's needle
INSERT INTO v VALUES (57, 2, 14, 0, NULL, NULL); -- Morwenna's oilskin
INSERT INTO v VALUES (58, 2, 14, 0, NULL, NULL); -- the harbour mouth
INSERT INTO v VALUES (59, 2, 14, 0, NULL, NULL); -- the long shed
INSERT INTO v VALUES (60, 2, 14, 0, NULL, NULL); -- the stones
INSERT INTO v VALUES (61, 2, 14, 0, NULL, NULL); -- the walls
INSERT INTO v VALUES (62, 2, 14, 0, NULL, NULL); -- the lid
INSERT INTO v VALUES (63, 2, 14, 0, NULL, NULL); -- the iron ring


-- ===== cl, i: the class Surroundings and its members
-- ===============================================
-- cl: ClNum, ClType (the members' kind + 4), ClDesc
-- i:  INum, IType, ClNum

INSERT INTO cl VALUES (4, 6, 'Surroundings');
INSERT INTO i VALUES (8, 2, 4);
INSERT INTO i VALUES (9, 2, 4);
INSERT INTO i VALUES (10, 2, 4);
INSERT INTO i VALUES (11, 2, 4);
INSERT INTO i VALUES (12, 2, 4);
INSERT INTO i VALUES (13, 2, 4);
INSERT INTO i VALUES (14, 2, 4);
INSERT INTO i VALUES (15, 2, 4);
INSERT INTO i VALUES (16, 2, 4);
INSERT INTO i VALUES (17, 2, 4);
INSERT INTO i VALUES (18, 2, 4);
INSERT INTO i VALUES (19, 2, 4);
INSERT INTO i VALUES (20, 2, 4);
INSERT INTO i VALUES (21, 2, 4);
INSERT INTO i VALUES (22, 2, 4);
INSERT INTO i VALUES (23, 2, 4);
INSERT INTO i VALUES (24, 2, 4);
INSERT INTO i VALUES (25, 2, 4);
INSERT INTO i VALUES (26, 2, 4);
INSERT INTO i VALUES (27, 2, 4);
INSERT INTO i VALUES (28, 2, 4);
INSERT INTO i VALUES (29, 2, 4);
INSERT INTO i VALUES (30, 2, 4);
INSERT INTO i VALUES (31, 2, 4);
INSERT INTO i VALUES (32, 2, 4);
INSERT INTO i VALUES (33, 2, 4);
INSERT INTO i VALUES (34, 2, 4);
INSERT INTO i VALUES (35, 2, 4);
INSERT INTO i VALUES (36, 2, 4);
INSERT INTO i VALUES (37, 2, 4);
INSERT INTO i VALUES (38, 2, 4);
INSERT INTO i VALUES (39, 2, 4);
INSERT INTO i VALUES (40, 2, 4);
INSERT INTO i VALUES (41, 2, 4);
INSERT INTO i VALUES (42, 2, 4);
INSERT INTO i VALUES (43, 2, 4);
INSERT INTO i VALUES (44, 2, 4);
INSERT INTO i VALUES (45, 2, 4);
INSERT INTO i VALUES (46, 2, 4);
INSERT INTO i VALUES (47, 2, 4);
INSERT INTO i VALUES (48, 2, 4);
INSERT INTO i VALUES (49, 2, 4);
INSERT INTO i VALUES (51, 2, 4);
INSERT INTO i VALUES (52, 2, 4);
INSERT INTO i VALUES (53, 2, 4);
INSERT INTO i VALUES (54, 2, 4);
INSERT INTO i VALUES (55, 2, 4);
INSERT INTO i VALUES (56, 2, 4);
INSERT INTO i VALUES (57, 2, 4);
INSERT INTO i VALUES (58, 2, 4);
INSERT INTO i VALUES (59, 2, 4);
INSERT INTO i VALUES (60, 2, 4);
INSERT INTO i VALUES (61, 2, 4);
INSERT INTO i VALUES (62, 2, 4);
INSERT INTO i VALUES (63, 2, 4);
