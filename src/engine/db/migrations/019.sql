-- A table bill keeps the VAT per cent it was charged at; a bill saved before has none, and its
-- VAT amount stands for it.
ALTER TABLE DSALE ADD COLUMN TX_PER REAL;
