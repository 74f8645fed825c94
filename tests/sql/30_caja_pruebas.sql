-- A save written on the pattern of the cash desk's saves (the head of
-- db/procedures/60_caja.sql), which the tests make fail half-way: a movement
-- of an open desk with its lines from a JSON list, then the paid document's
-- balance, then the movement marked in force. pFallarEn names the write (1
-- to 4) before which it refuses, 0 none. Its keys come from the code ZPCJA,
-- which nothing else uses, so that a test sees every key it hands out.
INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion, Genera_Indice, Visible_Usuario) VALUES
  ('ZPCJA', 'PRUEBAS', 'cja_movimientos_cabecera_caja', 10, 'P', 0, 'MOVIMIENTOS DE LA PRUEBA DEL PATRON', 1, 0);

DELIMITER //
DROP PROCEDURE IF EXISTS prueba_cobro_con_patron//
CREATE PROCEDURE prueba_cobro_con_patron(pIdCaja CHAR(10), pIdDocumento CHAR(10), pLineas LONGTEXT, pFallarEn INT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vClave, vLinea VARCHAR(64);
  DECLARE vI INT DEFAULT 0;
  DECLARE vSaldo DECIMAL(18,6);
  DECLARE vTotal DECIMAL(14,2) DEFAULT 0;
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
  SELECT Total_Saldo INTO vSaldo FROM ctb_docemitidos_cab WHERE Id_Documento = TRIM(pIdDocumento) FOR UPDATE;
  IF vSaldo IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El Documento no esta registrado';
  END IF;
  CALL prg_tomar_indice('ZPCJA', vClave);
  IF vClave IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  END IF;

  IF pFallarEn = 1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la escritura 1'; END IF;
  INSERT INTO cja_movimientos_cabecera_caja (Id_Movimiento, Id_Caja, Tipo_Movimiento, Fecha, Hora, Id_Documento,
                                             Tipo_Pago, Monto, Monto_Recibido, Monto_Vuelto, Id_User_AutEgreso,
                                             Sust_Egreso, Estado)
  VALUES (vClave, TRIM(pIdCaja), 'I', CURDATE(), 0, TRIM(pIdDocumento), 'P', 0, 0, 0, '', '', 0);

  IF pFallarEn = 2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la escritura 2'; END IF;
  WHILE vI < IFNULL(JSON_LENGTH(pLineas), 0) DO
    CALL prg_tomar_indice('ZPCJA', vLinea);
    INSERT INTO cja_movimientos_detalle_caja (Id_Pago, Id_Caja, Id_Transaccion, Id_Medio, Id_EntFinac, NumOperacion,
                                              Id_DocRefrecnia, Monto, Monto_Recibido, Monto_Vuelto, Susten_Salida,
                                              IdUser_AutEgreso)
    SELECT vLinea, TRIM(pIdCaja), vClave, l.Id_Medio, 'XXXX', '', '', l.Monto, l.Monto, 0, '', ''
      FROM JSON_TABLE(JSON_EXTRACT(pLineas, CONCAT('$[', vI, ']')), '$' COLUMNS (
             Id_Medio CHAR(4) PATH '$.Id_Medio', Monto DECIMAL(14,2) PATH '$.Monto')) l;
    SET vI = vI + 1;
  END WHILE;
  SELECT IFNULL(SUM(Monto), 0) INTO vTotal FROM cja_movimientos_detalle_caja WHERE Id_Transaccion = vClave;

  IF pFallarEn = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la escritura 3'; END IF;
  UPDATE ctb_docemitidos_cab SET Total_Saldo = Total_Saldo - vTotal WHERE Id_Documento = TRIM(pIdDocumento);

  IF pFallarEn = 4 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la escritura 4'; END IF;
  UPDATE cja_movimientos_cabecera_caja SET Monto = vTotal, Monto_Recibido = vTotal, Estado = 1
   WHERE Id_Movimiento = vClave;
  IF vPropia = 1 THEN COMMIT; END IF;
END
//
DELIMITER ;

-- A payment made to fail at its second movement line: while a desk is named
-- here, the second line of any of its movements is refused.
CREATE TABLE prueba_caja_falla_linea (Id_Caja CHAR(10) PRIMARY KEY) ENGINE=InnoDB;

DELIMITER //
DROP TRIGGER IF EXISTS prueba_cobro_falla_segunda_linea//
CREATE TRIGGER prueba_cobro_falla_segunda_linea BEFORE INSERT ON cja_movimientos_detalle_caja FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM prueba_caja_falla_linea WHERE Id_Caja = NEW.Id_Caja)
     AND EXISTS (SELECT 1 FROM cja_movimientos_detalle_caja WHERE Id_Transaccion = NEW.Id_Transaccion) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la segunda linea del movimiento';
  END IF;
END
//
DELIMITER ;

-- A closing made to fail at its desk update: while a desk is named here, its
-- update to the state "C" is refused.
CREATE TABLE prueba_caja_falla_cierre (Id_Caja CHAR(10) PRIMARY KEY) ENGINE=InnoDB;

DELIMITER //
DROP TRIGGER IF EXISTS prueba_cierre_falla//
CREATE TRIGGER prueba_cierre_falla BEFORE UPDATE ON cja_cajas FOR EACH ROW
BEGIN
  IF NEW.Estado = 'C' AND EXISTS (SELECT 1 FROM prueba_caja_falla_cierre WHERE Id_Caja = NEW.Id_Caja) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en el cierre de la caja';
  END IF;
END
//
DELIMITER ;
