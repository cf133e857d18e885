-- The Light at Gull Point: the words a player types that name no thing of the game, the third
-- script of the sample game (after lighthouse.sql and surroundings.sql, whose conventions it
-- keeps).
--
-- The moving words: go, walk, run, climb, enter, exit, leave, out, in, inside and outside are
-- one game verb, Go (85). Said with a direction (go north, walk e, climb up, go north-east) it
-- moves the player that way, as the direction itself does: the verb's procedures search the
-- typed words for the directions (check 60, whole words only). Said towards a place of the game
-- (enter boathouse, climb stairs, go to lighthouse, leave cottage) it goes the way that leads
-- there from where the player stands; said alone (exit, leave, out, in, climb) it goes out, in
-- or up where the room has one such way. Otherwise it says how to move: the directions and the
-- compass.
--
-- Words as things: "all", the short directions (n, ne, e, se, s, sw, w, nw, u, up, d) and "out"
-- stand around the player in every lit room (scenery in the rooms of the surroundings, the class
-- Words), so that such a word names its own thing before any thing whose name holds its letters:
-- "all" is never the iron gallery or the walls, "go n" never the narrow door, "go up" never the
-- upturned boat, "go out" never the harbour mouth. Every verb on them does what the verb does
-- when the words name no thing: take all takes what can be carried here, go n goes north, and the
-- other verbs say to name one thing. Typed, Drop is a game verb of its own (97; the tool bar's Drop
-- is the player's built-in verb 3), so that drop all reaches the same reply as drop alone.
--
-- A verb whose words name no thing at hand runs its procedure for that case (the DefaultVerb of
-- its verb word, in lighthouse.sql), which says why: it is too dark to see (the cellar without a
-- light), the words say all or everything, they name a thing of the game that is not here, or
-- nothing the game knows was named (then what to type).
--
-- Yes and No answer the question that Quit asks (procedure 17, lighthouse.sql).
--
-- (check 60 search input for message: message, 1 whole words only; action 39 move person in
-- direction: person, kind, direction, -, 2 obeying the ways' procedures; SWITCH location: 3 the
-- room of a person, 1 the player; CASE location: room; SWITCH GV: GV; CASE GV: value)


-- ===== gv: the variables of the words ============================================================
-- GVNum, GVVal, GVDesc

INSERT INTO gv VALUES (14, 0, 'What the moving words ask for: 1 out, 2 in, 3 climb or up');
INSERT INTO gv VALUES (15, 0, 'The moving words moved the player');
INSERT INTO gv VALUES (16, 0, 'Why no thing was found: 1 dark, 2 all, 3 elsewhere');
INSERT INTO gv VALUES (19, 0, 'Things taken by take all');


-- ===== ve: the words =============================================================================
-- verbID, Verb, parentVerb, Conjunct ('Null' for none), VShown, typable, DefaultVerb

-- The moving words: Go, run by procedure 200 when no thing is named.
INSERT INTO ve VALUES (85, 'Go', 0, 'Null', 1, 1, 200);
INSERT INTO ve VALUES (86, 'Walk', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (87, 'Run', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (88, 'Climb', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (89, 'Enter', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (90, 'Exit', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (91, 'Leave', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (92, 'Out', 85, 'Null', 1, 1, 0);
-- "in" is In, the shortest word it begins; "i" stays Inventory (I) and "inv" too.
INSERT INTO ve VALUES (93, 'In', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (98, 'Inside', 85, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (99, 'Outside', 85, 'Null', 1, 1, 0);
-- Short forms that keep their verbs beside the longer words: "ex" Examine (not Exit), "o" Open
-- (not Out).
INSERT INTO ve VALUES (94, 'Ex', 1, 'Null', 1, 1, 0);
INSERT INTO ve VALUES (117, 'O', 63, 'Null', 1, 1, 0);
-- Search examines.
INSERT INTO ve VALUES (118, 'Search', 1, 'Null', 1, 1, 0);
-- The answers to Quit's question.
INSERT INTO ve VALUES (95, 'Yes', 0, 'Null', 1, 1, 251);
INSERT INTO ve VALUES (96, 'No', 0, 'Null', 1, 1, 252);
-- Drop as typed: a game verb, whose procedure without a thing (or with all) is Drop's own (98).
INSERT INTO ve VALUES (97, 'Drop', 0, 'Null', 1, 1, 98);


-- ===== s: the words as things ====================================================================
-- SNum, SDesc, SRm, SListMsg, SContainer, SArticle, SFlags, SShown, SDefaultVerb, SWeight
--
-- Scenery 50 ("all") and 64 to 75 (the short directions and "out"), without an article, around
-- the player in every room of the map while it is lit (the rooms of the surroundings,
-- surroundings.sql).
-- Scenery 50: all.
INSERT INTO s VALUES (50, 'all', 43, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 44, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 45, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 46, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 47, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 48, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 49, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 50, 500, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (50, 'all', 51, 500, 0, 0, 0, 0, 1, 0);
-- Scenery 64: n.
INSERT INTO s VALUES (64, 'n', 43, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 44, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 45, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 46, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 47, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 48, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 49, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 50, 501, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (64, 'n', 51, 501, 0, 0, 0, 0, 1, 0);
-- Scenery 65: ne.
INSERT INTO s VALUES (65, 'ne', 43, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 44, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 45, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 46, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 47, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 48, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 49, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 50, 502, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (65, 'ne', 51, 502, 0, 0, 0, 0, 1, 0);
-- Scenery 66: e.
INSERT INTO s VALUES (66, 'e', 43, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 44, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 45, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 46, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 47, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 48, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 49, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 50, 503, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (66, 'e', 51, 503, 0, 0, 0, 0, 1, 0);
-- Scenery 67: se.
INSERT INTO s VALUES (67, 'se', 43, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 44, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 45, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 46, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 47, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 48, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 49, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 50, 504, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (67, 'se', 51, 504, 0, 0, 0, 0, 1, 0);
-- Scenery 68: s.
INSERT INTO s VALUES (68, 's', 43, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 44, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 45, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 46, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 47, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 48, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 49, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 50, 505, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (68, 's', 51, 505, 0, 0, 0, 0, 1, 0);
-- Scenery 69: sw.
INSERT INTO s VALUES (69, 'sw', 43, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 44, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 45, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 46, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 47, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 48, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 49, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 50, 506, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (69, 'sw', 51, 506, 0, 0, 0, 0, 1, 0);
-- Scenery 70: w.
INSERT INTO s VALUES (70, 'w', 43, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 44, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 45, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 46, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 47, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 48, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 49, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 50, 507, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (70, 'w', 51, 507, 0, 0, 0, 0, 1, 0);
-- Scenery 71: nw.
INSERT INTO s VALUES (71, 'nw', 43, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 44, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 45, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 46, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 47, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 48, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 49, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 50, 508, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (71, 'nw', 51, 508, 0, 0, 0, 0, 1, 0);
-- Scenery 72: u.
INSERT INTO s VALUES (72, 'u', 43, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 44, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 45, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 46, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 47, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 48, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 49, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 50, 509, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (72, 'u', 51, 509, 0, 0, 0, 0, 1, 0);
-- Scenery 73: up.
INSERT INTO s VALUES (73, 'up', 43, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 44, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 45, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 46, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 47, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 48, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 49, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 50, 510, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (73, 'up', 51, 510, 0, 0, 0, 0, 1, 0);
-- Scenery 74: d.
INSERT INTO s VALUES (74, 'd', 43, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 44, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 45, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 46, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 47, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 48, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 49, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 50, 511, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (74, 'd', 51, 511, 0, 0, 0, 0, 1, 0);
-- Scenery 75: out.
INSERT INTO s VALUES (75, 'out', 43, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 44, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 45, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 46, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 47, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 48, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 49, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 50, 512, 0, 0, 0, 0, 1, 0);
INSERT INTO s VALUES (75, 'out', 51, 512, 0, 0, 0, 0, 1, 0);


-- ===== m: messages ===============================================================================
-- MsgNum, MsgText, ForcePara, Truncate, MsgNote, switch0 .. switch9

-- The words as things: their names.
INSERT INTO m VALUES (500, 'all', 0, 0, 'all name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (501, 'n', 0, 0, 'n name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (502, 'ne', 0, 0, 'ne name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (503, 'e', 0, 0, 'e name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (504, 'se', 0, 0, 'se name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (505, 's', 0, 0, 's name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (506, 'sw', 0, 0, 'sw name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (507, 'w', 0, 0, 'w name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (508, 'nw', 0, 0, 'nw name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (509, 'u', 0, 0, 'u name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (510, 'up', 0, 0, 'up name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (511, 'd', 0, 0, 'd name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (512, 'out', 0, 0, 'out name', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The directions, as whole words of the typed command (check 60): the ways between the four
-- first, so that north-east is not north.
INSERT INTO m VALUES (513, 'northeast', 0, 0, 'the word northeast', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (514, 'north east', 0, 0, 'the word north east', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (515, 'ne', 0, 0, 'the word ne', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (516, 'northwest', 0, 0, 'the word northwest', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (517, 'north west', 0, 0, 'the word north west', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (518, 'nw', 0, 0, 'the word nw', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (519, 'southeast', 0, 0, 'the word southeast', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (520, 'south east', 0, 0, 'the word south east', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (521, 'se', 0, 0, 'the word se', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (522, 'southwest', 0, 0, 'the word southwest', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (523, 'south west', 0, 0, 'the word south west', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (524, 'sw', 0, 0, 'the word sw', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (525, 'north', 0, 0, 'the word north', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (526, 'n', 0, 0, 'the word n', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (527, 'east', 0, 0, 'the word east', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (528, 'e', 0, 0, 'the word e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (529, 'south', 0, 0, 'the word south', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (530, 's', 0, 0, 'the word s', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (531, 'west', 0, 0, 'the word west', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (532, 'w', 0, 0, 'the word w', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (533, 'up', 0, 0, 'the word up', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (534, 'u', 0, 0, 'the word u', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (535, 'upstairs', 0, 0, 'the word upstairs', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (536, 'down', 0, 0, 'the word down', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (537, 'd', 0, 0, 'the word d', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (538, 'downstairs', 0, 0, 'the word downstairs', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The words for out, in and climb (or up).
INSERT INTO m VALUES (650, 'out', 0, 0, 'the word out', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (651, 'outside', 0, 0, 'the word outside', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (652, 'exit', 0, 0, 'the word exit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (653, 'leave', 0, 0, 'the word leave', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (654, 'in', 0, 0, 'the word in', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (655, 'inside', 0, 0, 'the word inside', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (656, 'enter', 0, 0, 'the word enter', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (657, 'into', 0, 0, 'the word into', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (658, 'climb', 0, 0, 'the word climb', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (659, 'up', 0, 0, 'the word up', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (660, 'u', 0, 0, 'the word u', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (661, 'upstairs', 0, 0, 'the word upstairs', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What the moving words say when they do not move the player.
INSERT INTO m VALUES (540, 'Which way? Type a direction: north, south, east or west, the ways between them (northeast, southwest, ...), up or down, or their first letters (n, sw, u). The compass buttons go the same ways with a click.', 0, 0, 'how to move', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (541, 'You are there already.', 0, 0, 'going where the player is', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (542, 'It is here, within your reach: you need not go anywhere for it.', 0, 0, 'going to a thing at hand', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (543, 'Which way in? The tower door is to the north, and the keeper''s cottage to the west.', 0, 0, 'in, in the yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- The words all and everything, and the words of the things of the game (check 60): every
-- word of every thing's name, but the words that are verbs as well (light, wind), those that
-- name the player and all, and a few words said of one of many (stair, net, ...).
INSERT INTO m VALUES (550, 'all', 0, 0, 'the word all', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (551, 'everything', 0, 0, 'the word everything', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (700, 'barrel', 0, 0, 'the word barrel', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (701, 'barrels', 0, 0, 'the word barrels', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (702, 'boat', 0, 0, 'the word boat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (703, 'boathouse', 0, 0, 'the word boathouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (704, 'boats', 0, 0, 'the word boats', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (705, 'box', 0, 0, 'the word box', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (706, 'cage', 0, 0, 'the word cage', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (707, 'can', 0, 0, 'the word can', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (708, 'cat', 0, 0, 'the word cat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (709, 'cellar', 0, 0, 'the word cellar', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (710, 'chair', 0, 0, 'the word chair', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (711, 'cliff', 0, 0, 'the word cliff', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (712, 'clockwork', 0, 0, 'the word clockwork', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (713, 'coat', 0, 0, 'the word coat', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (714, 'cottage', 0, 0, 'the word cottage', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (715, 'crank', 0, 0, 'the word crank', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (716, 'crate', 0, 0, 'the word crate', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (717, 'door', 0, 0, 'the word door', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (718, 'drum', 0, 0, 'the word drum', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (719, 'edge', 0, 0, 'the word edge', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (720, 'fish', 0, 0, 'the word fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (721, 'float', 0, 0, 'the word float', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (722, 'floats', 0, 0, 'the word floats', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (723, 'gallery', 0, 0, 'the word gallery', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (724, 'glass', 0, 0, 'the word glass', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (725, 'greasy', 0, 0, 'the word greasy', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (726, 'great', 0, 0, 'the word great', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (727, 'grey', 0, 0, 'the word grey', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (728, 'handle', 0, 0, 'the word handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (729, 'harbour', 0, 0, 'the word harbour', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (730, 'headland', 0, 0, 'the word headland', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (731, 'heap', 0, 0, 'the word heap', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (732, 'hearth', 0, 0, 'the word hearth', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (733, 'iron', 0, 0, 'the word iron', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (734, 'keeper', 0, 0, 'the word keeper', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (735, 'key', 0, 0, 'the word key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (736, 'label', 0, 0, 'the word label', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (737, 'lamp', 0, 0, 'the word lamp', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (738, 'lantern', 0, 0, 'the word lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (739, 'lid', 0, 0, 'the word lid', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (740, 'lighthouse', 0, 0, 'the word lighthouse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (741, 'long', 0, 0, 'the word long', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (742, 'mooring', 0, 0, 'the word mooring', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (743, 'moorings', 0, 0, 'the word moorings', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (744, 'morwenna', 0, 0, 'the word morwenna', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (745, 'mouth', 0, 0, 'the word mouth', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (746, 'narrow', 0, 0, 'the word narrow', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (747, 'needle', 0, 0, 'the word needle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (748, 'net', 0, 0, 'the word net', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (749, 'nets', 0, 0, 'the word nets', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (750, 'oar', 0, 0, 'the word oar', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (751, 'oars', 0, 0, 'the word oars', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (752, 'oil', 0, 0, 'the word oil', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (753, 'oilskin', 0, 0, 'the word oilskin', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (754, 'old', 0, 0, 'the word old', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (755, 'paper', 0, 0, 'the word paper', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (756, 'path', 0, 0, 'the word path', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (757, 'prism', 0, 0, 'the word prism', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (758, 'prisms', 0, 0, 'the word prisms', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (759, 'quay', 0, 0, 'the word quay', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (760, 'rafter', 0, 0, 'the word rafter', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (761, 'rafters', 0, 0, 'the word rafters', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (762, 'rag', 0, 0, 'the word rag', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (763, 'rags', 0, 0, 'the word rags', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (764, 'rail', 0, 0, 'the word rail', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (765, 'rain', 0, 0, 'the word rain', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (766, 'reservoir', 0, 0, 'the word reservoir', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (767, 'ring', 0, 0, 'the word ring', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (768, 'rock', 0, 0, 'the word rock', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (769, 'rocks', 0, 0, 'the word rocks', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (770, 'rope', 0, 0, 'the word rope', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (771, 'sea', 0, 0, 'the word sea', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (772, 'shed', 0, 0, 'the word shed', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (773, 'silver', 0, 0, 'the word silver', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (774, 'slipway', 0, 0, 'the word slipway', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (775, 'spindle', 0, 0, 'the word spindle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (776, 'stair', 0, 0, 'the word stair', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (777, 'stairs', 0, 0, 'the word stairs', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (778, 'step', 0, 0, 'the word step', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (779, 'steps', 0, 0, 'the word steps', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (780, 'stern', 0, 0, 'the word stern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (781, 'stone', 0, 0, 'the word stone', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (782, 'stones', 0, 0, 'the word stones', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (783, 'storm', 0, 0, 'the word storm', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (784, 'table', 0, 0, 'the word table', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (785, 'tangled', 0, 0, 'the word tangled', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (786, 'tarred', 0, 0, 'the word tarred', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (787, 'tom', 0, 0, 'the word tom', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (788, 'tower', 0, 0, 'the word tower', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (789, 'trapdoor', 0, 0, 'the word trapdoor', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (790, 'trestle', 0, 0, 'the word trestle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (791, 'trestles', 0, 0, 'the word trestles', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (792, 'upturned', 0, 0, 'the word upturned', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (793, 'wall', 0, 0, 'the word wall', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (794, 'walls', 0, 0, 'the word walls', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (795, 'water', 0, 0, 'the word water', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (796, 'wave', 0, 0, 'the word wave', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (797, 'waves', 0, 0, 'the word waves', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (798, 'weight', 0, 0, 'the word weight', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (799, 'wick', 0, 0, 'the word wick', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (800, 'window', 0, 0, 'the word window', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (801, 'windows', 0, 0, 'the word windows', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (802, 'wooden', 0, 0, 'the word wooden', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (803, 'yard', 0, 0, 'the word yard', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Why a verb found no thing: too dark to see, all, or a thing that is not here.
INSERT INTO m VALUES (560, 'It is too dark down here to see anything.', 0, 0, 'no thing found: dark', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (561, 'One at a time: name the one thing you mean.', 0, 0, 'no thing found: all', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (562, 'You look about you, but that is not here.', 0, 0, 'no thing found: not here', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (563, 'Look (l) tells you all that is here; examine one thing at a time (x nets).', 0, 0, 'examine all', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Each verb's reply when no thing is found, by why (GV 16): 0 nothing the game knows was named
-- (the verb's own words), 1 dark (560), 2 all (561, for Examine 563), 3 not here (562).
INSERT INTO m VALUES (610, '', 0, 0, 'examine without a thing', 611, 560, 563, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (611, 'Examine what? Name a thing you can see here or carry, by a word the story uses for it (x nets); look (l) tells you about the place.', 0, 0, 'examine without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (612, '', 0, 0, 'take without a thing', 613, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (613, 'Take what? Name a thing you can see here (take lantern), or take all.', 0, 0, 'take without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (614, '', 0, 0, 'talk without a thing', 615, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (615, 'Talk to whom? Name somebody who is here (talk to Morwenna).', 0, 0, 'talk without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (616, '', 0, 0, 'use without a thing', 617, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (617, 'Use what? Name a thing you carry, and what to use it on (use key on door).', 0, 0, 'use without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (618, '', 0, 0, 'throw without a thing', 619, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (619, 'Throw what? Name a thing you carry.', 0, 0, 'throw without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (620, '', 0, 0, 'give without a thing', 621, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (621, 'Give what, and to whom? Name them both (give fish to cat).', 0, 0, 'give without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (622, '', 0, 0, 'push without a thing', 623, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (623, 'Push what? Name a thing you can see here.', 0, 0, 'push without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (624, '', 0, 0, 'pull without a thing', 625, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (625, 'Pull what? Name a thing you can see here.', 0, 0, 'pull without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (626, '', 0, 0, 'turn without a thing', 627, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (627, 'Turn what? Name the thing to turn or wind (wind clockwork).', 0, 0, 'turn without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (628, '', 0, 0, 'hit without a thing', 629, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (629, 'Hit what? Name a thing you can see here.', 0, 0, 'hit without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (630, '', 0, 0, 'unlock without a thing', 631, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (631, 'Unlock what? Name the door, and the key (unlock door with key).', 0, 0, 'unlock without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (632, '', 0, 0, 'fill without a thing', 633, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (633, 'Fill what? Name the thing to fill, and what to fill it with (fill lamp with oil).', 0, 0, 'fill without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (634, '', 0, 0, 'pour without a thing', 635, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (635, 'Pour what? Name the thing to pour, and where (pour oil into lamp).', 0, 0, 'pour without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (636, '', 0, 0, 'open without a thing', 637, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (637, 'Open what? Name a thing you can see here (open crate).', 0, 0, 'open without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (638, '', 0, 0, 'close without a thing', 639, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (639, 'Close what? Name a thing you can see here.', 0, 0, 'close without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (640, '', 0, 0, 'light without a thing', 641, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (641, 'Light what? Name the thing to light, and what to light it with (light lamp with lantern).', 0, 0, 'light without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (642, '', 0, 0, 'eat without a thing', 643, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (643, 'Eat what? Name a thing you can see here or carry.', 0, 0, 'eat without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (644, '', 0, 0, 'drink without a thing', 645, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (645, 'Drink what? Name a thing you can see here or carry.', 0, 0, 'drink without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (646, '', 0, 0, 'place without a thing', 647, 560, 561, 562, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (647, 'Put what, and where? Name them both (put handle on spindle).', 0, 0, 'place without a thing: what to type', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- What take all takes (the key says so itself, procedure 8), and when there is nothing.
INSERT INTO m VALUES (590, 'You pick up the storm lantern.', 0, 0, 'take all: the lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The oil can by its appearance: 0 full (592), 1 empty (593).
INSERT INTO m VALUES (591, '', 0, 0, 'take all: the oil can', 592, 593, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (592, 'You pick up the oil can.', 0, 0, 'take all: the oil can, full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (593, 'You pick up the empty oil can.', 0, 0, 'take all: the oil can, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (594, 'You pick up the silver fish.', 0, 0, 'take all: the fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (595, 'You pick up the crank handle.', 0, 0, 'take all: the crank handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (596, 'There is nothing here that you can carry off. To take a thing, name it (take lantern).', 0, 0, 'take all: nothing to take', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Yes and No, and Drop as typed: what is put down (the crank handle, or anything else that
-- can be carried), and what is not carried.
INSERT INTO m VALUES (597, 'Nobody has asked you anything.', 0, 0, 'yes or no, unasked', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (598, 'Good. The boats are still out there, and the light is still dark.', 0, 0, 'no, to quit', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (580, 'You put down the crank handle.', 0, 0, 'drop: the crank handle', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (581, 'You put down the storm lantern.', 0, 0, 'drop: the lantern', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (582, 'You put down the iron key.', 0, 0, 'drop: the key', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (583, 'You put down the silver fish.', 0, 0, 'drop: the fish', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- The oil can by its appearance: 0 full (587), 1 empty (588).
INSERT INTO m VALUES (586, '', 0, 0, 'drop: the oil can', 587, 588, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (587, 'You put down the oil can.', 0, 0, 'drop: the oil can, full', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (588, 'You put down the empty oil can.', 0, 0, 'drop: the oil can, empty', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (584, 'You are not carrying that.', 0, 0, 'drop: a thing not carried, a fixture or the surroundings', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (585, 'You are not carrying anybody.', 0, 0, 'drop: a person', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);


-- ===== ph, p: procedures =========================================================================
-- ph: GNum, GType (1 ordinary, 3 automatic), GText
-- p:  GNum, GSeq, GLevel, GType, GOper, GFunc, GParam0 .. GParam5, GParent

-- Procedure 201: the direction that the typed words name, if any: the player goes that way as
-- the direction itself goes (the ways' procedures obeyed), and GV 15 := 1; GV 15 := 0 when the
-- words name no direction.
--     # the direction of the first list of words found: the player goes that way, and this
--     # procedure ends
--     [Condition]
--       IF
--         # north-east
--         check 60 or: 513 1
--         check 60 or: 514 1
--         check 60 or: 515 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 2 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # north-west
--         check 60 or: 516 1
--         check 60 or: 517 1
--         check 60 or: 518 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 8 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # south-east
--         check 60 or: 519 1
--         check 60 or: 520 1
--         check 60 or: 521 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 4 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # south-west
--         check 60 or: 522 1
--         check 60 or: 523 1
--         check 60 or: 524 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 6 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # north
--         check 60 or: 525 1
--         check 60 or: 526 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 1 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # east
--         check 60 or: 527 1
--         check 60 or: 528 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 3 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # south
--         check 60 or: 529 1
--         check 60 or: 530 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 5 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # west
--         check 60 or: 531 1
--         check 60 or: 532 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 7 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # up, where the room has a way up
--         [...] and
--           check 60 or: 533 1
--           check 60 or: 534 1
--           check 60 or: 535 1
--         check 20 and: 9 0 2 5 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 9 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
--     [Condition]
--       IF
--         # down, where the room has a way down
--         [...] and
--           check 60 or: 536 1
--           check 60 or: 537 1
--           check 60 or: 538 1
--         check 20 and: 10 0 2 5 1
--       THEN
--         action 7: 15 0 1 0 1
--         action 39: 1 3 10 0 2
--         action 22: 1
--       ELSE
--         action 7: 15 0 1 0 0
INSERT INTO ph VALUES (201, 1, 'The direction the words name');
INSERT INTO p VALUES (201, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (201, 2, 2, 3, 2, 60, 513, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (201, 3, 2, 3, 2, 60, 514, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (201, 4, 2, 3, 2, 60, 515, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (201, 5, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (201, 6, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 5);
INSERT INTO p VALUES (201, 7, 2, 5, 0, 39, 1, 3, 2, 0, 2, 0, 5);
INSERT INTO p VALUES (201, 8, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (201, 9, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (201, 10, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (201, 11, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 12, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (201, 13, 2, 3, 2, 60, 516, 1, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (201, 14, 2, 3, 2, 60, 517, 1, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (201, 15, 2, 3, 2, 60, 518, 1, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (201, 16, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (201, 17, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 16);
INSERT INTO p VALUES (201, 18, 2, 5, 0, 39, 1, 3, 8, 0, 2, 0, 16);
INSERT INTO p VALUES (201, 19, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 16);
INSERT INTO p VALUES (201, 20, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (201, 21, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 20);
INSERT INTO p VALUES (201, 22, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 23, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (201, 24, 2, 3, 2, 60, 519, 1, 0, 0, 0, 0, 23);
INSERT INTO p VALUES (201, 25, 2, 3, 2, 60, 520, 1, 0, 0, 0, 0, 23);
INSERT INTO p VALUES (201, 26, 2, 3, 2, 60, 521, 1, 0, 0, 0, 0, 23);
INSERT INTO p VALUES (201, 27, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (201, 28, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 27);
INSERT INTO p VALUES (201, 29, 2, 5, 0, 39, 1, 3, 4, 0, 2, 0, 27);
INSERT INTO p VALUES (201, 30, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 27);
INSERT INTO p VALUES (201, 31, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (201, 32, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 31);
INSERT INTO p VALUES (201, 33, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 34, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (201, 35, 2, 3, 2, 60, 522, 1, 0, 0, 0, 0, 34);
INSERT INTO p VALUES (201, 36, 2, 3, 2, 60, 523, 1, 0, 0, 0, 0, 34);
INSERT INTO p VALUES (201, 37, 2, 3, 2, 60, 524, 1, 0, 0, 0, 0, 34);
INSERT INTO p VALUES (201, 38, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (201, 39, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 38);
INSERT INTO p VALUES (201, 40, 2, 5, 0, 39, 1, 3, 6, 0, 2, 0, 38);
INSERT INTO p VALUES (201, 41, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 38);
INSERT INTO p VALUES (201, 42, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (201, 43, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 42);
INSERT INTO p VALUES (201, 44, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 45, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (201, 46, 2, 3, 2, 60, 525, 1, 0, 0, 0, 0, 45);
INSERT INTO p VALUES (201, 47, 2, 3, 2, 60, 526, 1, 0, 0, 0, 0, 45);
INSERT INTO p VALUES (201, 48, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (201, 49, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 48);
INSERT INTO p VALUES (201, 50, 2, 5, 0, 39, 1, 3, 1, 0, 2, 0, 48);
INSERT INTO p VALUES (201, 51, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 48);
INSERT INTO p VALUES (201, 52, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (201, 53, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 52);
INSERT INTO p VALUES (201, 54, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 55, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 54);
INSERT INTO p VALUES (201, 56, 2, 3, 2, 60, 527, 1, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (201, 57, 2, 3, 2, 60, 528, 1, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (201, 58, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 54);
INSERT INTO p VALUES (201, 59, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 58);
INSERT INTO p VALUES (201, 60, 2, 5, 0, 39, 1, 3, 3, 0, 2, 0, 58);
INSERT INTO p VALUES (201, 61, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 58);
INSERT INTO p VALUES (201, 62, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 54);
INSERT INTO p VALUES (201, 63, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 62);
INSERT INTO p VALUES (201, 64, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 65, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 64);
INSERT INTO p VALUES (201, 66, 2, 3, 2, 60, 529, 1, 0, 0, 0, 0, 65);
INSERT INTO p VALUES (201, 67, 2, 3, 2, 60, 530, 1, 0, 0, 0, 0, 65);
INSERT INTO p VALUES (201, 68, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 64);
INSERT INTO p VALUES (201, 69, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 68);
INSERT INTO p VALUES (201, 70, 2, 5, 0, 39, 1, 3, 5, 0, 2, 0, 68);
INSERT INTO p VALUES (201, 71, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 68);
INSERT INTO p VALUES (201, 72, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 64);
INSERT INTO p VALUES (201, 73, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 72);
INSERT INTO p VALUES (201, 74, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 75, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 74);
INSERT INTO p VALUES (201, 76, 2, 3, 2, 60, 531, 1, 0, 0, 0, 0, 75);
INSERT INTO p VALUES (201, 77, 2, 3, 2, 60, 532, 1, 0, 0, 0, 0, 75);
INSERT INTO p VALUES (201, 78, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 74);
INSERT INTO p VALUES (201, 79, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 78);
INSERT INTO p VALUES (201, 80, 2, 5, 0, 39, 1, 3, 7, 0, 2, 0, 78);
INSERT INTO p VALUES (201, 81, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 78);
INSERT INTO p VALUES (201, 82, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 74);
INSERT INTO p VALUES (201, 83, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 82);
INSERT INTO p VALUES (201, 84, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 85, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 84);
INSERT INTO p VALUES (201, 86, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 85);
INSERT INTO p VALUES (201, 87, 3, 3, 2, 60, 533, 1, 0, 0, 0, 0, 86);
INSERT INTO p VALUES (201, 88, 3, 3, 2, 60, 534, 1, 0, 0, 0, 0, 86);
INSERT INTO p VALUES (201, 89, 3, 3, 2, 60, 535, 1, 0, 0, 0, 0, 86);
INSERT INTO p VALUES (201, 90, 2, 3, 1, 20, 9, 0, 2, 5, 1, 0, 85);
INSERT INTO p VALUES (201, 91, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 84);
INSERT INTO p VALUES (201, 92, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 91);
INSERT INTO p VALUES (201, 93, 2, 5, 0, 39, 1, 3, 9, 0, 2, 0, 91);
INSERT INTO p VALUES (201, 94, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 91);
INSERT INTO p VALUES (201, 95, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 84);
INSERT INTO p VALUES (201, 96, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 95);
INSERT INTO p VALUES (201, 97, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (201, 98, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 97);
INSERT INTO p VALUES (201, 99, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 98);
INSERT INTO p VALUES (201, 100, 3, 3, 2, 60, 536, 1, 0, 0, 0, 0, 99);
INSERT INTO p VALUES (201, 101, 3, 3, 2, 60, 537, 1, 0, 0, 0, 0, 99);
INSERT INTO p VALUES (201, 102, 3, 3, 2, 60, 538, 1, 0, 0, 0, 0, 99);
INSERT INTO p VALUES (201, 103, 2, 3, 1, 20, 10, 0, 2, 5, 1, 0, 98);
INSERT INTO p VALUES (201, 104, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 97);
INSERT INTO p VALUES (201, 105, 2, 5, 0, 7, 15, 0, 1, 0, 1, 0, 104);
INSERT INTO p VALUES (201, 106, 2, 5, 0, 39, 1, 3, 10, 0, 2, 0, 104);
INSERT INTO p VALUES (201, 107, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 104);
INSERT INTO p VALUES (201, 108, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 97);
INSERT INTO p VALUES (201, 109, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 108);

-- Procedure 202: out, in or up, as the words ask and where the room has such a way: out of the
-- boathouse, the yard, the cottage, the cellar, the foot of the tower and the lamp room (onto the
-- gallery); in from the quay (the boathouse) and the gallery (the lamp room); climbing, or up
-- where the room has no way up, from the quay and the cliff path (north, up the path), the
-- cellar and the foot of the tower (up). GV 15 := 1 when the player went, else 0.
--     # GV 14 := what the words ask for: 1 out, 2 in, 3 climb or up, 0 none
--     [Condition]
--       IF
--         # out
--         check 60 or: 650 1
--         check 60 or: 651 1
--         check 60 or: 652 1
--         check 60 or: 653 1
--       THEN
--         action 7: 14 0 1 0 1
--       ELSE
--         [Condition]
--           IF
--             # in
--             check 60 or: 654 1
--             check 60 or: 655 1
--             check 60 or: 656 1
--             check 60 or: 657 1
--           THEN
--             action 7: 14 0 1 0 2
--           ELSE
--             [Condition]
--               IF
--                 # climb, or up
--                 check 60 or: 658 1
--                 check 60 or: 659 1
--                 check 60 or: 660 1
--                 check 60 or: 661 1
--               THEN
--                 action 7: 14 0 1 0 3
--               ELSE
--                 action 7: 14 0 1 0 0
--     # GV 15 := 1 when the room has the way asked for: the player goes it; else 0
--     action 7: 15 0 1 0 1
--     SWITCH GV: 14
--       CASE GV: 1
--         # out
--         SWITCH location: 3 1
--           CASE location: 4
--             # the boathouse: west
--             action 39: 1 3 7 0 2
--           CASE location: 6
--             # the yard: south
--             action 39: 1 3 5 0 2
--           CASE location: 7
--             # the cottage: east
--             action 39: 1 3 3 0 2
--           CASE location: 8
--             # the cellar: up
--             action 39: 1 3 9 0 2
--           CASE location: 9
--             # the foot of the tower: south
--             action 39: 1 3 5 0 2
--           CASE location: 10
--             # the lamp room: east, onto the gallery
--             action 39: 1 3 3 0 2
--           OTHERWISE
--             action 7: 15 0 1 0 0
--       CASE GV: 2
--         # in
--         SWITCH location: 3 1
--           CASE location: 3
--             # the quay: east, into the boathouse
--             action 39: 1 3 3 0 2
--           CASE location: 11
--             # the gallery: west, into the lamp room
--             action 39: 1 3 7 0 2
--           OTHERWISE
--             action 7: 15 0 1 0 0
--       CASE GV: 3
--         # climb, or up
--         SWITCH location: 3 1
--           CASE location: 3
--             # the quay: north, up the cliff path
--             action 39: 1 3 1 0 2
--           CASE location: 5
--             # the cliff path: north
--             action 39: 1 3 1 0 2
--           CASE location: 8
--             # the cellar: up
--             action 39: 1 3 9 0 2
--           CASE location: 9
--             # the foot of the tower: up
--             action 39: 1 3 9 0 2
--           OTHERWISE
--             action 7: 15 0 1 0 0
--       OTHERWISE
--         action 7: 15 0 1 0 0
INSERT INTO ph VALUES (202, 1, 'Out, in or climb');
INSERT INTO p VALUES (202, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (202, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (202, 2, 2, 3, 2, 60, 650, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (202, 3, 2, 3, 2, 60, 651, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (202, 4, 2, 3, 2, 60, 652, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (202, 5, 2, 3, 2, 60, 653, 1, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (202, 6, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (202, 7, 2, 5, 0, 7, 14, 0, 1, 0, 1, 0, 6);
INSERT INTO p VALUES (202, 8, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (202, 9, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (202, 10, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (202, 11, 4, 3, 2, 60, 654, 1, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (202, 12, 4, 3, 2, 60, 655, 1, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (202, 13, 4, 3, 2, 60, 656, 1, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (202, 14, 4, 3, 2, 60, 657, 1, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (202, 15, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (202, 16, 4, 5, 0, 7, 14, 0, 1, 0, 2, 0, 15);
INSERT INTO p VALUES (202, 17, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (202, 18, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (202, 19, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (202, 20, 6, 3, 2, 60, 658, 1, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (202, 21, 6, 3, 2, 60, 659, 1, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (202, 22, 6, 3, 2, 60, 660, 1, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (202, 23, 6, 3, 2, 60, 661, 1, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (202, 24, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (202, 25, 6, 5, 0, 7, 14, 0, 1, 0, 3, 0, 24);
INSERT INTO p VALUES (202, 26, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (202, 27, 6, 5, 0, 7, 14, 0, 1, 0, 0, 0, 26);
INSERT INTO p VALUES (202, 28, 0, 5, 0, 7, 15, 0, 1, 0, 1, 0, -1);
INSERT INTO p VALUES (202, 29, 0, 202, 0, 0, 14, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (202, 30, 1, 212, 0, 0, 1, 0, 0, 0, 0, 0, 29);
INSERT INTO p VALUES (202, 31, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 30);
INSERT INTO p VALUES (202, 32, 3, 210, 0, 0, 4, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 33, 4, 5, 0, 39, 1, 3, 7, 0, 2, 0, 32);
INSERT INTO p VALUES (202, 34, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 35, 4, 5, 0, 39, 1, 3, 5, 0, 2, 0, 34);
INSERT INTO p VALUES (202, 36, 3, 210, 0, 0, 7, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 37, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 36);
INSERT INTO p VALUES (202, 38, 3, 210, 0, 0, 8, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 39, 4, 5, 0, 39, 1, 3, 9, 0, 2, 0, 38);
INSERT INTO p VALUES (202, 40, 3, 210, 0, 0, 9, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 41, 4, 5, 0, 39, 1, 3, 5, 0, 2, 0, 40);
INSERT INTO p VALUES (202, 42, 3, 210, 0, 0, 10, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 43, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 42);
INSERT INTO p VALUES (202, 44, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 31);
INSERT INTO p VALUES (202, 45, 4, 5, 0, 7, 15, 0, 1, 0, 0, 0, 44);
INSERT INTO p VALUES (202, 46, 1, 212, 0, 0, 2, 0, 0, 0, 0, 0, 29);
INSERT INTO p VALUES (202, 47, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 46);
INSERT INTO p VALUES (202, 48, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (202, 49, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 48);
INSERT INTO p VALUES (202, 50, 3, 210, 0, 0, 11, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (202, 51, 4, 5, 0, 39, 1, 3, 7, 0, 2, 0, 50);
INSERT INTO p VALUES (202, 52, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 47);
INSERT INTO p VALUES (202, 53, 4, 5, 0, 7, 15, 0, 1, 0, 0, 0, 52);
INSERT INTO p VALUES (202, 54, 1, 212, 0, 0, 3, 0, 0, 0, 0, 0, 29);
INSERT INTO p VALUES (202, 55, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 54);
INSERT INTO p VALUES (202, 56, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (202, 57, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 56);
INSERT INTO p VALUES (202, 58, 3, 210, 0, 0, 5, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (202, 59, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 58);
INSERT INTO p VALUES (202, 60, 3, 210, 0, 0, 8, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (202, 61, 4, 5, 0, 39, 1, 3, 9, 0, 2, 0, 60);
INSERT INTO p VALUES (202, 62, 3, 210, 0, 0, 9, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (202, 63, 4, 5, 0, 39, 1, 3, 9, 0, 2, 0, 62);
INSERT INTO p VALUES (202, 64, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (202, 65, 4, 5, 0, 7, 15, 0, 1, 0, 0, 0, 64);
INSERT INTO p VALUES (202, 66, 1, 203, 0, 0, 0, 0, 0, 0, 0, 0, 29);
INSERT INTO p VALUES (202, 67, 2, 5, 0, 7, 15, 0, 1, 0, 0, 0, 66);

-- Procedure 200: Go and its words said with no thing (go north, exit, in, go): the way the words
-- name, else out, in or up, else how to move (in the yard, which way in).
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         action 11: 202
--         [Condition]
--           IF
--             check 5 and: 15 0 1 0 0
--           THEN
--             [Condition]
--               IF
--                 # in, in the yard: the tower or the cottage
--                 check 5 and: 14 0 1 0 2
--                 check 1 and: 1 3 1 1 6
--               THEN
--                 action 1: 543 0 1
--               ELSE
--                 action 1: 540 0 1
--           ELSE
--             action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (200, 1, 'Go, naming no place');
INSERT INTO p VALUES (200, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (200, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (200, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (200, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (200, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (200, 5, 2, 5, 0, 11, 202, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (200, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (200, 7, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (200, 8, 4, 3, 1, 5, 15, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (200, 9, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (200, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 9);
INSERT INTO p VALUES (200, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (200, 12, 6, 3, 1, 5, 14, 0, 1, 0, 2, 0, 11);
INSERT INTO p VALUES (200, 13, 6, 3, 1, 1, 1, 3, 1, 1, 6, 0, 11);
INSERT INTO p VALUES (200, 14, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (200, 15, 6, 5, 0, 1, 543, 0, 1, 0, 0, 0, 14);
INSERT INTO p VALUES (200, 16, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (200, 17, 6, 5, 0, 1, 540, 0, 1, 0, 0, 0, 16);
INSERT INTO p VALUES (200, 18, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (200, 19, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 18);
INSERT INTO p VALUES (200, 20, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (200, 21, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 20);

-- Procedure 203: Go towards a thing, a fixture or a person (the classes Things, Fixtures and
-- People): the way the words name, else out, in or up, else that it is at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         action 11: 202
--         [Condition]
--           IF
--             check 5 and: 15 0 1 0 0
--           THEN
--             action 1: 542 0 1
--           ELSE
--             action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (203, 1, 'Go to a thing at hand');
INSERT INTO p VALUES (203, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (203, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (203, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (203, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (203, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (203, 5, 2, 5, 0, 11, 202, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (203, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (203, 7, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (203, 8, 4, 3, 1, 5, 15, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (203, 9, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (203, 10, 4, 5, 0, 1, 542, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (203, 11, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (203, 12, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (203, 13, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (203, 14, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 13);

-- Procedure 204: Go towards one of the surroundings that is no place to go to (the class
-- Surroundings): the way the words name, else out, in or up, else how to move.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         action 11: 202
--         [Condition]
--           IF
--             check 5 and: 15 0 1 0 0
--           THEN
--             action 1: 540 0 1
--           ELSE
--             action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (204, 1, 'Go, naming the surroundings');
INSERT INTO p VALUES (204, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (204, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (204, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (204, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (204, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (204, 5, 2, 5, 0, 11, 202, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (204, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (204, 7, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (204, 8, 4, 3, 1, 5, 15, 0, 1, 0, 0, 0, 7);
INSERT INTO p VALUES (204, 9, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (204, 10, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (204, 11, 3, 8, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (204, 12, 4, 5, 0, 22, 1, 0, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (204, 13, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (204, 14, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 13);

-- Procedure 205: Go towards the boathouse (also the long shed): the way the words name, else the
-- way there from the quay; where it is, out, in or up by the words, else that the player is there
-- already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 3
--             # from the quay: east
--             action 39: 1 3 3 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (205, 1, 'Go to the boathouse');
INSERT INTO p VALUES (205, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (205, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (205, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (205, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (205, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (205, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (205, 6, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (205, 7, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 6);
INSERT INTO p VALUES (205, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (205, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (205, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (205, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (205, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (205, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (205, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (205, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (205, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (205, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (205, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 206: Go towards the door of the boathouse: the way the words name, else the way there
-- from the quay and the boathouse; nowhere else is it at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 3
--             # from the quay: east
--             action 39: 1 3 3 0 2
--           CASE location: 4
--             # from the boathouse: west
--             action 39: 1 3 7 0 2
--           OTHERWISE
--             action 1: 540 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (206, 1, 'Go through the door of the boathouse');
INSERT INTO p VALUES (206, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (206, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (206, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (206, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (206, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (206, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (206, 6, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (206, 7, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 6);
INSERT INTO p VALUES (206, 8, 3, 210, 0, 0, 4, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (206, 9, 4, 5, 0, 39, 1, 3, 7, 0, 2, 0, 8);
INSERT INTO p VALUES (206, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (206, 11, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (206, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (206, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 207: Go towards the lighthouse (also the headland): the way the words name, else the
-- way there from the quay and the cliff path and the yard; where it is, out, in or up by the
-- words, else that the player is there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 3
--             # from the quay: north
--             action 39: 1 3 1 0 2
--           CASE location: 5
--             # from the cliff path: north
--             action 39: 1 3 1 0 2
--           CASE location: 6
--             # from the yard: north
--             action 39: 1 3 1 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (207, 1, 'Go to the lighthouse');
INSERT INTO p VALUES (207, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (207, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (207, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (207, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (207, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (207, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (207, 6, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (207, 7, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 6);
INSERT INTO p VALUES (207, 8, 3, 210, 0, 0, 5, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (207, 9, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 8);
INSERT INTO p VALUES (207, 10, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (207, 11, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 10);
INSERT INTO p VALUES (207, 12, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (207, 13, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (207, 14, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (207, 15, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (207, 16, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 15);
INSERT INTO p VALUES (207, 17, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (207, 18, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 17);
INSERT INTO p VALUES (207, 19, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (207, 20, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (207, 21, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (207, 22, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 21);

-- Procedure 208: Go towards the tower: the way the words name, else the way there from the yard;
-- where it is, out, in or up by the words, else that the player is there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 6
--             # from the yard: north
--             action 39: 1 3 1 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (208, 1, 'Go to the tower');
INSERT INTO p VALUES (208, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (208, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (208, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (208, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (208, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (208, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (208, 6, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (208, 7, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 6);
INSERT INTO p VALUES (208, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (208, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (208, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (208, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (208, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (208, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (208, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (208, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (208, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (208, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (208, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 209: Go towards the tower door: the way the words name, else the way there from the
-- yard and the foot of the tower; nowhere else is it at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 6
--             # from the yard: north
--             action 39: 1 3 1 0 2
--           CASE location: 9
--             # from the foot of the tower: south
--             action 39: 1 3 5 0 2
--           OTHERWISE
--             action 1: 540 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (209, 1, 'Go through the tower door');
INSERT INTO p VALUES (209, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (209, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (209, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (209, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (209, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (209, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (209, 6, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (209, 7, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 6);
INSERT INTO p VALUES (209, 8, 3, 210, 0, 0, 9, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (209, 9, 4, 5, 0, 39, 1, 3, 5, 0, 2, 0, 8);
INSERT INTO p VALUES (209, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (209, 11, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (209, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (209, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 210: Go towards the keeper's cottage: the way the words name, else the way there from
-- the yard; where it is, out, in or up by the words, else that the player is there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 6
--             # from the yard: west
--             action 39: 1 3 7 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (210, 1, 'Go to the cottage');
INSERT INTO p VALUES (210, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (210, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (210, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (210, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (210, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (210, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (210, 6, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (210, 7, 4, 5, 0, 39, 1, 3, 7, 0, 2, 0, 6);
INSERT INTO p VALUES (210, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (210, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (210, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (210, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (210, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (210, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (210, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (210, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (210, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (210, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (210, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 211: Go towards the cellar (also the trapdoor): the way the words name, else the way
-- there from the cottage; where it is, out, in or up by the words, else that the player is there
-- already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 7
--             # from the cottage: down
--             action 39: 1 3 10 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (211, 1, 'Go down to the cellar');
INSERT INTO p VALUES (211, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (211, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (211, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (211, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (211, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (211, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (211, 6, 3, 210, 0, 0, 7, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (211, 7, 4, 5, 0, 39, 1, 3, 10, 0, 2, 0, 6);
INSERT INTO p VALUES (211, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (211, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (211, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (211, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (211, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (211, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (211, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (211, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (211, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (211, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (211, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 212: Go towards the stone steps: the way the words name, else the way there from the
-- cottage and the cellar; nowhere else is it at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 7
--             # from the cottage: down
--             action 39: 1 3 10 0 2
--           CASE location: 8
--             # from the cellar: up
--             action 39: 1 3 9 0 2
--           OTHERWISE
--             action 1: 540 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (212, 1, 'Go by the stone steps');
INSERT INTO p VALUES (212, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (212, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (212, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (212, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (212, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (212, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (212, 6, 3, 210, 0, 0, 7, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (212, 7, 4, 5, 0, 39, 1, 3, 10, 0, 2, 0, 6);
INSERT INTO p VALUES (212, 8, 3, 210, 0, 0, 8, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (212, 9, 4, 5, 0, 39, 1, 3, 9, 0, 2, 0, 8);
INSERT INTO p VALUES (212, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (212, 11, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (212, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (212, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 213: Go towards the iron stairs: the way the words name, else the way there from the
-- foot of the tower and the lamp room; nowhere else is it at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 9
--             # from the foot of the tower: up
--             action 39: 1 3 9 0 2
--           CASE location: 10
--             # from the lamp room: down
--             action 39: 1 3 10 0 2
--           OTHERWISE
--             action 1: 540 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (213, 1, 'Go by the iron stairs');
INSERT INTO p VALUES (213, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (213, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (213, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (213, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (213, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (213, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (213, 6, 3, 210, 0, 0, 9, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (213, 7, 4, 5, 0, 39, 1, 3, 9, 0, 2, 0, 6);
INSERT INTO p VALUES (213, 8, 3, 210, 0, 0, 10, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (213, 9, 4, 5, 0, 39, 1, 3, 10, 0, 2, 0, 8);
INSERT INTO p VALUES (213, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (213, 11, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (213, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (213, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 214: Go towards the cliff path: the way the words name, else the way there from the
-- quay and the yard; where it is, out, in or up by the words, else that the player is there
-- already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 3
--             # from the quay: north
--             action 39: 1 3 1 0 2
--           CASE location: 6
--             # from the yard: south
--             action 39: 1 3 5 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (214, 1, 'Go to the cliff path');
INSERT INTO p VALUES (214, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (214, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (214, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (214, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (214, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (214, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (214, 6, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (214, 7, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 6);
INSERT INTO p VALUES (214, 8, 3, 210, 0, 0, 6, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (214, 9, 4, 5, 0, 39, 1, 3, 5, 0, 2, 0, 8);
INSERT INTO p VALUES (214, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (214, 11, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (214, 12, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (214, 13, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (214, 14, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (214, 15, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (214, 16, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 15);
INSERT INTO p VALUES (214, 17, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (214, 18, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (214, 19, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (214, 20, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 19);

-- Procedure 215: Go towards the cliff (also its edge): the way the words name, else the way there
-- from the quay; elsewhere the cliff edge answers (message 251).
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 3
--             # from the quay: north
--             action 39: 1 3 1 0 2
--           OTHERWISE
--             action 1: 251 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (215, 1, 'Go to the cliff');
INSERT INTO p VALUES (215, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (215, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (215, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (215, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (215, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (215, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (215, 6, 3, 210, 0, 0, 3, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (215, 7, 4, 5, 0, 39, 1, 3, 1, 0, 2, 0, 6);
INSERT INTO p VALUES (215, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (215, 9, 4, 5, 0, 1, 251, 0, 1, 0, 0, 0, 8);
INSERT INTO p VALUES (215, 10, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (215, 11, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 10);

-- Procedure 216: Go towards the yard: the way the words name, else the way there from nowhere;
-- where it is, out, in or up by the words, else that the player is there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (216, 1, 'Go to the yard');
INSERT INTO p VALUES (216, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (216, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (216, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (216, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (216, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (216, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (216, 6, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (216, 7, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (216, 8, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6);
INSERT INTO p VALUES (216, 9, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (216, 10, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 9);
INSERT INTO p VALUES (216, 11, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (216, 12, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (216, 13, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (216, 14, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 13);
INSERT INTO p VALUES (216, 15, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (216, 16, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);

-- Procedure 217: Go towards the harbour (also the quay): the way the words name, else the way
-- there from the cliff path; where it is, out, in or up by the words, else that the player is
-- there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 5
--             # from the cliff path: south
--             action 39: 1 3 5 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (217, 1, 'Go to the harbour');
INSERT INTO p VALUES (217, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (217, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (217, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (217, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (217, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (217, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (217, 6, 3, 210, 0, 0, 5, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (217, 7, 4, 5, 0, 39, 1, 3, 5, 0, 2, 0, 6);
INSERT INTO p VALUES (217, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (217, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (217, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (217, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (217, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (217, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (217, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (217, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (217, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (217, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (217, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 218: Go towards the narrow door: the way the words name, else the way there from the
-- lamp room and the gallery; nowhere else is it at hand.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 10
--             # from the lamp room: east
--             action 39: 1 3 3 0 2
--           CASE location: 11
--             # from the gallery: west
--             action 39: 1 3 7 0 2
--           OTHERWISE
--             action 1: 540 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (218, 1, 'Go through the narrow door');
INSERT INTO p VALUES (218, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (218, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (218, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (218, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (218, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (218, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (218, 6, 3, 210, 0, 0, 10, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (218, 7, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 6);
INSERT INTO p VALUES (218, 8, 3, 210, 0, 0, 11, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (218, 9, 4, 5, 0, 39, 1, 3, 7, 0, 2, 0, 8);
INSERT INTO p VALUES (218, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (218, 11, 4, 5, 0, 1, 540, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (218, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (218, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 219: Go towards the iron gallery: the way the words name, else the way there from the
-- lamp room; where it is, out, in or up by the words, else that the player is there already.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 10
--             # from the lamp room: east
--             action 39: 1 3 3 0 2
--           OTHERWISE
--             # there already: out, in or up by the words, else there already
--             action 11: 202
--             [Condition]
--               IF
--                 check 5 and: 15 0 1 0 0
--               THEN
--                 action 1: 541 0 1
--               ELSE
--                 action 22: 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (219, 1, 'Go to the gallery');
INSERT INTO p VALUES (219, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (219, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (219, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (219, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (219, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (219, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (219, 6, 3, 210, 0, 0, 10, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (219, 7, 4, 5, 0, 39, 1, 3, 3, 0, 2, 0, 6);
INSERT INTO p VALUES (219, 8, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (219, 9, 4, 5, 0, 11, 202, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (219, 10, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 8);
INSERT INTO p VALUES (219, 11, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (219, 12, 6, 3, 1, 5, 15, 0, 1, 0, 0, 0, 11);
INSERT INTO p VALUES (219, 13, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (219, 14, 6, 5, 0, 1, 541, 0, 1, 0, 0, 0, 13);
INSERT INTO p VALUES (219, 15, 5, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (219, 16, 6, 5, 0, 22, 1, 0, 0, 0, 0, 0, 15);
INSERT INTO p VALUES (219, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (219, 18, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 17);

-- Procedure 220: Go towards the sea, its water, waves, rocks or harbour mouth, or down the
-- slipway: the way the words name, else the wall's own words: the cliff edge on the cliff
-- path, the gallery rail on the gallery, the sea elsewhere.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         SWITCH location: 3 1
--           CASE location: 5
--             action 1: 251 0 1
--           CASE location: 11
--             action 1: 252 0 1
--           OTHERWISE
--             action 1: 250 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (220, 1, 'Go into the sea');
INSERT INTO p VALUES (220, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (220, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (220, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (220, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (220, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (220, 5, 2, 200, 0, 0, 3, 1, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (220, 6, 3, 210, 0, 0, 5, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (220, 7, 4, 5, 0, 1, 251, 0, 1, 0, 0, 0, 6);
INSERT INTO p VALUES (220, 8, 3, 210, 0, 0, 11, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (220, 9, 4, 5, 0, 1, 252, 0, 1, 0, 0, 0, 8);
INSERT INTO p VALUES (220, 10, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (220, 11, 4, 5, 0, 1, 250, 0, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (220, 12, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (220, 13, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 12);

-- Procedure 221: Go towards the gallery rail: the way the words name, else the rail's own words.
--     action 11: 201
--     [Condition]
--       IF
--         check 5 and: 15 0 1 0 0
--       THEN
--         action 1: 252 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (221, 1, 'Go over the rail');
INSERT INTO p VALUES (221, 0, 0, 5, 0, 11, 201, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (221, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (221, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (221, 3, 2, 3, 1, 5, 15, 0, 1, 0, 0, 0, 2);
INSERT INTO p VALUES (221, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (221, 5, 2, 5, 0, 1, 252, 0, 1, 0, 0, 0, 4);
INSERT INTO p VALUES (221, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (221, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 6);

-- Procedure 230: why the words of a command named no thing at hand, in GV 16: 1 it is too dark to
-- see (the cellar without a light), 2 they say all or everything, 3 they name a thing of the
-- game (a word of its name) that is not here, 0 none of these: no thing was named, or a word
-- the game does not know.
--     action 7: 16 0 1 0 0
--     [Condition]
--       IF
--         # in the cellar, without a light
--         check 1 and: 1 3 1 1 8
--         check 23 and: 8 4 2
--       THEN
--         action 7: 16 0 1 0 1
--         action 22: 1
--       ELSE
--         action 7: 16 0 1 0 0
--     [Condition]
--       IF
--         check 60 or: 550 1
--         check 60 or: 551 1
--       THEN
--         action 7: 16 0 1 0 2
--         action 22: 1
--       ELSE
--         action 7: 16 0 1 0 0
--     [Condition]
--       IF
--         # a word of a thing of the game
--         check 60 or: 700 1
--         check 60 or: 701 1
--         check 60 or: 702 1
--         check 60 or: 703 1
--         check 60 or: 704 1
--         check 60 or: 705 1
--         check 60 or: 706 1
--         check 60 or: 707 1
--         check 60 or: 708 1
--         check 60 or: 709 1
--         check 60 or: 710 1
--         check 60 or: 711 1
--         check 60 or: 712 1
--         check 60 or: 713 1
--         check 60 or: 714 1
--         check 60 or: 715 1
--         check 60 or: 716 1
--         check 60 or: 717 1
--         check 60 or: 718 1
--         check 60 or: 719 1
--         check 60 or: 720 1
--         check 60 or: 721 1
--         check 60 or: 722 1
--         check 60 or: 723 1
--         check 60 or: 724 1
--         check 60 or: 725 1
--         check 60 or: 726 1
--         check 60 or: 727 1
--         check 60 or: 728 1
--         check 60 or: 729 1
--         check 60 or: 730 1
--         check 60 or: 731 1
--         check 60 or: 732 1
--         check 60 or: 733 1
--         check 60 or: 734 1
--         check 60 or: 735 1
--         check 60 or: 736 1
--         check 60 or: 737 1
--         check 60 or: 738 1
--         check 60 or: 739 1
--         check 60 or: 740 1
--         check 60 or: 741 1
--         check 60 or: 742 1
--         check 60 or: 743 1
--         check 60 or: 744 1
--         check 60 or: 745 1
--         check 60 or: 746 1
--         check 60 or: 747 1
--         check 60 or: 748 1
--         check 60 or: 749 1
--         check 60 or: 750 1
--         check 60 or: 751 1
--         check 60 or: 752 1
--         check 60 or: 753 1
--         check 60 or: 754 1
--         check 60 or: 755 1
--         check 60 or: 756 1
--         check 60 or: 757 1
--         check 60 or: 758 1
--         check 60 or: 759 1
--         check 60 or: 760 1
--         check 60 or: 761 1
--         check 60 or: 762 1
--         check 60 or: 763 1
--         check 60 or: 764 1
--         check 60 or: 765 1
--         check 60 or: 766 1
--         check 60 or: 767 1
--         check 60 or: 768 1
--         check 60 or: 769 1
--         check 60 or: 770 1
--         check 60 or: 771 1
--         check 60 or: 772 1
--         check 60 or: 773 1
--         check 60 or: 774 1
--         check 60 or: 775 1
--         check 60 or: 776 1
--         check 60 or: 777 1
--         check 60 or: 778 1
--         check 60 or: 779 1
--         check 60 or: 780 1
--         check 60 or: 781 1
--         check 60 or: 782 1
--         check 60 or: 783 1
--         check 60 or: 784 1
--         check 60 or: 785 1
--         check 60 or: 786 1
--         check 60 or: 787 1
--         check 60 or: 788 1
--         check 60 or: 789 1
--         check 60 or: 790 1
--         check 60 or: 791 1
--         check 60 or: 792 1
--         check 60 or: 793 1
--         check 60 or: 794 1
--         check 60 or: 795 1
--         check 60 or: 796 1
--         check 60 or: 797 1
--         check 60 or: 798 1
--         check 60 or: 799 1
--         check 60 or: 800 1
--         check 60 or: 801 1
--         check 60 or: 802 1
--         check 60 or: 803 1
--       THEN
--         action 7: 16 0 1 0 3
--       ELSE
--         action 7: 16 0 1 0 0
INSERT INTO ph VALUES (230, 1, 'Why no thing was found');
INSERT INTO p VALUES (230, 0, 0, 5, 0, 7, 16, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (230, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (230, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (230, 3, 2, 3, 1, 1, 1, 3, 1, 1, 8, 0, 2);
INSERT INTO p VALUES (230, 4, 2, 3, 1, 23, 8, 4, 2, 0, 0, 0, 2);
INSERT INTO p VALUES (230, 5, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (230, 6, 2, 5, 0, 7, 16, 0, 1, 0, 1, 0, 5);
INSERT INTO p VALUES (230, 7, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (230, 8, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (230, 9, 2, 5, 0, 7, 16, 0, 1, 0, 0, 0, 8);
INSERT INTO p VALUES (230, 10, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (230, 11, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (230, 12, 2, 3, 2, 60, 550, 1, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (230, 13, 2, 3, 2, 60, 551, 1, 0, 0, 0, 0, 11);
INSERT INTO p VALUES (230, 14, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (230, 15, 2, 5, 0, 7, 16, 0, 1, 0, 2, 0, 14);
INSERT INTO p VALUES (230, 16, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 14);
INSERT INTO p VALUES (230, 17, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 10);
INSERT INTO p VALUES (230, 18, 2, 5, 0, 7, 16, 0, 1, 0, 0, 0, 17);
INSERT INTO p VALUES (230, 19, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (230, 20, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (230, 21, 2, 3, 2, 60, 700, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 22, 2, 3, 2, 60, 701, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 23, 2, 3, 2, 60, 702, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 24, 2, 3, 2, 60, 703, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 25, 2, 3, 2, 60, 704, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 26, 2, 3, 2, 60, 705, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 27, 2, 3, 2, 60, 706, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 28, 2, 3, 2, 60, 707, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 29, 2, 3, 2, 60, 708, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 30, 2, 3, 2, 60, 709, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 31, 2, 3, 2, 60, 710, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 32, 2, 3, 2, 60, 711, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 33, 2, 3, 2, 60, 712, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 34, 2, 3, 2, 60, 713, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 35, 2, 3, 2, 60, 714, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 36, 2, 3, 2, 60, 715, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 37, 2, 3, 2, 60, 716, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 38, 2, 3, 2, 60, 717, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 39, 2, 3, 2, 60, 718, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 40, 2, 3, 2, 60, 719, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 41, 2, 3, 2, 60, 720, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 42, 2, 3, 2, 60, 721, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 43, 2, 3, 2, 60, 722, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 44, 2, 3, 2, 60, 723, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 45, 2, 3, 2, 60, 724, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 46, 2, 3, 2, 60, 725, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 47, 2, 3, 2, 60, 726, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 48, 2, 3, 2, 60, 727, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 49, 2, 3, 2, 60, 728, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 50, 2, 3, 2, 60, 729, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 51, 2, 3, 2, 60, 730, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 52, 2, 3, 2, 60, 731, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 53, 2, 3, 2, 60, 732, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 54, 2, 3, 2, 60, 733, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 55, 2, 3, 2, 60, 734, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 56, 2, 3, 2, 60, 735, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 57, 2, 3, 2, 60, 736, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 58, 2, 3, 2, 60, 737, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 59, 2, 3, 2, 60, 738, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 60, 2, 3, 2, 60, 739, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 61, 2, 3, 2, 60, 740, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 62, 2, 3, 2, 60, 741, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 63, 2, 3, 2, 60, 742, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 64, 2, 3, 2, 60, 743, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 65, 2, 3, 2, 60, 744, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 66, 2, 3, 2, 60, 745, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 67, 2, 3, 2, 60, 746, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 68, 2, 3, 2, 60, 747, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 69, 2, 3, 2, 60, 748, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 70, 2, 3, 2, 60, 749, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 71, 2, 3, 2, 60, 750, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 72, 2, 3, 2, 60, 751, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 73, 2, 3, 2, 60, 752, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 74, 2, 3, 2, 60, 753, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 75, 2, 3, 2, 60, 754, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 76, 2, 3, 2, 60, 755, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 77, 2, 3, 2, 60, 756, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 78, 2, 3, 2, 60, 757, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 79, 2, 3, 2, 60, 758, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 80, 2, 3, 2, 60, 759, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 81, 2, 3, 2, 60, 760, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 82, 2, 3, 2, 60, 761, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 83, 2, 3, 2, 60, 762, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 84, 2, 3, 2, 60, 763, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 85, 2, 3, 2, 60, 764, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 86, 2, 3, 2, 60, 765, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 87, 2, 3, 2, 60, 766, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 88, 2, 3, 2, 60, 767, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 89, 2, 3, 2, 60, 768, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 90, 2, 3, 2, 60, 769, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 91, 2, 3, 2, 60, 770, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 92, 2, 3, 2, 60, 771, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 93, 2, 3, 2, 60, 772, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 94, 2, 3, 2, 60, 773, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 95, 2, 3, 2, 60, 774, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 96, 2, 3, 2, 60, 775, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 97, 2, 3, 2, 60, 776, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 98, 2, 3, 2, 60, 777, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 99, 2, 3, 2, 60, 778, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 100, 2, 3, 2, 60, 779, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 101, 2, 3, 2, 60, 780, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 102, 2, 3, 2, 60, 781, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 103, 2, 3, 2, 60, 782, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 104, 2, 3, 2, 60, 783, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 105, 2, 3, 2, 60, 784, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 106, 2, 3, 2, 60, 785, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 107, 2, 3, 2, 60, 786, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 108, 2, 3, 2, 60, 787, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 109, 2, 3, 2, 60, 788, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 110, 2, 3, 2, 60, 789, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 111, 2, 3, 2, 60, 790, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 112, 2, 3, 2, 60, 791, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 113, 2, 3, 2, 60, 792, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 114, 2, 3, 2, 60, 793, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 115, 2, 3, 2, 60, 794, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 116, 2, 3, 2, 60, 795, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 117, 2, 3, 2, 60, 796, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 118, 2, 3, 2, 60, 797, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 119, 2, 3, 2, 60, 798, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 120, 2, 3, 2, 60, 799, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 121, 2, 3, 2, 60, 800, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 122, 2, 3, 2, 60, 801, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 123, 2, 3, 2, 60, 802, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 124, 2, 3, 2, 60, 803, 1, 0, 0, 0, 0, 20);
INSERT INTO p VALUES (230, 125, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (230, 126, 2, 5, 0, 7, 16, 0, 1, 0, 3, 0, 125);
INSERT INTO p VALUES (230, 127, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 19);
INSERT INTO p VALUES (230, 128, 2, 5, 0, 7, 16, 0, 1, 0, 0, 0, 127);

-- Procedures 231 to 249: each verb's procedure when its words name no thing at hand (its
-- DefaultVerb): why, and its reply for that (take all takes what can be carried).
--     action 11: 230
--     action 1: 610 0 2 0 16
INSERT INTO ph VALUES (231, 1, 'Examine, naming no thing');
INSERT INTO p VALUES (231, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (231, 1, 0, 5, 0, 1, 610, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     [Condition]
--       IF
--         # take all
--         check 5 and: 16 0 1 0 2
--       THEN
--         action 11: 250
--       ELSE
--         action 1: 612 0 2 0 16
INSERT INTO ph VALUES (232, 1, 'Take, naming no thing');
INSERT INTO p VALUES (232, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (232, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (232, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (232, 3, 2, 3, 1, 5, 16, 0, 1, 0, 2, 0, 2);
INSERT INTO p VALUES (232, 4, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (232, 5, 2, 5, 0, 11, 250, 0, 0, 0, 0, 0, 4);
INSERT INTO p VALUES (232, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (232, 7, 2, 5, 0, 1, 612, 0, 2, 0, 16, 0, 6);
--     action 11: 230
--     action 1: 614 0 2 0 16
INSERT INTO ph VALUES (233, 1, 'Talk, naming no thing');
INSERT INTO p VALUES (233, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (233, 1, 0, 5, 0, 1, 614, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 616 0 2 0 16
INSERT INTO ph VALUES (234, 1, 'Use, naming no thing');
INSERT INTO p VALUES (234, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (234, 1, 0, 5, 0, 1, 616, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 618 0 2 0 16
INSERT INTO ph VALUES (235, 1, 'Throw, naming no thing');
INSERT INTO p VALUES (235, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (235, 1, 0, 5, 0, 1, 618, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 620 0 2 0 16
INSERT INTO ph VALUES (236, 1, 'Give, naming no thing');
INSERT INTO p VALUES (236, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (236, 1, 0, 5, 0, 1, 620, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 622 0 2 0 16
INSERT INTO ph VALUES (237, 1, 'Push, naming no thing');
INSERT INTO p VALUES (237, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (237, 1, 0, 5, 0, 1, 622, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 624 0 2 0 16
INSERT INTO ph VALUES (238, 1, 'Pull, naming no thing');
INSERT INTO p VALUES (238, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (238, 1, 0, 5, 0, 1, 624, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 626 0 2 0 16
INSERT INTO ph VALUES (239, 1, 'Turn, naming no thing');
INSERT INTO p VALUES (239, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (239, 1, 0, 5, 0, 1, 626, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 628 0 2 0 16
INSERT INTO ph VALUES (240, 1, 'Hit, naming no thing');
INSERT INTO p VALUES (240, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (240, 1, 0, 5, 0, 1, 628, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 630 0 2 0 16
INSERT INTO ph VALUES (241, 1, 'Unlock, naming no thing');
INSERT INTO p VALUES (241, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (241, 1, 0, 5, 0, 1, 630, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 632 0 2 0 16
INSERT INTO ph VALUES (242, 1, 'Fill, naming no thing');
INSERT INTO p VALUES (242, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (242, 1, 0, 5, 0, 1, 632, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 634 0 2 0 16
INSERT INTO ph VALUES (243, 1, 'Pour, naming no thing');
INSERT INTO p VALUES (243, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (243, 1, 0, 5, 0, 1, 634, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 636 0 2 0 16
INSERT INTO ph VALUES (244, 1, 'Open, naming no thing');
INSERT INTO p VALUES (244, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (244, 1, 0, 5, 0, 1, 636, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 638 0 2 0 16
INSERT INTO ph VALUES (245, 1, 'Close, naming no thing');
INSERT INTO p VALUES (245, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (245, 1, 0, 5, 0, 1, 638, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 640 0 2 0 16
INSERT INTO ph VALUES (246, 1, 'Light, naming no thing');
INSERT INTO p VALUES (246, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (246, 1, 0, 5, 0, 1, 640, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 642 0 2 0 16
INSERT INTO ph VALUES (247, 1, 'Eat, naming no thing');
INSERT INTO p VALUES (247, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (247, 1, 0, 5, 0, 1, 642, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 644 0 2 0 16
INSERT INTO ph VALUES (248, 1, 'Drink, naming no thing');
INSERT INTO p VALUES (248, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (248, 1, 0, 5, 0, 1, 644, 0, 2, 0, 16, 0, -1);
--     action 11: 230
--     action 1: 646 0 2 0 16
INSERT INTO ph VALUES (249, 1, 'Place, naming no thing');
INSERT INTO p VALUES (249, 0, 0, 5, 0, 11, 230, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (249, 1, 0, 5, 0, 1, 646, 0, 2, 0, 16, 0, -1);

-- Procedure 250: take all: every thing here that can be carried, has been seen and is not
-- carried yet is taken (within the player's strength: together they weigh 17 of 20), the key by
-- its own procedure (8), which gives its points; GV 19 counts them. With nothing to take, what
-- to type.
--     action 7: 19 0 1 0 0
--     # the storm lantern
--     [Condition]
--       IF
--         check 1 and: 1 1 1 5 4
--         check 1 and: 1 1 2 1 1
--         check 4 and: 1 1 1 0 2
--       THEN
--         action 5: 1 1 1
--         action 1: 590 0 1
--         action 7: 19 1 1 0 1
--       ELSE
--         # (nothing)
--         action 7: 19 1 1 0 0
--     # the iron key, with its points
--     [Condition]
--       IF
--         check 1 and: 2 1 1 5 4
--         check 1 and: 2 1 2 1 1
--         check 4 and: 2 1 1 0 2
--       THEN
--         action 11: 8
--         action 7: 19 1 1 0 1
--       ELSE
--         # (nothing)
--         action 7: 19 1 1 0 0
--     # the oil can, by its appearance
--     [Condition]
--       IF
--         check 1 and: 4 1 1 5 4
--         check 1 and: 4 1 2 1 1
--         check 4 and: 4 1 1 0 2
--       THEN
--         action 5: 4 1 1
--         action 1: 591 0 3 0 4 1
--         action 7: 19 1 1 0 1
--       ELSE
--         # (nothing)
--         action 7: 19 1 1 0 0
--     # the silver fish
--     [Condition]
--       IF
--         check 1 and: 5 1 1 5 4
--         check 1 and: 5 1 2 1 1
--         check 4 and: 5 1 1 0 2
--       THEN
--         action 5: 5 1 1
--         action 1: 594 0 1
--         action 7: 19 1 1 0 1
--       ELSE
--         # (nothing)
--         action 7: 19 1 1 0 0
--     # the crank handle
--     [Condition]
--       IF
--         check 1 and: 6 1 1 5 4
--         check 1 and: 6 1 2 1 1
--         check 4 and: 6 1 1 0 2
--       THEN
--         action 5: 6 1 1
--         action 1: 595 0 1
--         action 7: 19 1 1 0 1
--       ELSE
--         # (nothing)
--         action 7: 19 1 1 0 0
--     [Condition]
--       IF
--         check 5 and: 19 0 1 0 0
--       THEN
--         action 1: 596 0 1
--       ELSE
--         action 22: 1
INSERT INTO ph VALUES (250, 1, 'Take all');
INSERT INTO p VALUES (250, 0, 0, 5, 0, 7, 19, 0, 1, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 2, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (250, 3, 2, 3, 1, 1, 1, 1, 1, 5, 4, 0, 2);
INSERT INTO p VALUES (250, 4, 2, 3, 1, 1, 1, 1, 2, 1, 1, 0, 2);
INSERT INTO p VALUES (250, 5, 2, 3, 1, 4, 1, 1, 1, 0, 2, 0, 2);
INSERT INTO p VALUES (250, 6, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (250, 7, 2, 5, 0, 5, 1, 1, 1, 0, 0, 0, 6);
INSERT INTO p VALUES (250, 8, 2, 5, 0, 1, 590, 0, 1, 0, 0, 0, 6);
INSERT INTO p VALUES (250, 9, 2, 5, 0, 7, 19, 1, 1, 0, 1, 0, 6);
INSERT INTO p VALUES (250, 10, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 1);
INSERT INTO p VALUES (250, 11, 2, 5, 0, 7, 19, 1, 1, 0, 0, 0, 10);
INSERT INTO p VALUES (250, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 13, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (250, 14, 2, 3, 1, 1, 2, 1, 1, 5, 4, 0, 13);
INSERT INTO p VALUES (250, 15, 2, 3, 1, 1, 2, 1, 2, 1, 1, 0, 13);
INSERT INTO p VALUES (250, 16, 2, 3, 1, 4, 2, 1, 1, 0, 2, 0, 13);
INSERT INTO p VALUES (250, 17, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (250, 18, 2, 5, 0, 11, 8, 0, 0, 0, 0, 0, 17);
INSERT INTO p VALUES (250, 19, 2, 5, 0, 7, 19, 1, 1, 0, 1, 0, 17);
INSERT INTO p VALUES (250, 20, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 12);
INSERT INTO p VALUES (250, 21, 2, 5, 0, 7, 19, 1, 1, 0, 0, 0, 20);
INSERT INTO p VALUES (250, 22, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 23, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (250, 24, 2, 3, 1, 1, 4, 1, 1, 5, 4, 0, 23);
INSERT INTO p VALUES (250, 25, 2, 3, 1, 1, 4, 1, 2, 1, 1, 0, 23);
INSERT INTO p VALUES (250, 26, 2, 3, 1, 4, 4, 1, 1, 0, 2, 0, 23);
INSERT INTO p VALUES (250, 27, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (250, 28, 2, 5, 0, 5, 4, 1, 1, 0, 0, 0, 27);
INSERT INTO p VALUES (250, 29, 2, 5, 0, 1, 591, 0, 3, 0, 4, 1, 27);
INSERT INTO p VALUES (250, 30, 2, 5, 0, 7, 19, 1, 1, 0, 1, 0, 27);
INSERT INTO p VALUES (250, 31, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 22);
INSERT INTO p VALUES (250, 32, 2, 5, 0, 7, 19, 1, 1, 0, 0, 0, 31);
INSERT INTO p VALUES (250, 33, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 34, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (250, 35, 2, 3, 1, 1, 5, 1, 1, 5, 4, 0, 34);
INSERT INTO p VALUES (250, 36, 2, 3, 1, 1, 5, 1, 2, 1, 1, 0, 34);
INSERT INTO p VALUES (250, 37, 2, 3, 1, 4, 5, 1, 1, 0, 2, 0, 34);
INSERT INTO p VALUES (250, 38, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (250, 39, 2, 5, 0, 5, 5, 1, 1, 0, 0, 0, 38);
INSERT INTO p VALUES (250, 40, 2, 5, 0, 1, 594, 0, 1, 0, 0, 0, 38);
INSERT INTO p VALUES (250, 41, 2, 5, 0, 7, 19, 1, 1, 0, 1, 0, 38);
INSERT INTO p VALUES (250, 42, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 33);
INSERT INTO p VALUES (250, 43, 2, 5, 0, 7, 19, 1, 1, 0, 0, 0, 42);
INSERT INTO p VALUES (250, 44, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 45, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (250, 46, 2, 3, 1, 1, 6, 1, 1, 5, 4, 0, 45);
INSERT INTO p VALUES (250, 47, 2, 3, 1, 1, 6, 1, 2, 1, 1, 0, 45);
INSERT INTO p VALUES (250, 48, 2, 3, 1, 4, 6, 1, 1, 0, 2, 0, 45);
INSERT INTO p VALUES (250, 49, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (250, 50, 2, 5, 0, 5, 6, 1, 1, 0, 0, 0, 49);
INSERT INTO p VALUES (250, 51, 2, 5, 0, 1, 595, 0, 1, 0, 0, 0, 49);
INSERT INTO p VALUES (250, 52, 2, 5, 0, 7, 19, 1, 1, 0, 1, 0, 49);
INSERT INTO p VALUES (250, 53, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 44);
INSERT INTO p VALUES (250, 54, 2, 5, 0, 7, 19, 1, 1, 0, 0, 0, 53);
INSERT INTO p VALUES (250, 55, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (250, 56, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (250, 57, 2, 3, 1, 5, 19, 0, 1, 0, 0, 0, 56);
INSERT INTO p VALUES (250, 58, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (250, 59, 2, 5, 0, 1, 596, 0, 1, 0, 0, 0, 58);
INSERT INTO p VALUES (250, 60, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 55);
INSERT INTO p VALUES (250, 61, 2, 5, 0, 22, 1, 0, 0, 0, 0, 0, 60);

-- Procedure 251: Yes: when Quit has just asked (GV 17 is 1), the player gives up (procedure
-- 101, lighthouse.sql); else nobody asked.
--     [Condition]
--       IF
--         check 5 and: 17 0 1 0 1
--       THEN
--         action 11: 101
--       ELSE
--         action 1: 597 0 1
INSERT INTO ph VALUES (251, 1, 'Yes');
INSERT INTO p VALUES (251, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (251, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (251, 2, 2, 3, 1, 5, 17, 0, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (251, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (251, 4, 2, 5, 0, 11, 101, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (251, 5, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (251, 6, 2, 5, 0, 1, 597, 0, 1, 0, 0, 0, 5);

-- Procedure 252: No: when Quit has just asked, the game goes on; else nobody asked.
--     [Condition]
--       IF
--         check 5 and: 17 0 1 0 1
--       THEN
--         action 7: 17 0 1 0 0
--         action 1: 598 0 1
--       ELSE
--         action 1: 597 0 1
INSERT INTO ph VALUES (252, 1, 'No');
INSERT INTO p VALUES (252, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (252, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (252, 2, 2, 3, 1, 5, 17, 0, 1, 0, 1, 0, 1);
INSERT INTO p VALUES (252, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (252, 4, 2, 5, 0, 7, 17, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (252, 5, 2, 5, 0, 1, 598, 0, 1, 0, 0, 0, 3);
INSERT INTO p VALUES (252, 6, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (252, 7, 2, 5, 0, 1, 597, 0, 1, 0, 0, 0, 6);

-- Procedure 253: Drop as typed, on a thing (the class Things): carried, it goes down in the
-- player's room, with the built-in Drop's words for it (the oil can by its appearance); else
-- the player is not carrying it.
--     [Condition]
--       IF
--         # the thing is carried (the context subject is in room 1)
--         check 1 and: 1 5 1 1 1
--       THEN
--         action 26: 1 5 5 0 4 5
--         SWITCH context: 1
--           CASE item: 1 1
--             action 1: 581 0 1
--           CASE item: 2 1
--             action 1: 582 0 1
--           CASE item: 4 1
--             action 1: 586 0 3 0 4 1
--           CASE item: 5 1
--             action 1: 583 0 1
--           OTHERWISE
--             # the crank handle (the crate is never carried)
--             action 1: 580 0 1
--       ELSE
--         action 1: 584 0 1
INSERT INTO ph VALUES (253, 1, 'Drop a thing');
INSERT INTO p VALUES (253, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (253, 1, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (253, 2, 2, 3, 1, 1, 1, 5, 1, 1, 1, 0, 1);
INSERT INTO p VALUES (253, 3, 1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (253, 4, 2, 5, 0, 26, 1, 5, 5, 0, 4, 5, 3);
INSERT INTO p VALUES (253, 5, 2, 201, 0, 0, 1, 0, 0, 0, 0, 0, 3);
INSERT INTO p VALUES (253, 6, 3, 211, 0, 0, 1, 1, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (253, 7, 4, 5, 0, 1, 581, 0, 1, 0, 0, 0, 6);
INSERT INTO p VALUES (253, 8, 3, 211, 0, 0, 2, 1, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (253, 9, 4, 5, 0, 1, 582, 0, 1, 0, 0, 0, 8);
INSERT INTO p VALUES (253, 10, 3, 211, 0, 0, 4, 1, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (253, 11, 4, 5, 0, 1, 586, 0, 3, 0, 4, 1, 10);
INSERT INTO p VALUES (253, 12, 3, 211, 0, 0, 5, 1, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (253, 13, 4, 5, 0, 1, 583, 0, 1, 0, 0, 0, 12);
INSERT INTO p VALUES (253, 14, 3, 203, 0, 0, 0, 0, 0, 0, 0, 0, 5);
INSERT INTO p VALUES (253, 15, 4, 5, 0, 1, 580, 0, 1, 0, 0, 0, 14);
INSERT INTO p VALUES (253, 16, 1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO p VALUES (253, 17, 2, 5, 0, 1, 584, 0, 1, 0, 0, 0, 16);

--     action 1: 584 0 1
INSERT INTO ph VALUES (254, 1, 'Drop a fixture');
INSERT INTO p VALUES (254, 0, 0, 5, 0, 1, 584, 0, 1, 0, 0, 0, -1);

--     action 1: 585 0 1
INSERT INTO ph VALUES (255, 1, 'Drop a person');
INSERT INTO p VALUES (255, 0, 0, 5, 0, 1, 585, 0, 1, 0, 0, 0, -1);


-- ===== v: handlers and item data =================================================================
-- INum, IType (1 object, 2 scenery, 3 person, 4 room; class rows + 4), VerbNum, ProgNum,
-- TargNum, TargType

-- Go (85) towards the places of the game.
INSERT INTO v VALUES (21, 2, 85, 205, NULL, NULL);  -- the old tarred boathouse
INSERT INTO v VALUES (59, 2, 85, 205, NULL, NULL);  -- the long shed
INSERT INTO v VALUES (22, 2, 85, 206, NULL, NULL);  -- the door of the boathouse
INSERT INTO v VALUES (16, 2, 85, 207, NULL, NULL);  -- the lighthouse
INSERT INTO v VALUES (18, 2, 85, 207, NULL, NULL);  -- the headland
INSERT INTO v VALUES (17, 2, 85, 208, NULL, NULL);  -- the tower
INSERT INTO v VALUES (3, 2, 85, 209, NULL, NULL);  -- the tower door
INSERT INTO v VALUES (30, 2, 85, 210, NULL, NULL);  -- the keeper's cottage
INSERT INTO v VALUES (34, 2, 85, 211, NULL, NULL);  -- the cellar
INSERT INTO v VALUES (6, 2, 85, 211, NULL, NULL);  -- the trapdoor
INSERT INTO v VALUES (33, 2, 85, 212, NULL, NULL);  -- the stone steps
INSERT INTO v VALUES (37, 2, 85, 213, NULL, NULL);  -- the iron stairs
INSERT INTO v VALUES (20, 2, 85, 214, NULL, NULL);  -- the cliff path
INSERT INTO v VALUES (19, 2, 85, 215, NULL, NULL);  -- the cliff
INSERT INTO v VALUES (49, 2, 85, 215, NULL, NULL);  -- the edge
INSERT INTO v VALUES (29, 2, 85, 216, NULL, NULL);  -- the yard
INSERT INTO v VALUES (12, 2, 85, 217, NULL, NULL);  -- the harbour
INSERT INTO v VALUES (13, 2, 85, 217, NULL, NULL);  -- the quay
INSERT INTO v VALUES (40, 2, 85, 218, NULL, NULL);  -- the narrow door
INSERT INTO v VALUES (41, 2, 85, 219, NULL, NULL);  -- the iron gallery
INSERT INTO v VALUES (8, 2, 85, 220, NULL, NULL);  -- the sea
INSERT INTO v VALUES (9, 2, 85, 220, NULL, NULL);  -- the water
INSERT INTO v VALUES (10, 2, 85, 220, NULL, NULL);  -- the waves
INSERT INTO v VALUES (11, 2, 85, 220, NULL, NULL);  -- the rocks
INSERT INTO v VALUES (28, 2, 85, 220, NULL, NULL);  -- the slipway
INSERT INTO v VALUES (58, 2, 85, 220, NULL, NULL);  -- the harbour mouth
INSERT INTO v VALUES (44, 2, 85, 221, NULL, NULL);  -- the rail
-- Go towards anything else: the classes People (1), Things (2), Fixtures (3) and Surroundings (4).
INSERT INTO v VALUES (1, 7, 85, 203, NULL, NULL);
INSERT INTO v VALUES (2, 5, 85, 203, NULL, NULL);
INSERT INTO v VALUES (3, 6, 85, 203, NULL, NULL);
INSERT INTO v VALUES (4, 6, 85, 204, NULL, NULL);
-- Drop (97) as typed: things, fixtures, people and the surroundings.
INSERT INTO v VALUES (2, 5, 97, 253, NULL, NULL);
INSERT INTO v VALUES (3, 6, 97, 254, NULL, NULL);
INSERT INTO v VALUES (4, 6, 97, 254, NULL, NULL);
INSERT INTO v VALUES (1, 7, 97, 255, NULL, NULL);
-- Every verb on the words (the class Words, 5): what the verb does when no thing is named; Use
-- on all (looked up for the thing itself only).
INSERT INTO v VALUES (5, 6, 1, 231, NULL, NULL);  -- examine
INSERT INTO v VALUES (5, 6, 2, 232, NULL, NULL);  -- take
INSERT INTO v VALUES (5, 6, 4, 233, NULL, NULL);  -- talk
INSERT INTO v VALUES (5, 6, 7, 234, NULL, NULL);  -- use
INSERT INTO v VALUES (5, 6, 50, 235, NULL, NULL);  -- throw
INSERT INTO v VALUES (5, 6, 51, 236, NULL, NULL);  -- give
INSERT INTO v VALUES (5, 6, 54, 237, NULL, NULL);  -- push
INSERT INTO v VALUES (5, 6, 55, 238, NULL, NULL);  -- pull
INSERT INTO v VALUES (5, 6, 56, 239, NULL, NULL);  -- turn
INSERT INTO v VALUES (5, 6, 58, 240, NULL, NULL);  -- hit
INSERT INTO v VALUES (5, 6, 60, 241, NULL, NULL);  -- unlock
INSERT INTO v VALUES (5, 6, 61, 242, NULL, NULL);  -- fill
INSERT INTO v VALUES (5, 6, 62, 243, NULL, NULL);  -- pour
INSERT INTO v VALUES (5, 6, 63, 244, NULL, NULL);  -- open
INSERT INTO v VALUES (5, 6, 64, 245, NULL, NULL);  -- close
INSERT INTO v VALUES (5, 6, 65, 246, NULL, NULL);  -- light
INSERT INTO v VALUES (5, 6, 66, 247, NULL, NULL);  -- eat
INSERT INTO v VALUES (5, 6, 67, 248, NULL, NULL);  -- drink
INSERT INTO v VALUES (5, 6, 68, 249, NULL, NULL);  -- place
INSERT INTO v VALUES (5, 6, 85, 200, NULL, NULL);  -- go
INSERT INTO v VALUES (5, 6, 97, 98, NULL, NULL);   -- drop
INSERT INTO v VALUES (50, 2, 7, 234, NULL, NULL);  -- use all
-- Their property bits (14), none set: the player sets bit 2 (seen) when they come about them.
INSERT INTO v VALUES (50, 2, 14, 0, NULL, NULL);  -- all
INSERT INTO v VALUES (64, 2, 14, 0, NULL, NULL);  -- n
INSERT INTO v VALUES (65, 2, 14, 0, NULL, NULL);  -- ne
INSERT INTO v VALUES (66, 2, 14, 0, NULL, NULL);  -- e
INSERT INTO v VALUES (67, 2, 14, 0, NULL, NULL);  -- se
INSERT INTO v VALUES (68, 2, 14, 0, NULL, NULL);  -- s
INSERT INTO v VALUES (69, 2, 14, 0, NULL, NULL);  -- sw
INSERT INTO v VALUES (70, 2, 14, 0, NULL, NULL);  -- w
INSERT INTO v VALUES (71, 2, 14, 0, NULL, NULL);  -- nw
INSERT INTO v VALUES (72, 2, 14, 0, NULL, NULL);  -- u
INSERT INTO v VALUES (73, 2, 14, 0, NULL, NULL);  -- up
INSERT INTO v VALUES (74, 2, 14, 0, NULL, NULL);  -- d
INSERT INTO v VALUES (75, 2, 14, 0, NULL, NULL);  -- out


-- ===== cl, i: the class Words and its members ====================================================
-- cl: ClNum, ClType (the members' kind + 4), ClDesc
-- i:  INum, IType, ClNum

INSERT INTO cl VALUES (5, 6, 'Words');
INSERT INTO i VALUES (50, 2, 5);
INSERT INTO i VALUES (64, 2, 5);
INSERT INTO i VALUES (65, 2, 5);
INSERT INTO i VALUES (66, 2, 5);
INSERT INTO i VALUES (67, 2, 5);
INSERT INTO i VALUES (68, 2, 5);
INSERT INTO i VALUES (69, 2, 5);
INSERT INTO i VALUES (70, 2, 5);
INSERT INTO i VALUES (71, 2, 5);
INSERT INTO i VALUES (72, 2, 5);
INSERT INTO i VALUES (73, 2, 5);
INSERT INTO i VALUES (74, 2, 5);
INSERT INTO i VALUES (75, 2, 5);
