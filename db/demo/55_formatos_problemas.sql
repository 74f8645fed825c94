-- Customer service: the regulator's format 01 (attention requests) with its
-- titles, subtitles and options and their request and claim days, format 02
-- (emergencies), and the problems catalogue with a few groups and their
-- details, so that an attention request can be registered at once.
-- The tree's ids are its own (format id, then two characters a level); a
-- row already there is left as it is.
INSERT IGNORE INTO atc_opssunass (Id_Opcion, Formato, Mostrar, Tipo_Opcion, Descripcion, Itinerario, DiaPlazo_Solic,
                                  DiaPlazo_Recla) VALUES
  ('01', 'F01', '', 'F', 'ATENCION DE PROBLEMAS', 0, 0, 0),
  ('0101', 'F01', '', 'T', 'PROBLEMAS OPERACIONALES', 0, 0, 0),
  ('010101', 'F01', '', 'S', 'SERVICIO DE AGUA POTABLE', 0, 0, 0),
  ('01010101', 'F01', '', 'O', 'FALTA DE AGUA EN EL PREDIO', 0, 1, 15),
  ('01010102', 'F01', '', 'O', 'BAJA PRESION DEL AGUA', 0, 3, 15),
  ('01010103', 'F01', '', 'O', 'CALIDAD DEL AGUA (COLOR, OLOR, TURBIEDAD)', 0, 3, 30),
  ('010102', 'F01', '', 'S', 'SERVICIO DE ALCANTARILLADO', 0, 0, 0),
  ('01010201', 'F01', '', 'O', 'ATORO DE LA CONEXION DE DESAGUE', 1, 1, 15),
  ('01010202', 'F01', '', 'O', 'REBOSE DE BUZON EN LA VIA', 1, 1, 15),
  ('0102', 'F01', '', 'T', 'PROBLEMAS COMERCIALES', 0, 0, 0),
  ('010201', 'F01', '', 'S', 'FACTURACION', 0, 0, 0),
  ('01020101', 'F01', '', 'O', 'CONSUMO FACTURADO ELEVADO', 0, 5, 30),
  ('01020102', 'F01', '', 'O', 'COBRO DE UN SERVICIO NO PRESTADO', 0, 5, 30),
  ('010202', 'F01', '', 'S', 'ATENCION AL CLIENTE', 0, 0, 0),
  ('01020201', 'F01', '', 'O', 'DEMORA EN LA INSTALACION DE LA CONEXION', 0, 7, 30),
  ('02', 'F02', '', 'F', 'REPORTE DE EMERGENCIAS', 0, 0, 0),
  ('0201', 'F02', '', 'T', 'EMERGENCIAS EN LAS REDES', 0, 0, 0),
  ('020101', 'F02', '', 'S', 'REDES DE AGUA', 0, 0, 0),
  ('02010101', 'F02', '', 'O', 'ROTURA DE TUBERIA MATRIZ', 1, 1, 0);

-- Problem groups take their keys after the counter of ATC08, their details
-- the group's key followed by one after the counter of ATC09; both move on.
INSERT INTO atc_problem_solatenc (Id_Registro, Tipo, Descripcion, Estado)
SELECT prg_formatear_indice(t.Pre_Indice, t.Ancho_Indice, IFNULL(t.Valor_Indice, 0) + g.n), 'G', g.descripcion, 1
  FROM (SELECT 1 AS n, 'FALTA O DEFICIENCIA DEL SERVICIO' AS descripcion
        UNION ALL SELECT 2, 'FACTURACION Y COBRANZA'
        UNION ALL SELECT 3, 'MEDIDOR Y CONEXION'
        UNION ALL SELECT 4, 'CALIDAD DEL AGUA') g
  JOIN prg_tablas t ON t.Id_Tabla = 'ATC08';
INSERT INTO atc_problem_solatenc (Id_Registro, Tipo, Descripcion, Estado)
SELECT CONCAT(prg_formatear_indice(tg.Pre_Indice, tg.Ancho_Indice, IFNULL(tg.Valor_Indice, 0) + d.grupo),
              prg_formatear_indice(td.Pre_Indice, td.Ancho_Indice, IFNULL(td.Valor_Indice, 0) + d.n)),
       'D', d.descripcion, d.estado
  FROM (SELECT 1 AS grupo, 1 AS n, 'NO LLEGA AGUA AL PREDIO' AS descripcion, 1 AS estado
        UNION ALL SELECT 1, 2, 'EL AGUA LLEGA CON POCA PRESION', 1
        UNION ALL SELECT 1, 3, 'HORARIO DE ABASTECIMIENTO INCUMPLIDO', 1
        UNION ALL SELECT 1, 4, 'CORTE SIN AVISO PREVIO', 0
        UNION ALL SELECT 2, 5, 'CONSUMO FACTURADO MAYOR AL HABITUAL', 1
        UNION ALL SELECT 2, 6, 'COBRO DE DEUDA YA PAGADA', 1
        UNION ALL SELECT 2, 7, 'RECIBO NO ENTREGADO', 1
        UNION ALL SELECT 3, 8, 'MEDIDOR MALOGRADO O DETENIDO', 1
        UNION ALL SELECT 3, 9, 'FUGA EN LA CAJA DEL MEDIDOR', 1
        UNION ALL SELECT 4, 10, 'AGUA TURBIA O CON OLOR', 1) d
  JOIN prg_tablas tg ON tg.Id_Tabla = 'ATC08'
  JOIN prg_tablas td ON td.Id_Tabla = 'ATC09';
UPDATE prg_tablas SET Valor_Indice = IFNULL(Valor_Indice, 0) + 4 WHERE Id_Tabla = 'ATC08';
UPDATE prg_tablas SET Valor_Indice = IFNULL(Valor_Indice, 0) + 10 WHERE Id_Tabla = 'ATC09';
