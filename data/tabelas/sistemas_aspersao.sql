CREATE TABLE "Sistemas de Irrigação por Aspersão" (
    Caracteristicas TEXT, CaracteristicasESP TEXT, Tipo TEXT, TipoESP TEXT, Eficiencia REAL);
INSERT INTO "Sistemas de Irrigação por Aspersão" VALUES
    ('Semi-Portátil', 'Semi Portátil', 'Aspersor', 'Aspersor', 75);
