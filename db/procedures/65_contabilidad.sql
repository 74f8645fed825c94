DELIMITER //
-- Accounting and tax documents.

-- The documents issued in a period (year and month, six digits), by type,
-- series and number.
DROP PROCEDURE IF EXISTS ctb_documentos_emitidos_x_periodo//
CREATE PROCEDURE ctb_documentos_emitidos_x_periodo(pIdPeriodo VARCHAR(6))
BEGIN
  DECLARE vDesde DATE DEFAULT STR_TO_DATE(CONCAT(TRIM(pIdPeriodo), '01'), '%Y%m%d');
  SELECT TRIM(pIdPeriodo) AS Id_Periodo, c.Id_Documento, IFNULL(dt.Desc_Larga, '') AS Tipo_Documento,
         c.Serie, c.Correlativo, c.Fec_Emision, c.NumDoc,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Cliente,
         c.Total_Afecto, c.Total_IGV, c.Total_Documento,
         IF(c.Estado = 1, 'EMITIDO', 'ANULADO') AS Estado
    FROM ctb_docemitidos_cab c
    LEFT JOIN ctb_doctributario dt ON dt.Id_DocTrib = c.Id_DocTrib
    LEFT JOIN gen_personas pe ON pe.Id_Persona = c.Id_Persona
   WHERE c.Fec_Emision >= vDesde AND c.Fec_Emision < vDesde + INTERVAL 1 MONTH
   ORDER BY c.Id_DocTrib, c.Serie, c.Correlativo;
END
//
DELIMITER ;
