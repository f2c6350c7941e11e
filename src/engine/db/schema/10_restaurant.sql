-- Restaurant edition: kitchen order tickets and the table bills made from them. These tables
-- carry no year prefix and are shared by all years; the year tables of the same base names
-- belong to the trading windows and have layouts of their own.

-- Kitchen order ticket lines; a line is open while BLR is 0 and QTY above 0.
CREATE TABLE kot (
    KOT_NO INTEGER,
    date TEXT,
    TBL_NO INTEGER,
    WT_NAME TEXT COLLATE NOCASE,
    time TEXT COLLATE NOCASE,
    SL_no INTEGER,
    ICODE TEXT COLLATE NOCASE,
    ITEM TEXT COLLATE NOCASE,
    QTY REAL,
    PRICE REAL,
    AMOUNT REAL,
    TAX REAL,
    BLR INTEGER DEFAULT 0,
    BILL_NO INTEGER DEFAULT 0
);
CREATE INDEX kot_ticket ON kot (KOT_NO);
CREATE INDEX kot_table ON kot (TBL_NO, BLR);

-- Table bill lines, numbered 1, 2, 3 ... within a bill.
CREATE TABLE SALES (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TIME TEXT COLLATE NOCASE,
    TBL_NO TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    SL INTEGER,
    ICODE INTEGER DEFAULT 0,
    ITEM TEXT COLLATE NOCASE,
    QTY REAL,
    RATE REAL,
    AMOUNT REAL,
    TAX REAL
);
CREATE INDEX SALES_bill ON SALES (BILL_NO);

-- Table bill headers, one per bill; table number before time, unlike SALES. TX_PER is the VAT
-- per cent the bill was charged at.
CREATE TABLE DSALE (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TBL_NO TEXT COLLATE NOCASE,
    TIME TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    GROSS REAL,
    discp REAL,
    DISCOUNT REAL,
    SV_AMT REAL,
    NET_AMOUNT REAL,
    TX_PER REAL
);
CREATE INDEX DSALE_bill ON DSALE (BILL_NO);
