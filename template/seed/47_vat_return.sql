-- The VAT return on form 300, rows 1 to 37, in four sections: collected VAT (1-12), deducted
-- VAT (13-29), the difference of the period (30-31), and the balances carried from the previous
-- return with the final balance (32-37). The computation gives rows 5, 10, 12, 16, 24, 29, 33
-- and 35 fixed sums, which their operands repeat, and itself writes rows 25, 30, 31, 36 and 37,
-- which have no operands. Detail rows read VAT accounts with their analytics, each account at its
-- own rate: the standard rate's row today's 21 % analytic and, for the periods before August
-- 2025, the synthetic account at 19 % (and its analytics no closer operand reads); the reduced
-- rates' row today's 11 % analytic and the earlier 9 and 5 % ones; over the previous period the
-- VAT payable (4423) and recoverable (4424). The other detail rows have no account and are typed in the correction
-- window. The balances (rows 30 to 37) carry VAT alone.
INSERT INTO VU_TLST (CODE, Form, COD_ANTET, COD_SUBSOL) VALUES (30, 'DECONT TVA', NULL, NULL);

INSERT INTO VU_LTVAT (TAXA, DENIND, VAL, TVA, LEI, COD) VALUES
    ('A. TAXA COLECTATA', 'Denumirea indicatorilor', 'Valoare', 'TVA', 'lei', 1),
    ('B. TAXA DEDUSA', 'Denumirea indicatorilor', 'Valoare', 'TVA', 'lei', 2),
    ('C. TAXA DE PLATA SAU SUMA NEGATIVA A TVA IN PERIOADA DE RAPORTARE',
     'Denumirea indicatorilor', 'Valoare', 'TVA', 'lei', 3),
    ('D. SOLDURI DIN PERIOADA PRECEDENTA SI SOLDUL TVA LA SFARSITUL PERIOADEI',
     'Denumirea indicatorilor', 'Valoare', 'TVA', 'lei', 4);

INSERT INTO VU_TROW (NROW, TROW, DRow, VAL_ACC, TVA_ACC, COD) VALUES
    (1, 'D', 'Livrari intracomunitare de bunuri, scutite conform art. 143 alin. (2) lit. a) si lit. d) din Codul fiscal', 1, 0, 1),
    (2, 'D', 'Livrari de bunuri sau prestari de servicii pentru care locul livrarii/prestarii este in afara Romaniei (in UE sau in afara UE), precum si livrari intracomunitare de bunuri, scutite conform art. 143 alin. (2) lit. b) si c) din Codul fiscal', 1, 0, 1),
    (3, 'D', 'Achizitii intracomunitare de bunuri pentru care cumparatorul este obligat la plata TVA (taxare inversa)', 1, 1, 1),
    (4, 'D', 'Bunuri si servicii achizitionate pentru care cumparatorul este obligat la plata TVA (taxare inversa)', 1, 1, 1),
    (5, 'T', 'SUB-TOTAL (rd. 1 + rd. 2 + rd. 3 + rd. 4)', 1, 1, 1),
    (6, 'D', 'Livrari de bunuri si prestari de servicii taxabile cu cota standard de 21% (19% pana la 31.07.2025)', 1, 1, 1),
    (7, 'D', 'Livrari de bunuri si prestari de servicii taxabile cu cota redusa de 11% (9% si 5% pana la 31.07.2025)', 1, 1, 1),
    (8, 'D', 'Livrari de bunuri si prestari de servicii scutite cu drept de deducere, altele decat cele de la rd. 1 si 2', 1, 0, 1),
    (9, 'D', 'Livrari de bunuri si prestari de servicii scutite fara drept de deducere', 1, 0, 1),
    (10, 'T', 'SUB-TOTAL (rd. 6 + rd. 7 + rd. 8 + rd. 9)', 1, 1, 1),
    (11, 'D', 'Regularizari taxa colectata', 1, 1, 1),
    (12, 'T', 'TOTAL TAXA COLECTATA (rd. 5 + rd. 10 + rd. 11)', 1, 1, 1),
    (13, 'D', 'Achizitii intracomunitare de bunuri pentru care cumparatorul este obligat la plata TVA (taxare inversa)', 1, 1, 2),
    (14, 'D', 'Bunuri si servicii achizitionate pentru care cumparatorul este obligat la plata TVA (taxare inversa)', 1, 1, 2),
    (15, 'D', 'Regularizari privind achizitiile pentru care cumparatorul este obligat la plata TVA (taxare inversa)', 1, 1, 2),
    (16, 'T', 'SUB-TOTAL (rd. 13 + rd. 14 + rd. 15)', 1, 1, 2),
    (17, 'T', 'Taxa dedusa aferenta operatiunilor de la rd. 16', 0, 1, 2),
    (18, 'D', 'Achizitii de bunuri si servicii taxabile cu cota standard de 21% (19% pana la 31.07.2025)', 1, 1, 2),
    (19, 'D', 'Achizitii de bunuri si servicii taxabile cu cota redusa de 11% (9% si 5% pana la 31.07.2025)', 1, 1, 2),
    (20, 'D', 'Achizitii de bunuri si servicii scutite de taxa sau neimpozabile', 1, 0, 2),
    (21, 'D', 'Importuri de bunuri, cu taxa achitata in vama', 1, 1, 2),
    (22, 'D', 'Alte achizitii de bunuri si servicii taxabile, altele decat cele de la rd. 18, 19 si 21', 1, 1, 2),
    (23, 'D', 'Ajustari ale bazei de impozitare si ale taxei aferente achizitiilor de la rd. 18 - 22', 1, 1, 2),
    (24, 'T', 'SUB-TOTAL (rd. 18 + rd. 19 + rd. 20 + rd. 21 + rd. 22 + rd. 23)', 1, 1, 2),
    (25, 'D', 'SUB-TOTAL TAXA DEDUSA CONFORM PRO RATA (rd. 24 x pro rata)', 0, 1, 2),
    (26, 'D', 'Taxa efectiv restituita cumparatorilor straini, inclusiv comisionul unitatilor autorizate', 0, 1, 2),
    (27, 'D', 'Regularizari taxa dedusa', 0, 1, 2),
    (28, 'D', 'Ajustari conform pro rata / ajustari de taxa', 0, 1, 2),
    (29, 'T', 'TOTAL TAXA DEDUSA (rd. 17 + rd. 25 + rd. 26 + rd. 27 + rd. 28)', 0, 1, 2),
    (30, 'D', 'Suma negativa a TVA in perioada de raportare (rd. 29 - rd. 12)', 0, 1, 3),
    (31, 'D', 'Taxa de plata in perioada de raportare (rd. 12 - rd. 29)', 0, 1, 3),
    (32, 'D', 'Soldul TVA de plata din decontul perioadei fiscale precedente, neachitat pana la data depunerii decontului', 0, 1, 4),
    (33, 'T', 'TVA de plata cumulat (rd. 31 + rd. 32)', 0, 1, 4),
    (34, 'D', 'Soldul sumei negative a TVA reportat din perioada precedenta, pentru care nu s-a solicitat rambursare', 0, 1, 4),
    (35, 'T', 'Suma negativa a TVA cumulata (rd. 30 + rd. 34)', 0, 1, 4),
    (36, 'D', 'Sold suma negativa a TVA la sfarsitul perioadei de raportare (rd. 35 - rd. 33)', 0, 1, 4),
    (37, 'D', 'Sold TVA de plata la sfarsitul perioadei de raportare (rd. 33 - rd. 35)', 0, 1, 4);

-- Total rows: the rows they add.
INSERT INTO VU_TDES (NROW, OPER_NR, SEMN) VALUES
    (5, '1', '+'), (5, '2', '+'), (5, '3', '+'), (5, '4', '+'),
    (10, '6', '+'), (10, '7', '+'), (10, '8', '+'), (10, '9', '+'),
    (12, '5', '+'), (12, '10', '+'), (12, '11', '+'),
    (16, '13', '+'), (16, '14', '+'), (16, '15', '+'),
    (17, '16', '+'),
    (24, '18', '+'), (24, '19', '+'), (24, '20', '+'), (24, '21', '+'), (24, '22', '+'),
    (24, '23', '+'),
    (29, '17', '+'), (29, '25', '+'), (29, '26', '+'), (29, '27', '+'), (29, '28', '+'),
    (33, '31', '+'), (33, '32', '+'),
    (35, '30', '+'), (35, '34', '+');

-- Detail rows: the VAT collected and deducted over the period at the standard and at the reduced
-- rates, today's and the earlier ones, and the VAT payable (credit balance) and recoverable
-- (debit balance) of the year before it.
INSERT INTO VU_TDES (NROW, OPER_NR, SEMN, PERIOADA, CD) VALUES
    (6, '4427.21', '+', 'C', 'C'), (6, '4427', '+', 'C', 'C'),
    (7, '4427.11', '+', 'C', 'C'), (7, '4427.09', '+', 'C', 'C'), (7, '4427.05', '+', 'C', 'C'),
    (18, '4426.21', '+', 'C', 'D'), (18, '4426', '+', 'C', 'D'),
    (19, '4426.11', '+', 'C', 'D'), (19, '4426.09', '+', 'C', 'D'), (19, '4426.05', '+', 'C', 'D'),
    (32, '4423', '+', 'P', 'C'),
    (34, '4424', '+', 'P', 'D');
