DELIMITER //
-- Billing: cycles and runs, concepts, tariffs, the lists of run management
-- and receipt printing, and the document types a branch issues.
--
-- The receipts of a run are the issued documents that carry its cycle
-- (Id_Ciclo) and its period as a number (Id_PerFact, YYYYMM); a receipt
-- belongs to the attending branch of its service connection.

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

-- The active concepts that a monthly receipt carries, in receipt order.
DROP PROCEDURE IF EXISTS fac_conceptos_para_recibos//
CREATE PROCEDURE fac_conceptos_para_recibos()
BEGIN
  SELECT c.Id_Concepto, c.Desc_Larga, c.Desc_Corta, c.Orden_Recibo, c.Id_UndMedida, c.Afecto_Igv
    FROM fac_conceptos c
   WHERE c.Vinc_RecServ = 'S' AND c.Estado = 1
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

-- The name of a period, from the working calendar.
DROP FUNCTION IF EXISTS fac_nombre_periodo//
CREATE FUNCTION fac_nombre_periodo(pIdPeriodo CHAR(6)) RETURNS VARCHAR(30) READS SQL DATA
BEGIN
  RETURN IFNULL((SELECT MAX(k.Per_Largo) FROM prg_calendario k WHERE k.Id_Periodo = pIdPeriodo), pIdPeriodo);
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
  RETURN IFNULL((SELECT IF(p.Tipo_Personeria = 'J', TRIM(p.RazSocial),
                           TRIM(CONCAT_WS(' ', TRIM(p.ApePat), TRIM(p.ApeMat), TRIM(p.Nombres))))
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

-- One row per line of a receipt, the header repeated on every row: what the
-- receipt viewer shows and what the receipt workbook fills.
DROP PROCEDURE IF EXISTS fac_rpt_recibo_servicio//
CREATE PROCEDURE fac_rpt_recibo_servicio(pIdDocumento CHAR(10))
BEGIN
  SELECT IFNULL(g.Desc_Larga, '') AS Sucursal, IFNULL(t.Desc_Larga, '') AS Doc_Tributario,
         CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS SerNum, d.Fec_Emision, d.FecVenc, d.Id_Suministro,
         IFNULL(r.Desc_Ruta, '') AS Desc_Ruta, fac_nombre_cliente(d.Id_Persona) AS Razon_Social,
         IFNULL(tv.Desc_Corta, '') AS Desc_Via, IFNULL(v.Descripcion, '') AS NomVia,
         IFNULL(pr.Num_Princ, '') AS Numeracion, IFNULL(tz.Desc_Corta, '') AS Desc_Zona,
         IFNULL(z.Descripcion, '') AS NomZona, IFNULL(se.Desc_Larga, '') AS Desc_Sector,
         IFNULL((SELECT MAX(f.Desc_Larga) FROM fac_tarifarios f
                  WHERE f.Id_Sucursal = s.Id_SucAtencion AND f.Estado = 1), '') AS Desc_Tarifario,
         IFNULL(ta.Desc_Larga, '') AS Desc_Tarifa,
         IFNULL(m.Med_Anterior, 0) AS Med_Anterior, IFNULL(m.Med_Actual, 0) AS Med_Actual,
         fac_nombre_periodo(LPAD(d.Id_PerFact, 6, '0')) AS NomPeriodo, pc.Fec_Inicio, pc.Fec_Cierre,
         d.Total_Afecto, d.Total_IGV AS Total_Igv, d.Total_Documento,
         l.Id_ItemVinc, IFNULL(c.Desc_Larga, '') AS Desc_Concepto, l.ValUnit AS PrcUnit,
         IFNULL(u.Desc_Corta, '') AS UndMed, l.Cantidad, l.Afecto,
         -- the receipt workbook's own values
         LPAD(d.Id_PerFact, 6, '0') AS Id_Periodo, s.Agua, s.Desag, IFNULL(ca.Desc_Larga, '') AS CatTarifa,
         IFNULL(me.Serie_Fabricante, '') AS Serie_Fabricante,
         IF(m.Id_Registro IS NULL, 'ASIGNADO', 'LEIDO') AS Tipo_Medida, d.Total_Redondeo, d.Id_Documento
    FROM ctb_docemitidos_cab d
    JOIN ctb_docemitidos_det l ON l.Id_Documento = d.Id_Documento
    LEFT JOIN gen_suministros s ON s.Id_Suministro = d.Id_Suministro
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_SucAtencion
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = d.Id_DocTrib
    LEFT JOIN gen_predios pr ON pr.Id_Predio = IFNULL(d.Id_Predio, s.Id_Predio)
    LEFT JOIN ope_rutas_cab r ON r.Id_Ruta = pr.Id_Ruta
    LEFT JOIN cat_vias v ON v.Id_Via = pr.Id_Calle
    LEFT JOIN snt_vias tv ON tv.Id_Via = v.Id_Tipo
    LEFT JOIN cat_zonas z ON z.Id_Zona = pr.Id_Zona
    LEFT JOIN snt_zonas tz ON tz.Id_Zona = z.Id_Tipo
    LEFT JOIN cat_sectores se ON se.Id_Sector = pr.Id_Sector
    LEFT JOIN fac_tarifas ta ON ta.Id_Tarifa = s.Id_Tarifa
    LEFT JOIN fac_tarifa_categoria ca ON ca.Id_Categoria = ta.Id_Categoria
    LEFT JOIN ope_medidas m ON m.Id_Registro = d.Id_Medida
    LEFT JOIN cat_medidores me ON me.Id_Medidor = s.Id_Medidor
    LEFT JOIN fac_ciclos_programacion pc ON pc.Id_Ciclo = d.Id_Ciclo AND pc.Id_Periodo = LPAD(d.Id_PerFact, 6, '0')
    LEFT JOIN fac_conceptos c ON c.Id_Concepto = l.Id_ItemVinc
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = l.Id_UMedida
   WHERE d.Id_Documento = TRIM(pIdDocumento)
   ORDER BY c.Orden_Recibo, l.Id_Registro;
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

-- The consumption of the six periods that end with the given one, oldest first.
DROP PROCEDURE IF EXISTS fac_hist_consumo//
CREATE PROCEDURE fac_hist_consumo(pIdSuministro CHAR(8), pIdPeriodo CHAR(6))
BEGIN
  SELECT h.Per_Corto, h.Consumo, h.Id_Periodo
    FROM (SELECT IFNULL((SELECT MAX(k.Per_Corto) FROM prg_calendario k WHERE k.Id_Periodo = m.Id_Periodo),
                        m.Id_Periodo) AS Per_Corto,
                 m.Consumo, m.Id_Periodo
            FROM ope_medidas m
           WHERE m.Id_Suministro = TRIM(pIdSuministro) AND m.Id_Periodo <= TRIM(pIdPeriodo)
           ORDER BY m.Id_Periodo DESC
           LIMIT 6) h
   ORDER BY h.Id_Periodo;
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
DELIMITER ;
