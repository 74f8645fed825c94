DELIMITER //
-- Cash desk: the counts of bills and coins, the closing's total and the
-- annulment of a movement. Each save is one call on the pattern written at
-- the head of 60_caja.sql: the desk's lock first, the checks against what
-- is locked, the keys drawn inside, all of it or nothing.

-- The total of a desk's summary (cja_resumen_caja): the float and every
-- means of payment of its movements in force, outflows subtracted. The
-- closing compares it with the total the cashier confirmed.
DROP FUNCTION IF EXISTS cja_total_resumen_caja//
CREATE FUNCTION cja_total_resumen_caja(pIdCaja CHAR(10))
RETURNS DECIMAL(14,2) READS SQL DATA
BEGIN
  DECLARE vApertura, vMovimientos DECIMAL(14,2) DEFAULT 0;
  SELECT IFNULL(MAX(Monto_Apertura), 0) INTO vApertura FROM cja_cajas WHERE Id_Caja = TRIM(pIdCaja);
  SELECT CAST(IFNULL(SUM(IF(m.Tipo_Movimiento = 'E', -l.Monto, l.Monto)), 0) AS DECIMAL(14,2)) INTO vMovimientos
    FROM cja_movimientos_cabecera_caja m
    JOIN cja_movimientos_detalle_caja l ON l.Id_Transaccion = m.Id_Movimiento
   WHERE m.Id_Caja = TRIM(pIdCaja) AND m.Estado = 1;
  RETURN vApertura + vMovimientos;
END
//

-- The lines of a count, a JSON array of {"Id_OpDinero", "Cantidad",
-- "Monto"} in the order counted, written under the kind and owner given
-- (the header for a blind count, the desk for a final one), each with a key
-- of CJA10. A quantity outside 0 to 999, or an amount below 0, refuses the
-- count. Called inside a count's own transaction only.
DROP PROCEDURE IF EXISTS cja_escribir_lineas_cuadre//
CREATE PROCEDURE cja_escribir_lineas_cuadre(pTipo CHAR(1), pIdCuadre CHAR(10), pLineas LONGTEXT)
BEGIN
  DECLARE vI, vMalas INT DEFAULT 0;
  DECLARE vLinea VARCHAR(64);
  IF JSON_VALID(IFNULL(pLineas, '')) = 0 OR IFNULL(JSON_LENGTH(pLineas), 0) = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No fue posible registrar el cuadre de caja';
  END IF;
  SELECT IFNULL(SUM(l.Cantidad IS NULL OR l.Cantidad < 0 OR l.Cantidad > 999 OR l.Monto IS NULL OR l.Monto < 0
                    OR TRIM(IFNULL(l.Id_OpDinero, '')) = ''), 0) INTO vMalas
    FROM JSON_TABLE(pLineas, '$[*]' COLUMNS (Id_OpDinero CHAR(10) PATH '$.Id_OpDinero',
                                             Cantidad INT PATH '$.Cantidad',
                                             Monto DECIMAL(14,2) PATH '$.Monto')) l;
  IF vMalas > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No fue posible registrar el cuadre de caja';
  END IF;
  WHILE vI < JSON_LENGTH(pLineas) DO
    CALL prg_tomar_indice('CJA10', vLinea);
    IF vLinea IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    INSERT INTO cja_cuadre_det (Id_Registro, Tipo_Cuadre, Id_Cuadre, Id_OpDinero, Cantidad, Monto)
    SELECT vLinea, pTipo, TRIM(pIdCuadre), TRIM(l.Id_OpDinero), l.Cantidad, l.Monto
      FROM JSON_TABLE(JSON_EXTRACT(pLineas, CONCAT('$[', vI, ']')), '$' COLUMNS (
             Id_OpDinero CHAR(10) PATH '$.Id_OpDinero', Cantidad INT PATH '$.Cantidad',
             Monto DECIMAL(14,2) PATH '$.Monto')) l;
    SET vI = vI + 1;
  END WHILE;
END
//

-- A blind count registered: its lines and its header's completion with the
-- supervisor who signed, the amounts and the justification, in one call.
-- The header must be one started on an open desk and not registered yet.
DROP PROCEDURE IF EXISTS cja_registrar_cuadre_ciego//
CREATE PROCEDURE cja_registrar_cuadre_ciego(pIdCuadre CHAR(10), pIdSupervisor CHAR(5), pMontoCalculado DECIMAL(14,2),
  pMontoIngresado DECIMAL(14,2), pResultado DECIMAL(14,2), pDescFinal VARCHAR(240), pLineas LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vCaja CHAR(10) DEFAULT NULL;
  DECLARE vEstado INT DEFAULT NULL;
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
  SELECT Id_Caja INTO vCaja FROM cja_cuadre_cab WHERE Id_Cuadre = TRIM(pIdCuadre);
  CALL cja_bloquear_caja(IFNULL(vCaja, ''));
  SELECT Estado INTO vEstado FROM cja_cuadre_cab WHERE Id_Cuadre = TRIM(pIdCuadre) FOR UPDATE;
  IF IFNULL(vEstado, 1) <> 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El cuadre de caja ya fue registrado';
  END IF;
  CALL cja_escribir_lineas_cuadre('C', pIdCuadre, pLineas);
  UPDATE cja_cuadre_cab
     SET Id_Supervisor = TRIM(pIdSupervisor), Monto_Calculado = pMontoCalculado, Monto_Ingresado = pMontoIngresado,
         Resultado = pResultado, Desc_Final = pDescFinal, Estado = 1
   WHERE Id_Cuadre = TRIM(pIdCuadre);
  IF vPropia = 1 THEN COMMIT; END IF;
END
//

-- The final count of an open desk, before its closing: its earlier final
-- lines (a closing that stopped after its count) go, the new ones are
-- written on the desk's key, and their sum is the one row answered
-- (Monto), so that the closing compares one final count only.
DROP PROCEDURE IF EXISTS cja_registrar_cuadre_final//
CREATE PROCEDURE cja_registrar_cuadre_final(pIdCaja CHAR(10), pLineas LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vMonto DECIMAL(14,2) DEFAULT 0;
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
  CALL cja_bloquear_caja(pIdCaja);
  DELETE FROM cja_cuadre_det WHERE Id_Cuadre = TRIM(pIdCaja) AND Tipo_Cuadre = 'F';
  CALL cja_escribir_lineas_cuadre('F', pIdCaja, pLineas);
  SELECT CAST(IFNULL(SUM(Monto), 0) AS DECIMAL(14,2)) INTO vMonto
    FROM cja_cuadre_det WHERE Id_Cuadre = TRIM(pIdCaja) AND Tipo_Cuadre = 'F';
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vMonto AS Monto;
END
//

-- The annulment of a movement in force of an open desk, signed by a
-- supervisor: the movement leaves the desk's cash and summary (Estado 0), a
-- row of cja_movimiento_anula (key of CJA11) records who signed and why, and
-- the paid document gets back, line by line, exactly what the payment took
-- (cja_movimientos_aplicacion). Locks in the order of every payment: the
-- desk, the document's header, its lines.
DROP PROCEDURE IF EXISTS cja_anular_movimiento_caja//
CREATE PROCEDURE cja_anular_movimiento_caja(pIdMovimiento CHAR(10), pIdUser CHAR(5), pJustificacion VARCHAR(240))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vCaja, vDocumento CHAR(10) DEFAULT NULL;
  DECLARE vEstado INT DEFAULT NULL;
  DECLARE vClave VARCHAR(64);
  DECLARE vTotal DECIMAL(14,2) DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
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
  SELECT Id_Caja INTO vCaja FROM cja_movimientos_cabecera_caja WHERE Id_Movimiento = TRIM(pIdMovimiento);
  CALL cja_bloquear_caja(IFNULL(vCaja, ''));
  SELECT Estado, Id_Documento INTO vEstado, vDocumento
    FROM cja_movimientos_cabecera_caja WHERE Id_Movimiento = TRIM(pIdMovimiento) FOR UPDATE;
  IF IFNULL(vEstado, 0) <> 1 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El movimiento ya fue anulado';
  END IF;
  SELECT COUNT(*) INTO vFilas FROM ctb_docemitidos_cab WHERE Id_Documento = vDocumento FOR UPDATE;
  SELECT COUNT(*) INTO vFilas FROM ctb_docemitidos_det WHERE Id_Documento = vDocumento FOR UPDATE;
  SELECT IFNULL(SUM(Monto), 0) INTO vTotal FROM cja_movimientos_aplicacion WHERE Id_Movimiento = TRIM(pIdMovimiento);

  CALL prg_tomar_indice('CJA11', vClave);
  IF vClave IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  END IF;
  UPDATE ctb_docemitidos_det d
    JOIN cja_movimientos_aplicacion a ON a.Id_Registro = d.Id_Registro AND a.Id_Movimiento = TRIM(pIdMovimiento)
     SET d.Saldo = d.Saldo + a.Monto
   WHERE d.Id_Documento = vDocumento;
  UPDATE ctb_docemitidos_cab SET Total_Saldo = Total_Saldo + vTotal WHERE Id_Documento = vDocumento;
  UPDATE cja_movimientos_cabecera_caja SET Estado = 0 WHERE Id_Movimiento = TRIM(pIdMovimiento);
  INSERT INTO cja_movimiento_anula (Id_Registro, Id_Caja, Id_Movimiento, Fecha, Hora, IdUser_Autoriza, Justificacion)
  VALUES (vClave, vCaja, TRIM(pIdMovimiento), CURDATE(), HOUR(CURTIME()) * 60 + MINUTE(CURTIME()), TRIM(pIdUser),
          TRIM(pJustificacion));
  IF vPropia = 1 THEN COMMIT; END IF;
END
//
DELIMITER ;
