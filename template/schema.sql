-- Structure of a company file. Columns are in the order that code copying rows by position
-- relies on. Texts compare without regard to letter case: codes and other texts with NOCASE
-- (ASCII letters only), the names people type (users, passwords, partners) with RO_NOCASE,
-- the program's collation (any letter, Romanian order, ş/ș and ţ/ț alike), which every handle
-- of the program registers and which a tool without it cannot use; yes/no columns hold -1 and
-- 0; dates are ISO text.

-- Company parameters: exactly one row.
CREATE TABLE vu_PAR (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    -- financial years N and N+1, and the entry period
    DATAIN DATE,
    DATASN DATE,
    DATAIN1 DATE,
    DATASN1 DATE,
    DATAIC DATE,
    DATASC DATE,
    -- account classes: one class digit each
    Capital TEXT(1) COLLATE NOCASE,
    IMO TEXT(1) COLLATE NOCASE,
    STOC TEXT(1) COLLATE NOCASE,
    CHELT TEXT(1) COLLATE NOCASE,
    VENIT TEXT(1) COLLATE NOCASE,
    -- key accounts: account codes, Null when not set
    PROFIT TEXT(16) COLLATE NOCASE,
    Furniz TEXT(16) COLLATE NOCASE,
    FurnizoriImobilizari TEXT(16) COLLATE NOCASE,
    Client TEXT(16) COLLATE NOCASE,
    Debitori TEXT(16) COLLATE NOCASE,
    Creditori TEXT(16) COLLATE NOCASE,
    Banca TEXT(16) COLLATE NOCASE,
    Casa TEXT(16) COLLATE NOCASE,
    TVAVanzare TEXT(16) COLLATE NOCASE,
    TVACumparare TEXT(16) COLLATE NOCASE,
    TVANeexigibila TEXT(16) COLLATE NOCASE,
    VENEXPORT TEXT(16) COLLATE NOCASE,  -- treasury advances
    VENSCCUDED TEXT(16) COLLATE NOCASE,
    VENSCFARADED TEXT(16) COLLATE NOCASE,
    CDIFCONV TEXT(16) COLLATE NOCASE,
    VDIFCONV TEXT(16) COLLATE NOCASE,
    CONTVenitDifConversie TEXT(16) COLLATE NOCASE,
    CONTCheltDifConversie TEXT(16) COLLATE NOCASE,
    -- 1 head office, 0 branch; any non-zero value is a head office
    EsteCentru INTEGER,
    -- settlement tolerance, lei
    Abatere REAL,
    -- cost-centre code only on expense and revenue lines
    CODSucursalaInNote BOOLEAN DEFAULT 0,
    -- default late-payment penalty, percent per day
    ProcPenalizare REAL
);

-- Company identity and structure version: exactly one row.
CREATE TABLE Vu_Info (
    DENUMIRE TEXT(35) COLLATE NOCASE,
    NREGCOM TEXT(30) COLLATE NOCASE,
    CAPSOC TEXT(20) COLLATE NOCASE,
    FP TEXT(4) COLLATE NOCASE,
    RAMURA TEXT(4) COLLATE NOCASE,
    PLATITVA TEXT(1) COLLATE NOCASE,  -- "D" or "N"
    TIP TEXT(4) COLLATE NOCASE,
    CODFISCAL TEXT(14) COLLATE NOCASE,
    BANCA TEXT(35) COLLATE NOCASE,
    CONTBANCAR TEXT(30) COLLATE NOCASE,
    TITULAR TEXT(4) COLLATE NOCASE,
    DEPARTAMEN TEXT(10) COLLATE NOCASE,
    -- registered office
    STRADA1 TEXT(30) COLLATE NOCASE,
    NR1 TEXT(4) COLLATE NOCASE,
    BLOC1 TEXT(4) COLLATE NOCASE,
    AP1 TEXT(4) COLLATE NOCASE,
    ORAS1 TEXT(35) COLLATE NOCASE,
    SECTOR1 TEXT(3) COLLATE NOCASE,
    JUDET1 TEXT(2) COLLATE NOCASE,
    CODPOSTAL1 TEXT(10) COLLATE NOCASE,
    TELEFON1 TEXT(15) COLLATE NOCASE,
    FAX1 TEXT(15) COLLATE NOCASE,
    EMAIL1 TEXT(30) COLLATE NOCASE,
    -- place of business
    STRADA2 TEXT(30) COLLATE NOCASE,
    NR2 TEXT(4) COLLATE NOCASE,
    BLOC2 TEXT(4) COLLATE NOCASE,
    AP2 TEXT(4) COLLATE NOCASE,
    ORAS2 TEXT(35) COLLATE NOCASE,
    JUDET2 TEXT(2) COLLATE NOCASE,
    CODPOSTAL2 TEXT(10) COLLATE NOCASE,
    TELEFON2 TEXT(15) COLLATE NOCASE,
    FAX2 TEXT(15) COLLATE NOCASE,
    EMAIL2 TEXT(30) COLLATE NOCASE,
    -- chart-of-accounts plan: 0 General, 1 Bugetar, 2 Obstesc; Null reads as 0
    PlanC INTEGER,
    -- program revision that last brought the structure up to date; Null until stamped
    VERSIUNE INTEGER
);

-- Users of the company file. A name is unique without regard to letter case; rows are
-- keyed by rowid, so a name can be edited in place.
CREATE TABLE UTILIZATORI (
    NUME TEXT(10) COLLATE RO_NOCASE NOT NULL UNIQUE,
    PAROLA TEXT(10) COLLATE RO_NOCASE,
    TIP INTEGER  -- 0 all menus, 1 all but users, other values reports only
);

-- Closed months: one row per month.
CREATE TABLE VU_INCHIDERI (
    AN INTEGER NOT NULL,
    ID_LUNA INTEGER NOT NULL,  -- 1 to 12
    PRIMARY KEY (AN, ID_LUNA)
);

-- General journal: one row per line of a posted note. A note is the set of rows sharing NDI;
-- (NDI, NRLINIE) identifies a line by convention only. TVAINC stays the last column.
CREATE TABLE Vu_LINII (
    NDI INTEGER,
    NRLINIE INTEGER,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    CONT TEXT(16) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DOC TEXT(12) COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    LITM TEXT(1) COLLATE NOCASE,  -- "A" settled; Null, "" or " " open
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,  -- currency, "LEI" for lines in lei
    CURS REAL,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    CANTIT REAL,
    TERT INTEGER,  -- partner code, Null without partner
    TVA_LINREF INTEGER,
    CODOPER INTEGER,
    COTATVA REAL,  -- percent
    PROV TEXT(1) COLLATE NOCASE,
    CODCC TEXT COLLATE NOCASE,
    DATASCAD DATE,
    UTILIZATOR TEXT(10) COLLATE NOCASE,
    TIMP DATETIME,
    CodIE TEXT(1) COLLATE NOCASE,  -- "E" exported, "I" imported
    CODTREZO TEXT COLLATE NOCASE,
    CodSucursala TEXT COLLATE NOCASE,
    ID_Formula INTEGER,
    DocExplicatie TEXT COLLATE NOCASE,
    TIPDOC TEXT COLLATE NOCASE,
    TVAINC BOOLEAN DEFAULT 0  -- VAT on collection
);

-- Index names are database-wide: no other table may use these sixteen.
CREATE INDEX Cont ON Vu_LINII (CONT);
-- The lines by date, and in the entries browser's order (newest first, a note's lines in their
-- order), so that its first screen reads only its own lines.
CREATE INDEX DataNota ON Vu_LINII (DATAINR, NDI, NRLINIE DESC);
CREATE INDEX NDI ON Vu_LINII (NDI);
CREATE INDEX NrLinie ON Vu_LINII (NRLINIE);
CREATE INDEX Tert ON Vu_LINII (TERT);
CREATE INDEX Marca ON Vu_LINII (MARCA);
CREATE INDEX Doc ON Vu_LINII (DOC);
CREATE INDEX Debit ON Vu_LINII (DEBIT);
CREATE INDEX Credit ON Vu_LINII (CREDIT);
-- A partner's balances by account read from the index alone, and a partner's document.
CREATE INDEX TertSolduri ON Vu_LINII (TERT, CONT, DEBIT, CREDIT);
CREATE INDEX TertMarca ON Vu_LINII (TERT, MARCA);
-- An account's lines by date, the account trimmed as the cash register matches it.
CREATE INDEX ContTrim ON Vu_LINII (trim(CONT), DATAINR);
-- A journal's lines by date, without the other journals' lines of those days.
CREATE INDEX JurnalData ON Vu_LINII (JURNAL, DATAINR);
-- The partner lines of an account by date, with all a partner balance reads of them, so that
-- the days a period cuts are read from this index alone.
CREATE INDEX ContDataTert ON Vu_LINII (CONT, DATAINR, TERT, DOC, DEBIT, CREDIT, DEVDEBIT,
    DEVCREDIT, COD, CODBUG) WHERE TERT IS NOT NULL;
-- The lines of the collected and deductible VAT accounts and the black reversals, which the VAT
-- return's turnovers read one by one, with all it reads of them. Each condition is that of the
-- query that reads it, word for word.
CREATE INDEX LiniiDecontTva ON Vu_LINII (DATAINR, NDI, CONT, DEBIT, CREDIT, EXPL, DOC, COTATVA,
    TVA_LINREF)
    WHERE (CONT LIKE '4426%' OR CONT LIKE '4427%');
CREATE INDEX LiniiStorno ON Vu_LINII (DATAINR, CONT, DEBIT, CREDIT, COTATVA)
    WHERE EXPL = 'STORNO';

-- The documents of the open partner lines that the last year reopening carried one by one: the
-- opening note's line (NDI, NRLINIE, TERT) and the date of the document it carries. Each
-- reopening replaces the rows.
CREATE TABLE Vu_RedeschidereDocumente (
    NDI INTEGER,
    NRLINIE INTEGER,
    TERT INTEGER,
    DATADOC DATE
);
CREATE INDEX RedeschidereLinie ON Vu_RedeschidereDocumente (NDI, NRLINIE);

-- A copy of fourteen columns of the journal lines that older versions refilled for the general
-- ledger. Company files keep it; nothing reads or writes it.
CREATE TABLE VU_LIN1 (
    NDI INTEGER,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    CONT TEXT(16) COLLATE NOCASE,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DOC TEXT(12) COLLATE NOCASE,
    LITM TEXT(1) COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    TERT INTEGER,
    CODOPER INTEGER
);

-- Journal lines shown by the manual marking window before its first search. It comes empty;
-- nothing writes it.
CREATE TABLE vu_LiniiMarcare (
    NDI INTEGER,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    TERT INTEGER,
    CONT TEXT(16) COLLATE NOCASE,
    DOC TEXT(12) COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    LITM TEXT(1) COLLATE NOCASE,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    COD TEXT(3) COLLATE NOCASE,
    CURS REAL,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    NRLINIE INTEGER
);

-- Journal totals: the sums of Vu_LINII by account, cost centre, currency, month
-- ('yyyy-mm' of DATAINR, a time of day ignored) and reopening flag (DOC 'redeschidere' in any
-- letter case; a Null DOC is not a reopening). Null amounts count 0. The triggers below keep it
-- in the transaction of every write of lines; a row goes when its last line goes. Keys compare
-- with IS, so Null keys group as GROUP BY groups them.
CREATE TABLE Vu_RULAJE (
    CONT TEXT(16) COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,
    LUNA TEXT(7),
    REDESCHIDERE INTEGER NOT NULL,  -- 1 reopening lines, 0 the others
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    NRLINII INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX RulajeCheie ON Vu_RULAJE (CONT, CODBUG, COD, LUNA, REDESCHIDERE);

CREATE TRIGGER RulajeAdaugare AFTER INSERT ON Vu_LINII BEGIN
    INSERT INTO Vu_RULAJE (CONT, CODBUG, COD, LUNA, REDESCHIDERE)
    SELECT NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 7),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NOT EXISTS (SELECT 1 FROM Vu_RULAJE WHERE CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG
        AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG
        AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

CREATE TRIGGER RulajeStergere AFTER DELETE ON Vu_LINII BEGIN
    UPDATE Vu_RULAJE SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG
        AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE WHERE NRLINII = 0 AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG
        AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
END;

CREATE TRIGGER RulajeModificare
AFTER UPDATE OF CONT, CODBUG, COD, DATAINR, DOC, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT
ON Vu_LINII BEGIN
    UPDATE Vu_RULAJE SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG
        AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE WHERE NRLINII = 0 AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG
        AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    INSERT INTO Vu_RULAJE (CONT, CODBUG, COD, LUNA, REDESCHIDERE)
    SELECT NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 7),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NOT EXISTS (SELECT 1 FROM Vu_RULAJE WHERE CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG
        AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG
        AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

-- Partner totals: the sums of the lines that name a partner, by partner, account, cost centre,
-- currency, month and reopening flag, kept as Vu_RULAJE is. Lines without TERT have no row.
CREATE TABLE Vu_RULAJE_TERT (
    TERT INTEGER NOT NULL,
    CONT TEXT(16) COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,
    LUNA TEXT(7),
    REDESCHIDERE INTEGER NOT NULL,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    NRLINII INTEGER NOT NULL DEFAULT 0
);
-- The indexes carry the amounts, so that the balances read them alone: RulajeTertCheie the
-- partner balances under an account, RulajeTert each partner's balance.
CREATE INDEX RulajeTertCheie ON Vu_RULAJE_TERT (CONT, TERT, CODBUG, COD, LUNA, REDESCHIDERE,
    DEBIT, CREDIT, DEVDEBIT, DEVCREDIT);
CREATE INDEX RulajeTert ON Vu_RULAJE_TERT (TERT, CONT, DEBIT, CREDIT);

CREATE TRIGGER RulajeTertAdaugare AFTER INSERT ON Vu_LINII WHEN NEW.TERT IS NOT NULL BEGIN
    INSERT INTO Vu_RULAJE_TERT (TERT, CONT, CODBUG, COD, LUNA, REDESCHIDERE)
    SELECT NEW.TERT, NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 7),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NOT EXISTS (SELECT 1 FROM Vu_RULAJE_TERT WHERE CONT IS NEW.CONT AND TERT = NEW.TERT
        AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE_TERT SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE CONT IS NEW.CONT AND TERT = NEW.TERT
        AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

CREATE TRIGGER RulajeTertStergere AFTER DELETE ON Vu_LINII WHEN OLD.TERT IS NOT NULL BEGIN
    UPDATE Vu_RULAJE_TERT SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE CONT IS OLD.CONT AND TERT = OLD.TERT
        AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE_TERT WHERE NRLINII = 0 AND CONT IS OLD.CONT AND TERT = OLD.TERT
        AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
END;

-- An update is the old line's removal then the new line's addition; each half only for a
-- line that names a partner (a Null TERT matches no row and adds none).
CREATE TRIGGER RulajeTertModificare
AFTER UPDATE OF TERT, CONT, CODBUG, COD, DATAINR, DOC, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT
ON Vu_LINII BEGIN
    UPDATE Vu_RULAJE_TERT SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE CONT IS OLD.CONT AND TERT = OLD.TERT
        AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE_TERT WHERE NRLINII = 0 AND CONT IS OLD.CONT AND TERT = OLD.TERT
        AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD AND LUNA IS substr(OLD.DATAINR, 1, 7)
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    INSERT INTO Vu_RULAJE_TERT (TERT, CONT, CODBUG, COD, LUNA, REDESCHIDERE)
    SELECT NEW.TERT, NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 7),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NEW.TERT IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Vu_RULAJE_TERT
        WHERE CONT IS NEW.CONT AND TERT = NEW.TERT
        AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE_TERT SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE CONT IS NEW.CONT AND TERT = NEW.TERT
        AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD AND LUNA IS substr(NEW.DATAINR, 1, 7)
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

-- Day totals: the sums of the lines by account, cost centre, currency, day ('yyyy-mm-dd' of
-- DATAINR, a time of day ignored) and reopening flag, kept as Vu_RULAJE is, so that the days
-- of a month a period cuts are read without its lines.
CREATE TABLE Vu_RULAJE_ZI (
    CONT TEXT(16) COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,
    ZI TEXT(10),
    REDESCHIDERE INTEGER NOT NULL,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    NRLINII INTEGER NOT NULL DEFAULT 0
);
-- With the amounts, so that the days a period cuts are read from the index alone.
CREATE INDEX RulajeZiCheie ON Vu_RULAJE_ZI (ZI, CONT, CODBUG, COD, REDESCHIDERE, DEBIT, CREDIT,
    DEVDEBIT, DEVCREDIT);

CREATE TRIGGER RulajeZiAdaugare AFTER INSERT ON Vu_LINII BEGIN
    INSERT INTO Vu_RULAJE_ZI (CONT, CODBUG, COD, ZI, REDESCHIDERE)
    SELECT NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 10),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NOT EXISTS (SELECT 1 FROM Vu_RULAJE_ZI WHERE ZI IS substr(NEW.DATAINR, 1, 10)
        AND CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE_ZI SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE ZI IS substr(NEW.DATAINR, 1, 10)
        AND CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

CREATE TRIGGER RulajeZiStergere AFTER DELETE ON Vu_LINII BEGIN
    UPDATE Vu_RULAJE_ZI SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE ZI IS substr(OLD.DATAINR, 1, 10)
        AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE_ZI WHERE NRLINII = 0 AND ZI IS substr(OLD.DATAINR, 1, 10)
        AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
END;

CREATE TRIGGER RulajeZiModificare
AFTER UPDATE OF CONT, CODBUG, COD, DATAINR, DOC, DEBIT, CREDIT, DEVDEBIT, DEVCREDIT
ON Vu_LINII BEGIN
    UPDATE Vu_RULAJE_ZI SET DEBIT = DEBIT - coalesce(OLD.DEBIT, 0),
        CREDIT = CREDIT - coalesce(OLD.CREDIT, 0),
        DEVDEBIT = DEVDEBIT - coalesce(OLD.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT - coalesce(OLD.DEVCREDIT, 0), NRLINII = NRLINII - 1
    WHERE ZI IS substr(OLD.DATAINR, 1, 10)
        AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_RULAJE_ZI WHERE NRLINII = 0 AND ZI IS substr(OLD.DATAINR, 1, 10)
        AND CONT IS OLD.CONT AND CODBUG IS OLD.CODBUG AND COD IS OLD.COD
        AND REDESCHIDERE = (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    INSERT INTO Vu_RULAJE_ZI (CONT, CODBUG, COD, ZI, REDESCHIDERE)
    SELECT NEW.CONT, NEW.CODBUG, NEW.COD, substr(NEW.DATAINR, 1, 10),
        (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    WHERE NOT EXISTS (SELECT 1 FROM Vu_RULAJE_ZI WHERE ZI IS substr(NEW.DATAINR, 1, 10)
        AND CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere'));
    UPDATE Vu_RULAJE_ZI SET DEBIT = DEBIT + coalesce(NEW.DEBIT, 0),
        CREDIT = CREDIT + coalesce(NEW.CREDIT, 0),
        DEVDEBIT = DEVDEBIT + coalesce(NEW.DEVDEBIT, 0),
        DEVCREDIT = DEVCREDIT + coalesce(NEW.DEVCREDIT, 0), NRLINII = NRLINII + 1
    WHERE ZI IS substr(NEW.DATAINR, 1, 10)
        AND CONT IS NEW.CONT AND CODBUG IS NEW.CODBUG AND COD IS NEW.COD
        AND REDESCHIDERE = (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

-- Partner documents: the lines of the class 4 accounts (partners, taxes, payroll), reopening
-- lines left out, by partner (0 for none), account and reference (its key ref_key: white space
-- around it off, letters of any alphabet in lower case; '' for none). A reference is one row (ZI '', SEMN 0); the lines without
-- one are grouped by day and side (SEMN 1 debit, -1 credit, 0 a zero amount); SEMN 2 (REF and ZI
-- '') holds all the lines of the partner on the account. Days are 'yyyy-mm-dd' of DATAINR.
-- Kept by the triggers below in the transaction of every write of lines, row for row as
-- data::remakeJournalTotals makes them from the lines.
CREATE TABLE Vu_DOCUMENTE_TERT (
    TERT INTEGER NOT NULL,
    CONT TEXT(16) NOT NULL COLLATE NOCASE,
    REF TEXT NOT NULL,
    ZI TEXT NOT NULL,
    SEMN INTEGER NOT NULL,
    SUMA REAL NOT NULL DEFAULT 0,  -- debit less credit
    ZI_DEBIT TEXT,  -- first day of a debit line, of a credit line, of any line
    ZI_CREDIT TEXT,
    ZI_PRIMA TEXT NOT NULL,
    NRLINII INTEGER NOT NULL DEFAULT 0,
    NECONFORME INTEGER NOT NULL DEFAULT 0,  -- lines without a text day or not in whole bani
    CONTURI INTEGER NOT NULL DEFAULT 0,  -- 1: the partner's reference is on other accounts too
    PRIMARY KEY (TERT, REF, CONT, ZI, SEMN)
);
-- The documents still open (and those whose reference other accounts share), read from the index
-- alone; the partners' accounts, by an index without a column a posted line changes.
CREATE INDEX DocumenteTertDeschise ON Vu_DOCUMENTE_TERT (ZI_PRIMA, TERT, CONT, REF, ZI, SUMA,
    ZI_DEBIT, ZI_CREDIT) WHERE (round(SUMA, 2) <> 0 OR CONTURI <> 0) AND SEMN <> 2;
CREATE INDEX DocumenteTertConturi ON Vu_DOCUMENTE_TERT (TERT, CONT) WHERE SEMN = 2;
CREATE INDEX DocumenteTertNeconforme ON Vu_DOCUMENTE_TERT (NECONFORME) WHERE NECONFORME <> 0;
-- The rows of the accounts the dashboard ages by root (payroll, dividends, profit tax).
-- A wider pattern than the roots: an IN list here would be built again for every row written.
CREATE INDEX DocumenteTertRadacini ON Vu_DOCUMENTE_TERT (CONT, REF, ZI, ZI_PRIMA, SUMA)
    WHERE CONT GLOB '4[2345][1457]*' AND SEMN <> 2;

-- An addition upserts the line's document and its account's row in one statement, and marks
-- the reference shared when another account of the partner holds it.
CREATE TRIGGER DocumenteTertAdaugare AFTER INSERT ON Vu_LINII
WHEN NEW.CONT LIKE '4%' AND NOT (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere') BEGIN
    INSERT INTO Vu_DOCUMENTE_TERT (TERT, CONT, REF, ZI, SEMN, SUMA, ZI_DEBIT, ZI_CREDIT,
        ZI_PRIMA, NRLINII, NECONFORME)
    SELECT coalesce(NEW.TERT, 0), NEW.CONT, coalesce(ref_key(NEW.MARCA), ''),
        CASE WHEN ref_key(NEW.MARCA) <> '' THEN '' ELSE coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN ref_key(NEW.MARCA) <> '' THEN 0 WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN 1
            WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN -1 ELSE 0 END,
        NEW.DEBIT - NEW.CREDIT,
        CASE WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        coalesce(substr(NEW.DATAINR, 1, 10), ''), 1,
        typeof(NEW.DATAINR) <> 'text' OR round(NEW.DEBIT, 2) <> NEW.DEBIT
            OR round(NEW.CREDIT, 2) <> NEW.CREDIT
    UNION ALL
    SELECT coalesce(NEW.TERT, 0), NEW.CONT, '', '', 2,
        NEW.DEBIT - NEW.CREDIT,
        CASE WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        coalesce(substr(NEW.DATAINR, 1, 10), ''), 1,
        typeof(NEW.DATAINR) <> 'text' OR round(NEW.DEBIT, 2) <> NEW.DEBIT
            OR round(NEW.CREDIT, 2) <> NEW.CREDIT
    WHERE 1
    ON CONFLICT (TERT, REF, CONT, ZI, SEMN) DO UPDATE SET SUMA = SUMA + excluded.SUMA,
        ZI_DEBIT = CASE WHEN ZI_DEBIT IS NULL OR excluded.ZI_DEBIT < ZI_DEBIT
            THEN coalesce(excluded.ZI_DEBIT, ZI_DEBIT) ELSE ZI_DEBIT END,
        ZI_CREDIT = CASE WHEN ZI_CREDIT IS NULL OR excluded.ZI_CREDIT < ZI_CREDIT
            THEN coalesce(excluded.ZI_CREDIT, ZI_CREDIT) ELSE ZI_CREDIT END,
        ZI_PRIMA = min(ZI_PRIMA, excluded.ZI_PRIMA), NRLINII = NRLINII + 1,
        NECONFORME = NECONFORME + excluded.NECONFORME;
    UPDATE Vu_DOCUMENTE_TERT SET CONTURI = 1 WHERE TERT = coalesce(NEW.TERT, 0)
        AND REF = coalesce(ref_key(NEW.MARCA), '') AND REF <> '' AND ZI = '' AND SEMN = 0
        AND CONTURI = 0 AND EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(NEW.TERT, 0) AND d.REF = coalesce(ref_key(NEW.MARCA), '')
            AND d.ZI = '' AND d.SEMN = 0 AND d.CONT <> NEW.CONT);
END;

-- A removal takes the line out of its document and of its account's row, both sought by their
-- whole key, and a row goes with its last line. The first days the line held are read again: a
-- reference's from its lines (of partner 0 and of none alike, sought by partner in three ranges
-- of references: those from the key's ASCII beginning, those that begin with white space, those
-- that begin beyond ASCII), the
-- account row's from the account's rows. A reference left on one account is no longer shared.
CREATE TRIGGER DocumenteTertStergere AFTER DELETE ON Vu_LINII
WHEN OLD.CONT LIKE '4%' AND NOT (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere') BEGIN
    UPDATE Vu_DOCUMENTE_TERT SET SUMA = SUMA - (OLD.DEBIT - OLD.CREDIT), NRLINII = NRLINII - 1,
        NECONFORME = NECONFORME - (typeof(OLD.DATAINR) <> 'text'
            OR round(OLD.DEBIT, 2) <> OLD.DEBIT OR round(OLD.CREDIT, 2) <> OLD.CREDIT)
    WHERE TERT = coalesce(OLD.TERT, 0) AND CONT = OLD.CONT
        AND REF IN (coalesce(ref_key(OLD.MARCA), ''), '')
        AND ZI IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
            ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END, '')
        AND SEMN IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN 0 WHEN OLD.DEBIT - OLD.CREDIT > 0 THEN 1
            WHEN OLD.DEBIT - OLD.CREDIT < 0 THEN -1 ELSE 0 END, 2)
        AND (SEMN = 2 OR REF = coalesce(ref_key(OLD.MARCA), '')
            AND ZI = CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
                ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END);
    DELETE FROM Vu_DOCUMENTE_TERT WHERE NRLINII = 0 AND TERT = coalesce(OLD.TERT, 0)
        AND CONT = OLD.CONT AND REF IN (coalesce(ref_key(OLD.MARCA), ''), '')
        AND ZI IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
            ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END, '')
        AND SEMN IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN 0 WHEN OLD.DEBIT - OLD.CREDIT > 0 THEN 1
            WHEN OLD.DEBIT - OLD.CREDIT < 0 THEN -1 ELSE 0 END, 2);
    UPDATE Vu_DOCUMENTE_TERT SET (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA) = (
        SELECT min(CASE WHEN S > 0 THEN D END), min(CASE WHEN S < 0 THEN D END), min(D) FROM (
            SELECT CONT, MARCA, DOC, DEBIT - CREDIT AS S, coalesce(substr(DATAINR, 1, 10), '') AS D
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0)
                AND MARCA >= ref_key_bound(ref_key(OLD.MARCA), 0)
                AND MARCA < ref_key_bound(ref_key(OLD.MARCA), 1)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0) AND MARCA > '' AND MARCA < '!'
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0) AND MARCA >= char(128)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA >= ref_key_bound(ref_key(OLD.MARCA), 0)
                AND MARCA < ref_key_bound(ref_key(OLD.MARCA), 1)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA > '' AND MARCA < '!'
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA >= char(128))
        WHERE CONT = OLD.CONT AND ref_key(MARCA) = coalesce(ref_key(OLD.MARCA), '')
            AND NOT (DOC IS NOT NULL AND lower(DOC) = 'redeschidere'))
    WHERE TERT = coalesce(OLD.TERT, 0) AND REF = coalesce(ref_key(OLD.MARCA), '')
        AND CONT = OLD.CONT AND ZI = '' AND SEMN = 0 AND REF <> ''
        AND coalesce(substr(OLD.DATAINR, 1, 10), '') IN (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA);
    UPDATE Vu_DOCUMENTE_TERT SET (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA) = (
        SELECT min(ZI_DEBIT), min(ZI_CREDIT), min(ZI_PRIMA) FROM (
            SELECT ZI_DEBIT, ZI_CREDIT, ZI_PRIMA FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(OLD.TERT, 0) AND d.REF = '' AND d.CONT = OLD.CONT
                AND d.SEMN <> 2
            UNION ALL SELECT ZI_DEBIT, ZI_CREDIT, ZI_PRIMA FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(OLD.TERT, 0) AND d.REF > '' AND d.CONT = OLD.CONT))
    WHERE TERT = coalesce(OLD.TERT, 0) AND REF = '' AND CONT = OLD.CONT AND ZI = '' AND SEMN = 2
        AND coalesce(substr(OLD.DATAINR, 1, 10), '') IN (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA);
    UPDATE Vu_DOCUMENTE_TERT SET CONTURI = 0 WHERE ref_key(OLD.MARCA) <> ''
        AND TERT = coalesce(OLD.TERT, 0) AND REF = ref_key(OLD.MARCA) AND CONTURI <> 0
        AND NOT EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT d WHERE d.TERT = Vu_DOCUMENTE_TERT.TERT
            AND d.REF = Vu_DOCUMENTE_TERT.REF AND d.ZI = '' AND d.SEMN = 0
            AND d.CONT <> Vu_DOCUMENTE_TERT.CONT);
END;

-- An update is the old line's removal then the new line's addition.
CREATE TRIGGER DocumenteTertModificare
AFTER UPDATE OF TERT, CONT, DATAINR, DOC, DEBIT, CREDIT, MARCA ON Vu_LINII BEGIN
    UPDATE Vu_DOCUMENTE_TERT SET SUMA = SUMA - (OLD.DEBIT - OLD.CREDIT), NRLINII = NRLINII - 1,
        NECONFORME = NECONFORME - (typeof(OLD.DATAINR) <> 'text'
            OR round(OLD.DEBIT, 2) <> OLD.DEBIT OR round(OLD.CREDIT, 2) <> OLD.CREDIT)
    WHERE TERT = coalesce(OLD.TERT, 0) AND CONT = OLD.CONT
        AND REF IN (coalesce(ref_key(OLD.MARCA), ''), '')
        AND ZI IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
            ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END, '')
        AND SEMN IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN 0 WHEN OLD.DEBIT - OLD.CREDIT > 0 THEN 1
            WHEN OLD.DEBIT - OLD.CREDIT < 0 THEN -1 ELSE 0 END, 2)
        AND (SEMN = 2 OR REF = coalesce(ref_key(OLD.MARCA), '')
            AND ZI = CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
                ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END) AND OLD.CONT LIKE '4%'
        AND NOT (OLD.DOC IS NOT NULL AND lower(OLD.DOC) = 'redeschidere');
    DELETE FROM Vu_DOCUMENTE_TERT WHERE NRLINII = 0 AND TERT = coalesce(OLD.TERT, 0)
        AND CONT = OLD.CONT AND REF IN (coalesce(ref_key(OLD.MARCA), ''), '')
        AND ZI IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN ''
            ELSE coalesce(substr(OLD.DATAINR, 1, 10), '') END, '')
        AND SEMN IN (CASE WHEN ref_key(OLD.MARCA) <> '' THEN 0 WHEN OLD.DEBIT - OLD.CREDIT > 0 THEN 1
            WHEN OLD.DEBIT - OLD.CREDIT < 0 THEN -1 ELSE 0 END, 2);
    UPDATE Vu_DOCUMENTE_TERT SET (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA) = (
        SELECT min(CASE WHEN S > 0 THEN D END), min(CASE WHEN S < 0 THEN D END), min(D) FROM (
            SELECT CONT, MARCA, DOC, DEBIT - CREDIT AS S, coalesce(substr(DATAINR, 1, 10), '') AS D
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0)
                AND MARCA >= ref_key_bound(ref_key(OLD.MARCA), 0)
                AND MARCA < ref_key_bound(ref_key(OLD.MARCA), 1)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0) AND MARCA > '' AND MARCA < '!'
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT = coalesce(OLD.TERT, 0) AND MARCA >= char(128)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA >= ref_key_bound(ref_key(OLD.MARCA), 0)
                AND MARCA < ref_key_bound(ref_key(OLD.MARCA), 1)
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA > '' AND MARCA < '!'
            UNION ALL SELECT CONT, MARCA, DOC, DEBIT - CREDIT, coalesce(substr(DATAINR, 1, 10), '')
            FROM Vu_LINII WHERE TERT IS NULL AND coalesce(OLD.TERT, 0) = 0
                AND MARCA >= char(128))
        WHERE CONT = OLD.CONT AND ref_key(MARCA) = coalesce(ref_key(OLD.MARCA), '')
            AND NOT (DOC IS NOT NULL AND lower(DOC) = 'redeschidere'))
    WHERE TERT = coalesce(OLD.TERT, 0) AND REF = coalesce(ref_key(OLD.MARCA), '')
        AND CONT = OLD.CONT AND ZI = '' AND SEMN = 0 AND REF <> ''
        AND coalesce(substr(OLD.DATAINR, 1, 10), '') IN (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA);
    UPDATE Vu_DOCUMENTE_TERT SET (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA) = (
        SELECT min(ZI_DEBIT), min(ZI_CREDIT), min(ZI_PRIMA) FROM (
            SELECT ZI_DEBIT, ZI_CREDIT, ZI_PRIMA FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(OLD.TERT, 0) AND d.REF = '' AND d.CONT = OLD.CONT
                AND d.SEMN <> 2
            UNION ALL SELECT ZI_DEBIT, ZI_CREDIT, ZI_PRIMA FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(OLD.TERT, 0) AND d.REF > '' AND d.CONT = OLD.CONT))
    WHERE TERT = coalesce(OLD.TERT, 0) AND REF = '' AND CONT = OLD.CONT AND ZI = '' AND SEMN = 2
        AND coalesce(substr(OLD.DATAINR, 1, 10), '') IN (ZI_DEBIT, ZI_CREDIT, ZI_PRIMA);
    UPDATE Vu_DOCUMENTE_TERT SET CONTURI = 0 WHERE ref_key(OLD.MARCA) <> ''
        AND TERT = coalesce(OLD.TERT, 0) AND REF = ref_key(OLD.MARCA) AND CONTURI <> 0
        AND NOT EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT d WHERE d.TERT = Vu_DOCUMENTE_TERT.TERT
            AND d.REF = Vu_DOCUMENTE_TERT.REF AND d.ZI = '' AND d.SEMN = 0
            AND d.CONT <> Vu_DOCUMENTE_TERT.CONT);
    INSERT INTO Vu_DOCUMENTE_TERT (TERT, CONT, REF, ZI, SEMN, SUMA, ZI_DEBIT, ZI_CREDIT,
        ZI_PRIMA, NRLINII, NECONFORME)
    SELECT coalesce(NEW.TERT, 0), NEW.CONT, coalesce(ref_key(NEW.MARCA), ''),
        CASE WHEN ref_key(NEW.MARCA) <> '' THEN '' ELSE coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN ref_key(NEW.MARCA) <> '' THEN 0 WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN 1
            WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN -1 ELSE 0 END,
        NEW.DEBIT - NEW.CREDIT,
        CASE WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        coalesce(substr(NEW.DATAINR, 1, 10), ''), 1,
        typeof(NEW.DATAINR) <> 'text' OR round(NEW.DEBIT, 2) <> NEW.DEBIT
            OR round(NEW.CREDIT, 2) <> NEW.CREDIT
    WHERE NEW.CONT LIKE '4%' AND NOT (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    UNION ALL
    SELECT coalesce(NEW.TERT, 0), NEW.CONT, '', '', 2,
        NEW.DEBIT - NEW.CREDIT,
        CASE WHEN NEW.DEBIT - NEW.CREDIT > 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        CASE WHEN NEW.DEBIT - NEW.CREDIT < 0 THEN coalesce(substr(NEW.DATAINR, 1, 10), '') END,
        coalesce(substr(NEW.DATAINR, 1, 10), ''), 1,
        typeof(NEW.DATAINR) <> 'text' OR round(NEW.DEBIT, 2) <> NEW.DEBIT
            OR round(NEW.CREDIT, 2) <> NEW.CREDIT
    WHERE NEW.CONT LIKE '4%' AND NOT (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere')
    ON CONFLICT (TERT, REF, CONT, ZI, SEMN) DO UPDATE SET SUMA = SUMA + excluded.SUMA,
        ZI_DEBIT = CASE WHEN ZI_DEBIT IS NULL OR excluded.ZI_DEBIT < ZI_DEBIT
            THEN coalesce(excluded.ZI_DEBIT, ZI_DEBIT) ELSE ZI_DEBIT END,
        ZI_CREDIT = CASE WHEN ZI_CREDIT IS NULL OR excluded.ZI_CREDIT < ZI_CREDIT
            THEN coalesce(excluded.ZI_CREDIT, ZI_CREDIT) ELSE ZI_CREDIT END,
        ZI_PRIMA = min(ZI_PRIMA, excluded.ZI_PRIMA), NRLINII = NRLINII + 1,
        NECONFORME = NECONFORME + excluded.NECONFORME;
    UPDATE Vu_DOCUMENTE_TERT SET CONTURI = 1 WHERE TERT = coalesce(NEW.TERT, 0)
        AND REF = coalesce(ref_key(NEW.MARCA), '') AND REF <> '' AND ZI = '' AND SEMN = 0
        AND CONTURI = 0 AND EXISTS (SELECT 1 FROM Vu_DOCUMENTE_TERT d
            WHERE d.TERT = coalesce(NEW.TERT, 0) AND d.REF = coalesce(ref_key(NEW.MARCA), '')
            AND d.ZI = '' AND d.SEMN = 0 AND d.CONT <> NEW.CONT)
        AND NEW.CONT LIKE '4%' AND NOT (NEW.DOC IS NOT NULL AND lower(NEW.DOC) = 'redeschidere');
END;

-- The notes with lines of collected (4427) or deductible (4426) VAT, each with what tells the
-- few whose VAT lines the VAT return reads one by one from the many it reads from the monthly
-- totals: the number of its lines on each VAT account, with a partner (or on a partner account:
-- class 4 outside 44), on customs duties (446), and of the VAT closing (VAT payable or
-- receivable of either chart, the program's document or explanation). DATAINR is the day of its
-- first VAT line, JURNAL the least journal code of its VAT lines. Kept by the triggers below in
-- the transaction of every write of lines, row for row as data::remakeJournalTotals makes them
-- from the lines.
CREATE TABLE Vu_NOTE_TVA (
    NDI INTEGER PRIMARY KEY,
    DATAINR TEXT,
    JURNAL TEXT(3) COLLATE NOCASE,
    NCOLECTATA INTEGER NOT NULL DEFAULT 0,
    NDEDUCTIBILA INTEGER NOT NULL DEFAULT 0,
    NPARTENER INTEGER NOT NULL DEFAULT 0,
    NVAMA INTEGER NOT NULL DEFAULT 0,
    NINCHIDERE INTEGER NOT NULL DEFAULT 0
);
-- The notes the return reads line by line: a closing, customs duties, both VAT accounts, no
-- partner. Its condition is that of the query that reads it, word for word.
CREATE INDEX NoteTvaCitite ON Vu_NOTE_TVA (DATAINR)
    WHERE NINCHIDERE > 0 OR NVAMA > 0 OR NPARTENER = 0 OR (NCOLECTATA > 0 AND NDEDUCTIBILA > 0);
-- The notes of a journal by day: those of the reverse charge's journals.
CREATE INDEX NoteTvaJurnal ON Vu_NOTE_TVA (JURNAL, DATAINR);

-- An addition counts the line in its note's row; the note's first VAT line makes the row from all
-- the note's lines.
CREATE TRIGGER NoteTvaAdaugare AFTER INSERT ON Vu_LINII WHEN NEW.NDI IS NOT NULL BEGIN
    UPDATE Vu_NOTE_TVA SET NCOLECTATA = NCOLECTATA + ((NEW.CONT LIKE '4427%') IS 1),
        NDEDUCTIBILA = NDEDUCTIBILA + ((NEW.CONT LIKE '4426%') IS 1),
        NPARTENER = NPARTENER
            + ((NEW.TERT IS NOT NULL OR NEW.CONT LIKE '4%' AND NEW.CONT NOT LIKE '44%') IS 1),
        NVAMA = NVAMA + ((NEW.CONT LIKE '446%') IS 1),
        NINCHIDERE = NINCHIDERE + ((NEW.CONT LIKE '4423%' OR NEW.CONT LIKE '4424%'
            OR NEW.CONT LIKE '23233%' OR NEW.CONT LIKE '23234%' OR NEW.DOC = 'NOTA T.V.A.'
            OR NEW.EXPL = 'INCHIDERE T.V.A') IS 1),
        DATAINR = CASE WHEN ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
            AND substr(NEW.DATAINR, 1, 10) < DATAINR THEN substr(NEW.DATAINR, 1, 10)
            ELSE DATAINR END,
        JURNAL = CASE WHEN ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
            AND NEW.JURNAL < JURNAL THEN NEW.JURNAL ELSE JURNAL END
    WHERE NDI = NEW.NDI;
    INSERT INTO Vu_NOTE_TVA (NDI, DATAINR, JURNAL, NCOLECTATA, NDEDUCTIBILA, NPARTENER, NVAMA,
        NINCHIDERE)
    SELECT NEW.NDI,
        min(CASE WHEN ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1)
            THEN substr(l.DATAINR, 1, 10) END),
        min(CASE WHEN ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1) THEN l.JURNAL END),
        sum(((l.CONT LIKE '4427%') IS 1)), sum(((l.CONT LIKE '4426%') IS 1)),
        sum(((l.TERT IS NOT NULL OR l.CONT LIKE '4%' AND l.CONT NOT LIKE '44%') IS 1)),
        sum(((l.CONT LIKE '446%') IS 1)),
        sum(((l.CONT LIKE '4423%' OR l.CONT LIKE '4424%' OR l.CONT LIKE '23233%'
            OR l.CONT LIKE '23234%' OR l.DOC = 'NOTA T.V.A.'
            OR l.EXPL = 'INCHIDERE T.V.A') IS 1))
    FROM Vu_LINII l
    WHERE l.NDI = NEW.NDI AND ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
        AND NOT EXISTS (SELECT 1 FROM Vu_NOTE_TVA WHERE NDI = NEW.NDI) HAVING count(*) > 0;
END;

-- A removal takes the line out of its note's row, the row out with the note's last VAT line.
CREATE TRIGGER NoteTvaStergere AFTER DELETE ON Vu_LINII WHEN OLD.NDI IS NOT NULL BEGIN
    UPDATE Vu_NOTE_TVA SET NCOLECTATA = NCOLECTATA - ((OLD.CONT LIKE '4427%') IS 1),
        NDEDUCTIBILA = NDEDUCTIBILA - ((OLD.CONT LIKE '4426%') IS 1),
        NPARTENER = NPARTENER
            - ((OLD.TERT IS NOT NULL OR OLD.CONT LIKE '4%' AND OLD.CONT NOT LIKE '44%') IS 1),
        NVAMA = NVAMA - ((OLD.CONT LIKE '446%') IS 1),
        NINCHIDERE = NINCHIDERE - ((OLD.CONT LIKE '4423%' OR OLD.CONT LIKE '4424%'
            OR OLD.CONT LIKE '23233%' OR OLD.CONT LIKE '23234%' OR OLD.DOC = 'NOTA T.V.A.'
            OR OLD.EXPL = 'INCHIDERE T.V.A') IS 1)
    WHERE NDI = OLD.NDI;
    UPDATE Vu_NOTE_TVA SET (DATAINR, JURNAL) = (SELECT min(substr(l.DATAINR, 1, 10)), min(l.JURNAL)
        FROM Vu_LINII l
        WHERE l.NDI = OLD.NDI AND ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1))
    WHERE NDI = OLD.NDI AND ((OLD.CONT LIKE '4427%' OR OLD.CONT LIKE '4426%') IS 1);
    DELETE FROM Vu_NOTE_TVA WHERE NDI = OLD.NDI AND NCOLECTATA + NDEDUCTIBILA = 0;
END;

-- An update is the old line's removal then the new line's addition.
CREATE TRIGGER NoteTvaModificare
AFTER UPDATE OF NDI, DATAINR, JURNAL, CONT, TERT, DOC, EXPL ON Vu_LINII
BEGIN
    UPDATE Vu_NOTE_TVA SET NCOLECTATA = NCOLECTATA - ((OLD.CONT LIKE '4427%') IS 1),
        NDEDUCTIBILA = NDEDUCTIBILA - ((OLD.CONT LIKE '4426%') IS 1),
        NPARTENER = NPARTENER
            - ((OLD.TERT IS NOT NULL OR OLD.CONT LIKE '4%' AND OLD.CONT NOT LIKE '44%') IS 1),
        NVAMA = NVAMA - ((OLD.CONT LIKE '446%') IS 1),
        NINCHIDERE = NINCHIDERE - ((OLD.CONT LIKE '4423%' OR OLD.CONT LIKE '4424%'
            OR OLD.CONT LIKE '23233%' OR OLD.CONT LIKE '23234%' OR OLD.DOC = 'NOTA T.V.A.'
            OR OLD.EXPL = 'INCHIDERE T.V.A') IS 1)
    WHERE NDI = OLD.NDI;
    UPDATE Vu_NOTE_TVA SET (DATAINR, JURNAL) = (SELECT min(substr(l.DATAINR, 1, 10)), min(l.JURNAL)
        FROM Vu_LINII l
        WHERE l.NDI = OLD.NDI AND ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1))
    WHERE NDI = OLD.NDI AND ((OLD.CONT LIKE '4427%' OR OLD.CONT LIKE '4426%') IS 1);
    DELETE FROM Vu_NOTE_TVA WHERE NDI = OLD.NDI AND NCOLECTATA + NDEDUCTIBILA = 0;
    UPDATE Vu_NOTE_TVA SET NCOLECTATA = NCOLECTATA + ((NEW.CONT LIKE '4427%') IS 1),
        NDEDUCTIBILA = NDEDUCTIBILA + ((NEW.CONT LIKE '4426%') IS 1),
        NPARTENER = NPARTENER
            + ((NEW.TERT IS NOT NULL OR NEW.CONT LIKE '4%' AND NEW.CONT NOT LIKE '44%') IS 1),
        NVAMA = NVAMA + ((NEW.CONT LIKE '446%') IS 1),
        NINCHIDERE = NINCHIDERE + ((NEW.CONT LIKE '4423%' OR NEW.CONT LIKE '4424%'
            OR NEW.CONT LIKE '23233%' OR NEW.CONT LIKE '23234%' OR NEW.DOC = 'NOTA T.V.A.'
            OR NEW.EXPL = 'INCHIDERE T.V.A') IS 1),
        DATAINR = CASE WHEN ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
            AND substr(NEW.DATAINR, 1, 10) < DATAINR THEN substr(NEW.DATAINR, 1, 10)
            ELSE DATAINR END,
        JURNAL = CASE WHEN ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
            AND NEW.JURNAL < JURNAL THEN NEW.JURNAL ELSE JURNAL END
    WHERE NDI = NEW.NDI;
    INSERT INTO Vu_NOTE_TVA (NDI, DATAINR, JURNAL, NCOLECTATA, NDEDUCTIBILA, NPARTENER, NVAMA,
        NINCHIDERE)
    SELECT NEW.NDI,
        min(CASE WHEN ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1)
            THEN substr(l.DATAINR, 1, 10) END),
        min(CASE WHEN ((l.CONT LIKE '4427%' OR l.CONT LIKE '4426%') IS 1) THEN l.JURNAL END),
        sum(((l.CONT LIKE '4427%') IS 1)), sum(((l.CONT LIKE '4426%') IS 1)),
        sum(((l.TERT IS NOT NULL OR l.CONT LIKE '4%' AND l.CONT NOT LIKE '44%') IS 1)),
        sum(((l.CONT LIKE '446%') IS 1)),
        sum(((l.CONT LIKE '4423%' OR l.CONT LIKE '4424%' OR l.CONT LIKE '23233%'
            OR l.CONT LIKE '23234%' OR l.DOC = 'NOTA T.V.A.'
            OR l.EXPL = 'INCHIDERE T.V.A') IS 1))
    FROM Vu_LINII l
    WHERE l.NDI = NEW.NDI AND ((NEW.CONT LIKE '4427%' OR NEW.CONT LIKE '4426%') IS 1)
        AND NOT EXISTS (SELECT 1 FROM Vu_NOTE_TVA WHERE NDI = NEW.NDI) HAVING count(*) > 0;
END;

-- Partners. COD is the next largest plus one, given by the program; a name is unique without
-- regard to letter case. New partners are offered in the pick lists (UTILIZABIL 'D').
CREATE TABLE Vu_TER (
    COD INTEGER PRIMARY KEY,
    NUME TEXT(40) COLLATE RO_NOCASE NOT NULL,
    TIP TEXT(1) COLLATE NOCASE,  -- C, F, M, P, D, R
    CODFISCAL TEXT(14) COLLATE NOCASE,
    -- billing address
    AD TEXT(50) COLLATE NOCASE,
    CP TEXT(10) COLLATE NOCASE,
    ORAS TEXT(35) COLLATE NOCASE,
    TARA TEXT(35) COLLATE NOCASE,
    REPREZ TEXT(20) COLLATE NOCASE,  -- delegate's surname
    TELEFON TEXT(15) COLLATE NOCASE,
    FAX TEXT(15) COLLATE NOCASE,
    EMAIL TEXT(30) COLLATE NOCASE,
    -- delivery address
    ADL TEXT(50) COLLATE NOCASE,
    CPL TEXT(10) COLLATE NOCASE,
    ORASL TEXT(35) COLLATE NOCASE,
    TARAL TEXT(35) COLLATE NOCASE,
    BANCA TEXT(35) COLLATE NOCASE,
    CONTBANCAR TEXT(30) COLLATE NOCASE,
    CodTert TEXT(20) COLLATE NOCASE,  -- provenance
    RegCom TEXT(20) COLLATE NOCASE,
    Judet TEXT(50) COLLATE NOCASE,
    CodVechi TEXT(20) COLLATE NOCASE,  -- auxiliary numeric code
    -- delegate's identity card
    SerieBI TEXT(2) COLLATE NOCASE,
    NrBI TEXT(6) COLLATE NOCASE,
    EmisBI TEXT(50) COLLATE NOCASE,
    DataEmisBI DATE,
    PROCPEN REAL,  -- commission or penalty percent; Null for the company default
    Reprezentant BOOLEAN DEFAULT 0,  -- sub-agency
    ID_Angajator INTEGER,  -- COD of the employer
    Contract TEXT(50) COLLATE NOCASE,
    Observatii TEXT(80) COLLATE NOCASE,
    PrenumeDelegat TEXT(25) COLLATE NOCASE,
    CNP TEXT(30) COLLATE NOCASE,
    Mobil TEXT(15) COLLATE NOCASE,
    DataNDelegat DATE,
    UTILIZATOR TEXT(10) COLLATE NOCASE,  -- who added the partner
    DATAC DATE,  -- when
    PF BOOLEAN DEFAULT 0,  -- natural person
    CT TEXT(4) COLLATE NOCASE,  -- country code before the fiscal code
    SOLD REAL,  -- balance at the last recomputation
    FAMILIE TEXT COLLATE NOCASE,
    AD3 TEXT COLLATE NOCASE,
    CREDITAC REAL,
    TOTALDAT REAL,
    UTILIZABIL TEXT(1) COLLATE NOCASE DEFAULT 'D',  -- 'D' offered in pick lists
    ID_Tarif INTEGER,
    PlatesteTVA BOOLEAN DEFAULT 0,
    NUMEDELEGAT TEXT COLLATE NOCASE,
    ACTIDENT TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX Vu_TER_NUME ON Vu_TER (NUME);

-- Chart of accounts: a tree by code prefix. The turnover columns hold the result of the last
-- recomputation.
CREATE TABLE vu_PC (
    CONT TEXT(16) COLLATE NOCASE NOT NULL,
    TITLU TEXT(40) COLLATE NOCASE,
    DEBITN REAL DEFAULT 0,
    CREDITN REAL DEFAULT 0,
    SOLDN REAL DEFAULT 0,
    CODBUG TEXT COLLATE NOCASE,  -- cost centre
    NeUtilizabil BOOLEAN DEFAULT 0,  -- not offered in the entry pickers
    Creare DATE,
    DebitN_1 REAL DEFAULT 0,
    CreditN_1 REAL DEFAULT 0
);
CREATE UNIQUE INDEX vu_PC_CONT ON vu_PC (CONT);

-- Plan lists: the accounts that a replacement of the whole chart copies into vu_PC, one table
-- per plan (general, public institutions, non-profit). Rows come with the template only.
CREATE TABLE vu_pc_2006 (
    Cont TEXT(16) COLLATE NOCASE NOT NULL,
    Titlu TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX vu_pc_2006_Cont ON vu_pc_2006 (Cont);

CREATE TABLE PLANBUG (
    Cont TEXT(16) COLLATE NOCASE NOT NULL,
    Titlu TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PLANBUG_Cont ON PLANBUG (Cont);

CREATE TABLE PLANORG (
    Cont TEXT(16) COLLATE NOCASE NOT NULL,
    Titlu TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX PLANORG_Cont ON PLANORG (Cont);

-- Revenue accounts by kind, for the sale VAT journal and the VAT return. The same account may
-- appear more than once.
CREATE TABLE Asocieri_Radacini_Conturi (
    ID_Asociere INTEGER PRIMARY KEY AUTOINCREMENT,
    -- 0 export with deduction, 1 exempt with deduction, 2 exempt without deduction,
    -- 3 export without deduction
    ID_TipRadacina INTEGER,
    Cont TEXT(16) COLLATE NOCASE
);

-- Currencies.
CREATE TABLE vu_VAL (
    COD TEXT(3) COLLATE NOCASE NOT NULL,
    TITLU TEXT(30) COLLATE NOCASE
);
CREATE UNIQUE INDEX vu_VAL_COD ON vu_VAL (COD);

-- Exchange rates: lei for one unit of the currency on a day, one rate a day.
CREATE TABLE vu_VAL2 (
    COD TEXT(3) COLLATE NOCASE,
    DATA DATE,
    CURS REAL
);
CREATE UNIQUE INDEX vu_VAL2_COD_DATA ON vu_VAL2 (COD, DATA);

-- Journals.
CREATE TABLE Vu_JUR (
    COD TEXT(3) COLLATE NOCASE NOT NULL,
    TITLU TEXT(40) COLLATE NOCASE,
    CONT TEXT(16) COLLATE NOCASE,  -- the journal's own account
    TIP TEXT(1) COLLATE NOCASE,  -- B bank, C purchases, D sundry, R cash, V sales, I import
    BANCA TEXT COLLATE NOCASE,
    ADRESA TEXT COLLATE NOCASE,
    ORAS TEXT COLLATE NOCASE,
    CONTBN TEXT COLLATE NOCASE,  -- bank account
    CODOPER INTEGER,
    -- receipt series and number range
    SerieChitante TEXT COLLATE NOCASE,
    NrInceput INTEGER,
    NrSfarsit INTEGER,
    FEL INTEGER  -- VAT regime, 0 to 21; Null reads as 0
);
CREATE UNIQUE INDEX Vu_JUR_COD ON Vu_JUR (COD);

-- VAT rates. COD is the next largest plus one, given by the program.
CREATE TABLE vu_COTE (
    COD INTEGER PRIMARY KEY,
    CONT TEXT(16) COLLATE NOCASE,  -- the VAT account
    PROCENT REAL
);

-- Cost centres (TIP blank or Null) and treasury codes (TIP 'T'), one key space.
CREATE TABLE vu_cc (
    COD TEXT COLLATE NOCASE NOT NULL,
    TITLU TEXT COLLATE NOCASE,
    UTILIZABIL TEXT(1) COLLATE NOCASE,  -- 'D' detail, offered on entry; 'N' total
    TIP TEXT(1) COLLATE NOCASE,
    TITLUENG TEXT COLLATE NOCASE
);
CREATE UNIQUE INDEX vu_cc_COD ON vu_cc (COD);

-- Monthly budgets of a cost centre: any number of rows per code.
CREATE TABLE vu_CC_VAL (
    COD TEXT COLLATE NOCASE,
    -- planned
    B1 REAL DEFAULT 0,
    B2 REAL DEFAULT 0,
    B3 REAL DEFAULT 0,
    B4 REAL DEFAULT 0,
    B5 REAL DEFAULT 0,
    B6 REAL DEFAULT 0,
    B7 REAL DEFAULT 0,
    B8 REAL DEFAULT 0,
    B9 REAL DEFAULT 0,
    B10 REAL DEFAULT 0,
    B11 REAL DEFAULT 0,
    B12 REAL DEFAULT 0,
    -- realised, written by the budget execution report
    R1 REAL DEFAULT 0,
    R2 REAL DEFAULT 0,
    R3 REAL DEFAULT 0,
    R4 REAL DEFAULT 0,
    R5 REAL DEFAULT 0,
    R6 REAL DEFAULT 0,
    R7 REAL DEFAULT 0,
    R8 REAL DEFAULT 0,
    R9 REAL DEFAULT 0,
    R10 REAL DEFAULT 0,
    R11 REAL DEFAULT 0,
    R12 REAL DEFAULT 0,
    PLANIFICAT REAL DEFAULT 0,
    REALIZAT REAL DEFAULT 0,
    TOTAL REAL DEFAULT 0
);

-- Operation codes: rows come with the template only.
CREATE TABLE vu_oper (
    COD INTEGER PRIMARY KEY,
    DENUMIRE TEXT COLLATE NOCASE,
    -- C purchase, V sale, I receipt, P payment, O financial, D sundry (operation lists);
    -- F partner account, T VAT account, S opening balances
    TIP TEXT(1) COLLATE NOCASE,
    CONT TEXT(16) COLLATE NOCASE
);

-- Miscellaneous voucher being typed, kept per user (UserName) until it is posted: its lines,
-- identified by ID (NRLINIE and LINREF repeat across users), and its header, one row per user.
-- vu_Div2 has no key: the reopening of a note inserts its eight columns by position.
CREATE TABLE vu_Div (
    NRLINIE INTEGER,
    CONT TEXT(16) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    TERT INTEGER,  -- partner code, Null without partner
    NUMETERT TEXT COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    PLATA REAL,  -- debit
    INCASARE REAL,  -- credit
    COTATVA REAL,  -- percent
    DocExplicatie TEXT COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    LINREF INTEGER,  -- group of a base line and its VAT line
    TipOp TEXT COLLATE NOCASE,
    CODOPER INTEGER,
    UserName TEXT(10) COLLATE RO_NOCASE,
    ID INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE vu_Div2 (
    JURNAL TEXT(3) COLLATE NOCASE,
    DOC TEXT(12) COLLATE NOCASE,
    CODVAL TEXT(3) COLLATE NOCASE,  -- "LEI" for a voucher in lei
    CURS REAL,
    DATADOC DATE,
    DATASCAD DATE,
    UserName TEXT(10) COLLATE RO_NOCASE,
    TVAINC INTEGER  -- yes/no
);

-- The user's unfinished bank document: its lines (vu_Banca, a line known by UserName and
-- NRLINIE) and its header (vu_Banc2, seven columns in this order: the reopening of a note
-- inserts by position). No key.
CREATE TABLE vu_Banca (
    NRLINIE INTEGER,
    CONT TEXT(16) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    TERT INTEGER,  -- partner code, Null without partner
    NUMETERT TEXT COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    PLATA REAL,  -- payment: the account debited, the bank credited
    INCASARE REAL,  -- receipt: the account credited, the bank debited
    DocExplicatie TEXT COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    UserName TEXT(10) COLLATE RO_NOCASE,
    CODTREZO TEXT COLLATE NOCASE
);

CREATE TABLE vu_Banc2 (
    JURNAL TEXT(3) COLLATE NOCASE,
    DOC TEXT(12) COLLATE NOCASE,
    CODVAL TEXT(3) COLLATE NOCASE,  -- "LEI" for a document in lei
    CURS REAL,
    DATADOC DATE,
    UserName TEXT(10) COLLATE RO_NOCASE,
    TVAINC INTEGER DEFAULT 0  -- unused; the reopening of a note writes 0
);

-- The user's unfinished cash document: its lines (vu_Casa, NRLINIE first: the VAT line is written
-- by position; ID last) and its header (vu_Casa2, these six columns in this order: the reopening
-- of a note inserts by position). The header has no key.
CREATE TABLE vu_Casa (
    NRLINIE INTEGER,
    CONT TEXT(16) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    TERT INTEGER,  -- partner code, Null without partner
    NUMETERT TEXT COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    PLATA REAL,  -- payment: the account debited, the cash desk credited
    INCASARE REAL,  -- receipt: the account credited, the cash desk debited
    COTATVA REAL,  -- percent of a base line that has a VAT line
    DocExplicatie TEXT COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    LINREF INTEGER,  -- group of a base line and its VAT line
    USERNAME TEXT(10) COLLATE RO_NOCASE,
    CODTREZO TEXT COLLATE NOCASE,
    ID INTEGER PRIMARY KEY AUTOINCREMENT
);

CREATE TABLE vu_Casa2 (
    JURNAL TEXT(3) COLLATE NOCASE,
    DOC TEXT(12) COLLATE NOCASE,
    CODVAL TEXT(3) COLLATE NOCASE,  -- "LEI" for a document in lei
    CURS REAL,
    DATADOC DATE,
    USERNAME TEXT(10) COLLATE RO_NOCASE
);

-- The user's pending purchase (vu_lin_c) and sale (vu_lin_v) invoice, one row per user by
-- Utilizator; no key. Text columns take the empty text.
CREATE TABLE vu_lin_c (
    Utilizator TEXT(10) COLLATE RO_NOCASE,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    CONT TEXT(16) COLLATE NOCASE,
    TERT INTEGER,  -- partner code, Null without partner
    COD TEXT(3) COLLATE NOCASE,  -- "LEI" for an invoice in lei
    CURS REAL,
    DOC TEXT(12) COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    DOCEXPLICATIE TEXT(12) COLLATE NOCASE,
    FARATVA REAL,
    TVA REAL,
    TOTAL REAL,
    CODBUG TEXT COLLATE NOCASE,
    CONTTVA TEXT(16) COLLATE NOCASE,
    COTATVA REAL,  -- percent
    DATASCAD DATE,
    TVAINC BOOLEAN DEFAULT 0,  -- VAT on collection
    TIPFUR INTEGER  -- 1 "Furnizor", 2 "Furnizor imobilizari"; Null read as 1
);

CREATE TABLE vu_lin_v (
    Utilizator TEXT(10) COLLATE RO_NOCASE,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    CONT TEXT(16) COLLATE NOCASE,
    TERT INTEGER,
    COD TEXT(3) COLLATE NOCASE,
    CURS REAL,
    DOC TEXT(12) COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    DOCEXPLICATIE TEXT(12) COLLATE NOCASE,
    FARATVA REAL,
    TVA REAL,
    TOTAL REAL,
    CODBUG TEXT COLLATE NOCASE,
    CONTTVA TEXT(16) COLLATE NOCASE,
    COTATVA REAL,
    DATASCAD DATE
);

-- Entry templates: a voucher's lines kept under a name with its journal and currency (empty for
-- lei), applied later to an empty voucher. The lines copy the same-named columns of vu_Div and
-- keep the order they were saved in (rowid).
CREATE TABLE Vu_Modele (
    ID_Model INTEGER PRIMARY KEY AUTOINCREMENT,
    Denumire TEXT(50) COLLATE RO_NOCASE,
    CODJurnal TEXT(3) COLLATE NOCASE,
    Deviza TEXT(3) COLLATE NOCASE
);

CREATE TABLE Vu_MOdele_Detalii (
    ID_Model INTEGER,
    Expl TEXT(45) COLLATE NOCASE,
    Tert INTEGER,
    NumeTert TEXT COLLATE NOCASE,
    Marca TEXT(12) COLLATE NOCASE,
    Plata REAL,
    Incasare REAL,
    CodBug TEXT COLLATE NOCASE,
    Cont TEXT(16) COLLATE NOCASE,
    TipOp TEXT COLLATE NOCASE,
    CotaTva REAL,
    LinRef INTEGER
);
CREATE INDEX Vu_MOdele_Detalii_ID_Model ON Vu_MOdele_Detalii (ID_Model);

-- The synthetic trial balance with its subclass and class totals, kept per user (UTILIZATOR in
-- capitals) until that user's next balance. An account row's CONT is the code and one blank, a
-- total row's the one- or two-character class or subclass code; rows keep their writing order
-- (rowid).
CREATE TABLE tmp_Balanta (
    CONT TEXT(17) COLLATE NOCASE,
    COL1 REAL,
    COL2 REAL,
    COL3 REAL,
    COL4 REAL,
    COL5 REAL,
    COL6 REAL,
    COL7 REAL,
    COL8 REAL,
    TITLU TEXT(40) COLLATE NOCASE,
    UTILIZATOR TEXT(10) COLLATE RO_NOCASE
);
CREATE INDEX tmp_Balanta_UTILIZATOR ON tmp_Balanta (UTILIZATOR);

-- The purchase (vu_jct_UE) and sales (vu_jvt_UE) VAT journals of a period, one row per
-- document, kept per user (UTILIZATOR) until that user's next run of the same journal. The
-- amount columns' meaning follows the layout of the run; NRC is numbered by the journal window.
CREATE TABLE vu_jct_UE (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    UTILIZATOR TEXT(10) COLLATE RO_NOCASE,
    NRC INTEGER,
    DATA DATE,
    NDP TEXT(12) COLLATE NOCASE,
    NUME TEXT(40) COLLATE RO_NOCASE,
    CODF TEXT(14) COLLATE NOCASE,
    TOTAL REAL NOT NULL DEFAULT 0,
    COL6 REAL NOT NULL DEFAULT 0,
    COL7 REAL NOT NULL DEFAULT 0,
    COL8 REAL NOT NULL DEFAULT 0,
    COL9 REAL NOT NULL DEFAULT 0,
    COL10 REAL NOT NULL DEFAULT 0,
    COL11 REAL NOT NULL DEFAULT 0,
    COL12 REAL NOT NULL DEFAULT 0,
    COL13 REAL NOT NULL DEFAULT 0,
    COL14 REAL NOT NULL DEFAULT 0,
    COL15 REAL NOT NULL DEFAULT 0,
    COL16 REAL NOT NULL DEFAULT 0,
    COL17 REAL NOT NULL DEFAULT 0,
    COL18 REAL NOT NULL DEFAULT 0,
    COL19 REAL NOT NULL DEFAULT 0,
    COL20 REAL NOT NULL DEFAULT 0,
    COL21 REAL NOT NULL DEFAULT 0,
    COL22 REAL NOT NULL DEFAULT 0,
    COL23 REAL NOT NULL DEFAULT 0,
    COL24 REAL NOT NULL DEFAULT 0,
    COL25 REAL NOT NULL DEFAULT 0,
    COL26 REAL NOT NULL DEFAULT 0,
    COL27 REAL NOT NULL DEFAULT 0,
    COL28 REAL NOT NULL DEFAULT 0,
    COL29 REAL NOT NULL DEFAULT 0,
    COL30 REAL NOT NULL DEFAULT 0,
    COL31 REAL NOT NULL DEFAULT 0,
    COL32 REAL NOT NULL DEFAULT 0,
    DOCPL TEXT(12) COLLATE NOCASE,  -- VAT on collection: the period's latest payment
    DATAPL DATE,
    TVAINC INTEGER NOT NULL DEFAULT 0,  -- -1: a supplier under VAT on collection
    SOLDI REAL NOT NULL DEFAULT 0,  -- paid before the period
    TVANED REAL NOT NULL DEFAULT 0,  -- the invoice's VAT not deducted, within the rest
    IMPORTAT INTEGER NOT NULL DEFAULT 0  -- 1: an import, its VAT paid at customs
);
CREATE INDEX vu_jct_UE_UTILIZATOR ON vu_jct_UE (UTILIZATOR, DATA, NDP);

CREATE TABLE vu_jvt_UE (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    UTILIZATOR TEXT(10) COLLATE RO_NOCASE,
    NRC INTEGER,
    DATA DATE,
    NDP TEXT(12) COLLATE NOCASE,
    NUME TEXT(40) COLLATE RO_NOCASE,
    CODF TEXT(14) COLLATE NOCASE,
    TOTAL REAL NOT NULL DEFAULT 0,
    COL6 REAL NOT NULL DEFAULT 0,
    COL7 REAL NOT NULL DEFAULT 0,
    COL8 REAL NOT NULL DEFAULT 0,
    COL9 REAL NOT NULL DEFAULT 0,
    COL10 REAL NOT NULL DEFAULT 0,
    COL11 REAL NOT NULL DEFAULT 0,
    COL12 REAL NOT NULL DEFAULT 0,
    COL13 REAL NOT NULL DEFAULT 0,
    COL14 REAL NOT NULL DEFAULT 0,
    COL15 REAL NOT NULL DEFAULT 0,
    COL16 REAL NOT NULL DEFAULT 0,
    COL17 REAL NOT NULL DEFAULT 0,
    COL18 REAL NOT NULL DEFAULT 0,
    COL19 REAL NOT NULL DEFAULT 0,
    COL20 REAL NOT NULL DEFAULT 0,
    DOCPL TEXT(12) COLLATE NOCASE,
    DATAPL DATE,
    DATAEX DATE,  -- VAT on collection: the date the VAT falls due
    SOLDI REAL NOT NULL DEFAULT 0
);
CREATE INDEX vu_jvt_UE_UTILIZATOR ON vu_jvt_UE (UTILIZATOR, DATA, NDP);

-- The period each user's purchase (JURNAL 'C') and sales ('V') VAT journals were last built for;
-- NRRULARE grows with every run, so the user's highest is the latest.
CREATE TABLE vu_RulariJurnaleTVA (
    UTILIZATOR TEXT(10) COLLATE RO_NOCASE NOT NULL,
    JURNAL TEXT(1) NOT NULL,
    DELA DATE NOT NULL,
    PANALA DATE NOT NULL,
    NRRULARE INTEGER NOT NULL,
    MACHETA INTEGER,  -- 0 the 2007 layout, 1 OMF 1372/2008, 2 VAT on collection; Null unknown
    PRIMARY KEY (UTILIZATOR, JURNAL)
);

-- The VAT return layout, shared by all users: its numbered rows, and the operands of each row
-- (an account of a detail row, a row number of a total row). Operands are tied to their row
-- by number only. NROW is not an INTEGER key, so that a row without a number is refused.
CREATE TABLE VU_TROW (
    NROW SMALLINT NOT NULL PRIMARY KEY,
    TROW TEXT(1) COLLATE NOCASE,  -- D detail, T total
    DRow TEXT(240) COLLATE NOCASE,
    VAL_ACC INTEGER,  -- 1 the amount applies, 0 it does not
    TVA_ACC INTEGER,  -- 1 the VAT applies, 0 it does not
    COD INTEGER  -- section, 1 to 4
);

CREATE TABLE VU_TDES (
    NROW INTEGER,
    OPER_NR TEXT(16) COLLATE NOCASE,
    SEMN TEXT(1) COLLATE NOCASE,  -- + or -
    PERIOADA TEXT(1) COLLATE NOCASE,  -- C current period, P the year before it
    CD TEXT(1) COLLATE NOCASE  -- C credit, D debit
);

-- The return forms; 30 is the VAT return.
CREATE TABLE VU_TLST (
    CODE INTEGER,
    Form TEXT(50) COLLATE NOCASE,
    COD_ANTET INTEGER,
    COD_SUBSOL INTEGER
);

-- The computed VAT return, one row per layout row and user, kept until that user's next
-- computation. -1 in VAL or TVA with its flag 0 marks a cell that does not apply.
CREATE TABLE VU_LTVA (
    NRow INTEGER,
    DRow TEXT(240) COLLATE NOCASE,
    VAL REAL,
    Val_Acc INTEGER,
    TVA REAL,
    TVA_Acc INTEGER,
    COD INTEGER,
    USERNAME TEXT(10) COLLATE RO_NOCASE
);
CREATE UNIQUE INDEX VU_LTVA_USERNAME ON VU_LTVA (USERNAME, NRow);

-- The section headings of the printed VAT return, one row per section code; DENIND, VAL, TVA
-- and LEI travel with each section and are printed nowhere.
CREATE TABLE VU_LTVAT (
    TAXA TEXT(255) COLLATE NOCASE,
    DENIND TEXT(50) COLLATE NOCASE,
    VAL TEXT(50) COLLATE NOCASE,
    TVA TEXT(50) COLLATE NOCASE,
    LEI TEXT(50) COLLATE NOCASE,
    COD INTEGER
);

-- Head-office import: each work table has the columns of its company table in the same order,
-- without keys or indexes; tmp_Ter numbers its rows in COD. The structure upgrade remakes
-- tmp_Ter, tmp_PC, tmp_Linii and tmp_Jurnale from the company's own tables.
CREATE TABLE tmp_Ter (
    COD INTEGER PRIMARY KEY AUTOINCREMENT,
    NUME TEXT(40) COLLATE RO_NOCASE NOT NULL,
    TIP TEXT(1) COLLATE NOCASE,
    CODFISCAL TEXT(14) COLLATE NOCASE,
    AD TEXT(50) COLLATE NOCASE,
    CP TEXT(10) COLLATE NOCASE,
    ORAS TEXT(35) COLLATE NOCASE,
    TARA TEXT(35) COLLATE NOCASE,
    REPREZ TEXT(20) COLLATE NOCASE,
    TELEFON TEXT(15) COLLATE NOCASE,
    FAX TEXT(15) COLLATE NOCASE,
    EMAIL TEXT(30) COLLATE NOCASE,
    ADL TEXT(50) COLLATE NOCASE,
    CPL TEXT(10) COLLATE NOCASE,
    ORASL TEXT(35) COLLATE NOCASE,
    TARAL TEXT(35) COLLATE NOCASE,
    BANCA TEXT(35) COLLATE NOCASE,
    CONTBANCAR TEXT(30) COLLATE NOCASE,
    CodTert TEXT(20) COLLATE NOCASE,
    RegCom TEXT(20) COLLATE NOCASE,
    Judet TEXT(50) COLLATE NOCASE,
    CodVechi TEXT(20) COLLATE NOCASE,
    SerieBI TEXT(2) COLLATE NOCASE,
    NrBI TEXT(6) COLLATE NOCASE,
    EmisBI TEXT(50) COLLATE NOCASE,
    DataEmisBI DATE,
    PROCPEN REAL,
    Reprezentant BOOLEAN DEFAULT 0,
    ID_Angajator INTEGER,
    Contract TEXT(50) COLLATE NOCASE,
    Observatii TEXT(80) COLLATE NOCASE,
    PrenumeDelegat TEXT(25) COLLATE NOCASE,
    CNP TEXT(30) COLLATE NOCASE,
    Mobil TEXT(15) COLLATE NOCASE,
    DataNDelegat DATE,
    UTILIZATOR TEXT(10) COLLATE NOCASE,
    DATAC DATE,
    PF BOOLEAN DEFAULT 0,
    CT TEXT(4) COLLATE NOCASE,
    SOLD REAL,
    FAMILIE TEXT COLLATE NOCASE,
    AD3 TEXT COLLATE NOCASE,
    CREDITAC REAL,
    TOTALDAT REAL,
    UTILIZABIL TEXT(1) COLLATE NOCASE DEFAULT 'D',
    ID_Tarif INTEGER,
    PlatesteTVA BOOLEAN DEFAULT 0,
    NUMEDELEGAT TEXT COLLATE NOCASE,
    ACTIDENT TEXT COLLATE NOCASE
);

CREATE TABLE tmp_PC (
    CONT TEXT(16) COLLATE NOCASE NOT NULL,
    TITLU TEXT(40) COLLATE NOCASE,
    DEBITN REAL DEFAULT 0,
    CREDITN REAL DEFAULT 0,
    SOLDN REAL DEFAULT 0,
    CODBUG TEXT COLLATE NOCASE,
    NeUtilizabil BOOLEAN DEFAULT 0,
    Creare DATE,
    DebitN_1 REAL DEFAULT 0,
    CreditN_1 REAL DEFAULT 0
);

CREATE TABLE tmp_Linii (
    NDI INTEGER,
    NRLINIE INTEGER,
    JURNAL TEXT(3) COLLATE NOCASE,
    DATAINR DATE,
    CONT TEXT(16) COLLATE NOCASE,
    EXPL TEXT(45) COLLATE NOCASE,
    DEBIT REAL NOT NULL DEFAULT 0,
    CREDIT REAL NOT NULL DEFAULT 0,
    DOC TEXT(12) COLLATE NOCASE,
    MARCA TEXT(12) COLLATE NOCASE,
    LITM TEXT(1) COLLATE NOCASE,
    CODBUG TEXT COLLATE NOCASE,
    COD TEXT(3) COLLATE NOCASE,
    CURS REAL,
    DEVDEBIT REAL NOT NULL DEFAULT 0,
    DEVCREDIT REAL NOT NULL DEFAULT 0,
    CANTIT REAL,
    TERT INTEGER,
    TVA_LINREF INTEGER,
    CODOPER INTEGER,
    COTATVA REAL,
    PROV TEXT(1) COLLATE NOCASE,
    CODCC TEXT COLLATE NOCASE,
    DATASCAD DATE,
    UTILIZATOR TEXT(10) COLLATE NOCASE,
    TIMP DATETIME,
    CodIE TEXT(1) COLLATE NOCASE,
    CODTREZO TEXT COLLATE NOCASE,
    CodSucursala TEXT COLLATE NOCASE,
    ID_Formula INTEGER,
    DocExplicatie TEXT COLLATE NOCASE,
    TIPDOC TEXT COLLATE NOCASE,
    TVAINC BOOLEAN DEFAULT 0
);

CREATE TABLE tmp_CC (
    COD TEXT COLLATE NOCASE NOT NULL,
    TITLU TEXT COLLATE NOCASE,
    UTILIZABIL TEXT(1) COLLATE NOCASE,
    TIP TEXT(1) COLLATE NOCASE,
    TITLUENG TEXT COLLATE NOCASE
);

CREATE TABLE tmp_Jurnale (
    COD TEXT(3) COLLATE NOCASE NOT NULL,
    TITLU TEXT(40) COLLATE NOCASE,
    CONT TEXT(16) COLLATE NOCASE,
    TIP TEXT(1) COLLATE NOCASE,
    BANCA TEXT COLLATE NOCASE,
    ADRESA TEXT COLLATE NOCASE,
    ORAS TEXT COLLATE NOCASE,
    CONTBN TEXT COLLATE NOCASE,
    CODOPER INTEGER,
    SerieChitante TEXT COLLATE NOCASE,
    NrInceput INTEGER,
    NrSfarsit INTEGER,
    FEL INTEGER
);

-- Partners of the last imported file that the company has under its own code: the code in the
-- file, the company's code and the branch's code. Each partner merge replaces every row.
CREATE TABLE "Terti - Asocieri CS" (
    ID_TertSucursala INTEGER,
    ID_TertCentru INTEGER,
    CodSucursala TEXT COLLATE NOCASE
);

-- Statement forms: 10 the balance sheet, 20 the profit and loss account.
CREATE TABLE VU_FLST (
    CODE INTEGER PRIMARY KEY CHECK (CODE BETWEEN -32768 AND 32767),
    FORM TEXT(100) COLLATE NOCASE,
    TIPIESIRE INTEGER
);

-- The rows of every form, NRow_INT their place in it (1 to n).
CREATE TABLE VU_FROW (
    ID_Row INTEGER PRIMARY KEY AUTOINCREMENT,
    CODE INTEGER,
    TRow TEXT(1) COLLATE NOCASE,  -- "D" detail, "T" total, empty for a heading
    NRow INTEGER,  -- printed number, Null for none
    DROW_BOLD TEXT COLLATE NOCASE,
    DROW TEXT COLLATE NOCASE,
    NRow_INT INTEGER,
    ID_Operator INTEGER,  -- 0 "+", 1 "-", 2 "*", 3 "/"
    Constanta REAL,
    GetValoarePozitiva INTEGER NOT NULL DEFAULT 0,  -- yes/no: a negative value shown as 0
    TIPIESIRE INTEGER
);
CREATE INDEX VU_FROW_CODE ON VU_FROW (CODE, NRow_INT);

-- The accounts of a detail row: Tip "C" credit balance only, "D" debit only, empty the net.
CREATE TABLE "Randuri - Conturi" (
    ID_ParentROW INTEGER,
    ID_Book INTEGER,
    Cont TEXT(16) COLLATE NOCASE,
    IsPlus INTEGER,  -- yes/no: added, else subtracted
    Tip TEXT(1) COLLATE NOCASE,
    UNIQUE (ID_ParentROW, Cont)
);

-- The rows a total row sums, kept closed: direct links and the ones derived from them.
CREATE TABLE "Randuri - Randuri" (
    ID_ParentROW INTEGER NOT NULL,
    ID_ChildROW INTEGER NOT NULL,
    IsPlus INTEGER,  -- yes/no; on a derived record the sign of the whole path
    IsDerivat INTEGER NOT NULL DEFAULT 0,  -- yes/no
    RowSource INTEGER  -- the row a derived record came through; Null on a direct link
);
CREATE INDEX RanduriParinte ON "Randuri - Randuri" (ID_ParentROW);

-- Pairs of rows of which only a positive value is shown.
CREATE TABLE "Randuri - Perechi" (
    ID_Asociere INTEGER PRIMARY KEY AUTOINCREMENT,
    ID_RowUnu INTEGER,
    ID_RowDoi INTEGER
);

-- Each user's evaluated statements: one record per row of a form.
CREATE TABLE VU_FORML (
    CODE INTEGER,
    NRow INTEGER,
    DROW_BOLD TEXT COLLATE NOCASE,
    DROW TEXT COLLATE NOCASE,
    SOLDIN REAL,
    SOLDSF REAL,
    UserName TEXT(10) COLLATE RO_NOCASE,
    CODACPAS TEXT COLLATE NOCASE,
    NRow_Int INTEGER,
    TRow TEXT(1) COLLATE NOCASE,
    ID_Row INTEGER
);
CREATE INDEX VU_FORML_USER ON VU_FORML (UserName, CODE);

-- The codes that journal lines use, for the tests before a code is deleted.
CREATE VIEW qryContLinii AS SELECT DISTINCT CONT FROM Vu_LINII WHERE CONT IS NOT NULL;
CREATE VIEW qryJurnalLinii AS SELECT DISTINCT JURNAL FROM Vu_LINII WHERE JURNAL IS NOT NULL;
CREATE VIEW qryCentreCostLinii AS
    SELECT DISTINCT CODBUG FROM Vu_LINII WHERE CODBUG IS NOT NULL;
CREATE VIEW qryTertiLinii AS SELECT DISTINCT TERT FROM Vu_LINII WHERE TERT IS NOT NULL;
CREATE VIEW qryCodOperLinii AS SELECT DISTINCT CODOPER FROM Vu_LINII WHERE CODOPER IS NOT NULL;

-- Amounts of tax declaration 100: each user's own lines NR 1 to 34, under the trimmed login.
CREATE TABLE VU_LDECIMP (
    NR INTEGER,
    VALOARE REAL,
    USERNAME TEXT(10) COLLATE RO_NOCASE
);
CREATE UNIQUE INDEX VU_LDECIMP_USERNAME_NR ON VU_LDECIMP (USERNAME, NR);

-- Payment dates of the taxes withheld at source for declaration 100: 16 rows, "Index" 1 to 16,
-- shared by every user; ID_Index is the tax code as typed.
CREATE TABLE VU_tmp_IMPOZIT (
    "Index" INTEGER,
    ID_Index TEXT COLLATE NOCASE,
    Data DATE,
    Valoare REAL
);
