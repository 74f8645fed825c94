DELIMITER //
-- Accounting and tax documents.

-- The documents issued in a period (year and month, six digits), by type,
-- series and number: Doc_Emitido, SerNum, Fec_Emision, Cliente,
-- Total_Documento, FecVenc, Id_Documento, then what the period report prints
-- besides (Id_Periodo, Tipo_Documento, Serie, Correlativo, NumDoc,
-- Total_Afecto, Total_IGV, Estado).
DROP PROCEDURE IF EXISTS ctb_documentos_emitidos_x_periodo//
CREATE PROCEDURE ctb_documentos_emitidos_x_periodo(pIdPeriodo VARCHAR(6))
BEGIN
  DECLARE vDesde DATE DEFAULT STR_TO_DATE(CONCAT(TRIM(pIdPeriodo), '01'), '%Y%m%d');
  SELECT IFNULL(dt.Desc_Larga, '') AS Doc_Emitido, CONCAT(TRIM(c.Serie), '-', TRIM(c.Correlativo)) AS SerNum,
         c.Fec_Emision,
         IFNULL(gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial), '') AS Cliente,
         c.Total_Documento, c.FecVenc, c.Id_Documento,
         TRIM(pIdPeriodo) AS Id_Periodo, IFNULL(dt.Desc_Larga, '') AS Tipo_Documento,
         c.Serie, c.Correlativo, c.NumDoc, c.Total_Afecto, c.Total_IGV,
         IF(c.Estado = 1, 'EMITIDO', 'ANULADO') AS Estado
    FROM ctb_docemitidos_cab c
    LEFT JOIN ctb_doctributario dt ON dt.Id_DocTrib = c.Id_DocTrib
    LEFT JOIN gen_personas pe ON pe.Id_Persona = c.Id_Persona
   WHERE c.Fec_Emision >= vDesde AND c.Fec_Emision < vDesde + INTERVAL 1 MONTH
   ORDER BY c.Id_DocTrib, c.Serie, c.Correlativo;
END
//

-- ---- Document types and their identity documents

-- Every identity-document type, with Selec "1" when the tax-document type
-- may be issued under it and "0" when not (all "0" for a type not yet
-- saved, "XXX"): Id_DocIdent, Desc_Corta, Selec.
DROP PROCEDURE IF EXISTS ctb_docidentf_x_doctrib//
CREATE PROCEDURE ctb_docidentf_x_doctrib(pIdDocTrib CHAR(3))
BEGIN
  SELECT d.Id_DocIdent, d.Desc_Corta,
         IF(EXISTS (SELECT 1 FROM ctb_docident_doctrib p
                     WHERE p.Id_DocTrib = TRIM(pIdDocTrib) AND p.Id_DocIdentf = d.Id_DocIdent), '1', '0') AS Selec
    FROM gen_docident d
   ORDER BY d.Id_DocIdent;
END
//

-- Saves a tax-document type with the identity documents it may be issued
-- under, all or nothing: a new type (an empty key) draws its CTB01 key here,
-- an existing one is locked and modified; its pairs are then replaced by the
-- keys of pDocIdent, a JSON array of Id_DocIdent texts. A key no identity
-- document has refuses the whole save, the type left as it was. Answers one
-- row: Id_DocTrib.
DROP PROCEDURE IF EXISTS ctb_grabar_doctributario//
CREATE PROCEDURE ctb_grabar_doctributario(pIdDocTrib CHAR(3), pDescLarga VARCHAR(90), pDescCorta VARCHAR(10),
                                          pCodSunat VARCHAR(3), pEmite INT, pRecibe INT, pAfectoIgv INT,
                                          pEmisionElectronica INT, pDetraccion INT, pPersepcion INT,
                                          pCalcInverso INT, pActivo INT, pDocIdent LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vClave VARCHAR(64) DEFAULT TRIM(IFNULL(pIdDocTrib, ''));
  DECLARE vHay VARCHAR(3) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  IF pDocIdent IS NULL OR TRIM(pDocIdent) = '' THEN
    SET pDocIdent = '[]';
  END IF;
  IF JSON_VALID(pDocIdent) = 0 OR JSON_TYPE(pDocIdent) <> 'ARRAY' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La lista de documentos de identificación no es válida; no se ha guardado.';
  END IF;
  IF EXISTS (SELECT 1 FROM JSON_TABLE(pDocIdent, '$[*]' COLUMNS (Id CHAR(10) PATH '$')) j
              WHERE NOT EXISTS (SELECT 1 FROM gen_docident d WHERE d.Id_DocIdent = TRIM(j.Id))) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Uno de los documentos de identificación marcados no existe; no se ha guardado.';
  END IF;
  IF vClave = '' THEN
    CALL prg_tomar_indice('CTB01', vClave);
    IF vClave IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    INSERT INTO ctb_doctributario (Id_DocTrib, Desc_Larga, Desc_Corta, Cod_Sunat, Emite, Recibe, Afecto_Igv,
                                   Emision_Electronica, Detraccion, Persepcion, Calc_Inverso, Activo)
    VALUES (vClave, pDescLarga, pDescCorta, pCodSunat, IFNULL(pEmite, 0), IFNULL(pRecibe, 0), IFNULL(pAfectoIgv, 0),
            IFNULL(pEmisionElectronica, 0), IFNULL(pDetraccion, 0), IFNULL(pPersepcion, 0), IFNULL(pCalcInverso, 0),
            IFNULL(pActivo, 0));
  ELSE
    SELECT Id_DocTrib INTO vHay FROM ctb_doctributario WHERE Id_DocTrib = vClave FOR UPDATE;
    IF vHay IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El documento tributario no existe; no se ha guardado.';
    END IF;
    UPDATE ctb_doctributario
       SET Desc_Larga = pDescLarga, Desc_Corta = pDescCorta, Cod_Sunat = pCodSunat, Emite = IFNULL(pEmite, 0),
           Recibe = IFNULL(pRecibe, 0), Afecto_Igv = IFNULL(pAfectoIgv, 0),
           Emision_Electronica = IFNULL(pEmisionElectronica, 0), Detraccion = IFNULL(pDetraccion, 0),
           Persepcion = IFNULL(pPersepcion, 0), Calc_Inverso = IFNULL(pCalcInverso, 0), Activo = IFNULL(pActivo, 0)
     WHERE Id_DocTrib = vClave;
    DELETE FROM ctb_docident_doctrib WHERE Id_DocTrib = vClave;
  END IF;
  INSERT INTO ctb_docident_doctrib (Id_DocTrib, Id_DocIdentf)
    SELECT DISTINCT vClave, TRIM(j.Id) FROM JSON_TABLE(pDocIdent, '$[*]' COLUMNS (Id CHAR(10) PATH '$')) j;
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vClave AS Id_DocTrib;
END
//

-- ---- Series

-- Every series for the series list: Id_Serie, Mostrar (document type, series
-- and last correlative as eight digits, "RECIBO DE SERVICIO / R001 /
-- 00000012"), Sucursal (the branch's name), Estado; by type and series.
DROP PROCEDURE IF EXISTS ctb_serie_listado//
CREATE PROCEDURE ctb_serie_listado()
BEGIN
  SELECT s.Id_Serie,
         CONCAT_WS(' / ', IFNULL(t.Desc_Larga, s.Id_Documento), TRIM(s.Serie),
                   LPAD(CAST(IFNULL(s.Correlativo, 0) AS CHAR), 8, '0')) AS Mostrar,
         IFNULL(g.Desc_Larga, '') AS Sucursal, s.Estado
    FROM ctb_series s
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_Documento
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_Sucursal
   ORDER BY s.Id_Documento, s.Serie, s.Id_Serie;
END
//

-- The document types a branch issues: active, issued types (Emite 1) with
-- an active series at the branch; Id_Documento, Desc_Larga, by name.
DROP PROCEDURE IF EXISTS ctb_docemitir_x_sucursal//
CREATE PROCEDURE ctb_docemitir_x_sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT t.Id_DocTrib AS Id_Documento, t.Desc_Larga
    FROM ctb_doctributario t
   WHERE t.Emite = 1 AND t.Activo = 1
     AND EXISTS (SELECT 1 FROM ctb_series s
                  WHERE s.Id_Documento = t.Id_DocTrib AND s.Id_Sucursal = TRIM(pIdSucursal) AND s.Estado = 1)
   ORDER BY t.Desc_Larga, t.Id_DocTrib;
END
//

-- The active series of a document type at a branch: Id_Serie, Serie,
-- Correlativo (the last number used), by series.
DROP PROCEDURE IF EXISTS ctb_series_x_documento//
CREATE PROCEDURE ctb_series_x_documento(pIdSucursal CHAR(3), pIdDocumento CHAR(10))
BEGIN
  SELECT s.Id_Serie, s.Serie, IFNULL(s.Correlativo, 0) AS Correlativo
    FROM ctb_series s
   WHERE s.Id_Sucursal = TRIM(pIdSucursal) AND s.Id_Documento = TRIM(pIdDocumento) AND s.Estado = 1
   ORDER BY s.Serie, s.Id_Serie;
END
//

-- The series documents are issued with: the active series of active, issued
-- types; Documento, Serie, Sucursal, then Id_Serie, Id_Documento,
-- Id_Sucursal.
DROP PROCEDURE IF EXISTS ctb_series_emision//
CREATE PROCEDURE ctb_series_emision()
BEGIN
  SELECT t.Desc_Larga AS Documento, s.Serie, IFNULL(g.Desc_Larga, '') AS Sucursal,
         s.Id_Serie, s.Id_Documento, s.Id_Sucursal
    FROM ctb_series s
    JOIN ctb_doctributario t ON t.Id_DocTrib = s.Id_Documento
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_Sucursal
   WHERE s.Estado = 1 AND t.Emite = 1 AND t.Activo = 1
   ORDER BY t.Desc_Larga, s.Serie, s.Id_Serie;
END
//

-- ---- Issued documents

-- The document of a series (its key) and number (eight digits; a shorter
-- number is filled with "0" on the left): Id_Documento, Id_DocTrib, Serie,
-- Correlativo, Total_Saldo; no row when none.
DROP PROCEDURE IF EXISTS cbt_obtener_iddocumento_x_serie_correlativo//
CREATE PROCEDURE cbt_obtener_iddocumento_x_serie_correlativo(pIdSerie CHAR(10), pCorrelativo VARCHAR(20))
BEGIN
  DECLARE vNumero VARCHAR(20) DEFAULT TRIM(IFNULL(pCorrelativo, ''));
  IF CHAR_LENGTH(vNumero) < 8 THEN
    SET vNumero = LPAD(vNumero, 8, '0');
  END IF;
  SELECT d.Id_Documento, d.Id_DocTrib, d.Serie, d.Correlativo, d.Total_Saldo
    FROM ctb_docemitidos_cab d
   WHERE d.Id_Serie = TRIM(pIdSerie) AND d.Correlativo = vNumero;
END
//

-- The documents a branch (the branch of their series) issued up to a date:
-- Desc_Larga, Fec_Emision, SerNum, Cliente, Total_Afecto, Total_IGV,
-- Total_Documento, then Total_Saldo, Pagado ("1" nothing owed, "0" a balance
-- left), Id_DocTrib and Id_Documento; by date, series and number.
DROP PROCEDURE IF EXISTS ctb_documentos_emitidos//
CREATE PROCEDURE ctb_documentos_emitidos(pIdSucursal CHAR(3), pFecha DATE)
BEGIN
  SELECT IFNULL(t.Desc_Larga, '') AS Desc_Larga, d.Fec_Emision,
         CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS SerNum,
         IFNULL(gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial), '') AS Cliente,
         d.Total_Afecto, d.Total_IGV, d.Total_Documento, d.Total_Saldo,
         IF(IFNULL(d.Total_Saldo, 0) > 0, '0', '1') AS Pagado, d.Id_DocTrib, d.Id_Documento
    FROM ctb_series s
    JOIN ctb_docemitidos_cab d ON d.Id_Serie = s.Id_Serie
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = d.Id_DocTrib
    LEFT JOIN gen_personas p ON p.Id_Persona = d.Id_Persona
   WHERE s.Id_Sucursal = TRIM(pIdSucursal) AND d.Fec_Emision <= pFecha
   ORDER BY d.Fec_Emision, d.Serie, d.Correlativo;
END
//
DELIMITER ;
