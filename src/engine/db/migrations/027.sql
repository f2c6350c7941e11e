-- The exam list keeps each exam's maximum marks, which the result card prints after its heading.
ALTER TABLE WTM ADD COLUMN dmarks TEXT;
