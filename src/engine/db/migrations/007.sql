-- The trial balance and the day book sum the postings by account and posting group, and the
-- posting-group refresh compares each posting's group with its account's: both read this
-- index alone, never the rows.
CREATE INDEX IF NOT EXISTS "{Y}LEDGER_name_group" ON "{Y}LEDGER" (NAME, M_GROUP, LRDATE, DEBIT, CREDIT);
