-- The stock figures and the closing stock sum every line by item, split on the bill date (and
-- the purchases' amounts): from an index alone, in its order, without a sort.
CREATE INDEX IF NOT EXISTS "{Y}SALES_item_date" ON "{Y}SALES" (ITEM, D_QTY_SIN, BILL_DT, QTY, DIT_SL);
CREATE INDEX IF NOT EXISTS "{Y}PUR_item_date" ON "{Y}PUR" (ITEM, D_QTY_SIN, BILL_DT, QTY, DIT_SL, AMOUNT);
CREATE INDEX IF NOT EXISTS "{Y}SRR_item_date" ON "{Y}SRR" (ITEM, BILL_DT, QTY, DIT_SL);
CREATE INDEX IF NOT EXISTS "{Y}PRR_item_date" ON "{Y}PRR" (ITEM, BILL_DT, QTY, DIT_SL);
CREATE INDEX IF NOT EXISTS "{Y}ST_PUR_item_date" ON "{Y}ST_PUR" (ITEM, BILL_DT, QTY, DIT_SL);
CREATE INDEX IF NOT EXISTS "{Y}ST_RET_item_date" ON "{Y}ST_RET" (ITEM, BILL_DT, QTY, DIT_SL);
