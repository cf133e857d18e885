-- Rows for vesk-run's transcripts, applied after cottage.sql: the cottage in testing mode, with
-- a verb whose procedure shows a message that does not exist, which testing mode warns about.

-- Testing mode on (system row -6).
UPDATE gv SET GVVal = 1 WHERE GVNum = -6;

-- Verb 80 "Sing" (no item): its default procedure 40 shows message 0.
INSERT INTO ve VALUES (80, 'Sing', 0, 'Null', 1, 1, 40);
-- Procedure 40: one Show Msg action (GType 5, GFunc 1) of message 0.
INSERT INTO ph VALUES (40, 1, 'Sing: a message that does not exist');
INSERT INTO p VALUES (40, 0, 0, 5, 0, 1, 0, 0, 1, 0, 0, 0, -1);
