-- Masters: accounts and account groups, products, the code lists, and the year's two tables
-- that nothing reads. Writers insert without a column list, so column order is the format.
-- The unprefixed copies (the starting chart of accounts among them) are made from these year
-- tables once every script has run.

-- Accounts of the year; NAME is what every document and posting stores.
CREATE TABLE "{Y}ACCOUNT" (
    NAME TEXT COLLATE NOCASE,
    CODE TEXT COLLATE NOCASE,
    AC_GROUP TEXT COLLATE NOCASE,
    OP_BAL REAL,
    ADC TEXT COLLATE NOCASE,
    add1 TEXT COLLATE NOCASE,
    add2 TEXT COLLATE NOCASE,
    add3 TEXT COLLATE NOCASE,
    add4 TEXT COLLATE NOCASE,
    tel TEXT COLLATE NOCASE,
    fax TEXT COLLATE NOCASE,
    mobile TEXT COLLATE NOCASE,
    email TEXT COLLATE NOCASE,
    cp TEXT COLLATE NOCASE,
    it_PAN TEXT COLLATE NOCASE,
    lst TEXT COLLATE NOCASE,
    cst TEXT COLLATE NOCASE,
    TIN TEXT COLLATE NOCASE,
    ENTRY_TY TEXT COLLATE NOCASE,
    UN_GROUP TEXT COLLATE NOCASE,
    OP_BAL_CR REAL,
    D_EN_TYPE TEXT COLLATE NOCASE,
    d_prd_group TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}ACCOUNT_name" ON "{Y}ACCOUNT" (NAME);
CREATE INDEX "{Y}ACCOUNT_group" ON "{Y}ACCOUNT" (AC_GROUP);
-- The pick lists of the entry windows read names and groups in name order from this index
-- alone. Its condition holds for every row and is written by those reads alone: SQLite takes a
-- partial index only for a statement whose WHERE implies it, so no other statement's plan (its
-- order of equal names, the row it finds first) can change with it.
CREATE INDEX "{Y}ACCOUNT_pick" ON "{Y}ACCOUNT" (NAME, AC_GROUP) WHERE typeof(NAME) <> 'pick';

-- Account groups, shared by all years: normal balance side and the primary group under
-- which the balance sheet counts the group's accounts.
CREATE TABLE GP (
    NAME TEXT COLLATE NOCASE,
    a_group TEXT COLLATE NOCASE,
    O_GROUP TEXT COLLATE NOCASE
);
CREATE INDEX GP_name ON GP (NAME);

-- The groups the postings, the payment-mode and party lists, the bank book and the final
-- accounts name. The four primary groups are those the balance sheet reports; each profit
-- and loss group is its own primary group, so none of them reaches a balance sheet line.
INSERT INTO GP (NAME, a_group, O_GROUP) VALUES
    ('Bank Accounts', 'D', 'Current Assets'),
    ('Capital A/C', 'C', 'Capital A/C'),
    ('Cash in Hands', 'D', 'Current Assets'),
    ('CGST', 'C', 'Current Liability'),
    ('Current Assets', 'D', 'Current Assets'),
    ('Current Liability', 'C', 'Current Liability'),
    ('Expence(Direct)', 'D', 'Expence(Direct)'),
    ('Expence(Indirect)', 'D', 'Expence(Indirect)'),
    ('Fixed Assets', 'D', 'Fixed Assets'),
    ('IGST', 'C', 'Current Liability'),
    ('Income(Direct)', 'C', 'Income(Direct)'),
    ('Income(Indirect)', 'C', 'Income(Indirect)'),
    ('Income(Revenue)', 'C', 'Income(Revenue)'),
    ('Purchase Account', 'D', 'Purchase Account'),
    ('Sales Account', 'C', 'Sales Account'),
    ('SGST', 'C', 'Current Liability'),
    ('Sundry Creditors', 'C', 'Current Liability'),
    ('Sundry Debtors', 'D', 'Current Assets');

-- The fixed accounts the saves post to by name, marked "A" so the account master keeps their
-- name and group. Returns sit in the sales and purchase groups so the trading account nets
-- them; "CASH" is the walk-in customer and the cash payment mode.
INSERT INTO "{Y}ACCOUNT" VALUES
    ('Sales Account', ' ', 'Sales Account', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', 'ACCOUNT', 'Sales Account', 0, 'A', ' '),
    ('Sales Return', ' ', 'Sales Account', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', 'ACCOUNT', 'Sales Account', 0, 'A', ' '),
    ('Purchase Account', ' ', 'Purchase Account', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', ' ', 'ACCOUNT', 'Purchase Account', 0, 'A', ' '),
    ('Purchase Return', ' ', 'Purchase Account', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', ' ', 'ACCOUNT', 'Purchase Account', 0, 'A', ' '),
    ('CGST', ' ', 'CGST', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     'ACCOUNT', 'Current Liability', 0, 'A', ' '),
    ('SGST', ' ', 'SGST', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     'ACCOUNT', 'Current Liability', 0, 'A', ' '),
    ('IGST', ' ', 'IGST', 0, 'C', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     'ACCOUNT', 'Current Liability', 0, 'A', ' '),
    ('CASH', ' ', 'Cash in Hands', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', 'ACCOUNT', 'Current Assets', 0, 'A', ' ');

-- Products of the year: opening stock only, no running stock; other tables name a product by
-- SG_NAME.
CREATE TABLE "{Y}SCHEEM" (
    SG_CODE TEXT COLLATE NOCASE,
    SG_NAME TEXT COLLATE NOCASE,
    GR_NAME TEXT COLLATE NOCASE,
    PRICE REAL,
    TAX REAL,
    OP_BAL REAL,
    SDISP REAL,
    DUN TEXT COLLATE NOCASE,
    DBRAND TEXT COLLATE NOCASE,
    DRDL REAL,
    DAUN TEXT COLLATE NOCASE,
    DCNVF REAL,
    DCNV_TY TEXT COLLATE NOCASE,
    DALT_OP_BAL REAL,
    DOP_AMT REAL,
    DHSN TEXT COLLATE NOCASE,
    DCGSTP REAL,
    DSGSTP REAL,
    D_PD_TY TEXT COLLATE NOCASE,
    D_MRP REAL
);
CREATE INDEX "{Y}SCHEEM_name" ON "{Y}SCHEEM" (SG_NAME);
CREATE INDEX "{Y}SCHEEM_code" ON "{Y}SCHEEM" (SG_CODE);
-- The same for the products' names and codes.
CREATE INDEX "{Y}SCHEEM_pick" ON "{Y}SCHEEM" (SG_NAME, SG_CODE) WHERE typeof(SG_NAME) <> 'pick';

-- Sale types of the year; the first four letters of a name ("IGST") decide the tax split.
CREATE TABLE "{Y}CCAT" (
    CC_NO INTEGER,
    CC_NAME TEXT COLLATE NOCASE
);

-- Brand names of the year, offered by the product master.
CREATE TABLE "{Y}FCAT" (
    FC_NO INTEGER,
    FC_NAME TEXT COLLATE NOCASE
);

-- Units of the year.
CREATE TABLE "{Y}SAMPS" (
    UN_NO INTEGER,
    UN_NAME TEXT COLLATE NOCASE
);

-- Product groups of the year, found by name; FN_CODE is drawn by the window and not unique.
CREATE TABLE "{Y}FEEN" (
    FEENAME TEXT COLLATE NOCASE,
    DFTY TEXT COLLATE NOCASE,
    DPNAME TEXT COLLATE NOCASE,
    FN_VALUE REAL,
    FN_CODE INTEGER
);

-- Bill sundries of the year: "Additive" or "Substractive", "Absolute" or "Percentage".
CREATE TABLE "{Y}SUBM" (
    SU_NO INTEGER,
    SU_NAME TEXT COLLATE NOCASE,
    SU_TYPE TEXT COLLATE NOCASE,
    SU_EF TEXT COLLATE NOCASE,
    SU_AMT REAL
);

-- A year table nothing reads; shaped like the unprefixed screen row, whose rows a new year
-- keeps.
CREATE TABLE "{Y}SC" (
    s_height INTEGER,
    s_WIDTH INTEGER,
    s_TOP INTEGER,
    s_LEFT INTEGER
);

-- Payment types, shared by all years; the table billing also uses them as its tables.
CREATE TABLE TBL (
    TBL_NO INTEGER,
    TBL_NAME TEXT COLLATE NOCASE,
    BNR INTEGER
);

-- Brands of the brand window; kept apart from the account groups.
CREATE TABLE BRAND (
    GR_CODE INTEGER,
    GR_NAME TEXT COLLATE NOCASE
);

-- Districts or areas, with a copy (no link) of their state's code and name. The school
-- edition keeps its exams here, each with its maximum marks for the result card.
CREATE TABLE WTM (
    WT_NO INTEGER,
    WT_NAME TEXT COLLATE NOCASE,
    WR_NO INTEGER,
    WR_NAME TEXT COLLATE NOCASE,
    dmarks TEXT
);

-- States.
CREATE TABLE WR_MAST (
    WR_NO INTEGER,
    WR_NAME TEXT COLLATE NOCASE
);

-- Product groups of the group-wise forms (code 1 to 4 and a name); no window writes them.
CREATE TABLE PGP (
    GR_CODE INTEGER,
    GR_NAME TEXT COLLATE NOCASE
);

-- An older group table: nothing reads it, the clean-up empties it.
CREATE TABLE SGP (
    GR_CODE INTEGER,
    GR_NAME TEXT COLLATE NOCASE
);
