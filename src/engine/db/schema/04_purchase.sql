-- Purchase bills: lines, header, sundries, notes; batch stock; serial numbers.
-- Every writer inserts all columns in the order below without a column list.

-- Purchase bill lines, one row per line; the supplier copy is repeated on every line.
-- BL_REM is the remark that marks a cancelled bill ("CANCEL"); the save writes a blank.
CREATE TABLE "{Y}PUR" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TIME TEXT COLLATE NOCASE,
    TBL_NO TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    SL INTEGER,
    ICODE TEXT COLLATE NOCASE,
    ITEM TEXT COLLATE NOCASE,
    QTY REAL,
    RATE REAL,
    AMOUNT REAL,
    TAX REAL,
    DFNAME TEXT COLLATE NOCASE,
    DAD1 TEXT COLLATE NOCASE,
    DCLASS TEXT COLLATE NOCASE,
    D_SPARE1 TEXT COLLATE NOCASE,
    DAD3 TEXT COLLATE NOCASE,
    PH TEXT COLLATE NOCASE,
    MOB TEXT COLLATE NOCASE,
    FAX TEXT COLLATE NOCASE,
    EMAIL TEXT COLLATE NOCASE,
    LST TEXT COLLATE NOCASE,
    CST TEXT COLLATE NOCASE,
    TIN TEXT COLLATE NOCASE,
    BL_REM TEXT COLLATE NOCASE,
    DIT_SL REAL,
    DBFD_RATE REAL,
    DAfd_rate REAL,
    DIST_unit TEXT COLLATE NOCASE,
    D2nd_unit TEXT COLLATE NOCASE,
    Dsdisp REAL,
    DDIS_AMT REAL,
    DTAX_AMT REAL,
    DCNVF REAL,
    DCNV_TY TEXT COLLATE NOCASE,
    DPR_EX_TX REAL,
    DPR_EX_TX_AMT REAL,
    dQTY_2ND_UN REAL,
    DRATE_2ND_UN REAL,
    RAFD_2ND_UN REAL,
    D_SGST_P REAL,
    D_CGST_P REAL,
    D_SGST_AMT REAL,
    D_CGST_AMT REAL,
    D_HSN_CODE TEXT COLLATE NOCASE,
    d_pty_bill TEXT COLLATE NOCASE,
    D_batch TEXT COLLATE NOCASE,
    D_exp_dt TEXT COLLATE NOCASE,
    D_MFG_DT TEXT COLLATE NOCASE,
    D_MRP REAL,
    D_SALE_PR REAL,
    D_PACKING TEXT COLLATE NOCASE,
    D_MFG TEXT COLLATE NOCASE,
    D_QTY_SIN TEXT COLLATE NOCASE,
    D_SCH_DEALS REAL,
    D_SCH_QTY REAL,
    D_TOOTH_NO TEXT COLLATE NOCASE,
    D_SHADE TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}PUR_bill" ON "{Y}PUR" (BILL_NO);
-- the batch stock of a line is summed over every line of its item and batch
CREATE INDEX "{Y}PUR_item_batch" ON "{Y}PUR" (ITEM, D_batch, D_QTY_SIN, QTY, DIT_SL);
-- every stock figure sums the lines by item, split on the bill date, from the index alone
CREATE INDEX "{Y}PUR_item_date" ON "{Y}PUR" (ITEM, D_QTY_SIN, BILL_DT, QTY, DIT_SL, AMOUNT);
CREATE INDEX "{Y}PUR_party" ON "{Y}PUR" (WT_NAME);
-- the HSN register reads a period's lines by code, sale type and rate from this index alone; the
-- date under a collation no statement compares dates by, so that no other report seeks its
-- period through it
CREATE INDEX "{Y}PUR_hsn" ON "{Y}PUR" (D_HSN_CODE COLLATE BINARY, DCLASS COLLATE BINARY, TAX, BILL_DT COLLATE RTRIM, QTY, dpr_ex_tx_amt, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_QTY_SIN, BL_REM);

-- Purchase bill headers, one row per bill; payment vouchers raise PAYMENT and lower DUES.
CREATE TABLE "{Y}DPUR" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    WT_NAME TEXT COLLATE NOCASE,
    GROSS REAL,
    NET_AMOUNT REAL,
    PAY_MODE TEXT COLLATE NOCASE,
    PAYMENT REAL,
    DUES REAL,
    BREMARK TEXT COLLATE NOCASE,
    DTX1_ON REAL,
    DTX1_PER REAL,
    DTX1_AMT REAL,
    DTX2_ON REAL,
    DTX2_PER REAL,
    DTX2_AMT REAL,
    DTX3_ON REAL,
    DTX3_PER REAL,
    DTX3_AMT REAL,
    DTX11_PER REAL,
    DTX11_AMT REAL,
    DTX22_PER REAL,
    DTX22_AMT REAL,
    DTX33_PER REAL,
    DTX33_AMT REAL,
    d_pty_bill TEXT COLLATE NOCASE,
    D_SALES_TY TEXT COLLATE NOCASE,
    D_GSTIN TEXT COLLATE NOCASE,
    D_OTHER_AMT REAL,
    D_DIS_TOT REAL,
    TOT_TaX REAL,
    -- the bill edit windows' footer: discount, the bill-level per cent, freight, cheque and bank
    DISCP REAL,
    DISCOUNT REAL,
    TX_PER REAL,
    SV_AMT REAL,
    FRPM TEXT COLLATE NOCASE,
    FREIGHT REAL,
    NOTES TEXT COLLATE NOCASE,
    DBANK TEXT COLLATE NOCASE,
    DBKDT TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}DPUR_bill" ON "{Y}DPUR" (BILL_NO);
CREATE INDEX "{Y}DPUR_party" ON "{Y}DPUR" (WT_NAME);

-- Bill sundries of purchase bills, one row per filled row of the sundry grid.
CREATE TABLE "{Y}PSUND" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    WT_NAME TEXT COLLATE NOCASE,
    SL INTEGER,
    DES1 TEXT COLLATE NOCASE,
    DES2 TEXT COLLATE NOCASE,
    DES3 TEXT COLLATE NOCASE,
    DES4 TEXT COLLATE NOCASE,
    DES5 TEXT COLLATE NOCASE,
    DES6 TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}PSUND_bill" ON "{Y}PSUND" (BILL_NO);

-- The ten note lines of a purchase bill, one row per bill.
CREATE TABLE "{Y}DNOTE_PUR" (
    DNT1 TEXT COLLATE NOCASE,
    DNT2 TEXT COLLATE NOCASE,
    DNT3 TEXT COLLATE NOCASE,
    DNT4 TEXT COLLATE NOCASE,
    DNT5 TEXT COLLATE NOCASE,
    DNT6 TEXT COLLATE NOCASE,
    DNT7 TEXT COLLATE NOCASE,
    DNT8 TEXT COLLATE NOCASE,
    DNT9 TEXT COLLATE NOCASE,
    DNT10 TEXT COLLATE NOCASE,
    BILL_DT TEXT,
    BILL_NO INTEGER
);
CREATE INDEX "{Y}DNOTE_PUR_bill" ON "{Y}DNOTE_PUR" (BILL_NO);

-- Older purchase lines: no window writes them; kept in the year set with the layout of the
-- purchase lines.
CREATE TABLE "{Y}PURCHASE" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TIME TEXT COLLATE NOCASE,
    TBL_NO TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    SL INTEGER,
    ICODE TEXT COLLATE NOCASE,
    ITEM TEXT COLLATE NOCASE,
    QTY REAL,
    RATE REAL,
    AMOUNT REAL,
    TAX REAL,
    DFNAME TEXT COLLATE NOCASE,
    DAD1 TEXT COLLATE NOCASE,
    DCLASS TEXT COLLATE NOCASE,
    D_SPARE1 TEXT COLLATE NOCASE,
    DAD3 TEXT COLLATE NOCASE,
    PH TEXT COLLATE NOCASE,
    MOB TEXT COLLATE NOCASE,
    FAX TEXT COLLATE NOCASE,
    EMAIL TEXT COLLATE NOCASE,
    LST TEXT COLLATE NOCASE,
    CST TEXT COLLATE NOCASE,
    TIN TEXT COLLATE NOCASE,
    BL_REM TEXT COLLATE NOCASE,
    DIT_SL REAL,
    DBFD_RATE REAL,
    DAfd_rate REAL,
    DIST_unit TEXT COLLATE NOCASE,
    D2nd_unit TEXT COLLATE NOCASE,
    Dsdisp REAL,
    DDIS_AMT REAL,
    DTAX_AMT REAL,
    DCNVF REAL,
    DCNV_TY TEXT COLLATE NOCASE,
    DPR_EX_TX REAL,
    DPR_EX_TX_AMT REAL,
    dQTY_2ND_UN REAL,
    DRATE_2ND_UN REAL,
    RAFD_2ND_UN REAL,
    D_SGST_P REAL,
    D_CGST_P REAL,
    D_SGST_AMT REAL,
    D_CGST_AMT REAL,
    D_HSN_CODE TEXT COLLATE NOCASE,
    d_pty_bill TEXT COLLATE NOCASE,
    D_batch TEXT COLLATE NOCASE,
    D_exp_dt TEXT COLLATE NOCASE,
    D_MFG_DT TEXT COLLATE NOCASE,
    D_MRP REAL,
    D_SALE_PR REAL,
    D_PACKING TEXT COLLATE NOCASE,
    D_MFG TEXT COLLATE NOCASE,
    D_QTY_SIN TEXT COLLATE NOCASE,
    D_SCH_DEALS REAL,
    D_SCH_QTY REAL,
    D_TOOTH_NO TEXT COLLATE NOCASE,
    D_SHADE TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}PURCHASE_bill" ON "{Y}PURCHASE" (BILL_NO);

-- Batch stock, one row per product and batch (a product without batches under the batch " ").
-- STOCK = (OP_BAL + PUR + SALE_RET + PUR_FREE + SALE_RET_FREE)
--       - (SALE + PUR_RET + SALE_FREE + PUR_RET_FREE + D_QTY_OUT) after every update.
-- PTR, PUR_PRICE and MANUF are read by the batch pick and the expiry report; no save fills them.
-- D_OP_STOCK is the opening stock typed for the batch (0 for a row a document made); OP_BAL is
-- that plus what the stock journals brought in, so recounting the journals keeps it.
CREATE TABLE "{Y}SCHEEMS" (
    SG_NAME TEXT COLLATE NOCASE,
    OP_BAL REAL,
    SALE_PRICE REAL,
    PTR REAL,
    MRP REAL,
    PUR_PRICE REAL,
    MANUF TEXT COLLATE NOCASE,
    BATCH TEXT COLLATE NOCASE,
    EXPIRY TEXT COLLATE NOCASE,
    STOCK REAL,
    PACK TEXT COLLATE NOCASE,
    MFGDT TEXT COLLATE NOCASE,
    PUR REAL,
    SALE REAL,
    PUR_RET REAL,
    SALE_RET REAL,
    packing2 REAL,
    PUR_FREE REAL,
    SALE_FREE REAL,
    PUR_RET_FREE REAL,
    SALE_RET_FREE REAL,
    D_QTY_OUT REAL,
    D_PUR_PRICE REAL,
    D_SCH_DEALS REAL,
    D_SCH_QTY REAL,
    D_OP_STOCK REAL DEFAULT 0
);
CREATE INDEX "{Y}SCHEEMS_item_batch" ON "{Y}SCHEEMS" (SG_NAME, BATCH);

-- Serial numbers of single pieces, one row per serial: the purchase that brought the piece in
-- and the later documents that moved it. A number column without a document holds 0, a date
-- or party column a single blank. A piece is in stock while S_BILL_NO is 0.
CREATE TABLE "{Y}SCHEEM_SL" (
    P_BILL_NO INTEGER,
    P_DT TEXT COLLATE NOCASE,
    SL_SPARE TEXT COLLATE NOCASE,
    SG_NAME TEXT COLLATE NOCASE,
    SL_NO TEXT COLLATE NOCASE,
    S_BILL_NO INTEGER,
    S_DT TEXT COLLATE NOCASE,
    SR_BILL_NO INTEGER,
    SR_DT TEXT COLLATE NOCASE,
    PR_BILL_NO INTEGER,
    PR_DT TEXT COLLATE NOCASE,
    J_IN_NO INTEGER,
    J_DT TEXT COLLATE NOCASE,
    J_OUT_NO INTEGER,
    J_OUT_DT TEXT COLLATE NOCASE,
    D_PUR_DES1 TEXT COLLATE NOCASE,
    D_PUR_DES2 TEXT COLLATE NOCASE,
    D_PUR_DES3 TEXT COLLATE NOCASE,
    D_PUR_DES4 TEXT COLLATE NOCASE,
    D_SALE_DES1 TEXT COLLATE NOCASE,
    D_SALE_DES2 TEXT COLLATE NOCASE,
    D_SALE_DES3 TEXT COLLATE NOCASE,
    D_SALE_DES4 TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}SCHEEM_SL_serial" ON "{Y}SCHEEM_SL" (SL_NO);
CREATE INDEX "{Y}SCHEEM_SL_item" ON "{Y}SCHEEM_SL" (SG_NAME);

-- Every movement of a serial, one row per document line that moved it: MV_KIND is the
-- SCHEEM_SL number column of the document's kind (P_BILL_NO, S_BILL_NO, ...; empty for a
-- serial carried into the year), LINE_NO the line's SL, MV_IN 1 inward and 0 outward. The
-- latest movement (highest MV_NO) says where the serial is now; a document recalls its own.
CREATE TABLE "{Y}SL_MOVE" (
    MV_NO INTEGER PRIMARY KEY,
    MV_KIND TEXT COLLATE NOCASE,
    DOC_NO INTEGER,
    LINE_NO INTEGER,
    SG_NAME TEXT COLLATE NOCASE,
    SL_NO TEXT COLLATE NOCASE,
    MV_DT TEXT COLLATE NOCASE,
    MV_IN INTEGER
);
CREATE INDEX "{Y}SL_MOVE_serial" ON "{Y}SL_MOVE" (SL_NO, MV_NO);
CREATE INDEX "{Y}SL_MOVE_document" ON "{Y}SL_MOVE" (MV_KIND, DOC_NO);
