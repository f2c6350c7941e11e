-- Dues to the paisa: each stored sale and purchase bill's DUES becomes what the ledger holds for
-- it, the dues its own save posted to its party (the party's row against the trade account)
-- less exactly what receipt or payment voucher lines settled on it; an older build rounded that
-- to whole rupees. A cancelled bill keeps its 0, and a bill that posted nothing to its party
-- owes nothing and keeps what it has.
UPDATE "{Y}DSALE" AS D SET DUES = ROUND(O.own - COALESCE(S.settled, 0), 2)
FROM (SELECT BILL_NO AS bill, NAME AS party, SUM(COALESCE(DEBIT, 0) - COALESCE(CREDIT, 0)) AS own
      FROM "{Y}LEDGER" WHERE ETYPE = 'SALES' AND BILL_NO > 0 AND ac_name1 = 'Sales Account'
      GROUP BY BILL_NO, NAME) AS O
LEFT JOIN (SELECT D_SALE_BILL AS bill, SUM(AMOUNT) AS settled FROM "{Y}RECEIVE"
           WHERE AMOUNT > 0 GROUP BY D_SALE_BILL) AS S ON S.bill = O.bill
WHERE O.bill = D.BILL_NO AND O.party = D.WT_NAME AND COALESCE(D.BREMARK, '') <> 'CANCEL';
UPDATE "{Y}DPUR" AS D SET DUES = ROUND(O.own - COALESCE(S.settled, 0), 2)
FROM (SELECT PBILL_NO AS bill, NAME AS party, SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) AS own
      FROM "{Y}LEDGER" WHERE ETYPE = 'PURCHASE' AND PBILL_NO > 0 AND ac_name1 = 'Purchase Account'
      GROUP BY PBILL_NO, NAME) AS O
LEFT JOIN (SELECT M_VOUCHER AS bill, SUM(debit) AS settled FROM "{Y}PAYMENT"
           WHERE debit > 0 GROUP BY M_VOUCHER) AS S ON S.bill = O.bill
WHERE O.bill = D.BILL_NO AND O.party = D.WT_NAME AND COALESCE(D.BREMARK, '') <> 'CANCEL';
