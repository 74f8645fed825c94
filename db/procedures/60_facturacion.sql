DELIMITER //
-- Billing: cycles and runs, concepts, tariffs, the lists of run management
-- and receipt printing, and the document types a branch issues.
--
-- The receipts of a run are the issued documents that carry its cycle
-- (Id_Ciclo) and its period as a number (Id_PerFact, YYYYMM); a receipt
-- belongs to the attending branch of its service connection.

-- The consumption of the twelve periods before pPeriodo of a service
-- connection, newest first: Id_Periodo, Per_Corto ("FEB-2026"), Consumo.
DROP PROCEDURE IF EXISTS fac_hist_consumo//
CREATE PROCEDURE fac_hist_consumo(pIdSuministro VARCHAR(20), pIdPeriodo VARCHAR(6))
BEGIN
  SELECT h.Id_Periodo,
         prg_nombre_periodo(STR_TO_DATE(CONCAT(h.Id_Periodo, '01'), '%Y%m%d'), 0) AS Per_Corto,
         h.Consumo
    FROM (SELECT m.Id_Periodo, SUM(IFNULL(m.Consumo, 0)) AS Consumo
            FROM ope_medidas m
           WHERE m.Id_Suministro = TRIM(pIdSuministro) AND m.Id_Periodo < TRIM(pIdPeriodo)
           GROUP BY m.Id_Periodo
           ORDER BY m.Id_Periodo DESC
           LIMIT 12) h
   ORDER BY h.Id_Periodo DESC;
END
//

-- The monthly receipt of an issued document, one row per line in the
-- receipt's order, each row repeating the receipt's header: series and
-- number, connection, period, dates, customer, address, services, tariff,
-- meter and readings (Med_Anterior/Med_Actual, also as MedAnt/MedAct), the
-- line's concept and amount, and the totals; then what the receipt viewer
-- shows besides: branch, document type, route, schedule, the run's dates and
-- the line's concept key, unit price, unit and quantity. A line names its
-- concept in Id_ItemVinc (Id_Concepto when that is empty).
DROP PROCEDURE IF EXISTS fac_rpt_recibo_servicio//
CREATE PROCEDURE fac_rpt_recibo_servicio(pIdDocumento VARCHAR(20))
BEGIN
  SELECT c.Id_Documento,
         CONCAT(TRIM(c.Serie), '-', TRIM(c.Correlativo)) AS SerNum,
         c.Id_Suministro,
         CAST(c.Id_PerFact AS CHAR) AS Id_Periodo,
         c.Fec_Emision, c.FecVenc,
         prg_nombre_periodo(STR_TO_DATE(CONCAT(c.Id_PerFact, '01'), '%Y%m%d'), 1) AS NomPeriodo,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Razon_Social,
         IFNULL(p.TipVia, '') AS Desc_Via, IFNULL(p.NomVia, '') AS NomVia, IFNULL(p.Num_Princ, '') AS Numeracion,
         IFNULL(p.TipZona, '') AS Desc_Zona, IFNULL(p.NomZona, '') AS NomZona, IFNULL(p.Sector, '') AS Desc_Sector,
         IFNULL(s.Agua, 0) AS Agua, IFNULL(s.Desag, 0) AS Desag,
         CONCAT_WS(' ', IF(s.Agua = 1, 'AGUA', NULL), IF(s.Desag = 1, 'DESAGÜE', NULL)) AS Servicios,
         IFNULL(tc.Desc_Larga, '') AS CatTarifa, IFNULL(t.Desc_Larga, '') AS Desc_Tarifa,
         IFNULL(me.Serie_Fabricante, '') AS Serie_Fabricante,
         IFNULL(om.Med_Anterior, 0) AS Med_Anterior, IFNULL(om.Med_Actual, 0) AS Med_Actual,
         IFNULL(om.Med_Anterior, 0) AS MedAnt, IFNULL(om.Med_Actual, 0) AS MedAct,
         IFNULL(om.Consumo, 0) AS Consumo,
         IF(om.Id_Registro IS NULL, 'ASIGNADO', 'LEÍDO') AS Tipo_Medida,
         TRIM(CONCAT(IFNULL(fc.Desc_Larga, ''), ' ', IFNULL(d.Adic_Concepto, ''))) AS Desc_Concepto,
         -- the line's amount before tax, taxed or not: an untaxed charge (the
         -- previous debt, an instalment) sits in Inafecto, and the receipt's
         -- lines, its IGV and its rounding add up to its total
         IFNULL(d.Afecto, 0) + IFNULL(d.Inafecto, 0) + IFNULL(d.Exonerado, 0) AS Afecto,
         c.Total_IGV AS Total_Igv, c.Total_Redondeo, c.Total_Documento,
         -- what the receipt viewer shows besides
         IFNULL(g.Desc_Larga, '') AS Sucursal, IFNULL(dt.Desc_Larga, '') AS Doc_Tributario,
         IFNULL(r.Desc_Ruta, '') AS Desc_Ruta,
         IFNULL((SELECT MAX(f.Desc_Larga) FROM fac_tarifarios f
                  WHERE f.Id_Sucursal = s.Id_SucAtencion AND f.Estado = 1), '') AS Desc_Tarifario,
         pc.Fec_Inicio, pc.Fec_Cierre, c.Total_Afecto,
         COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto) AS Id_ItemVinc, d.ValUnit AS PrcUnit,
         IFNULL(u.Desc_Corta, '') AS UndMed, d.Cantidad
    FROM ctb_docemitidos_cab c
    JOIN ctb_docemitidos_det d ON d.Id_Documento = c.Id_Documento
    LEFT JOIN fac_conceptos fc ON fc.Id_Concepto = COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto)
    LEFT JOIN ctb_doctributario dt ON dt.Id_DocTrib = c.Id_DocTrib
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.Id_UMedida
    LEFT JOIN fac_ciclos_programacion pc ON pc.Id_Ciclo = c.Id_Ciclo AND pc.Id_Periodo = CAST(c.Id_PerFact AS CHAR)
    LEFT JOIN gen_suministros s ON s.Id_Suministro = c.Id_Suministro
    LEFT JOIN gen_personas pe ON pe.Id_Persona = c.Id_Persona
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = IFNULL(NULLIF(TRIM(c.Id_Predio), ''), s.Id_Predio)
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_SucAtencion
    LEFT JOIN ope_rutas_cab r ON r.Id_Ruta = p.Id_Ruta
    LEFT JOIN fac_tarifas t ON t.Id_Tarifa = s.Id_Tarifa
    LEFT JOIN fac_tarifa_categoria tc ON tc.Id_Categoria = t.Id_Categoria
    LEFT JOIN cat_medidores me ON me.Id_Medidor = s.Id_Medidor
    LEFT JOIN ope_medidas om ON om.Id_Registro = c.Id_Medida
   WHERE c.Id_Documento = TRIM(pIdDocumento)
   ORDER BY fc.Orden_Recibo, d.Id_Registro;
END
//

-- The cycle list: Prog_Vigente counts the programmed runs of the current
-- period or later.
DROP PROCEDURE IF EXISTS fac_listado_ciclos//
CREATE PROCEDURE fac_listado_ciclos()
BEGIN
  SELECT c.Id_Ciclo, c.Desc_Larga,
         CAST((SELECT COUNT(*) FROM fac_ciclos_programacion p
                WHERE p.Id_Ciclo = c.Id_Ciclo AND p.Estado = 'P'
                  AND p.Id_Periodo >= DATE_FORMAT(CURDATE(), '%Y%m')) AS CHAR) AS Prog_Vigente,
         c.Estado, c.Desc_Corta
    FROM fac_ciclos c
   ORDER BY c.Id_Ciclo;
END
//

-- The runs of a cycle, oldest period first: the six dates and the state
-- as the programming window shows them, then the keys.
DROP PROCEDURE IF EXISTS fac_programacion_x_ciclo//
CREATE PROCEDURE fac_programacion_x_ciclo(pIdCiclo CHAR(10))
BEGIN
  SELECT p.Fec_Inicio, p.Fec_Cierre, p.Fec_MedInicio, p.Fec_MedFinal, p.Fec_Emision, p.Fec_Vencm,
         CASE p.Estado WHEN 'P' THEN 'PROGRAMADO' WHEN 'C' THEN 'APROBADO' ELSE IFNULL(p.Estado, '') END AS Estado_Actual,
         p.Id_Registro, p.Id_Ciclo, p.Id_Periodo, p.Estado
    FROM fac_ciclos_programacion p
   WHERE p.Id_Ciclo = TRIM(pIdCiclo)
   ORDER BY p.Id_Periodo, p.Id_Registro;
END
//

DROP PROCEDURE IF EXISTS fac_verificar_existencia_programacion//
CREATE PROCEDURE fac_verificar_existencia_programacion(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  SELECT CAST(COUNT(*) AS CHAR) AS Existe
    FROM fac_ciclos_programacion p
   WHERE p.Id_Periodo = TRIM(pIdPeriodo) AND p.Id_Ciclo = TRIM(pIdCiclo);
END
//

-- Programmed runs of the current period or earlier that have no receipts yet.
DROP PROCEDURE IF EXISTS fac_ciclos_pendientes_x_procesar//
CREATE PROCEDURE fac_ciclos_pendientes_x_procesar()
BEGIN
  SELECT p.Id_Registro, p.Id_Ciclo, c.Desc_Larga AS Desc_Ciclo, p.Id_Periodo, p.Fec_Emision, p.Fec_Vencm
    FROM fac_ciclos_programacion p
    JOIN fac_ciclos c ON c.Id_Ciclo = p.Id_Ciclo
   WHERE p.Estado = 'P' AND p.Id_Periodo <= DATE_FORMAT(CURDATE(), '%Y%m')
     AND NOT EXISTS (SELECT 1 FROM ctb_docemitidos_cab d
                      WHERE d.Id_Ciclo = p.Id_Ciclo AND d.Id_PerFact = CAST(p.Id_Periodo AS UNSIGNED))
   ORDER BY p.Id_Periodo, p.Id_Ciclo;
END
//

-- ---- Concepts

DROP PROCEDURE IF EXISTS conceptos_lista_orden_usados//
CREATE PROCEDURE conceptos_lista_orden_usados()
BEGIN
  SELECT DISTINCT TRIM(c.Orden_Recibo) AS Orden_Recibo
    FROM fac_conceptos c
   WHERE TRIM(IFNULL(c.Orden_Recibo, '')) <> ''
   ORDER BY 1;
END
//

-- The dated prices of a concept, the newest first.
DROP PROCEDURE IF EXISTS fac_seteo_precio_conceptos//
CREATE PROCEDURE fac_seteo_precio_conceptos(pIdConcepto CHAR(10))
BEGIN
  SELECT m.Afecto, m.Inafecto, m.Exonerado, m.Gratuito, m.IGV AS Igv, m.Total, m.Fec_Inicio, m.Fec_Fin,
         m.Estado, m.Anotacion, m.Id_Concepto, m.Id_Registro, c.Tipo_Monto
    FROM fac_conceptos_montos m
    LEFT JOIN fac_conceptos c ON c.Id_Concepto = m.Id_Concepto
   WHERE m.Id_Concepto = TRIM(pIdConcepto)
   ORDER BY m.Fec_Inicio DESC, m.Id_Registro DESC;
END
//

-- The active concepts that a monthly receipt may carry (always or in some
-- situations: every presence but "never"), in receipt order.
DROP PROCEDURE IF EXISTS fac_conceptos_para_recibos//
CREATE PROCEDURE fac_conceptos_para_recibos()
BEGIN
  SELECT c.Id_Concepto, c.Desc_Larga, c.Desc_Corta, c.Orden_Recibo, c.Id_UndMedida, c.Afecto_Igv
    FROM fac_conceptos c
   WHERE NOT (c.Vinc_RecServ <=> 'N') AND c.Estado = 1
   ORDER BY c.Orden_Recibo, c.Id_Concepto;
END
//

-- ---- Tariffs

-- The tariff tree: node keys are the kind followed by the record key, so
-- that a type, a category and a tariff never share one.
DROP PROCEDURE IF EXISTS fac_clasif_tarifas//
CREATE PROCEDURE fac_clasif_tarifas()
BEGIN
  SELECT Id_Tipo, Id_Linea, Id_padre, Desc_Larga, Codigo, Estado
    FROM (SELECT 1 AS Nivel, 'TP' AS Id_Tipo, CONCAT('TP', t.Id_Tipo) AS Id_Linea, '' AS Id_padre,
                 t.Desc_Larga, t.Id_Tipo AS Codigo, t.Estado
            FROM fac_tarifa_tipocategoria t
          UNION ALL
          SELECT 2, 'CT', CONCAT('CT', c.Id_Categoria), CONCAT('TP', c.Id_Tipo), c.Desc_Larga, c.Id_Categoria, c.Estado
            FROM fac_tarifa_categoria c
          UNION ALL
          SELECT 3, 'TF', CONCAT('TF', f.Id_Tarifa), CONCAT('CT', f.Id_Categoria), f.Desc_Larga, f.Id_Tarifa, f.Estado
            FROM fac_tarifas f) n
   ORDER BY Nivel, Desc_Larga, Codigo;
END
//

-- The checks the hand-written saves of schedules and details make under
-- their lock (15_basicos_a_mano.sql), inside the caller's transaction.
-- A branch keeps one active schedule: its row is locked, and another active
-- schedule of it refuses the save.
DROP PROCEDURE IF EXISTS fac_tarifario_activo_unico//
Create Procedure fac_tarifario_activo_unico(pIdTarifario char(10),pIdSucursal char(3),pEstado int(11))
Begin
  DECLARE vFilas INT DEFAULT 0;
  DECLARE vOtro VARCHAR(120) DEFAULT NULL;
  DECLARE vMensaje VARCHAR(200) DEFAULT '';
  IF pEstado = 1 THEN
    SELECT COUNT(*) INTO vFilas FROM gen_sucursal WHERE Id_Sucursal = pIdSucursal FOR UPDATE;
    SELECT MIN(TRIM(IFNULL(Desc_Larga, ''))) INTO vOtro FROM fac_tarifarios
     WHERE Id_Sucursal = pIdSucursal AND Estado = 1 AND Id_Tarifario <> pIdTarifario FOR UPDATE;
    IF vOtro IS NOT NULL THEN
      SET vMensaje = CONCAT('La sucursal ya tiene un tarifario activo: ', vOtro);
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMensaje;
    END IF;
  END IF;
End;
//

-- A schedule prices a tariff once: the schedule's row is locked, and
-- another detail of the tariff in it refuses the save.
DROP PROCEDURE IF EXISTS fac_detalle_tarifa_unico//
Create Procedure fac_detalle_tarifa_unico(pIdRegistro char(10),pIdTarifario char(10),pIdTarifa char(10))
Begin
  DECLARE vFilas INT DEFAULT 0;
  SELECT COUNT(*) INTO vFilas FROM fac_tarifarios WHERE Id_Tarifario = pIdTarifario FOR UPDATE;
  SELECT COUNT(*) INTO vFilas FROM fac_tarifarios_detalle
   WHERE Id_Tarifario = pIdTarifario AND Id_Tarifa = pIdTarifa AND Id_Registro <> pIdRegistro FOR UPDATE;
  IF vFilas > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La tarifa ya tiene valores en este tarifario';
  END IF;
End;
//

-- The schedule list: key, branch, description, resolution, active flag.
DROP PROCEDURE IF EXISTS fac_listado_tarifarios//
CREATE PROCEDURE fac_listado_tarifarios()
BEGIN
  SELECT t.Id_Tarifario, IFNULL(s.Desc_Larga, '') AS Sucursal, t.Desc_Larga, t.Resol_Sunass, t.Estado,
         t.Id_Sucursal, t.Desc_Corta, t.Fec_Inicio, t.Fec_Fin
    FROM fac_tarifarios t
    LEFT JOIN gen_sucursal s ON s.Id_Sucursal = t.Id_Sucursal
   ORDER BY t.Id_Tarifario;
END
//

DROP PROCEDURE IF EXISTS fac_detalle_tarifario//
CREATE PROCEDURE fac_detalle_tarifario(pIdTarifario CHAR(10))
BEGIN
  SELECT d.Id_Registro, d.Id_Tarifario, d.Id_Tarifa, IFNULL(f.Desc_Larga, '') AS Desc_Tarifa,
         d.Cargo_Fijo, d.factor_vma, d.Vma, d.Porc_desgue, d.mtAsigna
    FROM fac_tarifarios_detalle d
    LEFT JOIN fac_tarifas f ON f.Id_Tarifa = d.Id_Tarifa
   WHERE d.Id_Tarifario = TRIM(pIdTarifario)
   ORDER BY d.Id_Registro;
END
//

-- The details of a schedule as the control window shows them: tariff,
-- fixed charge, VMA price, VMA factor, sewer percentage, assigned volume.
DROP PROCEDURE IF EXISTS fac_detalle_control_tarifario//
CREATE PROCEDURE fac_detalle_control_tarifario(pIdTarifario CHAR(10))
BEGIN
  SELECT IFNULL(f.Desc_Larga, '') AS Desc_Tarifa, d.Cargo_Fijo, d.Vma, d.factor_vma, d.Porc_desgue, d.mtAsigna,
         d.Id_Registro, d.Id_Tarifa, d.Id_Tarifario
    FROM fac_tarifarios_detalle d
    LEFT JOIN fac_tarifas f ON f.Id_Tarifa = d.Id_Tarifa
   WHERE d.Id_Tarifario = TRIM(pIdTarifario)
   ORDER BY Desc_Tarifa, d.Id_Registro;
END
//

DROP PROCEDURE IF EXISTS fac_bloque_detalle_tarifa//
CREATE PROCEDURE fac_bloque_detalle_tarifa(pIdDetalle CHAR(10))
BEGIN
  SELECT b.Rango_Inicio, b.Rango_Fin, b.Agua_Potable, b.Saneamiento, b.Id_Registro, b.Id_Detalle
    FROM fac_tarifarios_detalle_bloque b
   WHERE b.Id_Detalle = TRIM(pIdDetalle)
   ORDER BY b.Rango_Inicio, b.Id_Registro;
END
//

-- ---- A billing run

-- The long name of a period ("ENERO DEL 2026").
DROP FUNCTION IF EXISTS fac_nombre_periodo//
CREATE FUNCTION fac_nombre_periodo(pIdPeriodo CHAR(6)) RETURNS VARCHAR(30) DETERMINISTIC NO SQL
BEGIN
  RETURN prg_nombre_periodo(STR_TO_DATE(CONCAT(pIdPeriodo, '01'), '%Y%m%d'), 1);
END
//

-- The programmed runs of the cycle whose receipts have not been written.
DROP PROCEDURE IF EXISTS fac_periodos_disponibles_x_ciclo//
CREATE PROCEDURE fac_periodos_disponibles_x_ciclo(pIdCiclo CHAR(10))
BEGIN
  SELECT fac_nombre_periodo(p.Id_Periodo) AS NomPeriodo, p.Id_Periodo, p.Id_Registro
    FROM fac_ciclos_programacion p
   WHERE p.Id_Ciclo = TRIM(pIdCiclo) AND p.Estado = 'P'
     AND NOT EXISTS (SELECT 1 FROM ctb_docemitidos_cab d
                      WHERE d.Id_Ciclo = p.Id_Ciclo AND d.Id_PerFact = CAST(p.Id_Periodo AS UNSIGNED))
   ORDER BY p.Id_Periodo;
END
//

-- The receipts of a run per branch, as the emission summary shows them.
DROP PROCEDURE IF EXISTS fac_resumen_facturacion_x_sucursal//
CREATE PROCEDURE fac_resumen_facturacion_x_sucursal(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  SELECT s.Id_SucAtencion AS Id_Sucursal, IFNULL(g.Desc_Larga, '') AS Desc_Sucursal,
         CAST(COUNT(*) AS CHAR) AS Cantidad,
         SUM(d.Total_Afecto) AS Afecto, SUM(d.Total_IGV) AS Igv, SUM(d.Total_Venta) AS SubTotal,
         SUM(d.Total_Redondeo) AS Redondeo, SUM(d.Total_Documento) AS Total
    FROM ctb_docemitidos_cab d
    JOIN gen_suministros s ON s.Id_Suministro = d.Id_Suministro
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_SucAtencion
   WHERE d.Id_Ciclo = TRIM(pIdCiclo) AND d.Id_PerFact = CAST(TRIM(pIdPeriodo) AS UNSIGNED)
   GROUP BY s.Id_SucAtencion, g.Desc_Larga
   ORDER BY s.Id_SucAtencion;
END
//

-- The active service connections with their reading of the period.
DROP PROCEDURE IF EXISTS fac_suministros_x_facturar_periodo_ciclo//
CREATE PROCEDURE fac_suministros_x_facturar_periodo_ciclo(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  SELECT s.Id_Suministro, s.Id_SucAtencion, s.Id_Predio, s.Id_Titular, s.Id_Tarifa,
         IFNULL(m.Id_Registro, '') AS Id_Medida, m.Med_Anterior, m.Med_Actual, m.Consumo
    FROM gen_suministros s
    LEFT JOIN ope_medidas m ON m.Id_Suministro = s.Id_Suministro AND m.Id_Periodo = TRIM(pIdPeriodo)
   WHERE s.Estado = 1
   ORDER BY s.Id_Suministro;
END
//

-- ---- Run management and receipts

DROP PROCEDURE IF EXISTS fac_ciclos_facturados//
CREATE PROCEDURE fac_ciclos_facturados()
BEGIN
  SELECT c.Desc_Larga AS Desc_Ciclo, c.Id_Ciclo
    FROM fac_ciclos c
   WHERE EXISTS (SELECT 1 FROM ctb_docemitidos_cab d WHERE d.Id_Ciclo = c.Id_Ciclo)
   ORDER BY c.Desc_Larga, c.Id_Ciclo;
END
//

-- The billed periods of a cycle, the newest first.
DROP PROCEDURE IF EXISTS fac_periodos_facturados_x_ciclo//
CREATE PROCEDURE fac_periodos_facturados_x_ciclo(pIdCiclo CHAR(10))
BEGIN
  SELECT fac_nombre_periodo(p.Id_Periodo) AS Per_Largo, p.Id_Periodo
    FROM (SELECT DISTINCT LPAD(d.Id_PerFact, 6, '0') AS Id_Periodo
            FROM ctb_docemitidos_cab d
           WHERE d.Id_Ciclo = TRIM(pIdCiclo) AND d.Id_PerFact IS NOT NULL) p
   ORDER BY p.Id_Periodo DESC;
END
//

DROP PROCEDURE IF EXISTS fac_resumen_facturado_ciclo_periodo//
CREATE PROCEDURE fac_resumen_facturado_ciclo_periodo(pIdCiclo CHAR(10), pIdPeriodo CHAR(6))
BEGIN
  SELECT IFNULL(g.Desc_Larga, '') AS Sucursal, CAST(COUNT(*) AS CHAR) AS NumRecibos,
         SUM(d.Total_Afecto) AS Total_Afecto, SUM(d.Total_IGV) AS Total_Igv, SUM(d.Total_Venta) AS Total_Venta,
         SUM(d.Total_Redondeo) AS Total_Redondeo, SUM(d.Total_Documento) AS Total_Documento,
         s.Id_SucAtencion
    FROM ctb_docemitidos_cab d
    JOIN gen_suministros s ON s.Id_Suministro = d.Id_Suministro
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_SucAtencion
   WHERE d.Id_Ciclo = TRIM(pIdCiclo) AND d.Id_PerFact = CAST(TRIM(pIdPeriodo) AS UNSIGNED)
   GROUP BY s.Id_SucAtencion, g.Desc_Larga
   ORDER BY s.Id_SucAtencion;
END
//

-- The customer's name as receipts print it.
DROP FUNCTION IF EXISTS fac_nombre_cliente//
CREATE FUNCTION fac_nombre_cliente(pIdPersona CHAR(10)) RETURNS VARCHAR(240) READS SQL DATA
BEGIN
  RETURN IFNULL((SELECT gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial)
                   FROM gen_personas p WHERE p.Id_Persona = pIdPersona), '');
END
//

DROP PROCEDURE IF EXISTS fac_recibos_emitidos_x_ciclo_periodo//
CREATE PROCEDURE fac_recibos_emitidos_x_ciclo_periodo(pIdCiclo CHAR(10), pIdPeriodo CHAR(6), pIdSucursal CHAR(3))
BEGIN
  SELECT CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS SerNum, fac_nombre_cliente(d.Id_Persona) AS Razon_Social,
         d.Total_Afecto, d.Total_IGV AS Total_Igv, d.Total_Venta, d.Total_Redondeo, d.Total_Documento,
         d.Id_Documento, d.Id_Suministro
    FROM ctb_docemitidos_cab d
    JOIN gen_suministros s ON s.Id_Suministro = d.Id_Suministro
   WHERE d.Id_Ciclo = TRIM(pIdCiclo) AND d.Id_PerFact = CAST(TRIM(pIdPeriodo) AS UNSIGNED)
     AND s.Id_SucAtencion = TRIM(pIdSucursal)
   ORDER BY d.Serie, d.Correlativo, d.Id_Documento;
END
//

-- The runs in a state that have receipts, one row per run.
DROP PROCEDURE IF EXISTS fac_ciclos_periodos_facturados_x_aprobar//
CREATE PROCEDURE fac_ciclos_periodos_facturados_x_aprobar(pEstado CHAR(1))
BEGIN
  SELECT p.Id_Periodo, fac_nombre_periodo(p.Id_Periodo) AS Nom_Periodo, p.Id_Registro,
         IFNULL(c.Desc_Larga, '') AS Desc_Ciclo, p.Id_Ciclo
    FROM fac_ciclos_programacion p
    LEFT JOIN fac_ciclos c ON c.Id_Ciclo = p.Id_Ciclo
   WHERE p.Estado = TRIM(pEstado)
     AND EXISTS (SELECT 1 FROM ctb_docemitidos_cab d
                  WHERE d.Id_Ciclo = p.Id_Ciclo AND d.Id_PerFact = CAST(p.Id_Periodo AS UNSIGNED))
   ORDER BY p.Id_Periodo DESC, c.Desc_Larga;
END
//

-- The receipts of a run that is in the given state.
DROP PROCEDURE IF EXISTS fac_ciclos_facturados_x_aprobar//
CREATE PROCEDURE fac_ciclos_facturados_x_aprobar(pIdRegistro CHAR(10), pEstado CHAR(1))
BEGIN
  SELECT CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS NumDoc, fac_nombre_cliente(d.Id_Persona) AS RazonSocial,
         d.Total_Afecto, d.Total_IGV AS Total_Igv, d.Total_Documento, d.Id_Documento
    FROM fac_ciclos_programacion p
    JOIN ctb_docemitidos_cab d ON d.Id_Ciclo = p.Id_Ciclo AND d.Id_PerFact = CAST(p.Id_Periodo AS UNSIGNED)
   WHERE p.Id_Registro = TRIM(pIdRegistro) AND p.Estado = TRIM(pEstado)
   ORDER BY NumDoc, d.Id_Documento;
END
//

DROP PROCEDURE IF EXISTS fac_datos_facturados_x_ciclo//
CREATE PROCEDURE fac_datos_facturados_x_ciclo(pIdRegistro CHAR(10))
BEGIN
  SELECT d.Id_Documento, CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS SerNum, d.Id_Suministro,
         fac_nombre_cliente(d.Id_Persona) AS Razon_Social, d.Fec_Emision, d.FecVenc,
         d.Total_Afecto, d.Total_IGV AS Total_Igv, d.Total_Redondeo, d.Total_Documento, d.Total_Saldo
    FROM fac_ciclos_programacion p
    JOIN ctb_docemitidos_cab d ON d.Id_Ciclo = p.Id_Ciclo AND d.Id_PerFact = CAST(p.Id_Periodo AS UNSIGNED)
   WHERE p.Id_Registro = TRIM(pIdRegistro)
   ORDER BY d.Serie, d.Correlativo, d.Id_Documento;
END
//

-- ---- Tax documents

-- The document types with an active series at the branch.
DROP PROCEDURE IF EXISTS ctb_comprobantes_emitir_x_sucursal//
CREATE PROCEDURE ctb_comprobantes_emitir_x_sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT t.Desc_Larga AS Descripcion, t.Id_DocTrib AS Id_Documento
    FROM ctb_doctributario t
   WHERE t.Emite = 1 AND t.Activo = 1
     AND EXISTS (SELECT 1 FROM ctb_series s
                  WHERE s.Id_Documento = t.Id_DocTrib AND s.Id_Sucursal = TRIM(pIdSucursal) AND s.Estado = 1)
   ORDER BY t.Desc_Larga, t.Id_DocTrib;
END
//

-- The price row in force of a concept (Estado 1, as pre-billing takes it):
-- Id_Registro, its amounts and dates; no row when the concept has none. A
-- concept has at most one price in force (facconceptosmontos_insertar).
DROP PROCEDURE IF EXISTS fac_precio_concepto//
CREATE PROCEDURE fac_precio_concepto(pIdConcepto CHAR(10))
BEGIN
  SELECT m.Id_Registro, m.Id_Concepto, m.Afecto, m.Inafecto, m.Exonerado, m.Gratuito, m.IGV, m.Total,
         m.Fec_Inicio, m.Fec_Fin
    FROM fac_conceptos_montos m
   WHERE m.Id_Concepto = TRIM(pIdConcepto) AND m.Estado = 1
   ORDER BY m.Fec_Inicio DESC, m.Id_Registro DESC
   LIMIT 1;
END
//
DELIMITER ;
