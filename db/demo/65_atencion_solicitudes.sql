-- Customer service, for registering attention requests: the presentation
-- modalities (ATC06) and attention priorities (ATC07), and mobile and e-mail
-- contacts of the owners of the first connections (each the holder of its
-- own), so that a presenter taken as owner or holder already offers them.
-- Keys follow the counters of prg_tablas found here, which move on after them.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @atc06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ATC06');
SET @atc07 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ATC07');
SET @atc03 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ATC03');

INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado)
SELECT LPAD(@cat00 + e.n, 10, '0'), e.lista, LPAD(IF(e.lista = 'ATC06', @atc06, @atc07) + e.c, 4, '0'), e.larga, e.corta, 1
  FROM (SELECT 1 AS n, 'ATC06' AS lista, 1 AS c, 'PRESENCIAL EN OFICINA' AS larga, 'PRESENCIAL' AS corta
        UNION ALL SELECT 2, 'ATC06', 2, 'TELEFONICA', 'TELEFONICA'
        UNION ALL SELECT 3, 'ATC06', 3, 'VIRTUAL (CORREO O PAGINA WEB)', 'VIRTUAL'
        UNION ALL SELECT 4, 'ATC07', 1, 'NORMAL', 'NORMAL'
        UNION ALL SELECT 5, 'ATC07', 2, 'URGENTE', 'URGENTE') e;

-- Means 0000000001 mobile (ATC03), 0000000002 e-mail (ATC04), 0000000003 fixed
-- phone (never offered by the request's lists).
INSERT INTO atc_contactos (Id_Registro, Id_Tabla, Id_Vinculo, Descripcion, Id_MContac, Valor, Estado)
SELECT LPAD(@atc03 + c.n, 10, '0'), 'GEN12', c.persona, c.descripcion, c.medio, c.valor, 1
  FROM (SELECT 1 AS n, '0000000001' AS persona, 'CELULAR DEL TRABAJO' AS descripcion, '0000000001' AS medio,
               '956112233' AS valor
        UNION ALL SELECT 2, '0000000002', 'CELULAR PERSONAL', '0000000001', '945300112'
        UNION ALL SELECT 3, '0000000002', 'CORREO PERSONAL', '0000000002', 'maria.flores@correo.pe'
        UNION ALL SELECT 4, '0000000002', 'TELEFONO DE CASA', '0000000003', '4827712'
        UNION ALL SELECT 5, '0000000003', 'CELULAR PERSONAL', '0000000001', '998770045'
        UNION ALL SELECT 6, '0000000003', 'CORREO PERSONAL', '0000000002', 'lrodriguez@correo.pe'
        UNION ALL SELECT 7, '0000000004', 'CELULAR PERSONAL', '0000000001', '973004518'
        UNION ALL SELECT 8, '0000000004', 'CORREO DEL TRABAJO', '0000000002', 'carmen.garcia@empresa.pe') c;

UPDATE prg_tablas t
  JOIN (SELECT 'CAT00' AS c, @cat00 + 5 AS v UNION ALL SELECT 'ATC06', @atc06 + 3 UNION ALL SELECT 'ATC07', @atc07 + 2
        UNION ALL SELECT 'ATC03', @atc03 + 8) k
    ON t.Id_Tabla = k.c
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);
