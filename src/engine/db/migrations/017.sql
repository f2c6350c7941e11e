-- The HSN register counts a minus line negative: its index holds the line's minus mark too, so
-- the register still reads a period's lines from the index alone.
DROP INDEX IF EXISTS "{Y}SALES_hsn";
DROP INDEX IF EXISTS "{Y}PUR_hsn";
CREATE INDEX "{Y}SALES_hsn" ON "{Y}SALES" (D_HSN_CODE COLLATE BINARY, DCLASS COLLATE BINARY, TAX, BILL_DT COLLATE RTRIM, QTY, dpr_ex_tx_amt, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_QTY_SIN);
CREATE INDEX "{Y}PUR_hsn" ON "{Y}PUR" (D_HSN_CODE COLLATE BINARY, DCLASS COLLATE BINARY, TAX, BILL_DT COLLATE RTRIM, QTY, dpr_ex_tx_amt, DTAX_AMT, D_CGST_AMT, D_SGST_AMT, D_QTY_SIN);
