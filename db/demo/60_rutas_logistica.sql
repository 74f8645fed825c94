-- Demonstration data of the operating routes and the logistics catalogues:
-- two more units of time (the hour is in 30_almacen.sql), stock-movement
-- types of both kinds (one inactive), logistics services (one without
-- estimated time), the requisition priorities of list LOG03, and sublots on
-- the routes RC01 and RN01. Keys follow the counters of prg_tablas found
-- here, which move on after them.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @log03 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'LOG03');
SET @alm01 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM01');
SET @alm05 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'ALM05');
SET @log06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'LOG06');

SET @dia = LPAD(@alm05 + 1, 10, '0'), @semana = LPAD(@alm05 + 2, 10, '0');
INSERT INTO alm_undmedida (Id_UnidadMedida, Cod_Sunat, Desc_Larga, Desc_Corta, Tipo_Unidad, Estado) VALUES
  (@dia, 'DAY', 'DIA', 'D', 'T', 1),
  (@semana, 'WEE', 'SEMANA', 'SEM', 'T', 1);
SET @hora = IFNULL((SELECT MIN(Id_UnidadMedida) FROM alm_undmedida WHERE Tipo_Unidad = 'T' AND Desc_Larga = 'HORA'), @dia);

INSERT INTO alm_movimientos (Id_Movimiento, Tipo, Desc_Larga, Desc_Corta, Estado) VALUES
  (LPAD(@alm01 + 1, 10, '0'), 'I', 'INGRESO POR COMPRA A PROVEEDOR', 'INGRESO COMPRA', 1),
  (LPAD(@alm01 + 2, 10, '0'), 'I', 'INGRESO POR DEVOLUCION DE OBRA', 'DEVOLUCION OBRA', 1),
  (LPAD(@alm01 + 3, 10, '0'), 'S', 'SALIDA POR CONSUMO EN CONEXIONES DOMICILIARIAS', 'CONSUMO CONEXIONES', 1),
  (LPAD(@alm01 + 4, 10, '0'), 'S', 'SALIDA POR TRANSFERENCIA ENTRE ALMACENES', 'TRANSFERENCIA', 1),
  (LPAD(@alm01 + 5, 10, '0'), 'S', 'SALIDA POR BAJA DE MATERIAL (YA NO SE USA)', 'BAJA', 0);

INSERT INTO log_servicios (Id_Servicio, Desc_Larga, Desc_Corta, Id_UMedida, Cantd, NoTiempo, Estado) VALUES
  (LPAD(@log06 + 1, 10, '0'), 'MANTENIMIENTO PREVENTIVO DE CAMIONETA', 'MANTENIMIENTO CAMIONETA', @hora, 6, 0, 1),
  (LPAD(@log06 + 2, 10, '0'), 'ALQUILER DE RETROEXCAVADORA CON OPERADOR', 'ALQUILER RETROEXCAVADORA', @hora, 8, 0, 1),
  (LPAD(@log06 + 3, 10, '0'), 'LIMPIEZA Y DESINFECCION DE RESERVORIO', 'LIMPIEZA RESERVORIO', @dia, 2, 0, 1),
  (LPAD(@log06 + 4, 10, '0'), 'CALIBRACION DE MEDIDORES EN BANCO DE PRUEBAS', 'CALIBRACION MEDIDORES', @semana, 1, 0, 1),
  (LPAD(@log06 + 5, 10, '0'), 'SERVICIO DE COURIER PARA DOCUMENTOS', 'COURIER', '', 0, 1, 1);

INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  (LPAD(@cat00 + 1, 10, '0'), 'LOG03', LPAD(@log03 + 1, 4, '0'), 'URGENTE - ATENCION EN 48 HORAS', 'URGENTE', 1),
  (LPAD(@cat00 + 2, 10, '0'), 'LOG03', LPAD(@log03 + 2, 4, '0'), 'ALTA - ATENCION EN UNA SEMANA', 'ALTA', 1),
  (LPAD(@cat00 + 3, 10, '0'), 'LOG03', LPAD(@log03 + 3, 4, '0'), 'NORMAL - ATENCION EN EL MES', 'NORMAL', 1);

UPDATE prg_tablas t
  JOIN (SELECT 'CAT00' AS c, @cat00 + 3 AS v UNION ALL SELECT 'LOG03', @log03 + 3 UNION ALL SELECT 'ALM01', @alm01 + 5
        UNION ALL SELECT 'ALM05', @alm05 + 2 UNION ALL SELECT 'LOG06', @log06 + 5) k ON k.c = t.Id_Tabla
   SET t.Valor_Indice = GREATEST(IFNULL(t.Valor_Indice, 0), k.v);

-- Route lines: the two active sublots of lot A on RC01, the first of lot B on
-- RN01. A sublot stands in one route: one that a user already placed in a
-- route keeps its place.
INSERT IGNORE INTO ope_rutas_det (Id_Ruta, Id_SubLote)
SELECT r.Id_Ruta, s.Id_SubLote
  FROM (SELECT 'RC01' AS Codigo, 'SUBLOTE A1 - MZ. A A LA D' AS Sublote
        UNION ALL SELECT 'RC01', 'SUBLOTE A2 - MZ. E A LA H'
        UNION ALL SELECT 'RN01', 'SUBLOTE B1 - AV. PRINCIPAL') l
  JOIN ope_rutas_cab r ON r.Id_Ruta = (SELECT MIN(Id_Ruta) FROM ope_rutas_cab WHERE Codigo = l.Codigo)
  JOIN cat_sublote s ON s.Id_SubLote = (SELECT MIN(Id_SubLote) FROM cat_sublote WHERE Descripcion = l.Sublote);
