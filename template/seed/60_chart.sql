-- The chart of accounts of a new company: the general plan.
INSERT INTO vu_PC (CONT, TITLU, CODBUG) SELECT Cont, Titlu, '' FROM vu_pc_2006 ORDER BY Cont;
