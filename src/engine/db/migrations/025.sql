-- The purchase and its return keep the party's first address line in DAD1 and the second in
-- DFNAME, where their bill edit windows put them; an older build kept them the other way
-- round. Their stored lines change places once, so that each line reads back as it was typed.
UPDATE "{Y}PUR" SET DFNAME = DAD1, DAD1 = DFNAME;
UPDATE "{Y}PRR" SET DFNAME = DAD1, DAD1 = DFNAME;
