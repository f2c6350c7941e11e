-- The entry windows' pick lists read names with their codes or groups from an index alone; the
-- condition, true of every row, keeps the indexes out of every other statement's plan.
CREATE INDEX IF NOT EXISTS "{Y}ACCOUNT_pick" ON "{Y}ACCOUNT" (NAME, AC_GROUP) WHERE typeof(NAME) <> 'pick';
CREATE INDEX IF NOT EXISTS "{Y}SCHEEM_pick" ON "{Y}SCHEEM" (SG_NAME, SG_CODE) WHERE typeof(SG_NAME) <> 'pick';
