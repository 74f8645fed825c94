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
-- new budget) gives the same columns and no row. A labour line (material
-- "000000") reads "MANO DE OBRA: " and its work, with no unit; a material
-- line reads its material and unit.
DROP PROCEDURE IF EXISTS psp_detalle_presupuesto//
CREATE PROCEDURE psp_detalle_presupuesto(pIdPresupuesto CHAR(10))
BEGIN
  SELECT IF(d.Id_Material = '000000', CONCAT('MANO DE OBRA: ', IFNULL(w.Desc_Larga, '')), IFNULL(m.Desc_Larga, ''))
           AS Descripcion,
         d.Total_linea AS Total_Linea, d.Cantidad,
         IF(d.Id_Material = '000000', 'NO REQUIERE', IFNULL(u.Desc_Corta, '')) AS UndMed, d.Precio_Unit,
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
-- customer, taxable amount, tax, total and the state's text first; then Est,
-- the state's code ("R", "A", "X").
DROP PROCEDURE IF EXISTS psp_listado_presupuestos//
CREATE PROCEDURE psp_listado_presupuestos()
BEGIN
  SELECT c.Id_Presupuesto, c.Prioridad, c.Id_Solictud, psp_nombre_solicitante(c.Id_Persona) AS Cliente,
         c.Afecto, c.Impuesto, c.Total_Final,
         CASE c.Estado WHEN 'R' THEN 'REGISTRADO' WHEN 'A' THEN 'APROBADO' WHEN 'X' THEN 'RECHAZADO'
                       ELSE IFNULL(c.Estado, '') END AS Estado,
         c.fecCreacion, c.Id_Persona, c.Fec_Vigencia, c.Estado AS Est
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

-- ---- Budget save and line removal (the shape of the saves that move state:
-- the head of 60_caja.sql)

-- Field `pN` of a "|"-separated record, trimmed.
DROP FUNCTION IF EXISTS psp_campo//
CREATE FUNCTION psp_campo(pRegistro LONGTEXT, pN INT) RETURNS VARCHAR(400) DETERMINISTIC NO SQL
BEGIN
  RETURN TRIM(SUBSTRING_INDEX(SUBSTRING_INDEX(pRegistro, '|', pN), '|', -1));
END
//

-- 1 when the text is an amount as the save text writes it: fixed point with
-- exactly `pDecimales` places, at most `pAncho` characters.
DROP FUNCTION IF EXISTS psp_es_monto//
CREATE FUNCTION psp_es_monto(pTexto VARCHAR(400), pDecimales INT, pAncho INT) RETURNS INT DETERMINISTIC NO SQL
BEGIN
  RETURN CHAR_LENGTH(IFNULL(pTexto, '')) BETWEEN 1 AND pAncho
         AND pTexto REGEXP CONCAT('^-?[0-9]+[.][0-9]{', pDecimales, '}$');
END
//

-- Saves a budget from its packed text, all or nothing. The text is one "C"
-- header record of 21 fields and one "D" record of 19 fields per line, every
-- field followed by "|" and every record by a carriage return. Every record
-- is read and checked before anything is written: a malformed record, a
-- value wider than its field, or header totals that are not the sums of the
-- lines refuse the save in words. A header without a key is a new budget: it
-- takes a PSP06 key and state "R". A header with a key is locked and changed
-- only while it stands in "R"; its lines must be those stored (a line removed
-- or added from another workstation meanwhile refuses the save). A line
-- record with a key rewrites that saved line; one with "0000000000" is a new
-- line with a PSP07 key. The header stores the one total as Total_Neto and
-- Total_Final, with no rounding and no other tax, and its validity date is
-- the emission plus the PSP02 days. The request's state is not touched.
-- Answers Ok "1" and the budget's key.
DROP PROCEDURE IF EXISTS psp_insertar_modificar_presupuesto//
CREATE PROCEDURE psp_insertar_modificar_presupuesto(pTexto LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vTexto LONGTEXT DEFAULT IFNULL(pTexto, '');
  DECLARE vInicio BIGINT DEFAULT 1;
  DECLARE vFin BIGINT DEFAULT 0;
  DECLARE vRegistro LONGTEXT;
  DECLARE vN INT DEFAULT 0;
  DECLARE vLineas INT DEFAULT 0;
  DECLARE vError VARCHAR(200) DEFAULT NULL;
  DECLARE vCampos INT;
  DECLARE vClave, vPrioridad, vTarifario, vSolicitud, vPersona, vPredio, vUsuario, vServicio VARCHAR(400);
  DECLARE vConSolicitud, vConPredio INT DEFAULT 0;
  DECLARE vEmision DATE;
  DECLARE vMetros, vAfecto, vInafecto, vExonerado, vGratuito, vImpuesto, vTotal DECIMAL(18,2);
  DECLARE vPersonas INT;
  DECLARE vMinutos INT;
  DECLARE vEstado VARCHAR(2);
  DECLARE vDias INT DEFAULT 0;
  DECLARE vLinea VARCHAR(64);
  DECLARE vOrden INT DEFAULT 0;
  DECLARE vGuardadas, vEnviadas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_psp_lineas;
    RESIGNAL;
  END;
  DROP TEMPORARY TABLE IF EXISTS tmp_psp_lineas;
  CREATE TEMPORARY TABLE tmp_psp_lineas (
    Orden INT PRIMARY KEY, Id_Registro VARCHAR(400), Id_Plantilla VARCHAR(400), Id_Trabajo VARCHAR(400),
    Id_Material VARCHAR(400), Id_UndMed VARCHAR(400), Afecto DECIMAL(14,2), Impuesto DECIMAL(14,2),
    Total_linea DECIMAL(14,2), Cantidad DECIMAL(14,3), Precio_Unit DECIMAL(14,2), Inafecto DECIMAL(14,2),
    Exonerado DECIMAL(14,2), Gratuito DECIMAL(14,2), Costo_Real DECIMAL(14,2), Prec_Unit_Real DECIMAL(14,2),
    Fx_Tarifario DECIMAL(14,3)) ENGINE=InnoDB;

  -- 1. Read and check every record.
  registros: WHILE vInicio <= CHAR_LENGTH(vTexto) DO
    SET vFin = LOCATE(CHAR(13 USING utf8mb4), vTexto, vInicio);
    IF vFin = 0 THEN
      SET vError = 'un registro sin su fin de línea';
      LEAVE registros;
    END IF;
    SET vRegistro = SUBSTRING(vTexto, vInicio, vFin - vInicio);
    SET vInicio = vFin + 1;
    SET vN = vN + 1;
    SET vCampos = CHAR_LENGTH(vRegistro) - CHAR_LENGTH(REPLACE(vRegistro, '|', ''));
    IF RIGHT(vRegistro, 1) <> '|' OR CHAR_LENGTH(vRegistro) > 2000 THEN
      SET vError = CONCAT('el registro ', vN, ' no termina en "|"');
      LEAVE registros;
    END IF;
    IF vN = 1 THEN
      IF psp_campo(vRegistro, 1) <> 'C' OR vCampos <> 21 THEN
        SET vError = 'la cabecera no es un registro "C" de 21 campos';
        LEAVE registros;
      END IF;
      SET vClave = psp_campo(vRegistro, 2), vPrioridad = psp_campo(vRegistro, 3), vTarifario = psp_campo(vRegistro, 4),
          vSolicitud = psp_campo(vRegistro, 7), vPersona = psp_campo(vRegistro, 9), vPredio = psp_campo(vRegistro, 11),
          vUsuario = psp_campo(vRegistro, 18), vServicio = psp_campo(vRegistro, 21);
      SET vEmision = IF(psp_campo(vRegistro, 5) REGEXP '^[0-9]{2}/[0-9]{2}/[0-9]{4}$',
                        STR_TO_DATE(psp_campo(vRegistro, 5), '%d/%m/%Y'), NULL);
      IF vPrioridad NOT IN ('A', 'M', 'B') OR vTarifario = '' OR vPersona = '' OR vEmision IS NULL
         OR psp_campo(vRegistro, 6) NOT IN ('0', '1') OR psp_campo(vRegistro, 10) NOT IN ('0', '1')
         OR CHAR_LENGTH(vClave) > 10 OR CHAR_LENGTH(vTarifario) > 10 OR CHAR_LENGTH(vSolicitud) > 10
         OR CHAR_LENGTH(vPersona) > 10 OR CHAR_LENGTH(vPredio) > 10 OR CHAR_LENGTH(vUsuario) > 5
         OR CHAR_LENGTH(vServicio) > 10 THEN
        SET vError = 'un dato de la cabecera no es válido';
        LEAVE registros;
      END IF;
      IF NOT (psp_es_monto(psp_campo(vRegistro, 8), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 12), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 13), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 14), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 15), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 16), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 17), 2, 10)
              AND psp_campo(vRegistro, 19) REGEXP '^[0-9]{1,4}$' AND psp_campo(vRegistro, 20) REGEXP '^[0-9]{1,6}$') THEN
        SET vError = 'un número de la cabecera no tiene la forma o el tamaño de su campo';
        LEAVE registros;
      END IF;
      SET vConSolicitud = CAST(psp_campo(vRegistro, 6) AS SIGNED), vConPredio = CAST(psp_campo(vRegistro, 10) AS SIGNED),
          vMetros = CAST(psp_campo(vRegistro, 8) AS DECIMAL(18,2)),
          vAfecto = CAST(psp_campo(vRegistro, 12) AS DECIMAL(18,2)),
          vInafecto = CAST(psp_campo(vRegistro, 13) AS DECIMAL(18,2)),
          vExonerado = CAST(psp_campo(vRegistro, 14) AS DECIMAL(18,2)),
          vGratuito = CAST(psp_campo(vRegistro, 15) AS DECIMAL(18,2)),
          vImpuesto = CAST(psp_campo(vRegistro, 16) AS DECIMAL(18,2)),
          vTotal = CAST(psp_campo(vRegistro, 17) AS DECIMAL(18,2)),
          vPersonas = CAST(psp_campo(vRegistro, 19) AS SIGNED), vMinutos = CAST(psp_campo(vRegistro, 20) AS SIGNED);
    ELSE
      IF psp_campo(vRegistro, 1) <> 'D' OR vCampos <> 19 THEN
        SET vError = CONCAT('el registro ', vN, ' no es una línea "D" de 19 campos');
        LEAVE registros;
      END IF;
      IF NOT (psp_campo(vRegistro, 2) REGEXP '^[0-9]{10}$' AND CHAR_LENGTH(psp_campo(vRegistro, 3)) BETWEEN 1 AND 10
              AND CHAR_LENGTH(psp_campo(vRegistro, 4)) BETWEEN 1 AND 10
              AND CHAR_LENGTH(psp_campo(vRegistro, 5)) BETWEEN 1 AND 6
              AND CHAR_LENGTH(psp_campo(vRegistro, 6)) BETWEEN 1 AND 10
              AND psp_es_monto(psp_campo(vRegistro, 7), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 8), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 9), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 10), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 11), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 12), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 13), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 14), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 15), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 16), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 17), 2, 10) AND psp_es_monto(psp_campo(vRegistro, 18), 2, 10)
              AND psp_es_monto(psp_campo(vRegistro, 19), 3, 9)
              AND psp_campo(vRegistro, 7) = psp_campo(vRegistro, 12)
              AND psp_campo(vRegistro, 8) = psp_campo(vRegistro, 16)) THEN
        SET vError = CONCAT('la línea del registro ', vN, ' tiene un dato que no es válido');
        LEAVE registros;
      END IF;
      SET vLineas = vLineas + 1;
      INSERT INTO tmp_psp_lineas VALUES (
        vLineas, psp_campo(vRegistro, 2), psp_campo(vRegistro, 3), psp_campo(vRegistro, 4), psp_campo(vRegistro, 5),
        psp_campo(vRegistro, 6), psp_campo(vRegistro, 7), psp_campo(vRegistro, 8), psp_campo(vRegistro, 9),
        psp_campo(vRegistro, 10), psp_campo(vRegistro, 11), psp_campo(vRegistro, 13), psp_campo(vRegistro, 14),
        psp_campo(vRegistro, 15), psp_campo(vRegistro, 17), psp_campo(vRegistro, 18), psp_campo(vRegistro, 19));
    END IF;
  END WHILE;
  IF vError IS NULL AND vN = 0 THEN
    SET vError = 'el texto está vacío';
  END IF;
  IF vError IS NULL AND vLineas = 0 THEN
    SET vError = 'el presupuesto no tiene líneas';
  END IF;
  IF vError IS NOT NULL THEN
    SET vError = CONCAT('El texto del presupuesto no es válido: ', vError, '; no se ha guardado.');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vError;
  END IF;
  IF (SELECT COUNT(*) FROM tmp_psp_lineas
       HAVING SUM(Afecto) = vAfecto AND SUM(Inafecto) = vInafecto AND SUM(Exonerado) = vExonerado
          AND SUM(Gratuito) = vGratuito AND SUM(Impuesto) = vImpuesto AND SUM(Total_linea) = vTotal) IS NULL THEN
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'Los totales del presupuesto no son la suma de sus líneas; no se ha guardado.';
  END IF;

  -- 2. Write, inside one transaction.
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT IFNULL(MAX(CAST(Valor_Parametro AS SIGNED)), 0) INTO vDias FROM prg_parametros WHERE Id_Parametro = 'PSP02';
  IF vClave = '' THEN
    CALL prg_tomar_indice('PSP06', vClave);
    IF vClave IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    IF EXISTS (SELECT 1 FROM tmp_psp_lineas WHERE Id_Registro <> '0000000000') THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Un presupuesto nuevo no puede traer líneas ya grabadas; no se ha guardado.';
    END IF;
    INSERT INTO psp_presupuesto_cab (Id_Presupuesto, Prioridad, Id_Tarifario, fecCreacion, Id_UserCrea,
                                     Vinc_con_Solicitud, Id_Solictud, RegPredio, Id_Predio, TipoPersona, Id_Persona,
                                     Id_Representante, Estimado_mtdistancia, Estimado_personal, Estimado_Tiempo,
                                     Id_TipoServicio, Afecto, Inafecto, Exonerado, Impuesto, Total_Neto, Redondeo,
                                     Total_Final, OtTributo, Gratuito, Estado, Fec_Proceso, Fec_Vigencia)
    VALUES (vClave, vPrioridad, vTarifario, vEmision, vUsuario, vConSolicitud, vSolicitud, vConPredio, vPredio,
            IFNULL((SELECT Tipo_Personeria FROM gen_personas WHERE Id_Persona = vPersona), ''), vPersona, '',
            vMetros, vPersonas, vMinutos, vServicio, vAfecto, vInafecto, vExonerado, vImpuesto, vTotal, 0, vTotal, 0,
            vGratuito, 'R', '1900-01-01', vEmision + INTERVAL vDias DAY);
  ELSE
    SET vEstado = NULL;
    SELECT IFNULL(Estado, '') INTO vEstado FROM psp_presupuesto_cab WHERE Id_Presupuesto = vClave FOR UPDATE;
    IF vEstado IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto no está registrado; no se ha guardado.';
    END IF;
    IF vEstado <> 'R' THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'El presupuesto ya no está en estado registrado y no puede modificarse; no se ha guardado.';
    END IF;
    -- The saved lines, locked in key order, must be exactly those the text names.
    SELECT COUNT(*) INTO vGuardadas FROM psp_presupuesto_det WHERE Id_Presupuesto = vClave ORDER BY Id_Registro FOR UPDATE;
    SELECT COUNT(DISTINCT t.Id_Registro) INTO vEnviadas
      FROM tmp_psp_lineas t JOIN psp_presupuesto_det d ON d.Id_Registro = t.Id_Registro AND d.Id_Presupuesto = vClave;
    IF vEnviadas <> vGuardadas
       OR vEnviadas <> (SELECT COUNT(*) FROM tmp_psp_lineas WHERE Id_Registro <> '0000000000') THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'Las líneas del presupuesto cambiaron en otra estación; vuelva a abrirlo. No se ha guardado.';
    END IF;
    UPDATE psp_presupuesto_cab
       SET Prioridad = vPrioridad, Id_Tarifario = vTarifario, fecCreacion = vEmision, Vinc_con_Solicitud = vConSolicitud,
           Id_Solictud = vSolicitud, RegPredio = vConPredio, Id_Predio = vPredio, Id_Persona = vPersona,
           TipoPersona = IFNULL((SELECT Tipo_Personeria FROM gen_personas WHERE Id_Persona = vPersona), ''),
           Estimado_mtdistancia = vMetros, Estimado_personal = vPersonas, Estimado_Tiempo = vMinutos,
           Id_TipoServicio = vServicio, Afecto = vAfecto, Inafecto = vInafecto, Exonerado = vExonerado,
           Impuesto = vImpuesto, Total_Neto = vTotal, Redondeo = 0, Total_Final = vTotal, OtTributo = 0,
           Gratuito = vGratuito, Fec_Vigencia = vEmision + INTERVAL vDias DAY
     WHERE Id_Presupuesto = vClave;
    UPDATE psp_presupuesto_det d JOIN tmp_psp_lineas t ON t.Id_Registro = d.Id_Registro
       SET d.Id_Plantilla = t.Id_Plantilla, d.Id_Trabajo = t.Id_Trabajo, d.Id_Material = t.Id_Material,
           d.Id_UndMed = t.Id_UndMed, d.Cantidad = t.Cantidad, d.Precio_Unit = t.Precio_Unit, d.Afecto = t.Afecto,
           d.Inafecto = t.Inafecto, d.Exonerado = t.Exonerado, d.Gratuito = t.Gratuito, d.Impuesto = t.Impuesto,
           d.Total_linea = t.Total_linea, d.Costo_Real = t.Costo_Real, d.Prec_Unit_Real = t.Prec_Unit_Real,
           d.Fx_Tarifario = t.Fx_Tarifario, d.Fec_Actualiza = CURDATE(), d.Id_Tarifario = vTarifario
     WHERE d.Id_Presupuesto = vClave;
  END IF;
  -- New lines in the text's order, each with a key of its own.
  nuevas: LOOP
    SET vOrden = (SELECT MIN(Orden) FROM tmp_psp_lineas WHERE Id_Registro = '0000000000' AND Orden > vOrden);
    IF vOrden IS NULL THEN LEAVE nuevas; END IF;
    CALL prg_tomar_indice('PSP07', vLinea);
    IF vLinea IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    INSERT INTO psp_presupuesto_det (Id_Registro, Id_Presupuesto, Id_Plantilla, Id_Trabajo, Id_Material, Id_UndMed,
                                     Cantidad, Precio_Unit, Afecto, Inafecto, Exonerado, Gratuito, Impuesto,
                                     Total_linea, Costo_Real, Prec_Unit_Real, OtTibuto, Fx_Tarifario, Fec_Registro,
                                     Hor_Registro, Id_User_Registro, Fec_Actualiza, Id_Tarifario)
    SELECT vLinea, vClave, t.Id_Plantilla, t.Id_Trabajo, t.Id_Material, t.Id_UndMed, t.Cantidad, t.Precio_Unit,
           t.Afecto, t.Inafecto, t.Exonerado, t.Gratuito, t.Impuesto, t.Total_linea, t.Costo_Real, t.Prec_Unit_Real,
           0, t.Fx_Tarifario, CURDATE(), DATE_FORMAT(NOW(), '%H:%i'), vUsuario, '1900-01-01', vTarifario
      FROM tmp_psp_lineas t WHERE t.Orden = vOrden;
  END LOOP;
  IF vPropia = 1 THEN COMMIT; END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_psp_lineas;
  SELECT '1' AS Ok, vClave AS Id_Presupuesto;
END
//

-- Removes one saved line of a budget, all or nothing: the header is locked
-- first, the line only while the budget stands in "R", and the header's six
-- totals become the sums of the lines left at once, so that the stored
-- header never counts a line that no longer exists. The estimated persons
-- and time stay as they are. A line already gone removes nothing.
DROP PROCEDURE IF EXISTS psp_eliminar_linea_presupuesto//
CREATE PROCEDURE psp_eliminar_linea_presupuesto(pIdRegistro CHAR(10))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vClave CHAR(10) DEFAULT NULL;
  DECLARE vEstado VARCHAR(2) DEFAULT NULL;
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
  SELECT Id_Presupuesto INTO vClave FROM psp_presupuesto_det WHERE Id_Registro = TRIM(pIdRegistro);
  IF vClave IS NOT NULL THEN
    SELECT IFNULL(Estado, '') INTO vEstado FROM psp_presupuesto_cab WHERE Id_Presupuesto = vClave FOR UPDATE;
    IF IFNULL(vEstado, '') <> 'R' THEN
      SIGNAL SQLSTATE '45000'
        SET MESSAGE_TEXT = 'El presupuesto ya no está en estado registrado; no se ha quitado la línea.';
    END IF;
    DELETE FROM psp_presupuesto_det WHERE Id_Registro = TRIM(pIdRegistro) AND Id_Presupuesto = vClave;
    UPDATE psp_presupuesto_cab c
      JOIN (SELECT IFNULL(SUM(Afecto), 0) AS Afecto, IFNULL(SUM(Inafecto), 0) AS Inafecto,
                   IFNULL(SUM(Exonerado), 0) AS Exonerado, IFNULL(SUM(Gratuito), 0) AS Gratuito,
                   IFNULL(SUM(Impuesto), 0) AS Impuesto, IFNULL(SUM(Total_linea), 0) AS Total
              FROM psp_presupuesto_det WHERE Id_Presupuesto = vClave) s
       SET c.Afecto = s.Afecto, c.Inafecto = s.Inafecto, c.Exonerado = s.Exonerado, c.Gratuito = s.Gratuito,
           c.Impuesto = s.Impuesto, c.Total_Neto = s.Total, c.Redondeo = 0, c.Total_Final = s.Total, c.OtTributo = 0
     WHERE c.Id_Presupuesto = vClave;
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
END
//

-- ---- The customer's answer to a budget (the shape of the saves that move
-- state: the head of 60_caja.sql)

-- Records the customer's answer to a registered budget: "A" approved or "X"
-- rejected, with today as the day of the answer. The header is locked and
-- its state read under the lock, so a budget answered meanwhile at another
-- workstation is refused. Only Estado and Fec_Proceso change: totals or any
-- other column saved by someone else between the list's reading and the
-- answer stay as they are, and the request is not touched.
DROP PROCEDURE IF EXISTS psp_responder_presupuesto//
CREATE PROCEDURE psp_responder_presupuesto(pIdPresupuesto CHAR(10), pEstado CHAR(1))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vEstado VARCHAR(2) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF IFNULL(pEstado, '') NOT IN ('A', 'X') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Elija Aprobar o Rechazar el presupuesto';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT IFNULL(Estado, '') INTO vEstado
    FROM psp_presupuesto_cab WHERE Id_Presupuesto = TRIM(pIdPresupuesto) FOR UPDATE;
  IF vEstado IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto no esta registrado';
  END IF;
  IF vEstado <> 'R' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El presupuesto ya has sido procesado';
  END IF;
  UPDATE psp_presupuesto_cab SET Estado = pEstado, Fec_Proceso = CURDATE()
   WHERE Id_Presupuesto = TRIM(pIdPresupuesto);
  IF vPropia = 1 THEN COMMIT; END IF;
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
