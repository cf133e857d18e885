-- Rows for vesk-run's transcripts, applied after cottage.sql and conversations.sql: a verb that
-- opens the cottage's conversation with the gardener.

-- Verb 82 "Chat" (with an item): the gardener's handler is procedure 42.
INSERT INTO ve VALUES (82, 'Chat', 0, 'Null', 1, 1, 0);
INSERT INTO v VALUES (2, 3, 82, 42, NULL, NULL);
-- Procedure 42: Open Conversation (action 23) of conversation 1, showing the partner's attitude
-- (GParam2 1); the partner is the command's item.
INSERT INTO ph VALUES (42, 1, 'Chat with the gardener');
INSERT INTO p VALUES (42, 0, 0, 5, 0, 23, 1, 0, 1, 0, 0, 0, -1);
