-- Demonstration of the service cuts: twelve connections of the main branch
-- that still owe their receipt of the month before the demonstration's
-- billing month, due twenty days ago (copies of their last receipts, lines
-- and all, under the receipt series of the branch), so that the branch has
-- cut candidates; and the demonstration's service-cut order with a crew of
-- two, its chief, and three of those connections' properties. Keys and
-- correlatives follow the counters found here, which move on after them.
SET @ctb05 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CTB05');
SET @ctb06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CTB06');
SET @ope07 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE07');
SET @ope08 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE08');
SET @periodo = CAST(DATE_FORMAT(CURDATE() - INTERVAL 2 MONTH, '%Y%m') AS UNSIGNED);
SET @ultimo = CAST(DATE_FORMAT(CURDATE() - INTERVAL 1 MONTH, '%Y%m') AS UNSIGNED);

-- Every fifteenth connection of the main branch, by key.
CREATE TEMPORARY TABLE demo_deudas (n INT AUTO_INCREMENT PRIMARY KEY, Origen CHAR(10), Nuevo CHAR(10));
INSERT INTO demo_deudas (Origen)
SELECT x.Id_Documento
  FROM (SELECT d.Id_Documento, ROW_NUMBER() OVER (ORDER BY d.Id_Suministro) AS r
          FROM ctb_docemitidos_cab d
          JOIN gen_suministros s ON s.Id_Suministro = d.Id_Suministro AND s.Id_SucAtencion = 'S01'
         WHERE d.Id_PerFact = @ultimo) x
 WHERE x.r % 15 = 1
 ORDER BY x.r
 LIMIT 12;
UPDATE demo_deudas SET Nuevo = LPAD(@ctb05 + n, 10, '0');
SET @deudas = (SELECT COUNT(*) FROM demo_deudas);
SET @serie = (SELECT Id_Serie FROM ctb_docemitidos_cab WHERE Id_Documento = (SELECT Origen FROM demo_deudas WHERE n = 1));
SET @correlativo = (SELECT IFNULL(Correlativo, 0) FROM ctb_series WHERE Id_Serie = @serie);

INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo, Id_Persona, Id_DocIdenf, NumDoc,
                                 Fec_Emision, Total_Afecto, Total_Inafecto, Total_Exonerado, Total_Gratuito, Total_IGV,
                                 Total_OtroTrib, Total_Venta, Total_Redondeo, Total_Documento, Total_Reclamado,
                                 Total_Saldo, Estado, Envio_Sunat, FecEnvioSnt, HorEnvioSnt, EstadoSnt, FecRptaSnt,
                                 Id_DocTribRef, Id_DocRef, Id_MotvRef, FecGenera, HorGenra, UserGenera, Glosa, FecVenc,
                                 Id_Medida, Id_Predio, Id_Suministro, Id_PerFact, Id_Ciclo)
SELECT t.Nuevo, d.Id_DocTrib, d.Id_Serie, d.Serie, LPAD(@correlativo + t.n, 8, '0'), d.Id_Persona, d.Id_DocIdenf,
       d.NumDoc, CURDATE() - INTERVAL 35 DAY, d.Total_Afecto, d.Total_Inafecto, d.Total_Exonerado, d.Total_Gratuito,
       d.Total_IGV, d.Total_OtroTrib, d.Total_Venta, d.Total_Redondeo, d.Total_Documento, 0, d.Total_Documento,
       d.Estado, d.Envio_Sunat, d.FecEnvioSnt, d.HorEnvioSnt, d.EstadoSnt, d.FecRptaSnt, d.Id_DocTribRef, d.Id_DocRef,
       d.Id_MotvRef, CURDATE() - INTERVAL 35 DAY, d.HorGenra, d.UserGenera, d.Glosa, CURDATE() - INTERVAL 20 DAY, '',
       d.Id_Predio, d.Id_Suministro, @periodo, d.Id_Ciclo
  FROM demo_deudas t
  JOIN ctb_docemitidos_cab d ON d.Id_Documento = t.Origen
 ORDER BY t.n;

CREATE TEMPORARY TABLE demo_lineas (n INT AUTO_INCREMENT PRIMARY KEY, Origen CHAR(10), Documento CHAR(10));
INSERT INTO demo_lineas (Origen, Documento)
SELECT l.Id_Registro, t.Nuevo
  FROM demo_deudas t
  JOIN ctb_docemitidos_det l ON l.Id_Documento = t.Origen
 ORDER BY t.n, l.Id_Registro;
SET @lineas = (SELECT COUNT(*) FROM demo_lineas);
INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Tipo_Registro, Id_Vinculo, Id_RegVinculo, Id_Concepto,
                                 Id_ItemVinc, Adic_Concepto, Cantidad, Id_UMedida, ValUnit, Afecto, Inafecto, Exonerado,
                                 Gratuito, IGV, OtroTrib, Venta, Total_Linea, Redondeo, Total, Saldo, Tipo_Afectacion,
                                 Id_Tributo, Id_Medida)
SELECT LPAD(@ctb06 + c.n, 10, '0'), c.Documento, l.Tipo_Registro, l.Id_Vinculo, l.Id_RegVinculo, l.Id_Concepto,
       l.Id_ItemVinc, l.Adic_Concepto, l.Cantidad, l.Id_UMedida, l.ValUnit, l.Afecto, l.Inafecto, l.Exonerado,
       l.Gratuito, l.IGV, l.OtroTrib, l.Venta, l.Total_Linea, l.Redondeo, l.Total, l.Total, l.Tipo_Afectacion,
       l.Id_Tributo, ''
  FROM demo_lineas c
  JOIN ctb_docemitidos_det l ON l.Id_Registro = c.Origen
 ORDER BY c.n;

-- ---- The service-cut order: two drivers of the main branch, the first its
-- chief, and the properties of the first three connections that owe.
SET @orden = (SELECT MIN(Id_Orden) FROM ope_ordentrabajo WHERE Origen_Orden = 'CTR' AND Suc_Atencion = 'S01');
SET @trabajo = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'OPE02');
INSERT INTO ope_ordentrabajo_personal (Id_Registro, Id_Orden, Id_RegTrabOrd, Id_Personal, Jf_Cuadrilla)
SELECT LPAD(@ope07 + x.n, 10, '0'), @orden, '', x.Id_Personal, IF(x.n = 1, 1, 0)
  FROM (SELECT p.Id_Personal, ROW_NUMBER() OVER (ORDER BY p.NumDoc) AS n
          FROM rhs_personal p
         WHERE p.NumDoc IN ('41825369', '45102873')) x
 WHERE @orden IS NOT NULL;
SET @cuadrilla = ROW_COUNT();
INSERT INTO ope_ordentrabajo_trabajos (Id_Registro, Id_Orden, Id_Trabajo, FecInicio, HorInicio, FecFinal, HorFin, Id_Predio)
SELECT LPAD(@ope08 + t.n, 10, '0'), @orden, @trabajo, '1900-01-01', 0, '1900-01-01', 0, d.Id_Predio
  FROM demo_deudas t
  JOIN ctb_docemitidos_cab d ON d.Id_Documento = t.Nuevo
 WHERE t.n <= 3 AND @orden IS NOT NULL
 ORDER BY t.n;
SET @predios = ROW_COUNT();

UPDATE ctb_series SET Correlativo = @correlativo + @deudas WHERE Id_Serie = @serie;
UPDATE prg_tablas SET Valor_Indice = @ctb05 + @deudas WHERE Id_Tabla = 'CTB05';
UPDATE prg_tablas SET Valor_Indice = @ctb06 + @lineas WHERE Id_Tabla = 'CTB06';
UPDATE prg_tablas SET Valor_Indice = @ope07 + @cuadrilla WHERE Id_Tabla = 'OPE07';
UPDATE prg_tablas SET Valor_Indice = @ope08 + @predios WHERE Id_Tabla = 'OPE08';
DROP TEMPORARY TABLE demo_lineas;
DROP TEMPORARY TABLE demo_deudas;
