-- A sales return's lines stand at their price and amount before the discount, as the sale's do,
-- and the net takes the discount off. A return an older build stored with its lines after the
-- discount (its lines' amounts short of its gross by its discount) gets the discount back into
-- each discounted line's amount, so that its amount less its discount, which its net, postings
-- and dues were made of, reads as stored; its rate becomes its price before the discount. A
-- return already stored before the discount, and one saved from its bill edit window, keep
-- their figures.
UPDATE "{Y}SRR" SET AMOUNT = AMOUNT + Ddis_amt, RATE = COALESCE(dpr_ex_tx, RATE)
    WHERE Ddis_amt > 0 AND BILL_NO IN (
        SELECT D.BILL_NO FROM "{Y}DSRR" AS D
        WHERE D.FRPM IS NULL AND D.D_DISC_TOT > 0
            AND D.GROSS - (SELECT SUM(L.AMOUNT) FROM "{Y}SRR" AS L WHERE L.BILL_NO = D.BILL_NO)
                > D.D_DISC_TOT / 2);
