-- The balance sheet sums the postings by their primary group, and its group refresh compares
-- each posting's primary group with its account's: both read this index alone, never the rows.
CREATE INDEX IF NOT EXISTS "{Y}LEDGER_name_primary" ON "{Y}LEDGER" (NAME, UN_GROUP, LRDATE, DEBIT, CREDIT);
