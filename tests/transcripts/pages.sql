-- Rows for vesk-run's transcripts, applied after cottage.sql: a verb that shows a cut scene of
-- HTML, and a verb that writes a line to the narrative and then clears the page.

-- Message 130: the cut scene's text, with markup, an entity, a link and a line break (the
-- carriage return and line feed that the message builder makes a "<BR>"); 131 its title.
INSERT INTO m VALUES (130, 'The sea is <b>wild</b> &amp; dark.' || char(13) || char(10) || 'A <a href="2:1:1">lamp</a> burns.', 0, 0, 'a dream', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
INSERT INTO m VALUES (131, 'A dream', 0, 0, 'title of the dream', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- Verb 83 "Dream" (no item): its default procedure 43 shows the cut scene.
INSERT INTO ve VALUES (83, 'Dream', 0, 'Null', 1, 1, 43);
-- Procedure 43: one Cut Scene action (GType 5, GFunc 13) of message 130 entitled message 131.
INSERT INTO ph VALUES (43, 1, 'Dream: a cut scene');
INSERT INTO p VALUES (43, 0, 0, 5, 0, 13, 130, 131, 1, 0, 0, 0, -1);

-- Verb 84 "Wipe" (no item): its default procedure 44 writes stock reply 17 to the narrative
-- (Standard response, GFunc 25, of kind 17 + 1), then clears the narrative (GFunc 53).
INSERT INTO ve VALUES (84, 'Wipe', 0, 'Null', 1, 1, 44);
INSERT INTO ph VALUES (44, 1, 'Wipe: a line, then a clean page');
INSERT INTO p VALUES (44, 0, 0, 5, 0, 25, 18, 0, 0, 0, 0, 0, -1);
INSERT INTO p VALUES (44, 1, 0, 5, 0, 53, 0, 0, 0, 0, 0, 0, -1);
