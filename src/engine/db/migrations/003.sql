-- The round-off account of the postings, in every year and in the starting chart of accounts
-- that new companies copy, unless an account of that name is there already.
INSERT INTO "{Y}ACCOUNT"
    SELECT 'Round Off', ' ', 'Expence(Indirect)', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
           ' ', ' ', ' ', ' ', ' ', 'ACCOUNT', 'Expence(Indirect)', 0, 'A', ' '
    WHERE NOT EXISTS (SELECT 1 FROM "{Y}ACCOUNT" WHERE NAME = 'Round Off');
INSERT INTO ACCOUNT
    SELECT 'Round Off', ' ', 'Expence(Indirect)', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
           ' ', ' ', ' ', ' ', ' ', 'ACCOUNT', 'Expence(Indirect)', 0, 'A', ' '
    WHERE NOT EXISTS (SELECT 1 FROM ACCOUNT WHERE NAME = 'Round Off');

-- The batch sums of a sale save read the line index alone.
DROP INDEX IF EXISTS "{Y}SALES_item_batch";
CREATE INDEX "{Y}SALES_item_batch" ON "{Y}SALES" (ITEM, D_batch, D_QTY_SIN, QTY, DIT_SL);
