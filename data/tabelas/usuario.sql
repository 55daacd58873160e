-- The responsible technician printed in report footers; the program keeps one row, and this is a stand-in.
CREATE TABLE "CADASTRO USUARIO" (C_NOME_RT TEXT, C_FONE_RT TEXT);
INSERT INTO "CADASTRO USUARIO" VALUES ('GENÉRICO', '0000-0000');
