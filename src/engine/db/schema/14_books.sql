-- The account the rupee rounding of a bill's dues is posted to, so that every bill's postings
-- balance to the paisa. Marked "A" like the other fixed accounts, so its name and group stay.
INSERT INTO "{Y}ACCOUNT" VALUES
    ('Round Off', ' ', 'Expence(Indirect)', 0, 'D', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
     ' ', ' ', ' ', ' ', 'ACCOUNT', 'Expence(Indirect)', 0, 'A', ' ');
