-- The account ledger and the bank book read a statement's postings from this index alone, in
-- date and voucher order, never the rows.
CREATE INDEX IF NOT EXISTS "{Y}LEDGER_statement" ON "{Y}LEDGER" (NAME, LRDATE, VOUCHER, ETYPE, ac_name1, DEBIT, CREDIT, DESCRIPTION);
