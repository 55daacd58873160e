-- Sprinklers of invented makers, computed from their nozzles (d in mm, pressure H in m c.a.):
--   flow    Cd x area x sqrt(2 g H), with Cd 0.90 for a ring nozzle and 0.96 for a conic one
--   throw   1.35 x sqrt(d H) of the larger nozzle (Kavaze's rule), 3% more for a conic one
--   spacing whole 6 m pipes, within 1.2 x the throw along a line (1.45 x in triangles) and 1.5 x between lines
-- Codigo says which rows a model has: 1 ring and square, 2 also conic, 3 also triangle, 4 all.
CREATE TABLE "Tabela ASPERSORES" (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, Tipo TEXT, TipoE TEXT, Modelo TEXT, Bocal TEXT, BocalE TEXT,
    Montagem TEXT, MontagemE TEXT, Bocal_x_Bico TEXT, "Pressão" REAL, Alcance REAL, "Vazão" REAL,
    "Precipitação" REAL, "Espaçamento_A" REAL, "Espaçamento_L" REAL, "Área Irrigada" REAL, Marca TEXT,
    OBS TEXT, Codigo INTEGER);
WITH
    tipos (tipo, pt, es) AS (VALUES
        (1, 'Aspersor', 'Aspersor'), (2, 'Mini-Canhão', 'Mini Cañón'), (3, 'Canhão', 'Cañón')),
    -- Each model has two nozzle sizes, d1 and d2, with one rear nozzle, at four pressures from h by step.
    modelos (n, tipo, marca, modelo, codigo, d1, d2, traseiro, h, step) AS (VALUES
        (1, 1, 'Aguaril', 'AG-15', 1, 2.8, 3.2, 0, 20, 5),
        (2, 1, 'Aguaril', 'AG-25', 3, 3.2, 3.6, 2.4, 20, 5),
        (3, 1, 'Aguaril', 'AG-30', 4, 4.0, 4.4, 2.8, 25, 5),
        (4, 1, 'Orvalis', 'OR-40', 2, 4.6, 5.0, 3.2, 25, 5),
        (5, 1, 'Orvalis', 'OR-55', 4, 5.6, 6.2, 3.2, 25, 5),
        (6, 1, 'Pluvera', 'PV-70', 3, 6.8, 7.6, 4.0, 30, 5),
        (7, 2, 'Aguaril', 'MC-100', 4, 9, 10, 4.0, 30, 5),
        (8, 2, 'Orvalis', 'MC-120', 2, 11, 12, 5.0, 30, 5),
        (9, 2, 'Pluvera', 'MC-140', 1, 13, 14, 5.0, 35, 5),
        (10, 3, 'Orvalis', 'CN-180', 2, 16, 18, 6.0, 40, 5),
        (11, 3, 'Pluvera', 'CN-220', 4, 20, 22, 6.0, 40, 10),
        (12, 3, 'Pluvera', 'CN-280', 1, 25, 28, 8.0, 40, 10)),
    bocais (conico, pt, es, cd, ganho) AS (VALUES
        (0, 'ANEL', 'ANILLO', 0.90, 1), (1, 'CÔNICO', 'CÓNICO', 0.96, 1.03)),
    montagens (triangulo, pt, es, passo) AS (VALUES
        (0, 'QUADRADO', 'CUADRADO', 1.2), (1, 'TRIÂNGULO', 'TRIÁNGULO', 1.45)),
    degraus (k) AS (VALUES (0), (1), (2), (3)),
    pontos AS (
        SELECT *, d1 AS d, h + k * step AS pressao FROM modelos, degraus
        UNION ALL SELECT *, d2, h + k * step FROM modelos, degraus),
    jatos AS (
        SELECT pontos.*, conico, pt AS bocal, es AS bocalE,
               round(1.35 * ganho * sqrt(d * pressao), 1) AS alcance,
               round(cd * pi() / 4 * (d * d + traseiro * traseiro) * sqrt(2 * 9.81 * pressao) * 0.0036, 2) AS vazao
        FROM pontos, bocais WHERE NOT conico OR codigo IN (2, 4)),
    malhas AS (
        SELECT jatos.*, triangulo, pt AS montagem, es AS montagemE,
               6 * floor(passo * alcance / 6) AS a, 6 * floor(1.5 * alcance / 6) AS l
        FROM jatos, montagens WHERE NOT triangulo OR codigo IN (3, 4))
INSERT INTO "Tabela ASPERSORES"
SELECT NULL, pt, es, modelo, bocal, bocalE, montagem, montagemE, printf('%.1fx%.1f', d, traseiro), pressao,
       alcance, vazao, round(1000 * vazao / (a * l), 2), a, l, a * l, marca, '', codigo
FROM malhas JOIN tipos USING (tipo) ORDER BY n, conico, triangulo, d, pressao;
CREATE TABLE "Tabela ASPERSORES ORIGINAL" AS SELECT * FROM "Tabela ASPERSORES" ORDER BY ID;

-- Micro-sprinklers, computed likewise: flow in l/h with Cd 0.90; the wetted diameter is a typical figure for
-- the model's spinner with a 1 mm nozzle at 20 m c.a., scaled by the fourth root of the jet's d² H.
CREATE TABLE "Tabela MICRO-ASPERSORES" (
    ID INTEGER PRIMARY KEY AUTOINCREMENT, Marca TEXT, Modelo TEXT, Bocal_COR TEXT, Bocal_COR_ESP TEXT,
    "Pressão" REAL, "Vazão" REAL, Diametro REAL, D_Molhado REAL);
WITH
    cores (d, pt, es) AS (VALUES
        (0.8, 'Preto', 'Negro'), (0.9, 'Cinza', 'Gris'), (1.0, 'Azul', 'Azul'), (1.2, 'Verde', 'Verde'),
        (1.4, 'Vermelho', 'Rojo'), (1.6, 'Laranja', 'Naranja'), (1.8, 'Amarelo', 'Amarillo'),
        (2.0, 'Branco', 'Blanco')),
    modelos (n, marca, modelo, menor, maior, h, molhado) AS (VALUES
        (1, 'Aguaril', 'MA-10', 0.8, 1.0, 15, 5.5), (2, 'Aguaril', 'MA-20', 1.0, 1.4, 15, 6.0),
        (3, 'Aguaril', 'MA-30', 1.4, 1.8, 15, 6.5), (4, 'Aguaril', 'MA-40', 1.6, 2.0, 20, 7.0),
        (5, 'Orvalis', 'Bruma 1', 0.8, 1.0, 10, 3.0), (6, 'Orvalis', 'Bruma 2', 1.0, 1.4, 10, 3.4),
        (7, 'Orvalis', 'Giro 1', 0.9, 1.2, 15, 6.4), (8, 'Orvalis', 'Giro 2', 1.2, 1.6, 15, 7.0),
        (9, 'Pluvera', 'Pomar 50', 0.9, 1.2, 15, 5.0), (10, 'Pluvera', 'Pomar 90', 1.2, 1.6, 15, 5.6),
        (11, 'Pluvera', 'Horta 120', 1.4, 1.8, 20, 7.4), (12, 'Pluvera', 'Horta 180', 1.6, 2.0, 20, 7.8)),
    degraus (acima) AS (VALUES (0), (5), (10))
INSERT INTO "Tabela MICRO-ASPERSORES"
SELECT NULL, marca, modelo, pt, es, h + acima,
       round(0.90 * pi() / 4 * d * d * sqrt(2 * 9.81 * (h + acima)) * 3.6), d,
       round(molhado * pow(d * d * (h + acima) / 20, 0.25), 1)
FROM modelos, cores, degraus WHERE d BETWEEN menor AND maior ORDER BY n, d, acima;
CREATE TABLE "Tabela MICRO-ASPERSORES ORIGINAL" AS SELECT * FROM "Tabela MICRO-ASPERSORES" ORDER BY ID;
