-- The built-in user, with every right.
INSERT INTO UTILIZATORI (NUME, PAROLA, TIP) VALUES ('admin', 'admin', 0);
