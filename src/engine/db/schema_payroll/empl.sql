-- Payroll company file (EMPL.db) schema; not part of the main data file.
-- The payroll returns read the first row for the establishment's identity.

-- The payroll company's name and its provident fund and ESI codes.
CREATE TABLE COMPANY (
    comp_name TEXT COLLATE NOCASE,
    compa_code TEXT COLLATE NOCASE,
    group_code TEXT COLLATE NOCASE,
    esi_code TEXT COLLATE NOCASE
);
