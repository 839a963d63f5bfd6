-- The chart of accounts of a new company: the general plan, and the analytics of the VAT rates.
INSERT INTO vu_PC (CONT, TITLU, CODBUG) SELECT Cont, Titlu, '' FROM vu_pc_2006 ORDER BY Cont;
INSERT INTO vu_PC (CONT, TITLU, CODBUG) VALUES
    ('4426.21', 'TVA deductibilă 21%', ''), ('4426.11', 'TVA deductibilă 11%', ''),
    ('4427.21', 'TVA colectată 21%', ''), ('4427.11', 'TVA colectată 11%', '');
