-- Application efficiency in percent; merely typical.
CREATE TABLE "Sistemas de Irrigação por Aspersão" (
    Caracteristicas TEXT, CaracteristicasESP TEXT, Tipo TEXT, TipoESP TEXT, Eficiencia REAL);
INSERT INTO "Sistemas de Irrigação por Aspersão" VALUES
    ('Portátil (Móvel)', 'Portátil', 'Aspersor', 'Aspersor', 70),
    ('Semi-Portátil', 'Semi Portátil', 'Aspersor', 'Aspersor', 75),
    ('Fixo', 'Fijo', 'Aspersor', 'Aspersor', 80),
    ('Semi-Fixo', 'Semi Fijo', 'Aspersor', 'Aspersor', 78),
    ('Portátil (Móvel)', 'Portátil', 'Canhão', 'Cañón', 65),
    ('Semi-Portátil', 'Semi Portátil', 'Canhão', 'Cañón', 68),
    ('Fixo', 'Fijo', 'Canhão', 'Cañón', 72),
    ('Semi-Fixo', 'Semi Fijo', 'Canhão', 'Cañón', 70),
    ('Portátil (Móvel)', 'Portátil', 'Mini-Canhão', 'Mini Cañón', 68),
    ('Semi-Portátil', 'Semi Portátil', 'Mini-Canhão', 'Mini Cañón', 72),
    ('Fixo', 'Fijo', 'Mini-Canhão', 'Mini Cañón', 76),
    ('Semi-Fixo', 'Semi Fijo', 'Mini-Canhão', 'Mini Cañón', 74),
    ('Portátil (Móvel)', 'Portátil', 'Microaspersor', 'Micro Aspersor', 85),
    ('Semi-Portátil', 'Semi Portátil', 'Microaspersor', 'Micro Aspersor', 85),
    ('Fixo', 'Fijo', 'Microaspersor', 'Micro Aspersor', 85),
    ('Semi-Fixo', 'Semi Fijo', 'Microaspersor', 'Micro Aspersor', 85);
