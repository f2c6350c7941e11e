-- An older build stored a tax-inclusive sales return's discounted line at its rate after the
-- discount with the tax taken out, beside a discount worked on the price with the tax in it;
-- the step that gave the discount back into the amount left such a line's amount above its
-- quantity times its rate by the tax part of its discount. Such a line now stands at its
-- quantity times its rate as the price dialog works it, and its discount at what takes that
-- down to the amount after the discount the older build stored: its discount with the tax taken
-- out. Its price, discount per cent, taxable value and tax, and the return's net, postings and
-- dues, stay as stored; the return's gross and discount total are its lines' sums. A line priced
-- as this build prices it, one with an amount typed over its rate, and a return saved from its
-- bill edit window keep their figures.
UPDATE "{Y}SRR" SET AMOUNT = P.gross, Ddis_amt = ROUND(P.gross - P.net, 2)
    FROM (SELECT id, net,
                 ROUND(QTY * (U * 100 / (TAX + 100)), 2) AS gross,
                 ROUND(QTY * (ROUND(U - Dsdisp * U / 100, 2) * 100 / (TAX + 100)), 2) AS older
          FROM (SELECT L.rowid AS id, L.AMOUNT - L.Ddis_amt AS net, L.QTY, L.TAX, L.Dsdisp,
                       CASE WHEN L.D_SCH_DEALS > 0
                            THEN L.DBFD_RATE * L.D_SCH_DEALS / (L.D_SCH_DEALS + L.D_SCH_QTY)
                            ELSE L.DBFD_RATE END AS U
                FROM "{Y}SRR" AS L
                WHERE L.Ddis_amt > 0 AND L.TAX > 0 AND L.DBFD_RATE > 0
                    AND RTRIM(L.DCLASS) COLLATE BINARY IN ('IGST-TAXINCL.', 'SGST-TAXINCL.')
                    AND L.BILL_NO IN (SELECT BILL_NO FROM "{Y}DSRR" WHERE FRPM IS NULL))) AS P
    WHERE "{Y}SRR".rowid = P.id AND ABS(P.net - P.older) < 0.005
        AND ABS("{Y}SRR".AMOUNT - P.gross) >= 0.005;
UPDATE "{Y}DSRR"
    SET GROSS = (SELECT ROUND(SUM(L.AMOUNT), 2) FROM "{Y}SRR" AS L
                 WHERE L.BILL_NO = "{Y}DSRR".BILL_NO),
        D_DISC_TOT = (SELECT ROUND(SUM(COALESCE(L.Ddis_amt, 0)), 2) FROM "{Y}SRR" AS L
                      WHERE L.BILL_NO = "{Y}DSRR".BILL_NO)
    WHERE FRPM IS NULL AND D_DISC_TOT > 0
        AND BILL_NO IN (SELECT BILL_NO FROM "{Y}SRR"
                        WHERE RTRIM(DCLASS) COLLATE BINARY IN ('IGST-TAXINCL.', 'SGST-TAXINCL.'))
        AND ABS(GROSS - (SELECT SUM(L.AMOUNT) FROM "{Y}SRR" AS L
                         WHERE L.BILL_NO = "{Y}DSRR".BILL_NO)) >= 0.005;
