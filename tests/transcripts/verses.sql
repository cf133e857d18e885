-- Rows for vesk-run's transcripts, applied after cottage.sql: a verb whose procedure shows a
-- message with line breaks of its own: a carriage return and line feed, which the message
-- builder makes a "<BR>", and a bare line feed, which stays in the text.

-- Message 120: two lines, then a bare line feed inside the second.
INSERT INTO m VALUES (120, 'Roses are red,' || char(13) || char(10) || 'the well is' || char(10) || 'deep', 0, 0, 'a verse', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
-- Verb 81 "Recite" (no item): its default procedure 41 shows message 120.
INSERT INTO ve VALUES (81, 'Recite', 0, 'Null', 1, 1, 41);
-- Procedure 41: one Show Msg action (GType 5, GFunc 1) of message 120.
INSERT INTO ph VALUES (41, 1, 'Recite: a verse');
INSERT INTO p VALUES (41, 0, 0, 5, 0, 1, 120, 0, 1, 0, 0, 0, -1);
