-- Shell: users, the administrator row, the bill counter, financial years, number words.
-- RPTSS and SC are made from the settings descriptor in code.

CREATE TABLE schema_version (
    version INTEGER NOT NULL
);

-- Users. PASS holds a salted hash, never a password.
CREATE TABLE usm (
    USER_NAME TEXT COLLATE NOCASE,
    PASS TEXT,
    P_TYPE TEXT COLLATE NOCASE,
    md1 INTEGER DEFAULT 0,
    md2 INTEGER DEFAULT 0,
    md3 INTEGER DEFAULT 0,
    md4 INTEGER DEFAULT 0,
    md5 INTEGER DEFAULT 0,
    md6 INTEGER DEFAULT 0,
    md7 INTEGER DEFAULT 0,
    md8 INTEGER DEFAULT 0,
    md9 INTEGER DEFAULT 0,
    md10 INTEGER DEFAULT 0,
    md11 INTEGER DEFAULT 0,
    md12 INTEGER DEFAULT 0,
    md13 INTEGER DEFAULT 0,
    md14 INTEGER DEFAULT 0,
    md15 INTEGER DEFAULT 0,
    md16 INTEGER DEFAULT 0,
    md17 INTEGER DEFAULT 0,
    md18 INTEGER DEFAULT 0,
    md19 INTEGER DEFAULT 0,
    md20 INTEGER DEFAULT 0,
    md21 INTEGER DEFAULT 0,
    md22 INTEGER DEFAULT 0,
    md23 INTEGER DEFAULT 0,
    md24 INTEGER DEFAULT 0,
    md25 INTEGER DEFAULT 0,
    md26 INTEGER DEFAULT 0,
    md27 INTEGER DEFAULT 0,
    md28 INTEGER DEFAULT 0
);
CREATE INDEX usm_name ON usm (USER_NAME);

-- The one row of the sale register's settings and the report footer.
CREATE TABLE RPT (
    VATP REAL DEFAULT 0,
    DDISp REAL DEFAULT 0,
    DPASS TEXT,
    RPTS_TY TEXT COLLATE NOCASE DEFAULT ' '
);
INSERT INTO RPT (VATP, DDISp, DPASS, RPTS_TY) VALUES (0, 0, NULL, ' ');

-- Bill-number counter; only clear data resets it.
CREATE TABLE BILLG (
    BILL_NO INTEGER DEFAULT 0
);
INSERT INTO BILLG (BILL_NO) VALUES (0);

-- One row per financial year; rows are inserted with all 24 values in this order.
CREATE TABLE FFYR (
    YCODE INTEGER NOT NULL,
    year1 INTEGER,
    year2 INTEGER,
    YEAR_SPAN TEXT COLLATE NOCASE,
    fdate1 TEXT,
    fdate2 TEXT,
    remarks TEXT COLLATE NOCASE,
    cadd2 TEXT COLLATE NOCASE,
    cadd3 TEXT COLLATE NOCASE,
    cadd4 TEXT COLLATE NOCASE,
    cadd5 TEXT COLLATE NOCASE,
    cadd6 TEXT COLLATE NOCASE,
    cadd7 TEXT COLLATE NOCASE,
    cadd8 TEXT COLLATE NOCASE,
    cadd9 TEXT COLLATE NOCASE,
    cadd10 TEXT COLLATE NOCASE,
    comp_N TEXT COLLATE NOCASE,
    COMP_LOGO TEXT COLLATE NOCASE,
    D_INV_SER TEXT COLLATE NOCASE,
    D_TM1 TEXT COLLATE NOCASE,
    D_TM2 TEXT COLLATE NOCASE,
    D_TM3 TEXT COLLATE NOCASE,
    D_TM4 TEXT COLLATE NOCASE,
    CMP_DIST_STATE TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX FFYR_code ON FFYR (YCODE);

-- Words of the numbers 1 to 99 for amounts in words; no row for 0 on purpose.
CREATE TABLE num (
    num1 INTEGER NOT NULL,
    num2 TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX num_number ON num (num1);
INSERT INTO num (num1, num2) VALUES
    (1, 'One'),
    (2, 'Two'),
    (3, 'Three'),
    (4, 'Four'),
    (5, 'Five'),
    (6, 'Six'),
    (7, 'Seven'),
    (8, 'Eight'),
    (9, 'Nine'),
    (10, 'Ten'),
    (11, 'Eleven'),
    (12, 'Twelve'),
    (13, 'Thirteen'),
    (14, 'Fourteen'),
    (15, 'Fifteen'),
    (16, 'Sixteen'),
    (17, 'Seventeen'),
    (18, 'Eighteen'),
    (19, 'Nineteen'),
    (20, 'Twenty'),
    (21, 'Twenty One'),
    (22, 'Twenty Two'),
    (23, 'Twenty Three'),
    (24, 'Twenty Four'),
    (25, 'Twenty Five'),
    (26, 'Twenty Six'),
    (27, 'Twenty Seven'),
    (28, 'Twenty Eight'),
    (29, 'Twenty Nine'),
    (30, 'Thirty'),
    (31, 'Thirty One'),
    (32, 'Thirty Two'),
    (33, 'Thirty Three'),
    (34, 'Thirty Four'),
    (35, 'Thirty Five'),
    (36, 'Thirty Six'),
    (37, 'Thirty Seven'),
    (38, 'Thirty Eight'),
    (39, 'Thirty Nine'),
    (40, 'Forty'),
    (41, 'Forty One'),
    (42, 'Forty Two'),
    (43, 'Forty Three'),
    (44, 'Forty Four'),
    (45, 'Forty Five'),
    (46, 'Forty Six'),
    (47, 'Forty Seven'),
    (48, 'Forty Eight'),
    (49, 'Forty Nine'),
    (50, 'Fifty'),
    (51, 'Fifty One'),
    (52, 'Fifty Two'),
    (53, 'Fifty Three'),
    (54, 'Fifty Four'),
    (55, 'Fifty Five'),
    (56, 'Fifty Six'),
    (57, 'Fifty Seven'),
    (58, 'Fifty Eight'),
    (59, 'Fifty Nine'),
    (60, 'Sixty'),
    (61, 'Sixty One'),
    (62, 'Sixty Two'),
    (63, 'Sixty Three'),
    (64, 'Sixty Four'),
    (65, 'Sixty Five'),
    (66, 'Sixty Six'),
    (67, 'Sixty Seven'),
    (68, 'Sixty Eight'),
    (69, 'Sixty Nine'),
    (70, 'Seventy'),
    (71, 'Seventy One'),
    (72, 'Seventy Two'),
    (73, 'Seventy Three'),
    (74, 'Seventy Four'),
    (75, 'Seventy Five'),
    (76, 'Seventy Six'),
    (77, 'Seventy Seven'),
    (78, 'Seventy Eight'),
    (79, 'Seventy Nine'),
    (80, 'Eighty'),
    (81, 'Eighty One'),
    (82, 'Eighty Two'),
    (83, 'Eighty Three'),
    (84, 'Eighty Four'),
    (85, 'Eighty Five'),
    (86, 'Eighty Six'),
    (87, 'Eighty Seven'),
    (88, 'Eighty Eight'),
    (89, 'Eighty Nine'),
    (90, 'Ninety'),
    (91, 'Ninety One'),
    (92, 'Ninety Two'),
    (93, 'Ninety Three'),
    (94, 'Ninety Four'),
    (95, 'Ninety Five'),
    (96, 'Ninety Six'),
    (97, 'Ninety Seven'),
    (98, 'Ninety Eight'),
    (99, 'Ninety Nine');
