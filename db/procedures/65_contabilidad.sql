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
-- ---- Budget invoicing

-- Issues the document of an approved budget, all or nothing: the budget's
-- header is locked first (two workstations invoicing one budget take turns,
-- and the second finds it invoiced), then the series row, under whose lock
-- the next number, Correlativo + 1, is drawn; the document's keys (CTB05,
-- CTB06) are drawn inside too, so a refused or failed issue gives its
-- number and keys back and the series shows no gap. The header takes the
-- tax-split totals summed from the lines and a balance of two decimals; one
-- document line per budget line, linked to the budget and its line
-- (Id_Vinculo, Id_RegVinculo) and described as the budget describes it,
-- with no billing concept; the header names the budget in Id_DocRef.
-- Refused in words: a key naming no budget, a budget not approved or already
-- invoiced, one without lines, a customer that is not the budget's, an empty
-- or zero date, an empty identity-document number, a document type not
-- allowed for the identity document, and a series that is not of the
-- document type, not active, or of a branch the user does not work at.
-- Answers one row: Ok ("1"), Serie and Correlativo (eight digits).
DROP PROCEDURE IF EXISTS ctb_emitir_comprob_x_psp//
CREATE PROCEDURE ctb_emitir_comprob_x_psp(pIdPresupuesto CHAR(10), pIdDocTrib CHAR(3), pIdSerie CHAR(10),
  pIdPersona CHAR(10), pIdDocIdent CHAR(10), pNumDoc VARCHAR(20), pFecEmision DATE, pIdUser CHAR(5))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vEstado VARCHAR(2) DEFAULT NULL;
  DECLARE vPersona, vPredio VARCHAR(10) DEFAULT NULL;
  DECLARE vSerieDoc VARCHAR(10) DEFAULT NULL;
  DECLARE vSucursal VARCHAR(3) DEFAULT NULL;
  DECLARE vSerie VARCHAR(4) DEFAULT NULL;
  DECLARE vActiva INT DEFAULT 0;
  DECLARE vUltimo BIGINT DEFAULT 0;
  DECLARE vNumero VARCHAR(8);
  DECLARE vDocumento, vLinea VARCHAR(64);
  DECLARE vPreLin VARCHAR(10);
  DECLARE vAnchoLin INT;
  DECLARE vBaseLin BIGINT;
  DECLARE vLineas INT DEFAULT 0;
  DECLARE vAfecto, vInafecto, vExonerado, vGratuito, vIgv, vOtro, vTotal, vSaldo DECIMAL(18,2);
  DECLARE vHora CHAR(5) DEFAULT DATE_FORMAT(NOW(), '%H:%i');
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

  -- 1. The budget, locked, and every check that needs no other lock.
  SELECT Estado, TRIM(Id_Persona), TRIM(Id_Predio) INTO vEstado, vPersona, vPredio
    FROM psp_presupuesto_cab WHERE Id_Presupuesto = TRIM(pIdPresupuesto) FOR UPDATE;
  IF vEstado IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto no esta registrado';
  END IF;
  IF vEstado <> 'A' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto no esta aprobado';
  END IF;
  IF EXISTS (SELECT 1 FROM ctb_docemitidos_cab WHERE Id_DocRef = TRIM(pIdPresupuesto)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto ya fue facturado';
  END IF;
  IF TRIM(IFNULL(pIdPersona, '')) <> IFNULL(vPersona, '') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El cliente no es el del presupuesto';
  END IF;
  IF pFecEmision IS NULL OR pFecEmision <= '1900-01-01' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Ingrese fecha de emisión';
  END IF;
  IF TRIM(IFNULL(pNumDoc, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Ingrese numero de identificación';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM ctb_docident_doctrib
                  WHERE Id_DocTrib = TRIM(pIdDocTrib) AND Id_DocIdentf = TRIM(pIdDocIdent)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT =
      'El documento seleccionado a emitir no esta permitido para el documento de identificación seleccionado';
  END IF;
  -- The totals of the header, summed from the lines while nothing but the
  -- budget is locked.
  SELECT COUNT(*), ROUND(SUM(IFNULL(Afecto, 0)), 2), ROUND(SUM(IFNULL(Inafecto, 0)), 2),
         ROUND(SUM(IFNULL(Exonerado, 0)), 2), ROUND(SUM(IFNULL(Gratuito, 0)), 2), ROUND(SUM(IFNULL(Impuesto, 0)), 2),
         ROUND(SUM(IFNULL(OtTibuto, 0)), 2), ROUND(SUM(IFNULL(Total_linea, 0)), 2),
         SUM(ROUND(IFNULL(Total_linea, 0), 2))
    INTO vLineas, vAfecto, vInafecto, vExonerado, vGratuito, vIgv, vOtro, vTotal, vSaldo
    FROM psp_presupuesto_det WHERE Id_Presupuesto = TRIM(pIdPresupuesto);
  IF vLineas = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto no tiene detalle';
  END IF;

  -- 2. The series: checked first on a plain read, then locked. What follows
  --    the lock until the commit is as short as it can be, since every
  --    issue of the series waits for it.
  SELECT TRIM(Id_Documento), TRIM(Id_Sucursal), IFNULL(Estado, 0) INTO vSerieDoc, vSucursal, vActiva
    FROM ctb_series WHERE Id_Serie = TRIM(pIdSerie);
  IF NOT EXISTS (SELECT 1 FROM seg_suc_user WHERE Id_Sucursal = vSucursal AND Id_User = TRIM(pIdUser)) THEN
    SET vSucursal = NULL;
  END IF;
  SELECT TRIM(Id_Documento), IF(TRIM(Id_Sucursal) = vSucursal, vSucursal, NULL), Serie, IFNULL(Estado, 0),
         IFNULL(Correlativo, 0)
    INTO vSerieDoc, vSucursal, vSerie, vActiva, vUltimo
    FROM ctb_series WHERE Id_Serie = TRIM(pIdSerie) FOR UPDATE;
  IF vSerieDoc IS NULL OR vSerieDoc <> TRIM(pIdDocTrib) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La serie seleccionada no es del documento a emitir';
  END IF;
  IF vActiva <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La serie seleccionada no esta activa';
  END IF;
  IF vSucursal IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La serie seleccionada es de una sucursal en la que el usuario no trabaja';
  END IF;
  SET vNumero = LPAD(vUltimo + 1, 8, '0');

  -- 3. The keys, drawn inside in one statement: the header's and the
  --    lines' as one block (the two counters in key order, as every
  --    drawer of both takes them).
  UPDATE prg_tablas SET Valor_Indice = IFNULL(Valor_Indice, 0) + IF(Id_Tabla = 'CTB05', 1, vLineas)
   WHERE Id_Tabla IN ('CTB05', 'CTB06');
  SELECT MAX(IF(Id_Tabla = 'CTB05', prg_formatear_indice(Pre_Indice, Ancho_Indice, Valor_Indice), NULL)),
         MAX(IF(Id_Tabla = 'CTB06', Valor_Indice - vLineas, NULL)), MAX(IF(Id_Tabla = 'CTB06', TRIM(IFNULL(Pre_Indice, '')), NULL)),
         MAX(IF(Id_Tabla = 'CTB06', Ancho_Indice, NULL)),
         MAX(IF(Id_Tabla = 'CTB06', prg_formatear_indice(Pre_Indice, Ancho_Indice, Valor_Indice), NULL))
    INTO vDocumento, vBaseLin, vPreLin, vAnchoLin, vLinea
    FROM prg_tablas WHERE Id_Tabla IN ('CTB05', 'CTB06');
  IF vDocumento IS NULL OR vLinea IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  END IF;

  -- 4. The header, its lines and the series.
  INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo, Id_Persona, Id_DocIdenf,
         NumDoc, Fec_Emision, Total_Afecto, Total_Inafecto, Total_Exonerado, Total_Gratuito, Total_IGV,
         Total_OtroTrib, Total_Venta, Total_Redondeo, Total_Documento, Total_Reclamado, Total_Saldo, Estado,
         Envio_Sunat, Id_DocRef, FecGenera, HorGenra, UserGenera, Glosa, FecVenc, Id_Predio)
  VALUES (vDocumento, TRIM(pIdDocTrib), TRIM(pIdSerie), vSerie, vNumero, vPersona, TRIM(pIdDocIdent), TRIM(pNumDoc),
          pFecEmision, vAfecto, vInafecto, vExonerado, vGratuito, vIgv, vOtro, vTotal, 0, vTotal, 0, vSaldo, 1, 0,
          TRIM(pIdPresupuesto), CURDATE(), vHora, TRIM(pIdUser), CONCAT('PRESUPUESTO ', TRIM(pIdPresupuesto)),
          pFecEmision, vPredio);
  INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Id_Vinculo, Id_RegVinculo, Adic_Concepto,
         Cantidad, Id_UMedida, ValUnit, Afecto, Inafecto, Exonerado, Gratuito, IGV, OtroTrib, Venta, Total_Linea,
         Redondeo, Total, Saldo)
  SELECT CONCAT(vPreLin, LPAD(vBaseLin + d.Orden, vAnchoLin - CHAR_LENGTH(vPreLin), '0')), vDocumento, TRIM(pIdPresupuesto), d.Id_Registro,
         LEFT(IF(d.Id_Material = '000000', CONCAT('MANO DE OBRA: ', IFNULL(w.Desc_Larga, '')), IFNULL(m.Desc_Larga, '')),
              240),
         d.Cantidad, d.Id_UndMed, d.Precio_Unit, IFNULL(d.Afecto, 0), IFNULL(d.Inafecto, 0), IFNULL(d.Exonerado, 0),
         IFNULL(d.Gratuito, 0), IFNULL(d.Impuesto, 0), IFNULL(d.OtTibuto, 0), IFNULL(d.Total_linea, 0),
         IFNULL(d.Total_linea, 0), 0, IFNULL(d.Total_linea, 0), ROUND(IFNULL(d.Total_linea, 0), 2)
    FROM (SELECT x.*, ROW_NUMBER() OVER (ORDER BY x.Id_Registro) AS Orden
            FROM psp_presupuesto_det x WHERE x.Id_Presupuesto = TRIM(pIdPresupuesto)) d
    LEFT JOIN ope_trabajos w ON w.Id_Trabajo = d.Id_Trabajo
    LEFT JOIN alm_materiales m ON m.Id_Material = d.Id_Material;
  UPDATE ctb_series SET Correlativo = vUltimo + 1 WHERE Id_Serie = TRIM(pIdSerie);
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT '1' AS Ok, vSerie AS Serie, vNumero AS Correlativo;
END
//
DELIMITER ;
