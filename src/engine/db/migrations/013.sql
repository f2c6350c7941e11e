-- The trial balance tells whether any posting's group differs from its account's, letter case
-- included, by seeking in this index account by account instead of reading every posting.
CREATE INDEX IF NOT EXISTS "{Y}LEDGER_name_exact_group" ON "{Y}LEDGER" (NAME, M_GROUP COLLATE BINARY);
