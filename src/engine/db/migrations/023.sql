-- The books count what a payment or receipt line paid on its bill at its save, kept beside the
-- line, and never read a bill paid by a number alone: a line now keeps a number no bill carries
-- as typed. An older build kept a number only for what the line paid on that bill, so each
-- stored line that names a bill of its book paid it its amount; any other paid nothing.
ALTER TABLE "{Y}PAYMENT" ADD COLUMN SETTLED REAL;
ALTER TABLE "{Y}RECEIVE" ADD COLUMN SETTLED REAL;
UPDATE "{Y}PAYMENT" SET SETTLED = CASE
    WHEN debit > 0 AND M_VOUCHER > 0
         AND EXISTS (SELECT 1 FROM "{Y}DPUR" d WHERE d.BILL_NO = "{Y}PAYMENT".M_VOUCHER)
    THEN debit ELSE 0 END
    WHERE SETTLED IS NULL;
UPDATE "{Y}RECEIVE" SET SETTLED = CASE
    WHEN AMOUNT > 0 AND D_SALE_BILL > 0
         AND EXISTS (SELECT 1 FROM "{Y}DSALE" d WHERE d.BILL_NO = "{Y}RECEIVE".D_SALE_BILL)
    THEN AMOUNT ELSE 0 END
    WHERE SETTLED IS NULL;
