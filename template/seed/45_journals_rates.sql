-- The journal of period-end and opening notes, and today's VAT rates, 21 % and 11 %, each on
-- its own analytics of the deductible and the collected VAT account, so that the VAT return
-- splits them. The standard rate comes first, as the entry forms offer the first rate.
INSERT INTO Vu_JUR (COD, TITLU, TIP, FEL) VALUES ('OD', 'OPERATIUNI DIVERSE', 'D', 0);
INSERT INTO vu_COTE (COD, CONT, PROCENT) VALUES
    (1, '4426.21', 21), (2, '4427.21', 21), (3, '4426.11', 11), (4, '4427.11', 11);
