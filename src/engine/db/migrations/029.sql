-- A fee bill keeps the bank of its cheque or draft and the bank's date, which its receipt prints;
-- an older build kept neither, so each bill it stored stands with both blank, as a bill saved
-- without them.
ALTER TABLE "{Y}FEESALE" ADD COLUMN DBANK TEXT COLLATE NOCASE;
ALTER TABLE "{Y}FEESALE" ADD COLUMN DBKDT TEXT COLLATE NOCASE;
UPDATE "{Y}FEESALE" SET DBANK = COALESCE(DBANK, ' '), DBKDT = COALESCE(DBKDT, ' ');
