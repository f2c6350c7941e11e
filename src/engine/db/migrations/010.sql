-- Serial movements: each document keeps its own serials per line, and a serial's latest
-- movement says where it is now.
CREATE TABLE IF NOT EXISTS "{Y}SL_MOVE" (
    MV_NO INTEGER PRIMARY KEY,
    MV_KIND TEXT COLLATE NOCASE,
    DOC_NO INTEGER,
    LINE_NO INTEGER,
    SG_NAME TEXT COLLATE NOCASE,
    SL_NO TEXT COLLATE NOCASE,
    MV_DT TEXT COLLATE NOCASE,
    MV_IN INTEGER
);
CREATE INDEX IF NOT EXISTS "{Y}SL_MOVE_serial" ON "{Y}SL_MOVE" (SL_NO, MV_NO);
CREATE INDEX IF NOT EXISTS "{Y}SL_MOVE_document" ON "{Y}SL_MOVE" (MV_KIND, DOC_NO);

-- The serials on record become movements in the order the old layout lived them (brought in,
-- sold, brought back, sent away), each on the first line of its product in its document.
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'P_BILL_NO', s.P_BILL_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}PUR" l
                     WHERE l.BILL_NO = s.P_BILL_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.P_DT, 1
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.P_BILL_NO, 0) > 0 ORDER BY s.rowid;
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'J_IN_NO', s.J_IN_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}ST_PUR" l
                     WHERE l.BILL_NO = s.J_IN_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.J_DT, 1
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.J_IN_NO, 0) > 0 ORDER BY s.rowid;
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'S_BILL_NO', s.S_BILL_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}SALES" l
                     WHERE l.BILL_NO = s.S_BILL_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.S_DT, 0
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.S_BILL_NO, 0) > 0 ORDER BY s.rowid;
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'SR_BILL_NO', s.SR_BILL_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}SRR" l
                     WHERE l.BILL_NO = s.SR_BILL_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.SR_DT, 1
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.SR_BILL_NO, 0) > 0 ORDER BY s.rowid;
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'PR_BILL_NO', s.PR_BILL_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}PRR" l
                     WHERE l.BILL_NO = s.PR_BILL_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.PR_DT, 0
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.PR_BILL_NO, 0) > 0 ORDER BY s.rowid;
INSERT INTO "{Y}SL_MOVE" (MV_KIND, DOC_NO, LINE_NO, SG_NAME, SL_NO, MV_DT, MV_IN)
    SELECT 'J_OUT_NO', s.J_OUT_NO,
           COALESCE((SELECT MIN(l.SL) FROM "{Y}ST_RET" l
                     WHERE l.BILL_NO = s.J_OUT_NO AND l.ITEM = s.SG_NAME), 0),
           s.SG_NAME, s.SL_NO, s.J_OUT_DT, 0
    FROM "{Y}SCHEEM_SL" s WHERE COALESCE(s.J_OUT_NO, 0) > 0 ORDER BY s.rowid;
