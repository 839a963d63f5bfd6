-- The currency every new company starts with.
INSERT INTO vu_VAL (COD, TITLU) VALUES ('EUR', 'EURO');
