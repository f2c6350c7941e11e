-- The opening stock typed in the product master stands in the product's batch rows: its blank
-- batch row (made where it has none) keeps what the rows' typed openings lack of the master's,
-- so that the batch rows add up to the stock the statement counts. The blank rows are then
-- counted from the lines again, a new one from the lines that named it before it was there,
-- one line table at a time (a year without a table has nothing of it to count).
INSERT INTO "{Y}SCHEEMS" (SG_NAME, BATCH, OP_BAL, SALE_PRICE, PTR, MRP, PUR_PRICE, MANUF, EXPIRY,
                          STOCK, PACK, MFGDT, PUR, SALE, PUR_RET, SALE_RET, packing2, PUR_FREE,
                          SALE_FREE, PUR_RET_FREE, SALE_RET_FREE, D_QTY_OUT, D_PUR_PRICE,
                          D_SCH_DEALS, D_SCH_QTY, D_OP_STOCK)
    SELECT p.SG_NAME, ' ', 0, 0, 0, 0, 0, ' ', ' ', 0, ' ', ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
           0, 0, 0
    FROM "{Y}SCHEEM" p
    WHERE COALESCE(p.OP_BAL, 0) > COALESCE((SELECT SUM(COALESCE(s.D_OP_STOCK, 0))
                                            FROM "{Y}SCHEEMS" s WHERE s.SG_NAME = p.SG_NAME), 0)
      AND NOT EXISTS (SELECT 1 FROM "{Y}SCHEEMS" s WHERE s.SG_NAME = p.SG_NAME AND s.BATCH = ' ')
      AND p.rowid = (SELECT MIN(q.rowid) FROM "{Y}SCHEEM" q WHERE q.SG_NAME = p.SG_NAME);
UPDATE "{Y}SCHEEMS" SET D_OP_STOCK = COALESCE(D_OP_STOCK, 0) +
        (SELECT COALESCE(p.OP_BAL, 0) FROM "{Y}SCHEEM" p WHERE p.SG_NAME = "{Y}SCHEEMS".SG_NAME
         ORDER BY p.rowid LIMIT 1) -
        (SELECT SUM(COALESCE(s.D_OP_STOCK, 0)) FROM "{Y}SCHEEMS" s
         WHERE s.SG_NAME = "{Y}SCHEEMS".SG_NAME)
    WHERE rowid = (SELECT MIN(s.rowid) FROM "{Y}SCHEEMS" s
                   WHERE s.SG_NAME = "{Y}SCHEEMS".SG_NAME AND s.BATCH = ' ')
      AND (SELECT COALESCE(p.OP_BAL, 0) FROM "{Y}SCHEEM" p WHERE p.SG_NAME = "{Y}SCHEEMS".SG_NAME
           ORDER BY p.rowid LIMIT 1) >
          (SELECT SUM(COALESCE(s.D_OP_STOCK, 0)) FROM "{Y}SCHEEMS" s
           WHERE s.SG_NAME = "{Y}SCHEEMS".SG_NAME);
UPDATE "{Y}SCHEEMS" SET OP_BAL = COALESCE(D_OP_STOCK, 0), PUR = 0, PUR_FREE = 0, SALE = 0,
    SALE_FREE = 0, SALE_RET = 0, SALE_RET_FREE = 0, PUR_RET = 0, PUR_RET_FREE = 0, D_QTY_OUT = 0
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET OP_BAL = OP_BAL +
    (SELECT COALESCE(SUM(QTY), 0) + COALESCE(SUM(DIT_SL), 0) FROM "{Y}ST_PUR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR = PUR +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}PUR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND COALESCE(l.D_QTY_SIN, '') <> '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR_FREE = PUR_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}PUR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND COALESCE(l.D_QTY_SIN, '') <> '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR_RET = PUR_RET +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}PUR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND l.D_QTY_SIN = '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR_RET_FREE = PUR_RET_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}PUR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND l.D_QTY_SIN = '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE = SALE +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}SALES" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND COALESCE(l.D_QTY_SIN, '') <> '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE_FREE = SALE_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}SALES" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND COALESCE(l.D_QTY_SIN, '') <> '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE_RET = SALE_RET +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}SALES" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND l.D_QTY_SIN = '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE_RET_FREE = SALE_RET_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}SALES" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH AND l.D_QTY_SIN = '-')
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE_RET = SALE_RET +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}SRR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET SALE_RET_FREE = SALE_RET_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}SRR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR_RET = PUR_RET +
    (SELECT COALESCE(SUM(QTY), 0) FROM "{Y}PRR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET PUR_RET_FREE = PUR_RET_FREE +
    (SELECT COALESCE(SUM(DIT_SL), 0) FROM "{Y}PRR" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET D_QTY_OUT = D_QTY_OUT +
    (SELECT COALESCE(SUM(QTY), 0) + COALESCE(SUM(DIT_SL), 0) FROM "{Y}ST_RET" l
     WHERE l.ITEM = "{Y}SCHEEMS".SG_NAME AND l.D_batch = "{Y}SCHEEMS".BATCH)
    WHERE BATCH = ' ';
UPDATE "{Y}SCHEEMS" SET STOCK = (OP_BAL+PUR+SALE_RET+PUR_FREE+SALE_RET_FREE) -
                                (SALE+PUR_RET+SALE_FREE+PUR_RET_FREE+D_QTY_OUT)
    WHERE BATCH = ' ';
