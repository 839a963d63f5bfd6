-- Operation codes, numbered by hundreds per kind: purchases, sales, receipts, payments,
-- financial operations, sundry operations, partner accounts, VAT accounts, opening balances.
INSERT INTO vu_oper (COD, DENUMIRE, TIP, CONT) VALUES
    (101, 'ACHIZITIE MARFURI', 'C', '371'),
    (102, 'ACHIZITIE MATERII PRIME', 'C', '301'),
    (103, 'ACHIZITIE MATERIALE CONSUMABILE', 'C', '302'),
    (104, 'ACHIZITIE SERVICII', 'C', '628'),
    (105, 'ACHIZITIE IMOBILIZARI CORPORALE', 'C', '2131'),

    (201, 'VANZARE MARFURI', 'V', '707'),
    (202, 'VANZARE PRODUSE FINITE', 'V', '701'),
    (203, 'PRESTARI SERVICII', 'V', '704'),
    (204, 'VENITURI DIN CHIRII', 'V', '706'),

    (301, 'INCASARE DE LA CLIENTI', 'I', '4111'),
    (302, 'INCASARE AVANS DE LA CLIENTI', 'I', '419'),
    (303, 'INCASARE DE LA DEBITORI DIVERSI', 'I', '461'),

    (401, 'PLATA CATRE FURNIZORI', 'P', '401'),
    (402, 'PLATA AVANS CATRE FURNIZORI', 'P', '409'),
    (403, 'PLATA SALARII', 'P', '421'),
    (404, 'PLATA IMPOZIT PE SALARII', 'P', '444'),
    (405, 'PLATA TVA', 'P', '4423'),

    (501, 'DOBANZI PLATITE', 'O', '666'),
    (502, 'DOBANZI INCASATE', 'O', '766'),
    (503, 'COMISIOANE BANCARE', 'O', '627'),
    (504, 'DEPUNERE NUMERAR IN BANCA', 'O', '581'),

    (601, 'AMORTIZARE IMOBILIZARI', 'D', '6811'),
    (602, 'CONSUM MATERII PRIME', 'D', '601'),
    (603, 'DESCARCARE GESTIUNE MARFURI', 'D', '607'),
    (604, 'SALARII DATORATE', 'D', '641'),

    (701, 'FURNIZORI', 'F', '401'),
    (702, 'FURNIZORI DE IMOBILIZARI', 'F', '404'),
    (703, 'FURNIZORI - DEBITORI', 'F', '409'),
    (704, 'CLIENTI', 'F', '4111'),
    (705, 'CLIENTI - CREDITORI', 'F', '419'),
    (706, 'DEBITORI DIVERSI', 'F', '461'),
    (707, 'CREDITORI DIVERSI', 'F', '462'),
    (708, 'AVANSURI DE TREZORERIE', 'F', '542'),

    (801, 'TVA DE PLATA', 'T', '4423'),
    (802, 'TVA DE RECUPERAT', 'T', '4424'),
    (803, 'TVA DEDUCTIBILA', 'T', '4426'),
    (804, 'TVA COLECTATA', 'T', '4427'),
    (805, 'TVA NEEXIGIBILA', 'T', '4428'),

    (901, 'SOLDURI INITIALE', 'S', NULL);
