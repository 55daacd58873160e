-- Crops. Mid-season coefficients and root depths follow FAO Irrigation and Drainage Papers 33 and 56,
-- rounded and widened into a humid and a dry value; the spacings are merely typical.
CREATE TABLE "Tabela15 COEFICIENTE DE CULTURA Kc" (
    Cultura TEXT, CulturaESP TEXT, KC_1 REAL, KC_2 REAL, "Profundidade raizes" TEXT,
    Profundidade_Inicial REAL, Profundidade_Final REAL, Grupo INTEGER, Espto_Entre_Plantas REAL, Espto_Entre_Ruas REAL,
    "Grau_Pulverização_Min" REAL DEFAULT 0, "Grau_Pulverização_Max" REAL DEFAULT 0);
INSERT INTO "Tabela15 COEFICIENTE DE CULTURA Kc" (Cultura, CulturaESP, KC_1, KC_2, "Profundidade raizes",
    Profundidade_Inicial, Profundidade_Final, Grupo, Espto_Entre_Plantas, Espto_Entre_Ruas) VALUES
    ('GENÉRICA', 'GENÉRICA', 0, 0, '0 - 0', 0, 0, 1, 1, 1),
    ('Abacate', 'Aguacate', 0.85, 0.95, '50 - 100', 50, 100, 3, 7, 8),
    ('Abacaxi', 'Piña', 0.3, 0.45, '30 - 60', 30, 60, 3, 0.4, 1),
    ('Alface', 'Lechuga', 0.95, 1.1, '20 - 50', 20, 50, 2, 0.3, 0.4),
    ('Alfafa', 'Alfalfa', 0.9, 1.05, '100 - 200', 100, 200, 3, 0.2, 0.3),
    ('Algodão', 'Algodón', 1.05, 1.25, '100 - 170', 100, 170, 4, 0.2, 0.9),
    ('Alho', 'Ajo', 0.95, 1.1, '30 - 50', 30, 50, 1, 0.1, 0.3),
    ('Amendoim', 'Maní', 0.95, 1.15, '50 - 100', 50, 100, 3, 0.15, 0.6),
    ('Banana', 'Banano', 1, 1.2, '50 - 90', 50, 90, 2, 2, 3),
    ('Batata', 'Papa', 1.05, 1.2, '40 - 60', 40, 60, 1, 0.3, 0.8),
    ('Beterraba', 'Remolacha', 1, 1.1, '60 - 100', 60, 100, 3, 0.15, 0.3),
    ('Café', 'Café', 0.9, 1.1, '90 - 150', 90, 150, 3, 0.7, 3.5),
    ('Cana-de-açúcar', 'Caña de azúcar', 1.05, 1.3, '120 - 200', 120, 200, 4, 0.5, 1.4),
    ('Cebola', 'Cebolla', 0.95, 1.1, '30 - 60', 30, 60, 1, 0.1, 0.4),
    ('Cenoura', 'Zanahoria', 1, 1.15, '50 - 100', 50, 100, 2, 0.1, 0.3),
    ('Citros', 'Cítricos', 0.65, 0.8, '110 - 150', 110, 150, 3, 4, 6),
    ('Ervilha', 'Arveja', 1.05, 1.2, '60 - 100', 60, 100, 2, 0.1, 0.5),
    ('Feijão', 'Frijol', 1.05, 1.2, '60 - 90', 60, 90, 3, 0.1, 0.5),
    ('Girassol', 'Girasol', 1, 1.2, '80 - 150', 80, 150, 3, 0.3, 0.8),
    ('Maçã', 'Manzana', 0.9, 1.05, '100 - 200', 100, 200, 3, 1.5, 4),
    ('Melancia', 'Sandía', 0.95, 1.05, '80 - 150', 80, 150, 3, 1, 2.5),
    ('Melão', 'Melón', 0.95, 1.1, '80 - 150', 80, 150, 2, 0.5, 2),
    ('Milho', 'Maíz', 1.05, 1.2, '100 - 170', 100, 170, 4, 0.2, 0.8),
    ('Morango', 'Fresa', 0.8, 0.95, '20 - 30', 20, 30, 1, 0.3, 0.4),
    ('Oliveira', 'Olivo', 0.6, 0.75, '120 - 170', 120, 170, 4, 5, 7),
    ('Pastagem', 'Pastura', 0.85, 1.05, '50 - 150', 50, 150, 4, 0.2, 0.3),
    ('Pêssego', 'Durazno', 0.85, 1, '100 - 200', 100, 200, 3, 3, 5),
    ('Pimentão', 'Pimiento', 0.95, 1.1, '50 - 100', 50, 100, 1, 0.5, 1),
    ('Repolho', 'Repollo', 0.95, 1.1, '50 - 80', 50, 80, 2, 0.4, 0.8),
    ('Soja', 'Soja', 1, 1.15, '60 - 130', 60, 130, 4, 0.1, 0.5),
    ('Sorgo', 'Sorgo', 1, 1.15, '100 - 200', 100, 200, 4, 0.15, 0.7),
    ('Tomate', 'Tomate', 1.05, 1.25, '70 - 150', 70, 150, 2, 0.5, 1.2),
    ('Trigo', 'Trigo', 1.05, 1.2, '100 - 150', 100, 150, 3, 0.1, 0.2),
    ('Uva', 'Uva', 0.7, 0.9, '100 - 200', 100, 200, 2, 2, 3);

-- The soil-water depletion fraction by crop group and evapotranspiration: FAO Paper 33 for 2 to 10 mm/day, and
-- the classes beyond repeat the nearest value.
CREATE TABLE "Tabela3 - Grupos e Culturas" ("Grupo de Cultura" INTEGER, Evapotranspiracao INTEGER, "KC - Cultura" REAL);
INSERT INTO "Tabela3 - Grupos e Culturas" VALUES
    (1, 0, 0.5), (1, 1, 0.5), (1, 2, 0.5), (1, 3, 0.425), (1, 4, 0.35), (1, 5, 0.3), (1, 6, 0.25), (1, 7, 0.225),
    (1, 8, 0.2), (1, 9, 0.2), (1, 10, 0.175), (1, 11, 0.175), (1, 12, 0.175), (1, 13, 0.175), (1, 14, 0.175), (1, 15, 0.175),
    (2, 0, 0.675), (2, 1, 0.675), (2, 2, 0.675), (2, 3, 0.575), (2, 4, 0.475), (2, 5, 0.4), (2, 6, 0.35), (2, 7, 0.325),
    (2, 8, 0.275), (2, 9, 0.25), (2, 10, 0.225), (2, 11, 0.225), (2, 12, 0.225), (2, 13, 0.225), (2, 14, 0.225), (2, 15, 0.225),
    (3, 0, 0.8), (3, 1, 0.8), (3, 2, 0.8), (3, 3, 0.7), (3, 4, 0.6), (3, 5, 0.5), (3, 6, 0.45), (3, 7, 0.425),
    (3, 8, 0.375), (3, 9, 0.35), (3, 10, 0.3), (3, 11, 0.3), (3, 12, 0.3), (3, 13, 0.3), (3, 14, 0.3), (3, 15, 0.3),
    (4, 0, 0.875), (4, 1, 0.875), (4, 2, 0.875), (4, 3, 0.8), (4, 4, 0.7), (4, 5, 0.6), (4, 6, 0.55), (4, 7, 0.5),
    (4, 8, 0.45), (4, 9, 0.425), (4, 10, 0.4), (4, 11, 0.4), (4, 12, 0.4), (4, 13, 0.4), (4, 14, 0.4), (4, 15, 0.4);

-- Soils, after Israelsen and Hansen, Irrigation Principles and Practices: cm/h, g/cm³, % by weight.
CREATE TABLE "Tabela2 VIB - DA - CC - PM" (
    "Textura do Solo" TEXT, "Textura do Solo ESP" TEXT, VIB REAL, Ini_VIB REAL, Fim_VIB REAL, DA REAL, Ini_DA REAL, Fim_DA REAL,
    CC INTEGER, Ini_CC INTEGER, Fim_CC INTEGER, PM INTEGER, Ini_PM INTEGER, Fim_PM INTEGER, FAIXA_CC TEXT, FAIXA_PM TEXT);
INSERT INTO "Tabela2 VIB - DA - CC - PM" VALUES
    ('GENÉRICO', 'GENÉRICO', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '0 - 0', '0 - 0'),
    ('Arenoso', 'Arenoso', 5, 2.5, 22.5, 1.65, 1.55, 1.8, 9, 6, 12, 4, 2, 6, '6 - 12', '2 - 6'),
    ('Franco-arenoso', 'Franco arenoso', 2.5, 1.3, 7.6, 1.5, 1.4, 1.6, 14, 10, 18, 6, 4, 8, '10 - 18', '4 - 8'),
    ('Franco', 'Franco', 1.3, 0.8, 2, 1.4, 1.35, 1.5, 22, 18, 26, 10, 8, 12, '18 - 26', '8 - 12'),
    ('Franco-argiloso', 'Franco arcilloso', 0.8, 0.25, 1.5, 1.35, 1.3, 1.4, 27, 23, 31, 13, 11, 15, '23 - 31', '11 - 15'),
    ('Argilo-siltoso', 'Arcillo limoso', 0.25, 0.03, 0.5, 1.3, 1.25, 1.35, 31, 27, 35, 15, 13, 17, '27 - 35', '13 - 17'),
    ('Argiloso', 'Arcilloso', 0.5, 0.01, 1, 1.25, 1.2, 1.3, 35, 31, 39, 17, 15, 19, '31 - 39', '15 - 19');

-- Reference evapotranspiration of the peak month, mm/day. Merely typical.
CREATE TABLE "EVAPOTRANSPIRAÇAO" (Cidade TEXT, Evapotrans REAL);
INSERT INTO "EVAPOTRANSPIRAÇAO" VALUES
    ('Aracaju', 5.3),
    ('Asunción', 5.9),
    ('Barreiras', 5.8),
    ('Belém', 4.4),
    ('Belo Horizonte', 4.6),
    ('Bogotá', 3.1),
    ('Brasília', 5.1),
    ('Buenos Aires', 5.6),
    ('Campinas', 4.7),
    ('Campo Grande', 5.2),
    ('Cuiabá', 5.4),
    ('Curitiba', 3.9),
    ('Florianópolis', 4.3),
    ('Fortaleza', 6.1),
    ('Goiânia', 5.2),
    ('Guadalajara', 6.4),
    ('Lima', 4.1),
    ('Londrina', 4.9),
    ('Maceió', 5.2),
    ('Manaus', 4.2),
    ('Mendoza', 6.5),
    ('Montevideo', 5.5),
    ('Mossoró', 7.2),
    ('Natal', 5.9),
    ('Palmas', 5.7),
    ('Petrolina', 6.9),
    ('Porto Alegre', 5),
    ('Quito', 3.4),
    ('Recife', 5.4),
    ('Ribeirão Preto', 5),
    ('Rio de Janeiro', 4.9),
    ('Salvador', 5.1),
    ('Santa Cruz de la Sierra', 5.3),
    ('Santiago', 6.2),
    ('São Paulo', 4.1),
    ('Teresina', 6.3),
    ('Uberlândia', 5),
    ('Vitória', 5);

-- Wind classes and the share of the sprinkler spacing that they leave. Merely typical.
CREATE TABLE "Tabela6 VELOCIDADE VENTO E FATOR CORRECAO" (
    "Velocidade do vento" TEXT, "Velocidade do vento ING" TEXT, "Velocidade do vento ESP" TEXT, "Fator de correção" REAL);
INSERT INTO "Tabela6 VELOCIDADE VENTO E FATOR CORRECAO" VALUES
    ('Sem vento', 'No wind', 'Sin viento', 1),
    ('Calmo até 7 km/h', 'Calm up to 7 km/h', 'Calmo hasta 7 km/h', 0.9),
    ('Moderado de 7 a 14 km/h', 'Moderate 7 to 14 km/h', 'Moderado de 7 a 14 km/h', 0.8),
    ('Forte acima de 14 km/h', 'Strong above 14 km/h', 'Fuerte más de 14 km/h', 0.7);

-- The strip that a 4 l/h dripper wets, m, after Keller and Bliesner, Sprinkle and Trickle Irrigation:
-- the best spacing is 80 % of its width.
CREATE TABLE "ESPACAMENTO OTIMO E LARGURA DE FAIXA MOLHADA" (
    "Profundidade Raizes" REAL, Textura TEXT, TexturaE TEXT, "Grau de Estratificacao" TEXT, "Grau de EstratificacaoE" TEXT,
    "Espacamento Otimo (Sel)" REAL, "Largura Faixa Molhada (w)" REAL);
INSERT INTO "ESPACAMENTO OTIMO E LARGURA DE FAIXA MOLHADA" VALUES
    (0.75, 'Grossa', 'Suelta', 'Homogêneo', 'Homogéneo', 0.4, 0.5),
    (0.75, 'Grossa', 'Suelta', 'Estratificado', 'Estratificado', 0.6, 0.8),
    (0.75, 'Grossa', 'Suelta', 'Em camadas', 'En capas', 0.9, 1.1),
    (0.75, 'Média', 'Media', 'Homogêneo', 'Homogéneo', 0.7, 0.9),
    (0.75, 'Média', 'Media', 'Estratificado', 'Estratificado', 1, 1.2),
    (0.75, 'Média', 'Media', 'Em camadas', 'En capas', 1.2, 1.5),
    (0.75, 'Fina', 'Fina', 'Homogêneo', 'Homogéneo', 0.9, 1.1),
    (0.75, 'Fina', 'Fina', 'Estratificado', 'Estratificado', 1.2, 1.5),
    (0.75, 'Fina', 'Fina', 'Em camadas', 'En capas', 1.4, 1.8),
    (1.5, 'Grossa', 'Suelta', 'Homogêneo', 'Homogéneo', 0.6, 0.8),
    (1.5, 'Grossa', 'Suelta', 'Estratificado', 'Estratificado', 1.1, 1.4),
    (1.5, 'Grossa', 'Suelta', 'Em camadas', 'En capas', 1.4, 1.8),
    (1.5, 'Média', 'Media', 'Homogêneo', 'Homogéneo', 1, 1.2),
    (1.5, 'Média', 'Media', 'Estratificado', 'Estratificado', 1.7, 2.1),
    (1.5, 'Média', 'Media', 'Em camadas', 'En capas', 2.2, 2.7),
    (1.5, 'Fina', 'Fina', 'Homogêneo', 'Homogéneo', 1.2, 1.5),
    (1.5, 'Fina', 'Fina', 'Estratificado', 'Estratificado', 1.6, 2),
    (1.5, 'Fina', 'Fina', 'Em camadas', 'En capas', 1.9, 2.4);
