-- The journal of period-end and opening notes, and the two VAT rates of the general plan.
INSERT INTO Vu_JUR (COD, TITLU, TIP, FEL) VALUES ('OD', 'OPERATIUNI DIVERSE', 'D', 0);
INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (1, '4426', 19);
INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES (2, '4427', 19);
