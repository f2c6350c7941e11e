-- The bill-wise register on fixed rates reads its four rates from TAX_MAST: a data file without
-- the table, or with no row in it, gets one row of rates at 0 until the shop sets them.
CREATE TABLE IF NOT EXISTS TAX_MAST (
    dtx1_per REAL,
    dtx2_per REAL,
    dtx3_per REAL,
    DTx4_PER REAL
);
INSERT INTO TAX_MAST (dtx1_per, dtx2_per, dtx3_per, DTx4_PER)
    SELECT 0, 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM TAX_MAST);
