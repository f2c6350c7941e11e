-- Accounting vouchers and notes: payment, receipt, journal, contra, debit and credit notes.
-- Every save inserts all columns in the order below without a column list.

-- Payment voucher lines; a voucher is the rows sharing BILL_NO, ordered by dsl.
-- M_VOUCHER is the purchase bill the line names, as typed (0 for none); DCL_DT a clearing date or
-- group; SETTLED what the line paid on that bill at its save (0 when no bill carried the number).
CREATE TABLE "{Y}PAYMENT" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    ac_NAME TEXT COLLATE NOCASE,
    debit REAL,
    credit REAL,
    rem TEXT COLLATE NOCASE,
    sh_nar TEXT COLLATE NOCASE,
    BL_REM TEXT COLLATE NOCASE,
    M_VOUCHER INTEGER,
    dsl INTEGER,
    DCL_DT TEXT COLLATE NOCASE,
    SETTLED REAL
);
CREATE INDEX "{Y}PAYMENT_voucher" ON "{Y}PAYMENT" (BILL_NO);

-- Receipt lines; D_SALE_BILL is the sale bill the line names, as typed (0 for none); SETTLED what
-- the line paid on that bill at its save (0 when no bill carried the number).
CREATE TABLE "{Y}RECEIVE" (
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
    D_TBL_P_NAME TEXT COLLATE NOCASE,
    BREMARK TEXT COLLATE NOCASE,
    DAD3 TEXT COLLATE NOCASE,
    D_SALE_BILL INTEGER,
    D_MOB TEXT COLLATE NOCASE,
    SETTLED REAL
);
CREATE INDEX "{Y}RECEIVE_voucher" ON "{Y}RECEIVE" (BILL_NO);

-- Receipt header, one row per receipt; the table number stands before the time here.
CREATE TABLE "{Y}DREC" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TBL_NO TEXT COLLATE NOCASE,
    TIME TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    gross REAL,
    discp REAL,
    discount REAL,
    sv_amt REAL,
    net_amount REAL,
    noteS TEXT COLLATE NOCASE,
    PAY_MODE TEXT COLLATE NOCASE,
    payment REAL,
    dues REAL,
    BREMARK TEXT COLLATE NOCASE,
    DBANK TEXT COLLATE NOCASE,
    DBKDT TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}DREC_voucher" ON "{Y}DREC" (BILL_NO);

-- The names of the receipt window's hidden course list; comes with the data file, never written.
CREATE TABLE TBL_P (
    TBL_NO INTEGER,
    TBL_NAME TEXT COLLATE NOCASE
);
CREATE INDEX TBL_P_name ON TBL_P (TBL_NAME);

-- Journal voucher lines; M_VOUCHER is the reference as typed, not a number.
CREATE TABLE "{Y}JOURNAL" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    ac_NAME TEXT COLLATE NOCASE,
    debit REAL,
    credit REAL,
    rem TEXT COLLATE NOCASE,
    sh_nar TEXT COLLATE NOCASE,
    BL_REM TEXT COLLATE NOCASE,
    M_VOUCHER TEXT COLLATE NOCASE,
    dsl INTEGER
);
CREATE INDEX "{Y}JOURNAL_voucher" ON "{Y}JOURNAL" (BILL_NO);

-- Contra voucher lines between cash and bank; M_VOUCHER is a free reference (cheque number).
CREATE TABLE "{Y}CONTRA" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    ac_NAME TEXT COLLATE NOCASE,
    debit REAL,
    credit REAL,
    rem TEXT COLLATE NOCASE,
    sh_nar TEXT COLLATE NOCASE,
    BL_REM TEXT COLLATE NOCASE,
    M_VOUCHER TEXT COLLATE NOCASE,
    dsl INTEGER,
    DCL_DT TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}CONTRA_voucher" ON "{Y}CONTRA" (BILL_NO);

-- Debit note lines; M_VOUCHER is the supplier's purchase bill the line is raised against.
CREATE TABLE "{Y}DR_NOTE" (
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
    BREMARK TEXT COLLATE NOCASE,
    DAD3 TEXT COLLATE NOCASE,
    M_VOUCHER INTEGER
);
CREATE INDEX "{Y}DR_NOTE_note" ON "{Y}DR_NOTE" (BILL_NO);

-- Debit note header, one row per note; DBANK, NOTES and DBKDT are the three note lines.
CREATE TABLE "{Y}DR_NT" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TBL_NO TEXT COLLATE NOCASE,
    TIME TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    gross REAL,
    discp REAL,
    discount REAL,
    sv_amt REAL,
    net_amount REAL,
    NOTES TEXT COLLATE NOCASE,
    PAY_MODE TEXT COLLATE NOCASE,
    payment REAL,
    dues REAL,
    BREMARK TEXT COLLATE NOCASE,
    DBANK TEXT COLLATE NOCASE,
    DBKDT TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}DR_NT_note" ON "{Y}DR_NT" (BILL_NO);

-- Credit note lines; M_VOUCHER is the customer's sale bill the line is against.
CREATE TABLE "{Y}CR_NOTE" (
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
    ADNO TEXT COLLATE NOCASE,
    BREMARK TEXT COLLATE NOCASE,
    DAD3 TEXT COLLATE NOCASE,
    M_VOUCHER INTEGER
);
CREATE INDEX "{Y}CR_NOTE_note" ON "{Y}CR_NOTE" (BILL_NO);

-- Credit note header, one row per note; DBANK, noteS and DBKDT are the three note lines.
CREATE TABLE "{Y}CR_NT" (
    BILL_NO INTEGER,
    BILL_DT TEXT,
    TBL_NO TEXT COLLATE NOCASE,
    TIME TEXT COLLATE NOCASE,
    WT_NAME TEXT COLLATE NOCASE,
    gross REAL,
    discp REAL,
    discount REAL,
    sv_amt REAL,
    net_amount REAL,
    noteS TEXT COLLATE NOCASE,
    PAY_MODE TEXT COLLATE NOCASE,
    payment REAL,
    dues REAL,
    BREMARK TEXT COLLATE NOCASE,
    DBANK TEXT COLLATE NOCASE,
    DBKDT TEXT COLLATE NOCASE
);
CREATE INDEX "{Y}CR_NT_note" ON "{Y}CR_NT" (BILL_NO);
