-- Structure of a company file. Columns are in the order that code copying rows by position
-- relies on. Texts compare without regard to letter case; yes/no columns hold -1 and 0;
-- dates are ISO text.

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
    NUME TEXT(10) COLLATE NOCASE NOT NULL UNIQUE,
    PAROLA TEXT(10) COLLATE NOCASE,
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

-- Index names are database-wide: no other table may use these nine.
CREATE INDEX Cont ON Vu_LINII (CONT);
CREATE INDEX DataInr ON Vu_LINII (DATAINR);
CREATE INDEX NDI ON Vu_LINII (NDI);
CREATE INDEX NrLinie ON Vu_LINII (NRLINIE);
CREATE INDEX Tert ON Vu_LINII (TERT);
CREATE INDEX Marca ON Vu_LINII (MARCA);
CREATE INDEX Doc ON Vu_LINII (DOC);
CREATE INDEX Debit ON Vu_LINII (DEBIT);
CREATE INDEX Credit ON Vu_LINII (CREDIT);
