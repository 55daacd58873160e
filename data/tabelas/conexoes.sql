-- The fittings of the sprinkler design. A code's first three letters find its equivalent length and its last
-- letter the material. Codigo 1 is offered in the pick list; the others come with the kits. Project files
-- hold the names, so each must be unique.
CREATE TABLE "Tabela CONEXOES" (Conexao TEXT, ConexaoESPANHOL TEXT, ABR TEXT, Material INTEGER, Codigo TEXT);
INSERT INTO "Tabela CONEXOES" VALUES
    ('Tubo (PVC)', 'Tubo (PVC)', 'TUBOP', 1, '0'),
    ('Tubo (METAL)', 'Tubo (HIERRO)', 'TUBOM', 2, '0'),
    ('T de Derivação (PVC)', 'T de Derivación (PVC)', 'TSBLFP', 1, '0'),
    ('T de Derivação (METAL)', 'T de Derivación (HIERRO)', 'TSBLFM', 2, '0'),
    ('Cruzeta de Derivação (PVC)', 'Cruceta de Derivación (PVC)', 'CRLFP', 1, '0'),
    ('Cruzeta de Derivação (METAL)', 'Cruceta de Derivación (HIERRO)', 'CRLFM', 2, '0'),
    ('Saída com Tubo de Subida (PVC)', 'Salida con Tubo de Subida (PVC)', 'TSLFP', 1, '0'),
    ('Saída com Tubo de Subida (METAL)', 'Salida con Tubo de Subida (HIERRO)', 'TSLFM', 2, '0'),
    ('Registro do Ramal (PVC)', 'Registro de la Línea Lateral (PVC)', 'RGLFP', 1, '0'),
    ('Registro do Ramal (METAL)', 'Registro de la Línea Lateral (HIERRO)', 'RGLFM', 2, '0'),
    ('Curva de 45 Graus (PVC)', 'Curva de 45 Grados (PVC)', 'C45P', 1, '1'),
    ('Curva de 45 Graus (METAL)', 'Curva de 45 Grados (HIERRO)', 'C45M', 2, '1'),
    ('Curva de 90 Graus (PVC)', 'Curva de 90 Grados (PVC)', 'C90P', 1, '1'),
    ('Curva de 90 Graus (METAL)', 'Curva de 90 Grados (HIERRO)', 'C90M', 2, '1'),
    ('Joelho de 45 Graus (PVC)', 'Codo de 45 Grados (PVC)', 'J45P', 1, '1'),
    ('Joelho de 45 Graus (METAL)', 'Codo de 45 Grados (HIERRO)', 'J45M', 2, '1'),
    ('Joelho de 90 Graus (PVC)', 'Codo de 90 Grados (PVC)', 'J90P', 1, '1'),
    ('Joelho de 90 Graus (METAL)', 'Codo de 90 Grados (HIERRO)', 'J90M', 2, '1'),
    ('Luva de Redução (PVC)', 'Guante de Reducción (PVC)', 'LRSP', 1, '1'),
    ('Luva de Redução (METAL)', 'Guante de Reducción (HIERRO)', 'LRSM', 2, '1'),
    ('Registro de Ângulo (METAL)', 'Registro de Ángulo (HIERRO)', 'RAAM', 2, '1'),
    ('Registro Gaveta (PVC)', 'Registro Cajón (PVC)', 'RGLP', 1, '1'),
    ('Registro Gaveta (METAL)', 'Registro Cajón (HIERRO)', 'RGLM', 2, '1'),
    ('Registro Globo (METAL)', 'Registro Globo (HIERRO)', 'RGAM', 2, '1'),
    ('T Passagem Direta (PVC)', 'T Pasaje Directo (PVC)', 'TPDP', 1, '1'),
    ('T Passagem Direta (METAL)', 'T Pasaje Directo (HIERRO)', 'TPDM', 2, '1'),
    ('T Saída Bilateral (PVC)', 'T Salida Bilateral (PVC)', 'TSBP', 1, '1'),
    ('T Saída Bilateral (METAL)', 'T Salida Bilateral (HIERRO)', 'TSBM', 2, '1'),
    ('T Saída Lateral (PVC)', 'T Salida Lateral (PVC)', 'TSLP', 1, '1'),
    ('T Saída Lateral (METAL)', 'T Salida Lateral (HIERRO)', 'TSLM', 2, '1'),
    ('União (PVC)', 'Unión (PVC)', 'ULFP', 1, '1'),
    ('União (METAL)', 'Unión (HIERRO)', 'ULFM', 2, '1'),
    ('Válvula de Pé com Crivo (PVC)', 'Válvula de Pie con Criba (PVC)', 'VPCP', 1, '1'),
    ('Válvula de Pé com Crivo (METAL)', 'Válvula de Pie con Criba (HIERRO)', 'VPCM', 2, '1'),
    ('Válvula de Retenção Horizontal (METAL)', 'Válvula de Retención Horizontal (HIERRO)', 'VRHM', 2, '1'),
    ('Válvula de Retenção Vertical (METAL)', 'Válvula de Retención Vertical (HIERRO)', 'VRVM', 2, '1');

-- Largest flows in m³/h, computed for 1.5 m/s (suction) and 2 m/s (delivery) in the PVC bore.
CREATE TABLE "ESPECIFICAR TUBOS" (Bitola TEXT, "Sucção" REAL, Recalque REAL);
INSERT INTO "ESPECIFICAR TUBOS" VALUES
    ('3/4', 1.8, 2.4), ('1', 2.9, 3.9), ('1 1/4', 5.1, 6.8),
    ('1 1/2', 6.5, 8.7), ('2', 10.9, 14.5), ('2 1/2', 18.5, 24.7),
    ('3', 26.3, 35.0), ('4', 45.1, 60.1), ('5', 69.8, 93.1);

-- Typical default fittings of each line. Tipo: 1 portable, 2 semi-portable, 3 fixed, 4 semi-fixed. The design
-- sets the quantities of the pipe rows and of the "LF" codes, which follow its emitters and laterals.
CREATE TABLE "KIT Sucção (Acessórios e Conexões) - LF" (
    Tipo INTEGER, "Descrição" TEXT, Bitola TEXT DEFAULT '60', Quantidade REAL);
INSERT INTO "KIT Sucção (Acessórios e Conexões) - LF" (Tipo, "Descrição", Quantidade) VALUES
    (1, 'TUBOP', 1), (1, 'VPCM', 1), (1, 'C90P', 1), (1, 'LRSP', 1),
    (2, 'TUBOP', 1), (2, 'VPCM', 1), (2, 'C90P', 1), (2, 'LRSP', 1), (2, 'ULFP', 1),
    (3, 'TUBOP', 1), (3, 'VPCM', 1), (3, 'C90P', 1), (3, 'LRSP', 1), (3, 'ULFP', 1),
    (4, 'TUBOP', 1), (4, 'VPCM', 1), (4, 'C90P', 1), (4, 'LRSP', 1), (4, 'ULFP', 1);

CREATE TABLE "KIT ADUTORA" (
    Tipo INTEGER, "Descrição" TEXT, Bitola TEXT DEFAULT 'PN 80/DN 50', Quantidade REAL);
INSERT INTO "KIT ADUTORA" (Tipo, "Descrição", Quantidade) VALUES
    (1, 'TUBOP', 1), (1, 'RGLM', 1), (1, 'VRHM', 1), (1, 'C90P', 1),
    (2, 'TUBOP', 1), (2, 'RGLM', 1), (2, 'VRHM', 1), (2, 'C90P', 2),
    (3, 'TUBOP', 1), (3, 'RGLM', 1), (3, 'VRHM', 1), (3, 'C90P', 2),
    (4, 'TUBOP', 1), (4, 'RGLM', 1), (4, 'VRHM', 1), (4, 'C90P', 2);

CREATE TABLE "KIT PRINCIPAL" (
    Tipo INTEGER, "Descrição" TEXT, Bitola TEXT DEFAULT 'PN 80/DN 50', Quantidade REAL);
INSERT INTO "KIT PRINCIPAL" (Tipo, "Descrição", Quantidade) VALUES
    (1, 'TUBOP', 1), (1, 'CRLFP', 1),
    (2, 'TUBOP', 1), (2, 'CRLFP', 1),
    (3, 'TUBOP', 1), (3, 'CRLFP', 1), (3, 'C90P', 1),
    (4, 'TUBOP', 1), (4, 'CRLFP', 1), (4, 'C90P', 1);

CREATE TABLE "KIT RAMAL" (
    Tipo INTEGER, "Descrição" TEXT, Bitola TEXT DEFAULT 'PN 80/DN 50', Quantidade REAL);
INSERT INTO "KIT RAMAL" (Tipo, "Descrição", Quantidade) VALUES
    (1, 'TUBOP', 1), (1, 'RGLFP', 1), (1, 'TSLFP', 1), (1, 'C90P', 1),
    (2, 'TUBOP', 1), (2, 'RGLFP', 1), (2, 'TSLFP', 1), (2, 'C90P', 1),
    (3, 'TUBOP', 1), (3, 'RGLFP', 1), (3, 'TSLFP', 1), (3, 'C90P', 1),
    (4, 'TUBOP', 1), (4, 'RGLFP', 1), (4, 'TSLFP', 1), (4, 'C90P', 1);
