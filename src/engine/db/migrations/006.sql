-- The batch recount of a save sums quantity and free quantity per item and batch: with them in
-- the line tables' item index the sums read the index alone, as the sale lines' already do.
DROP INDEX IF EXISTS "{Y}PUR_item_batch";
CREATE INDEX "{Y}PUR_item_batch" ON "{Y}PUR" (ITEM, D_batch, D_QTY_SIN, QTY, DIT_SL);
DROP INDEX IF EXISTS "{Y}SRR_item_batch";
CREATE INDEX "{Y}SRR_item_batch" ON "{Y}SRR" (ITEM, D_batch, QTY, DIT_SL);
DROP INDEX IF EXISTS "{Y}PRR_item_batch";
CREATE INDEX "{Y}PRR_item_batch" ON "{Y}PRR" (ITEM, D_batch, QTY, DIT_SL);
DROP INDEX IF EXISTS "{Y}ST_PUR_item_batch";
CREATE INDEX "{Y}ST_PUR_item_batch" ON "{Y}ST_PUR" (ITEM, D_batch, QTY, DIT_SL);
DROP INDEX IF EXISTS "{Y}ST_RET_item_batch";
CREATE INDEX "{Y}ST_RET_item_batch" ON "{Y}ST_RET" (ITEM, D_batch, QTY, DIT_SL);
