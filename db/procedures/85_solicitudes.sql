DELIMITER //
-- Connection requests, feasibility studies and budgets: the branch's request
-- lists, the studies under way and decided, template and budget lines, the
-- budgets, and the admission of a request. Names are shown through
-- gen_nombre_persona; a missing name, type or state text shows as ''.

-- The text of a study kind.
DROP FUNCTION IF EXISTS psp_texto_factibilidad//
CREATE FUNCTION psp_texto_factibilidad(pKind VARCHAR(2)) RETURNS VARCHAR(40) DETERMINISTIC NO SQL
BEGIN
  RETURN CASE TRIM(IFNULL(pKind, ''))
           WHEN 'TC' THEN 'TÉCNICA'
           WHEN 'OP' THEN 'OPERATIVA'
           WHEN 'CM' THEN 'COMERCIAL'
           WHEN 'LG' THEN 'LEGAL'
           ELSE TRIM(IFNULL(pKind, '')) END;
END
//

-- The text of a study's result: 0 pending, 1 feasible, 2 not feasible.
DROP FUNCTION IF EXISTS psp_texto_resultado//
CREATE FUNCTION psp_texto_resultado(pResultado INT) RETURNS VARCHAR(20) DETERMINISTIC NO SQL
BEGIN
  RETURN CASE IFNULL(pResultado, 0) WHEN 1 THEN 'FACTIBLE' WHEN 2 THEN 'NO FACTIBLE' ELSE 'PENDIENTE' END;
END
//

-- The applicant's name of a request.
DROP FUNCTION IF EXISTS psp_nombre_solicitante//
CREATE FUNCTION psp_nombre_solicitante(pIdPersona CHAR(10)) RETURNS VARCHAR(240) READS SQL DATA
BEGIN
  RETURN IFNULL((SELECT gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial)
                   FROM gen_personas p WHERE p.Id_Persona = pIdPersona), '');
END
//

-- ---- Requests

-- The branch's requests, the newest presentation first: the six shown
-- columns, then the state's code Est and the keys the windows read.
DROP PROCEDURE IF EXISTS psp_listado_solicitudes_x_sucursal//
CREATE PROCEDURE psp_listado_solicitudes_x_sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT s.Id_Solicitud, s.Fec_Presenta, psp_nombre_solicitante(s.Id_Per_Solicita) AS Solicitante,
         IFNULL(v.Desc_Larga, '') AS Tipo_Servicio, IFNULL(t.Desc_Larga, '') AS Tipo_Solicitud,
         IFNULL(e.Descripcion, '') AS Estado, s.Estado AS Est, s.Id_TipoSol, s.Id_Predio, s.Id_Per_Solicita
    FROM psp_solicitudes s
    LEFT JOIN cat_tservic v ON v.Id_TServic = s.Id_TServ
    LEFT JOIN psp_tiposolicitud t ON t.Id_Tipo = s.Id_TipoSol
    LEFT JOIN psp_solicitudestado e ON e.Id_Estado = s.Estado
   WHERE s.Id_Sucursal = TRIM(pIdSucursal)
   ORDER BY s.Fec_Presenta DESC, s.Id_Solicitud DESC;
END
//

-- The branch's requests in one state (the budget window takes "06"): key,
-- presentation, applicant and type first, then what a budget takes over.
DROP PROCEDURE IF EXISTS psp_solicitudes_x_estado_sucursal//
CREATE PROCEDURE psp_solicitudes_x_estado_sucursal(pEstado VARCHAR(2), pIdSucursal CHAR(3))
BEGIN
  SELECT s.Id_Solicitud, s.Fec_Presenta, psp_nombre_solicitante(s.Id_Per_Solicita) AS Solicitante,
         IFNULL(t.Desc_Larga, '') AS Tipo_Solicitud, IFNULL(v.Desc_Larga, '') AS Tipo_Servicio,
         s.Id_TipoSol, s.Id_TServ, s.Sin_Predio, s.Id_Predio, s.Id_Per_Solicita, s.Contenido
    FROM psp_solicitudes s
    LEFT JOIN cat_tservic v ON v.Id_TServic = s.Id_TServ
    LEFT JOIN psp_tiposolicitud t ON t.Id_Tipo = s.Id_TipoSol
   WHERE s.Id_Sucursal = TRIM(pIdSucursal) AND s.Estado = TRIM(pEstado)
   ORDER BY s.Fec_Presenta, s.Id_Solicitud;
END
//

-- ---- Feasibility studies

-- Every study of the branch's requests under study ("02" studies pending,
-- "03" a verdict registered), decided ones too: the re-evaluation after a
-- verdict sees only the requests of this list. Oldest request first, its
-- studies in the order admission makes them.
DROP PROCEDURE IF EXISTS psp_factibilidad_pendiente//
CREATE PROCEDURE psp_factibilidad_pendiente(pIdSucursal CHAR(3))
BEGIN
  SELECT s.Id_Solicitud, s.Fec_Presenta, psp_nombre_solicitante(s.Id_Per_Solicita) AS Solicitante,
         IFNULL(t.Desc_Larga, '') AS Tipo_Solicitud, IFNULL(e.Descripcion, '') AS Est_Solic,
         psp_texto_factibilidad(f.Id_Factibilidad) AS Factibilidad, psp_texto_resultado(f.Resultado) AS Resultado,
         IFNULL(seg_nombre_usuario(f.Id_User_Genera), '') AS Generada_por, f.Estado, f.Id_Registro,
         f.Id_Factibilidad, s.Estado AS Est
    FROM psp_factibilidades_solictudes f
    JOIN psp_solicitudes s ON s.Id_Solicitud = f.Id_Solicitud
    LEFT JOIN psp_tiposolicitud t ON t.Id_Tipo = s.Id_TipoSol
    LEFT JOIN psp_solicitudestado e ON e.Id_Estado = s.Estado
   WHERE s.Id_Sucursal = TRIM(pIdSucursal) AND s.Estado IN ('02', '03')
   ORDER BY s.Fec_Presenta, s.Id_Solicitud, FIELD(f.Id_Factibilidad, 'TC', 'OP', 'CM', 'LG'), f.Id_Registro;
END
//

-- A request's studies, always in the order TC, OP, CM, LG (then by key):
-- the re-evaluation reads their results in this order.
DROP PROCEDURE IF EXISTS psp_verificafactibilidad_solcitud//
CREATE PROCEDURE psp_verificafactibilidad_solcitud(pIdSolicitud CHAR(10))
BEGIN
  SELECT f.Id_Registro, f.Id_Factibilidad, IFNULL(f.Resultado, 0) AS Resultado, f.Estado
    FROM psp_factibilidades_solictudes f
   WHERE f.Id_Solicitud = TRIM(pIdSolicitud)
   ORDER BY FIELD(f.Id_Factibilidad, 'TC', 'OP', 'CM', 'LG'), f.Id_Registro;
END
//

-- Every study whose verdict is registered (feasible or not), the newest
-- verdict first.
DROP PROCEDURE IF EXISTS psp_factibilidades_emitidas//
CREATE PROCEDURE psp_factibilidades_emitidas()
BEGIN
  SELECT f.Id_Factibilidad, psp_texto_factibilidad(f.Id_Factibilidad) AS Factibilidad, f.Id_Documento,
         IFNULL(d.Desc_Larga, '') AS Documento, f.CodDocumento,
         IF(f.Resultado = 1, 'FACTIBLE', 'NO FACTIBLE') AS Estado, s.Id_Solicitud, s.Fec_Presenta,
         psp_nombre_solicitante(s.Id_Per_Solicita) AS Solicitante, IFNULL(t.Desc_Larga, '') AS Tipo_Solicitud,
         f.Fec_Emision, IFNULL(seg_nombre_usuario(f.Id_User_Genera), '') AS Emitido_por, f.Id_Archivo,
         f.Id_Registro
    FROM psp_factibilidades_solictudes f
    JOIN psp_solicitudes s ON s.Id_Solicitud = f.Id_Solicitud
    LEFT JOIN psp_tiposolicitud t ON t.Id_Tipo = s.Id_TipoSol
    LEFT JOIN cat_tcomun d ON d.Id_Registro = f.Id_Documento
   WHERE f.Resultado IN (1, 2)
   ORDER BY f.Fec_Emision DESC, f.Id_Registro DESC;
END
//

-- One study as the detail panel shows it; no row for an unknown key.
DROP PROCEDURE IF EXISTS psp_factibilidad_datos//
CREATE PROCEDURE psp_factibilidad_datos(pIdRegistro CHAR(10))
BEGIN
  SELECT f.Id_Registro, IFNULL(t.Desc_Larga, '') AS Tipo_Solicitud,
         psp_texto_factibilidad(f.Id_Factibilidad) AS Tipo_Factibilidad, f.Fec_Emision,
         IFNULL(seg_nombre_usuario(f.Id_User_Genera), '') AS Emitido_por, IFNULL(d.Desc_Larga, '') AS Documento,
         f.CodDocumento, f.Anotacion, psp_texto_resultado(f.Resultado) AS Resultado, f.Id_Archivo
    FROM psp_factibilidades_solictudes f
    LEFT JOIN psp_solicitudes s ON s.Id_Solicitud = f.Id_Solicitud
    LEFT JOIN psp_tiposolicitud t ON t.Id_Tipo = s.Id_TipoSol
    LEFT JOIN cat_tcomun d ON d.Id_Registro = f.Id_Documento
   WHERE f.Id_Registro = TRIM(pIdRegistro);
END
//

-- ---- Templates and budgets

-- A template's lines in the order they were added (their keys are drawn in
-- that order): kind, description, quantity and unit first; a work line
-- ("T") is described by the work, a material line ("M") by the material.
DROP PROCEDURE IF EXISTS psp_detalle_plantilla//
CREATE PROCEDURE psp_detalle_plantilla(pIdPlantilla CHAR(10))
BEGIN
  SELECT d.Tipo_Item,
         IFNULL(IF(d.Tipo_Item = 'T', w.Desc_Larga, m.Desc_Larga), '') AS Descripcion,
         d.Cantd, IFNULL(u.Desc_Corta, '') AS UndMed, d.Id_Item, d.Id_UndMed, d.TipoUM, d.Id_Registro
    FROM psp_plantilla_det d
    LEFT JOIN ope_trabajos w ON d.Tipo_Item = 'T' AND w.Id_Trabajo = d.Id_Item
    LEFT JOIN alm_materiales m ON d.Tipo_Item = 'M' AND m.Id_Material = d.Id_Item
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.Id_UndMed
   WHERE d.Id_Plantilla = TRIM(pIdPlantilla)
   ORDER BY d.Id_Registro;
END
//

-- A budget's lines in exactly these 19 columns, in this order, which the
-- budget window fills by position; a key with no lines ("XXXXXXXXXX" for a
-- new budget) gives the same columns and no row.
DROP PROCEDURE IF EXISTS psp_detalle_presupuesto//
CREATE PROCEDURE psp_detalle_presupuesto(pIdPresupuesto CHAR(10))
BEGIN
  SELECT IFNULL(IF(TRIM(IFNULL(d.Id_Trabajo, '')) <> '', w.Desc_Larga, m.Desc_Larga), '') AS Descripcion,
         d.Total_linea AS Total_Linea, d.Cantidad, IFNULL(u.Desc_Corta, '') AS UndMed, d.Precio_Unit,
         d.Afecto, d.Inafecto, d.Exonerado, d.Gratuito, d.Impuesto, d.Id_Registro, d.Id_Presupuesto,
         d.Id_Plantilla, d.Id_Trabajo, d.Id_Material, d.Id_UndMed, d.Costo_Real, d.Prec_Unit_Real, d.Fx_Tarifario
    FROM psp_presupuesto_det d
    LEFT JOIN ope_trabajos w ON w.Id_Trabajo = d.Id_Trabajo
    LEFT JOIN alm_materiales m ON m.Id_Material = d.Id_Material
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = d.Id_UndMed
   WHERE d.Id_Presupuesto = TRIM(pIdPresupuesto)
   ORDER BY d.Id_Registro;
END
//

-- Every budget of every branch, the newest first: key, priority, request,
-- customer, taxable amount, tax, total and state first.
DROP PROCEDURE IF EXISTS psp_listado_presupuestos//
CREATE PROCEDURE psp_listado_presupuestos()
BEGIN
  SELECT c.Id_Presupuesto, c.Prioridad, c.Id_Solictud, psp_nombre_solicitante(c.Id_Persona) AS Cliente,
         c.Afecto, c.Impuesto, c.Total_Final, c.Estado, c.fecCreacion, c.Id_Persona, c.Fec_Vigencia
    FROM psp_presupuesto_cab c
   ORDER BY c.fecCreacion DESC, c.Id_Presupuesto DESC;
END
//

-- Approved budgets ("A") that no issued document refers to yet.
DROP PROCEDURE IF EXISTS psp_presupuesto_x_facturar//
CREATE PROCEDURE psp_presupuesto_x_facturar()
BEGIN
  SELECT c.Id_Presupuesto, c.Prioridad, c.Id_Solictud, psp_nombre_solicitante(c.Id_Persona) AS Cliente,
         c.Afecto, c.Impuesto, c.Total_Final, c.Estado, c.fecCreacion, c.Id_Persona
    FROM psp_presupuesto_cab c
   WHERE c.Estado = 'A'
     AND NOT EXISTS (SELECT 1 FROM ctb_docemitidos_cab d WHERE d.Id_DocRef = c.Id_Presupuesto)
   ORDER BY c.fecCreacion, c.Id_Presupuesto;
END
//

-- The budget save: its packed text arrives whole as one bound value. The
-- reading of the text is not written yet, so the save refuses in words and
-- writes nothing.
DROP PROCEDURE IF EXISTS psp_insertar_modificar_presupuesto//
CREATE PROCEDURE psp_insertar_modificar_presupuesto(pTexto LONGTEXT)
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El grabado de presupuestos aún no está disponible; no se ha guardado.';
END
//

-- ---- Admission (the shape of the saves that move state: the head of
-- 60_caja.sql)

-- Locks the request's row inside the caller's transaction and hands back its
-- state and type (NULL when there is no such request). The wait is short and
-- a busy request is told, as for a cash desk.
DROP PROCEDURE IF EXISTS psp_bloquear_solicitud//
CREATE PROCEDURE psp_bloquear_solicitud(pIdSolicitud CHAR(10), OUT pEstado VARCHAR(2), OUT pIdTipo CHAR(10))
BEGIN
  DECLARE vEspera BIGINT DEFAULT @@SESSION.innodb_lock_wait_timeout;
  DECLARE EXIT HANDLER FOR 1205
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'La solicitud está ocupada por otra operación; intente nuevamente en unos segundos.';
  END;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    RESIGNAL;
  END;
  SET pEstado = NULL, pIdTipo = NULL;
  SET SESSION innodb_lock_wait_timeout = 5;
  SELECT IFNULL(Estado, ''), Id_TipoSol INTO pEstado, pIdTipo
    FROM psp_solicitudes WHERE Id_Solicitud = TRIM(pIdSolicitud) FOR UPDATE;
  SET SESSION innodb_lock_wait_timeout = vEspera;
END
//

-- Admits (pEleccion 1) or rejects (2) a registered request, all or nothing.
-- A request that has left "01" is refused and nothing changes. Rejection
-- sets "00". Admission makes one pending study per kind the type requires,
-- in the order TC, OP, CM, LG, each with a key drawn here, and sets "02";
-- a type that requires none sets "06" when it needs a budget, else "10".
DROP PROCEDURE IF EXISTS psp_admitir_solicitud//
CREATE PROCEDURE psp_admitir_solicitud(pIdSolicitud CHAR(10), pEleccion INT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vEstado VARCHAR(2);
  DECLARE vTipo CHAR(10);
  DECLARE vClave VARCHAR(64);
  DECLARE vPresupuesto, vTC, vOP, vCM, vLG INT DEFAULT 0;
  DECLARE vI INT DEFAULT 1;
  DECLARE vKind VARCHAR(2);
  DECLARE vEstudios INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF IFNULL(pEleccion, 0) NOT IN (1, 2) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Elija Admitir o Rechazar la solicitud';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL psp_bloquear_solicitud(pIdSolicitud, vEstado, vTipo);
  IF vEstado IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La Solicitud no se encuentra registrada';
  END IF;
  IF vEstado <> '01' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La Solicitud ya ha sido procesada';
  END IF;

  IF pEleccion = 2 THEN
    UPDATE psp_solicitudes SET Estado = '00' WHERE Id_Solicitud = TRIM(pIdSolicitud);
  ELSE
    SELECT IFNULL(Presupuesto, 0), IFNULL(Fact_tecnica, 0), IFNULL(fact_operativa, 0),
           IFNULL(fact_comercial, 0), IFNULL(fact_legal, 0)
      INTO vPresupuesto, vTC, vOP, vCM, vLG
      FROM psp_tiposolicitud WHERE Id_Tipo = vTipo;
    WHILE vI <= 4 DO
      SET vKind = ELT(vI, 'TC', 'OP', 'CM', 'LG');
      IF ELT(vI, vTC, vOP, vCM, vLG) = 1 THEN
        CALL prg_tomar_indice('PSP03', vClave);
        IF vClave IS NULL THEN
          SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
        END IF;
        INSERT INTO psp_factibilidades_solictudes (Id_Registro, Id_Solicitud, Id_Factibilidad, Resultado, Anotacion,
                                                   Id_User_Genera, Fec_Emision, Id_Archivo, Id_Documento,
                                                   CodDocumento, Estado)
        VALUES (vClave, TRIM(pIdSolicitud), vKind, 0, '', '', '1900-01-01', '', '', '', '1');
        SET vEstudios = vEstudios + 1;
      END IF;
      SET vI = vI + 1;
    END WHILE;
    UPDATE psp_solicitudes
       SET Estado = IF(vEstudios > 0, '02', IF(vPresupuesto = 1, '06', '10'))
     WHERE Id_Solicitud = TRIM(pIdSolicitud);
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
END
//

-- ---- Feasibility verdicts (the shape of the saves that move state: the
-- head of 60_caja.sql)

-- Registers the verdict of one pending study, all or nothing: locks the
-- request, then the study; refuses a study already decided; draws the
-- attached file's key, stores the signed document under the owner
-- ("PSP03", study) titled with the document kind's text and its code, writes
-- the verdict with Estado "02" and the file's key, and puts the request in
-- "03" while it is under study (a request decided meanwhile keeps its
-- state). Hands back the file's key as Id_Archivo.
DROP PROCEDURE IF EXISTS psp_registrar_factibilidad//
CREATE PROCEDURE psp_registrar_factibilidad(pIdRegistro CHAR(10), pResultado INT, pAnotacion VARCHAR(240),
                                            pIdUser CHAR(5), pFecEmision DATE, pIdDocumento CHAR(10),
                                            pCodDocumento VARCHAR(30), pArchivo LONGBLOB)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vSolicitud CHAR(10);
  DECLARE vEstado VARCHAR(2);
  DECLARE vTipo CHAR(10);
  DECLARE vResultado INT;
  DECLARE vClave VARCHAR(64);
  DECLARE vTitulo VARCHAR(240);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF IFNULL(pResultado, 0) NOT IN (1, 2) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Seleccione Resultado';
  END IF;
  IF pArchivo IS NULL OR LENGTH(pArchivo) = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Debe de seleccionar un archivo';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  -- A study never changes its request: read it unlocked, lock the request
  -- first, then the study, in the order every save of a request takes.
  -- (SELECT ... INTO reads without locking; a subquery in SET would take a
  -- shared lock on the study before the request's, and deadlock with a
  -- second decider.)
  SELECT Id_Solicitud INTO vSolicitud FROM psp_factibilidades_solictudes WHERE Id_Registro = TRIM(pIdRegistro);
  IF vSolicitud IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La factibilidad no se encuentra registrada';
  END IF;
  CALL psp_bloquear_solicitud(vSolicitud, vEstado, vTipo);
  IF vEstado IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La Solicitud no se encuentra registrada';
  END IF;
  SELECT IFNULL(Resultado, 0) INTO vResultado
    FROM psp_factibilidades_solictudes WHERE Id_Registro = TRIM(pIdRegistro) FOR UPDATE;
  IF IFNULL(vResultado, 1) <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La factibilidad ya ha sido procesada';
  END IF;

  CALL prg_tomar_indice('GEN09', vClave);
  IF vClave IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  END IF;
  SELECT CONCAT(TRIM(IFNULL(MAX(Desc_Larga), '')), ' ', TRIM(IFNULL(pCodDocumento, ''))) INTO vTitulo
    FROM cat_tcomun WHERE Id_Registro = TRIM(pIdDocumento);
  INSERT INTO gen_archivos (Id_Registro, Tabla_Origen, Id_Origen, Titulo_Archivo, Anotacion_Archivo, Id_TipoArc,
                            Archivo)
  VALUES (vClave, 'PSP03', TRIM(pIdRegistro), vTitulo, IFNULL(pAnotacion, ''), '01', pArchivo);
  UPDATE psp_factibilidades_solictudes
     SET Resultado = pResultado, Anotacion = IFNULL(pAnotacion, ''), Id_User_Genera = TRIM(IFNULL(pIdUser, '')),
         Fec_Emision = IFNULL(pFecEmision, '1900-01-01'), Id_Documento = TRIM(IFNULL(pIdDocumento, '')),
         CodDocumento = TRIM(IFNULL(pCodDocumento, '')), Estado = '02', Id_Archivo = vClave
   WHERE Id_Registro = TRIM(pIdRegistro);
  IF vEstado IN ('02', '03') THEN
    UPDATE psp_solicitudes SET Estado = '03' WHERE Id_Solicitud = vSolicitud;
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vClave AS Id_Archivo;
END
//

-- The state the re-evaluation of a request's studies gives it ("04" not
-- feasible, "06" feasible with a budget, "10" without), written only while
-- the request is still under study ("02", "03"): a request moved on
-- meanwhile from another workstation keeps its state. Cambiado is 1 when
-- the state was written, 0 when the request had moved on.
DROP PROCEDURE IF EXISTS psp_estado_por_factibilidad//
CREATE PROCEDURE psp_estado_por_factibilidad(pIdSolicitud CHAR(10), pEstado VARCHAR(2))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vEstado VARCHAR(2);
  DECLARE vTipo CHAR(10);
  DECLARE vCambiado INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF TRIM(IFNULL(pEstado, '')) NOT IN ('04', '06', '10') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Estado de factibilidad no válido';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL psp_bloquear_solicitud(pIdSolicitud, vEstado, vTipo);
  IF vEstado IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La Solicitud no se encuentra registrada';
  END IF;
  IF vEstado IN ('02', '03') THEN
    UPDATE psp_solicitudes SET Estado = TRIM(pEstado) WHERE Id_Solicitud = TRIM(pIdSolicitud);
    SET vCambiado = 1;
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vCambiado AS Cambiado;
END
//
DELIMITER ;
