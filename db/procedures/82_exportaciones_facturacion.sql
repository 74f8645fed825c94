DELIMITER //
-- The rows of the two billing workbooks of a cycle: every live receipt the
-- cycle has issued (all its periods), by billing concept or by receipt line.
-- A receipt without a reading carries Id_Medida '0000000000'.

-- One row per concept: the amounts billed (Afecto is the value before tax,
-- so that Afecto + Igv = Total), and the total and number of receipts of
-- measured connections (1) and of connections without a reading (0).
DROP PROCEDURE IF EXISTS fac_excel_resumen_facturado//
CREATE PROCEDURE fac_excel_resumen_facturado(pIdCiclo CHAR(10))
BEGIN
  SELECT x.Id_ItemVinc, IFNULL(fc.Desc_Larga, '') AS Desc_Larga,
         x.Afecto, x.Igv, x.Total, x.Total_Medida1, x.Cant_Medida1, x.Total_Medida0, x.Cant_Medida0
    FROM (SELECT l.Id_ItemVinc,
                 SUM(l.Total_Linea - l.IGV) AS Afecto, SUM(l.IGV) AS Igv, SUM(l.Total_Linea) AS Total,
                 SUM(IF(l.Leida, l.Total_Linea, 0)) AS Total_Medida1,
                 COUNT(DISTINCT IF(l.Leida, l.Id_Documento, NULL)) AS Cant_Medida1,
                 SUM(IF(l.Leida, 0, l.Total_Linea)) AS Total_Medida0,
                 COUNT(DISTINCT IF(l.Leida, NULL, l.Id_Documento)) AS Cant_Medida0
            FROM (SELECT c.Id_Documento, COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto) AS Id_ItemVinc,
                         IFNULL(d.Total_Linea, 0) AS Total_Linea, IFNULL(d.IGV, 0) AS IGV,
                         IFNULL(NULLIF(TRIM(c.Id_Medida), ''), '0000000000') <> '0000000000' AS Leida
                    FROM ctb_docemitidos_cab c
                    JOIN ctb_docemitidos_det d ON d.Id_Documento = c.Id_Documento
                   WHERE c.Id_Ciclo = TRIM(pIdCiclo) AND IFNULL(c.Estado, 1) <> 0) l
           GROUP BY l.Id_ItemVinc) x
    LEFT JOIN fac_conceptos fc ON fc.Id_Concepto = x.Id_ItemVinc
   ORDER BY IFNULL(fc.Orden_Recibo, '99'), x.Id_ItemVinc;
END
//

-- One row per receipt line, with the receipt's connection, address, zone,
-- sector and titular.
DROP PROCEDURE IF EXISTS rpt_xls_base_facturado_detallado//
CREATE PROCEDURE rpt_xls_base_facturado_detallado(pIdCiclo CHAR(10))
BEGIN
  SELECT c.Id_Documento, CONCAT(TRIM(c.Serie), '-', TRIM(c.Correlativo)) AS NumRecibo, c.Id_Suministro,
         IFNULL(p.Direccion, '') AS Desc_Via, IFNULL(p.Zona, '') AS Desc_Zona,
         IFNULL(p.Sector, '') AS Sector, fac_nombre_cliente(c.Id_Persona) AS Titular,
         COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto) AS Id_ItemVinc,
         IFNULL(NULLIF(TRIM(fc.Desc_Corta), ''), IFNULL(fc.Desc_Larga, '')) AS Desc_Corta,
         IFNULL(d.Cantidad, 0) AS Cantidad, IFNULL(d.Total_Linea, 0) AS Total_Linea
    FROM ctb_docemitidos_cab c
    JOIN ctb_docemitidos_det d ON d.Id_Documento = c.Id_Documento
    LEFT JOIN fac_conceptos fc ON fc.Id_Concepto = COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto)
    LEFT JOIN gen_suministros s ON s.Id_Suministro = c.Id_Suministro
    LEFT JOIN gen_vista_predio p ON p.Id_Predio = IFNULL(NULLIF(TRIM(c.Id_Predio), ''), s.Id_Predio)
   WHERE c.Id_Ciclo = TRIM(pIdCiclo) AND IFNULL(c.Estado, 1) <> 0
   ORDER BY c.Id_Documento, d.Id_Registro;
END
//
DELIMITER ;
