-- A breakage/expiry entry's lines carry its remark, which its list shows and by which "CANCEL"
-- marks it cancelled; an older build left them blank. They take the remark of their header.
UPDATE "{Y}ST_RET" SET BL_REM = (SELECT h.d_pty_bill FROM "{Y}ST_DRET" h
                                 WHERE h.BILL_NO = "{Y}ST_RET".BILL_NO
                                 ORDER BY h.rowid LIMIT 1)
    WHERE COALESCE(BL_REM, ' ') = ' '
      AND EXISTS (SELECT 1 FROM "{Y}ST_DRET" h
                  WHERE h.BILL_NO = "{Y}ST_RET".BILL_NO AND COALESCE(h.d_pty_bill, '') <> '');
