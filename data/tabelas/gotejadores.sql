-- Drippers and tubes of invented makers. A flow is computed as q (H / 10)^x from the nominal flow q at
-- 10 m c.a., with x = 0.5 for a labyrinth and 0 for a pressure-compensating emitter ("PC").
CREATE TABLE "TABELA DE GOTEJADORES EXTERNO" (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, Fabricante TEXT, Modelo TEXT, Vazao REAL, Pressao_PS REAL);
WITH
    modelos (n, marca, modelo, q, x) AS (VALUES
        (1, 'Gotavia', 'Botão 2', 2, 0.5), (2, 'Gotavia', 'Botão 4', 4, 0.5), (3, 'Gotavia', 'Botão 8', 8, 0.5),
        (4, 'Gotavia', 'Botão PC 4', 4, 0), (5, 'Orvalis', 'GL-2', 2.2, 0.5), (6, 'Orvalis', 'GL-4', 3.8, 0.5),
        (7, 'Orvalis', 'GL-6', 6, 0.5), (8, 'Orvalis', 'GL-12', 12, 0.5), (9, 'Rociar', 'PC-2', 2, 0),
        (10, 'Rociar', 'PC-4', 4, 0), (11, 'Rociar', 'PC-8', 8, 0), (12, 'Rociar', 'PC-16', 16, 0)),
    pressoes (h) AS (VALUES (10), (15), (20), (25))
INSERT INTO "TABELA DE GOTEJADORES EXTERNO"
SELECT NULL, marca, modelo, round(q * pow(h / 10.0, x), 1), h FROM modelos, pressoes ORDER BY n, h;
CREATE TABLE "TABELA DE GOTEJADORES EXTERNO ORIGINAL" AS SELECT * FROM "TABELA DE GOTEJADORES EXTERNO" ORDER BY ID;

-- The recommended length is that of a level lateral which loses a fifth of its pressure (two fifths when it
-- compensates), by Blasius: hf = 0.47 F L Q^1.75 / D^4.75 (Q in l/h, D in mm), F = 0.364, and a fifth more
-- for the emitters' bodies.
CREATE TABLE "TABELA DE TUBOS GOTEJADORES" (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, Fabricante TEXT, Modelo TEXT, "Diametro (DN)" REAL,
    "Diametro Interno" REAL, "Espessura da parede" REAL, Vazao REAL, "Espaçamento (Se)" REAL, Pressao REAL,
    "Compr Max Recomendado" REAL);
WITH
    -- Three pressures from h by step, and three spacings from se by passo.
    modelos (n, marca, modelo, dn, di, parede, q, x, h, step, se, passo) AS (VALUES
        (1, 'Gotavia', 'Linha 16/2', 16, 14.2, 0.9, 2, 0.5, 10, 5, 0.3, 0.1),
        (2, 'Gotavia', 'Linha 16/4', 16, 14.2, 0.9, 4, 0.5, 10, 5, 0.5, 0.25),
        (3, 'Gotavia', 'Linha 20/2', 20, 17.6, 1.2, 2, 0.5, 10, 5, 0.3, 0.1),
        (4, 'Gotavia', 'Linha 20/4', 20, 17.6, 1.2, 4, 0.5, 10, 5, 0.5, 0.25),
        (5, 'Orvalis', 'Fita 16/1', 16, 15.6, 0.2, 1.1, 0.5, 6, 2, 0.2, 0.1),
        (6, 'Orvalis', 'Fita 16/2', 16, 15.5, 0.25, 1.6, 0.5, 6, 2, 0.2, 0.1),
        (7, 'Orvalis', 'Fita 22/2', 22, 21.4, 0.3, 1.6, 0.5, 6, 2, 0.2, 0.1),
        (8, 'Orvalis', 'Jardim 12', 12, 10.4, 0.8, 1.8, 0.5, 10, 5, 0.3, 0.1),
        (9, 'Rociar', 'PC 16/2', 16, 14, 1, 1.6, 0, 10, 10, 0.3, 0.1),
        (10, 'Rociar', 'PC 17/2', 17, 14.8, 1.1, 2.3, 0, 10, 10, 0.5, 0.25),
        (11, 'Rociar', 'PC 20/2', 20, 17.6, 1.2, 2.3, 0, 10, 10, 0.5, 0.25),
        (12, 'Rociar', 'PC 20/4', 20, 17.6, 1.2, 3.5, 0, 10, 10, 0.5, 0.25)),
    degraus (k) AS (VALUES (0), (1), (2)),
    pontos AS (
        SELECT modelos.*, h + p.k * step AS pressao, round(se + e.k * passo, 2) AS espacamento,
               round(q * pow((h + p.k * step) / 10.0, x), 2) AS vazao
        FROM modelos, degraus AS p, degraus AS e)
INSERT INTO "TABELA DE TUBOS GOTEJADORES"
SELECT NULL, marca, modelo, dn, di, parede, vazao, espacamento, pressao,
       floor(pow(iif(x = 0, 0.4, 0.2) * pressao * pow(di, 4.75)
                 / (1.2 * 0.47 * 0.364 * pow(vazao / espacamento, 1.75)), 1 / 2.75))
FROM pontos ORDER BY n, pressao, espacamento;
CREATE TABLE "TABELA DE TUBOS GOTEJADORES ORIGINAL" AS SELECT * FROM "TABELA DE TUBOS GOTEJADORES" ORDER BY ID;

-- Polyethylene laterals, with typical walls. Vazao is what the bore carries at 1.5 m/s. A tube has either a
-- rated pressure, or 0 there and a working range.
CREATE TABLE "TABELA DE TUBOS GOTEJADORES EXTERNO" (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, Fabricante TEXT, Modelo TEXT, "Diametro (DN)" REAL,
    "Diametro Interno" REAL, Vazao REAL, Pressao_PS REAL, Pressao_PS_Min REAL, Pressao_PS_Max REAL);
WITH tubos (marca, modelo, dn, di, ps, minima, maxima) AS (VALUES
    ('Gotavia', 'PE 12 PN20', 12, 10.4, 20, 0, 0), ('Gotavia', 'PE 16 PN20', 16, 14.2, 20, 0, 0),
    ('Gotavia', 'PE 20 PN20', 20, 18, 20, 0, 0), ('Gotavia', 'PE 25 PN20', 25, 22.6, 20, 0, 0),
    ('Rociar', 'PE 16 PN40', 16, 13.2, 40, 0, 0), ('Rociar', 'PE 20 PN40', 20, 16.6, 40, 0, 0),
    ('Rociar', 'PE 25 PN40', 25, 21, 40, 0, 0), ('Rociar', 'PE 32 PN40', 32, 27.2, 40, 0, 0),
    ('Orvalis', 'Leve 16', 16, 14.8, 0, 5, 15), ('Orvalis', 'Leve 20', 20, 18.6, 0, 5, 15),
    ('Orvalis', 'Flex 16', 16, 13.8, 0, 10, 30), ('Orvalis', 'Flex 20', 20, 17.4, 0, 10, 30))
INSERT INTO "TABELA DE TUBOS GOTEJADORES EXTERNO"
SELECT NULL, marca, modelo, dn, di, 10 * round(pi() / 4 * di * di * 1.5 * 3.6 / 10), ps, minima, maxima FROM tubos;
CREATE TABLE "TABELA DE TUBOS GOTEJADORES EXTERNO ORIGINAL" AS SELECT * FROM "TABELA DE TUBOS GOTEJADORES EXTERNO" ORDER BY ID;
