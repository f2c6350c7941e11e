-- Report layouts and rates that come with the data file, and the reminder schedule.
-- One table each for all years: no year prefix.

-- Which account group fills each slot of the profit and loss account. The drill-down of a slot
-- names its group by these same texts, so they must match the groups as the accounts carry them.
CREATE TABLE PL_DATA (
    GP_NAME TEXT COLLATE NOCASE,
    D_GP_SL INTEGER
);
INSERT INTO PL_DATA (GP_NAME, D_GP_SL) VALUES
    ('Purchase Account', 1),
    ('Sales Account', 2),
    ('Expence(Direct)', 3),
    ('Income(Direct)', 4),
    ('Expence(Indirect)', 5),
    ('Income(Indirect)', 6);

-- Which primary group fills each line of the balance sheet: 2 capital, 3 fixed assets,
-- 4 current liabilities, 5 current assets. Compared with the accounts' primary group.
CREATE TABLE bL_DATA (
    GP_NAME TEXT COLLATE NOCASE,
    D_GP_SL INTEGER
);
INSERT INTO bL_DATA (GP_NAME, D_GP_SL) VALUES
    ('Capital A/C', 2),
    ('Fixed Assets', 3),
    ('Current Liability', 4),
    ('Current Assets', 5);

-- The four fixed tax rates of the bill-wise register on fixed rates; one row, 0 until the shop
-- sets them.
CREATE TABLE TAX_MAST (
    dtx1_per REAL,
    dtx2_per REAL,
    dtx3_per REAL,
    DTx4_PER REAL
);
INSERT INTO TAX_MAST (dtx1_per, dtx2_per, dtx3_per, DTx4_PER) VALUES (0, 0, 0, 0);

-- Reminder schedule. Rows are only appended: a rescheduled reminder adds a row under the same
-- number, so REMI_NO is not unique.
CREATE TABLE REMIN (
    REMI_NO INTEGER,
    RDATE TEXT,
    DES TEXT COLLATE NOCASE,
    CP TEXT COLLATE NOCASE,
    DTIME TEXT COLLATE NOCASE,
    DTIME2 TEXT COLLATE NOCASE,
    D_MOB TEXT COLLATE NOCASE,
    D_rep TEXT COLLATE NOCASE
);
CREATE INDEX REMIN_number ON REMIN (REMI_NO);
CREATE INDEX REMIN_date ON REMIN (RDATE);
