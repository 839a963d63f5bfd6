-- The one parameters row of a new company: financial year 2026, entry period the whole year,
-- general chart-of-accounts plan, head office.
INSERT INTO vu_PAR (
    DATAIN, DATASN, DATAIN1, DATASN1, DATAIC, DATASC,
    Capital, IMO, STOC, CHELT, VENIT,
    PROFIT, Furniz, FurnizoriImobilizari, Client, Debitori, Creditori, Banca, Casa,
    TVAVanzare, TVACumparare, TVANeexigibila, VENEXPORT, VENSCCUDED, VENSCFARADED,
    CDIFCONV, VDIFCONV, CONTVenitDifConversie, CONTCheltDifConversie,
    EsteCentru, Abatere, CODSucursalaInNote, ProcPenalizare)
VALUES (
    '2026-01-01', '2026-12-31', '2027-01-01', '2027-12-31', '2026-01-01', '2026-12-31',
    '1', '2', '3', '6', '7',
    '121', '401', '404', '4111', '461', '462', '5121', '5311',
    '4427', '4426', '4428', '542', NULL, NULL,
    '665', '765', NULL, NULL,
    1, 0, -1, 0);

-- The one identity row. VERSIUNE stays Null until the new-company stamp writes it.
INSERT INTO Vu_Info (DENUMIRE, PLATITVA, PlanC, VERSIUNE)
VALUES ('SOCIETATE NOUA', 'D', 0, NULL);
