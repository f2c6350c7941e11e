-- Sale bills: lines, header, sundries, extra header lines, notes; the posting table of every
-- document and voucher; the scratch table of the order-to-bill load.
-- Every writer inserts all columns in the order below without a column list.

-- Sale bill lines, one row per line; the party copy is repeated on every line.
CREATE TABLE "{Y}SALES" (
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
    DAD2 TEXT COLLATE NOCASE,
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
    dcnvf REAL,
    dcnv_ty TEXT COLLATE NOCASE,
    dpr_ex_tx REAL,
    dpr_ex_tx_amt REAL,
    dQTY_2ND_UN REAL,
    DRATE_2ND_UN REAL,
    RAFD_2ND_UN REAL,
    D_SGST_P REAL,
    D_CGST_P REAL,
    D_SGST_AMT REAL,
    D_CGST_AMT REAL,
    D_HSN_CODE TEXT COLLATE NOCASE,
    D_batch TEXT COLLATE NOCASE,
    D_exp_dt TEXT COLLATE NOCASE,
    D_MFG_DT TEXT COLLATE NOCASE,
    D_MRP REAL,
    D_SALE_PR REAL,
    D_PACKING TEXT COLLATE NOCASE,
    D_mfg TEXT COLLATE NOCASE,
    D_QTY_SIN TEXT COLLATE NOCASE,
    D_SCH_DEALS REAL,
    D_SCH_QTY REAL,
    d_pd_ty TEXT COLLATE NOCASE,
    D_tooth_no TEXT COLLATE NOCASE,
    D_shade TEXT COLLATE NOCASE,
    D_OD_NO TEXT COLLATE NOCASE,
    D_OD_DT TEXT COLLATE NOCASE,
    D_SL_NO INTEGER
);
CREATE INDEX "{Y}SALES_bill" ON "{Y}SALES" (BILL_NO);
-- the batch stock of a line is summed over every line of its item and batch, from the index
-- alone
CREATE INDEX "{Y}SALES_item_batch" ON "{Y}SALES" (ITEM, D_batch, D_QTY_SIN, QTY, DIT_SL);
-- every stock figure sums the lines by item, split on the bill date, from the index alone
CREATE INDEX "{Y}SALES_item_date" ON "{Y}SALES" (ITEM, D_QTY_SIN, BILL_DT, QTY, DIT_SL);
CREATE INDEX "{Y}SALES_party" ON "{Y}SALES" (WT_NAME);
-- the HSN register reads a period's lines by code, sale type and rate from this index alone; the
-- date under a collation no statement compares dates by, so that no other report seeks its
-- period through it
CREATE INDEX "{Y}SALES_hsn" ON "{Y}SALES" (D_HSN_CODE COLLATE BINARY, DCLASS COLLATE BINARY, TAX, BILL_DT COLLATE RTRIM, QTY, dpr_ex_tx_amt, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_QTY_SIN, BL_REM);

-- Sale bill headers, one row per bill; receipts raise PAYMENT and lower DUES later.
CREATE TABLE "{Y}DSALE" (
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
    DCLASS TEXT COLLATE NOCASE,
    LST TEXT COLLATE NOCASE,
    D_SUND_TOT REAL,
    d_prv_bal REAL,
    D_DIS_TOT REAL,
    TOT_TaX REAL
);
CREATE INDEX "{Y}DSALE_bill" ON "{Y}DSALE" (BILL_NO);
CREATE INDEX "{Y}DSALE_party" ON "{Y}DSALE" (WT_NAME);

-- Bill sundries of sale bills, one row per filled row of the sundry grid.
CREATE TABLE "{Y}SUND" (
    BILL_NO INTEGER,
    SUN_DT TEXT,
    SUN_PARTY TEXT COLLATE NOCASE,
    SUN_SL INTEGER,
    DES1 TEXT COLLATE NOCASE,
    DES2 TEXT COLLATE NOCASE,
    DES3 TEXT COLLATE NOCASE,
    DES4 TEXT COLLATE NOCASE,
    DES5 TEXT COLLATE NOCASE,
    DES6 TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}SUND_bill" ON "{Y}SUND" (BILL_NO);

-- The nine extra header lines of a sale bill, one row per bill.
-- The bill number is a number here too, so that a lookup by number finds it.
CREATE TABLE "{Y}BILL_INFO" (
    BILL_NO INTEGER,
    dbl_hd1 TEXT COLLATE NOCASE,
    dbl_hd2 TEXT COLLATE NOCASE,
    dbl_hd3 TEXT COLLATE NOCASE,
    dbl_hd4 TEXT COLLATE NOCASE,
    dbl_hd5 TEXT COLLATE NOCASE,
    dbl_hd6 TEXT COLLATE NOCASE,
    dbl_hd7 TEXT COLLATE NOCASE,
    dbl_hd8 TEXT COLLATE NOCASE,
    dbl_hd9 TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}BILL_INFO_bill" ON "{Y}BILL_INFO" (BILL_NO);

-- The ten note lines of a sale bill, one row per bill.
CREATE TABLE "{Y}DNOTE_SALE" (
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
    DNT_DT TEXT,
    BILL_NO INTEGER
);
CREATE INDEX "{Y}DNOTE_SALE_bill" ON "{Y}DNOTE_SALE" (BILL_NO);

-- Postings of every document and voucher, one row per account posted. A document puts its
-- number into its own key column (BILL_NO .. DRv_no) and into VOUCHER, 0 into the others.
-- LED_NO, REF_NO, LED_TXT1, REF_BILL and LED_TXT2 carry what the voucher windows put there
-- by position; M_GROUP and UN_GROUP are refreshed from the accounts by the final accounts.
CREATE TABLE "{Y}LEDGER" (
    BILL_NO INTEGER,
    PBILL_NO INTEGER,
    PRBILL_NO INTEGER,
    SRBILL_NO INTEGER,
    pv_no INTEGER,
    RV_NO INTEGER,
    JV_NO INTEGER,
    CRV_NO INTEGER,
    DRv_no INTEGER,
    LRDATE TEXT,
    NAME TEXT COLLATE NOCASE,
    DESCRIPTION TEXT COLLATE NOCASE,
    DEBIT REAL,
    CREDIT REAL,
    LED_NO REAL,
    REF_NO TEXT COLLATE NOCASE,
    AC_GROUP TEXT COLLATE NOCASE,
    M_GROUP TEXT COLLATE NOCASE,
    UN_GROUP TEXT COLLATE NOCASE,
    LED_TXT1 TEXT COLLATE NOCASE,
    ETYPE TEXT COLLATE NOCASE,
    VOUCHER INTEGER,
    ac_name1 TEXT COLLATE NOCASE,
    VCH_REM TEXT COLLATE NOCASE,
    FEE_BILL INTEGER,
    REF_BILL INTEGER,
    LED_TXT2 TEXT COLLATE NOCASE
);
-- the amounts too, so that a balance reads the index alone
CREATE INDEX "{Y}LEDGER_name_date" ON "{Y}LEDGER" (NAME, LRDATE, DEBIT, CREDIT);
-- the trial balance's sums by account and posting group and the posting-group refresh
CREATE INDEX "{Y}LEDGER_name_group" ON "{Y}LEDGER" (NAME, M_GROUP, LRDATE, DEBIT, CREDIT);
-- the trial balance's check that every posting carries its account's group, letter case included
CREATE INDEX "{Y}LEDGER_name_exact_group" ON "{Y}LEDGER" (NAME, M_GROUP COLLATE BINARY);
-- the balance sheet's sums by primary group and its refresh
CREATE INDEX "{Y}LEDGER_name_primary" ON "{Y}LEDGER" (NAME, UN_GROUP, LRDATE, DEBIT, CREDIT);
-- a statement's postings in date and voucher order, from the index alone
CREATE INDEX "{Y}LEDGER_statement" ON "{Y}LEDGER" (NAME, LRDATE, VOUCHER, ETYPE, ac_name1, DEBIT, CREDIT, DESCRIPTION);
CREATE INDEX "{Y}LEDGER_date" ON "{Y}LEDGER" (LRDATE, VOUCHER);
CREATE INDEX "{Y}LEDGER_bill" ON "{Y}LEDGER" (BILL_NO);
CREATE INDEX "{Y}LEDGER_pbill" ON "{Y}LEDGER" (PBILL_NO);
CREATE INDEX "{Y}LEDGER_prbill" ON "{Y}LEDGER" (PRBILL_NO);
CREATE INDEX "{Y}LEDGER_srbill" ON "{Y}LEDGER" (SRBILL_NO);
CREATE INDEX "{Y}LEDGER_pv" ON "{Y}LEDGER" (pv_no);
CREATE INDEX "{Y}LEDGER_rv" ON "{Y}LEDGER" (RV_NO);
CREATE INDEX "{Y}LEDGER_jv" ON "{Y}LEDGER" (JV_NO);
CREATE INDEX "{Y}LEDGER_crv" ON "{Y}LEDGER" (CRV_NO);
CREATE INDEX "{Y}LEDGER_drv" ON "{Y}LEDGER" (DRv_no);

-- Merged lines of the order being turned into a sale bill; shared by all years and emptied
-- at every load.
CREATE TABLE TEMP_KOT (
    sl INTEGER,
    icode TEXT COLLATE NOCASE,
    item TEXT COLLATE NOCASE,
    qty REAL,
    price REAL,
    amount REAL,
    tax REAL,
    WT_NAME TEXT COLLATE NOCASE,
    kot_no INTEGER,
    D_UN TEXT COLLATE NOCASE,
    D_HSN TEXT COLLATE NOCASE,
    D_PD_TY TEXT COLLATE NOCASE,
    P_NAME TEXT COLLATE NOCASE,
    ADD1 TEXT COLLATE NOCASE,
    ADD2 TEXT COLLATE NOCASE,
    ADD3 TEXT COLLATE NOCASE,
    d_mob TEXT COLLATE NOCASE,
    d_email TEXT COLLATE NOCASE,
    d_gstin TEXT COLLATE NOCASE,
    D_TOOTH_NO TEXT COLLATE NOCASE,
    D_SHADE TEXT COLLATE NOCASE
);
CREATE INDEX TEMP_KOT_item ON TEMP_KOT (item);
