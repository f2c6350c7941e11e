-- A party's balance sums DEBIT and CREDIT over its postings: with the amounts in the name's
-- index the sums read the index alone, never the rows.
DROP INDEX IF EXISTS "{Y}LEDGER_name_date";
CREATE INDEX "{Y}LEDGER_name_date" ON "{Y}LEDGER" (NAME, LRDATE, DEBIT, CREDIT);
