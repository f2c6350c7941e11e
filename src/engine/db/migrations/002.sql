-- Product groups of the group-wise forms, and the older group table the clean-up empties.
CREATE TABLE IF NOT EXISTS PGP (
    GR_CODE INTEGER,
    GR_NAME TEXT COLLATE NOCASE
);
CREATE TABLE IF NOT EXISTS SGP (
    GR_CODE INTEGER,
    GR_NAME TEXT COLLATE NOCASE
);

-- Name-only party columns and the opposite account of the postings: an account rename finds
-- its rows by them.
CREATE INDEX IF NOT EXISTS "{Y}LEDGER_opposite" ON "{Y}LEDGER" (ac_name1);
CREATE INDEX IF NOT EXISTS "{Y}DSRR_party" ON "{Y}DSRR" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}DPRR_party" ON "{Y}DPRR" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}ST_DPUR_party" ON "{Y}ST_DPUR" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}ST_DRET_party" ON "{Y}ST_DRET" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}DREC_party" ON "{Y}DREC" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}CR_NT_party" ON "{Y}CR_NT" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}DR_NT_party" ON "{Y}DR_NT" (WT_NAME);
CREATE INDEX IF NOT EXISTS "{Y}KOT_WR_party" ON "{Y}KOT_WR" (P_NAME);
