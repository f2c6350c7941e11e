-- The student master keeps the bus stop of a student who takes the bus.
ALTER TABLE "{Y}AGEN" ADD COLUMN dspcat TEXT COLLATE NOCASE;
