-- A row's position is the code that the pumps' "TIPO AGUA" field refers to.
CREATE TABLE "TIPO AGUA X FAMILIA BOMBAS NORMAL" (Tipo_Agua TEXT, Tipo_AguaE TEXT);
INSERT INTO "TIPO AGUA X FAMILIA BOMBAS NORMAL" VALUES
    ('Água sem partículas sólidas', 'Agua sin partículas sólidas'),
    ('Água com partículas sólidas', 'Agua con partículas sólidas'),
    ('Chorume', 'Abono/Agua con estiércol');

CREATE TABLE "TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL" (Tipo_Agua TEXT, Tipo_AguaE TEXT);
INSERT INTO "TIPO AGUA X FAMILIA BOMBAS SUBMERSIVEL" VALUES
    ('Água com partículas sólidas', 'Agua con partículas sólidas');
