-- A new data file is ready for its first day: the receipt and the notes offer every party, a
-- line is taxed after its discount (a GST invoice's taxable value), a sale prints on format 4,
-- whose invoice shows the CGST and SGST (or IGST) of each rate with the HSN, and the batch
-- boxes and the batch list carry their captions. Files made earlier keep what they hold.
UPDATE RPTSS SET SC_V_REC_YN = 'A', D_TAX_AFD = 1, RPT_NO = 4,
    D_OTH_FLD1 = 'MRP', D_OTH_FLD2 = 'SALE PRICE', D_OTH_FLD3 = 'STOCK QTY',
    D_OTH_FLD4 = 'BATCH NO', D_OTH_FLD5 = 'EXPIRY DATE', D_OTH_FLD6 = 'MFG DATE',
    D_OTH_FLD7 = 'PACKING SIZE';
