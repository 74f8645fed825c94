DELIMITER //
-- Billing.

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
-- line's concept and amount, and the totals.
DROP PROCEDURE IF EXISTS fac_rpt_recibo_servicio//
CREATE PROCEDURE fac_rpt_recibo_servicio(pIdDocumento VARCHAR(20))
BEGIN
  SELECT c.Id_Documento,
         CONCAT(TRIM(c.Serie), '-', TRIM(c.Correlativo)) AS SerNum,
         c.Id_Suministro,
         CAST(c.Id_PerFact AS CHAR) AS Id_Periodo,
         c.Fec_Emision, c.FecVenc,
         prg_nombre_periodo(STR_TO_DATE(CONCAT(c.Id_PerFact, '01'), '%Y%m%d'), 1) AS NomPeriodo,
         IFNULL(TRIM(IF(pe.Tipo_Personeria = 'J', pe.RazSocial, CONCAT_WS(' ', pe.ApePat, pe.ApeMat, pe.Nombres))), '') AS Razon_Social,
         IFNULL(tv.Desc_Corta, '') AS Desc_Via, IFNULL(v.Descripcion, '') AS NomVia, IFNULL(p.Num_Princ, '') AS Numeracion,
         IFNULL(tz.Desc_Corta, '') AS Desc_Zona, IFNULL(z.Descripcion, '') AS NomZona, IFNULL(se.Desc_Larga, '') AS Desc_Sector,
         IFNULL(s.Agua, 0) AS Agua, IFNULL(s.Desag, 0) AS Desag,
         CONCAT_WS(' ', IF(s.Agua = 1, 'AGUA', NULL), IF(s.Desag = 1, 'DESAGÜE', NULL)) AS Servicios,
         IFNULL(tc.Desc_Larga, '') AS CatTarifa, IFNULL(t.Desc_Larga, '') AS Desc_Tarifa,
         IFNULL(me.Serie_Fabricante, '') AS Serie_Fabricante,
         IFNULL(om.Med_Anterior, 0) AS Med_Anterior, IFNULL(om.Med_Actual, 0) AS Med_Actual,
         IFNULL(om.Med_Anterior, 0) AS MedAnt, IFNULL(om.Med_Actual, 0) AS MedAct,
         IFNULL(om.Consumo, 0) AS Consumo,
         IF(om.Id_Registro IS NULL, 'ASIGNADO', 'LEÍDO') AS Tipo_Medida,
         TRIM(CONCAT(IFNULL(fc.Desc_Larga, ''), ' ', IFNULL(d.Adic_Concepto, ''))) AS Desc_Concepto,
         d.Afecto,
         c.Total_IGV AS Total_Igv, c.Total_Redondeo, c.Total_Documento
    FROM ctb_docemitidos_cab c
    JOIN ctb_docemitidos_det d ON d.Id_Documento = c.Id_Documento
    LEFT JOIN fac_conceptos fc ON fc.Id_Concepto = d.Id_Concepto
    LEFT JOIN gen_suministros s ON s.Id_Suministro = c.Id_Suministro
    LEFT JOIN gen_personas pe ON pe.Id_Persona = c.Id_Persona
    LEFT JOIN gen_predios p ON p.Id_Predio = IFNULL(NULLIF(TRIM(c.Id_Predio), ''), s.Id_Predio)
    LEFT JOIN cat_vias v ON v.Id_Via = p.Id_Calle
    LEFT JOIN snt_vias tv ON tv.Id_Via = v.Id_Tipo
    LEFT JOIN cat_zonas z ON z.Id_Zona = p.Id_Zona
    LEFT JOIN snt_zonas tz ON tz.Id_Zona = z.Id_Tipo
    LEFT JOIN cat_sectores se ON se.Id_Sector = p.Id_Sector
    LEFT JOIN fac_tarifas t ON t.Id_Tarifa = s.Id_Tarifa
    LEFT JOIN fac_tarifa_categoria tc ON tc.Id_Categoria = t.Id_Categoria
    LEFT JOIN cat_medidores me ON me.Id_Medidor = s.Id_Medidor
    LEFT JOIN ope_medidas om ON om.Id_Registro = c.Id_Medida
   WHERE c.Id_Documento = TRIM(pIdDocumento)
   ORDER BY fc.Orden_Recibo, d.Id_Registro;
END
//
DELIMITER ;
