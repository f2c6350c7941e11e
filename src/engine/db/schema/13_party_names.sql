-- The columns that name an account in the year's lines, vouchers and postings: the account
-- master carries a renamed account into every row that bears the old name, and the ledgers
-- and party lists find an account's rows by them.
CREATE INDEX "{Y}KOT_party" ON "{Y}KOT" (P_NAME);
CREATE INDEX "{Y}SRR_party" ON "{Y}SRR" (WT_NAME);
CREATE INDEX "{Y}PRR_party" ON "{Y}PRR" (WT_NAME);
CREATE INDEX "{Y}ST_PUR_party" ON "{Y}ST_PUR" (WT_NAME);
CREATE INDEX "{Y}ST_RET_party" ON "{Y}ST_RET" (WT_NAME);
CREATE INDEX "{Y}PAYMENT_account" ON "{Y}PAYMENT" (ac_name);
CREATE INDEX "{Y}RECEIVE_party" ON "{Y}RECEIVE" (WT_NAME);
CREATE INDEX "{Y}JOURNAL_account" ON "{Y}JOURNAL" (ac_name);
CREATE INDEX "{Y}CONTRA_account" ON "{Y}CONTRA" (ac_name);
CREATE INDEX "{Y}CR_NOTE_party" ON "{Y}CR_NOTE" (WT_NAME);
CREATE INDEX "{Y}DR_NOTE_party" ON "{Y}DR_NOTE" (WT_NAME);
CREATE INDEX "{Y}LEDGER_opposite" ON "{Y}LEDGER" (ac_name1);
CREATE INDEX "{Y}DSRR_party" ON "{Y}DSRR" (WT_NAME);
CREATE INDEX "{Y}DPRR_party" ON "{Y}DPRR" (WT_NAME);
CREATE INDEX "{Y}ST_DPUR_party" ON "{Y}ST_DPUR" (WT_NAME);
CREATE INDEX "{Y}ST_DRET_party" ON "{Y}ST_DRET" (WT_NAME);
CREATE INDEX "{Y}DREC_party" ON "{Y}DREC" (WT_NAME);
CREATE INDEX "{Y}CR_NT_party" ON "{Y}CR_NT" (WT_NAME);
CREATE INDEX "{Y}DR_NT_party" ON "{Y}DR_NT" (WT_NAME);
CREATE INDEX "{Y}KOT_WR_party" ON "{Y}KOT_WR" (P_NAME);
