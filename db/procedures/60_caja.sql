DELIMITER //
-- Cash desk: the open desks of a user, a desk's movements, cash and summary,
-- the receivable documents and the unpaid lines of one document.
--
-- HOW A SAVE THAT MOVES MONEY OR STATE IS WRITTEN. A payment, a count, a
-- closing, an annulment (and, beyond the cash desk, an admission, a budget,
-- a stock movement) is ONE stored procedure; the program holds no
-- transaction across calls and never across a question to the user. Each
-- such procedure has this shape (cja_bloquear_caja below is its first lock):
--
--   CREATE PROCEDURE cja_guardar_algo(pIdCaja CHAR(10), ..., pLineas LONGTEXT)
--   BEGIN
--     DECLARE vPropia INT DEFAULT 0;
--     DECLARE vClave, vLinea VARCHAR(64);
--     DECLARE vI INT DEFAULT 0;
--     DECLARE EXIT HANDLER FOR SQLEXCEPTION
--     BEGIN
--       IF vPropia = 1 THEN ROLLBACK; END IF;
--       RESIGNAL;
--     END;
--     -- 1. Join the caller's transaction, or open one of its own at READ
--     --    COMMITTED (no gap locks: savers of other desks never wait here).
--     IF @@in_transaction = 0 THEN
--       SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
--       START TRANSACTION;
--       SET vPropia = 1;
--     END IF;
--     -- 2. Lock the parent row FOR UPDATE, always in one order: the desk,
--     --    then the document header, then its lines in key order. A lock
--     --    wait of more than 5 s is a clear message, not the server's.
--     CALL cja_bloquear_caja(pIdCaja);
--     SELECT ... FROM ctb_docemitidos_cab WHERE Id_Documento = ... FOR UPDATE;
--     -- 3. Check against what was locked; refuse with the user's text and
--     --    nothing written (the handler rolls back what this call began).
--     IF ... THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = '...'; END IF;
--     -- 4. Draw the keys inside (prg_tomar_indice, the twin of
--     --    prg_generar_indice): a rollback gives them back with the rows.
--     CALL prg_tomar_indice('CJA06', vClave);
--     IF vClave IS NULL THEN
--       SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
--     END IF;
--     -- 5. Write. A list of lines arrives as one bound text: the packed form
--     --    where the format gives one, else a JSON array, each line read
--     --    with JSON_TABLE and given a key of its own:
--     WHILE vI < IFNULL(JSON_LENGTH(pLineas), 0) DO
--       CALL prg_tomar_indice('CJA07', vLinea);
--       INSERT INTO cja_movimientos_detalle_caja (...)
--       SELECT vLinea, ..., l.Id_Medio, l.Monto, ...
--         FROM JSON_TABLE(JSON_EXTRACT(pLineas, CONCAT('$[', vI, ']')), '$' COLUMNS (
--                Id_Medio CHAR(4) PATH '$.Id_Medio', Monto DECIMAL(14,2) PATH '$.Monto')) l;
--       SET vI = vI + 1;
--     END WHILE;
--     IF vPropia = 1 THEN COMMIT; END IF;
--   END
--
-- The program sends such a call as a plain statement with its values bound
-- ("Call cja_guardar_algo(?,?,...)", as Datos::Seguridad binds its lists),
-- so a list of any length arrives whole, and reports the refusal's text to
-- the user. tests/sql holds a save written this way, which the tests make
-- fail half-way.

-- Locks the desk's row inside the caller's transaction and checks that the
-- desk is open: every payment, count, closing and annulment of a desk goes
-- through here first, so they take turns on the desk. The wait is short (a
-- session lock-wait time-out set for this statement and set back: the FOR
-- UPDATE WAIT forms are refused inside procedures); a busy desk is told.
DROP PROCEDURE IF EXISTS cja_bloquear_caja//
CREATE PROCEDURE cja_bloquear_caja(pIdCaja CHAR(10))
BEGIN
  DECLARE vEspera BIGINT DEFAULT @@SESSION.innodb_lock_wait_timeout;
  DECLARE vEstado VARCHAR(2) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR 1205
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    SIGNAL SQLSTATE '45000'
      SET MESSAGE_TEXT = 'La caja está ocupada por otra operación; intente nuevamente en unos segundos.';
  END;
  -- Any other failure (a deadlock) sets the wait back too before it goes up.
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    RESIGNAL;
  END;
  SET SESSION innodb_lock_wait_timeout = 5;
  SELECT Estado INTO vEstado FROM cja_cajas WHERE Id_Caja = TRIM(pIdCaja) FOR UPDATE;
  SET SESSION innodb_lock_wait_timeout = vEspera;
  IF IFNULL(vEstado, '') <> 'A' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La caja no se encuentra aperturada';
  END IF;
END
//

-- ---- The desk and its movements

-- The open desks of a user, the oldest first: Id_Caja, Fecha_Apertura and
-- Cajero, the cashier's name.
DROP PROCEDURE IF EXISTS cja_cajas_activas_x_usuario//
CREATE PROCEDURE cja_cajas_activas_x_usuario(pIdUser CHAR(5))
BEGIN
  SELECT c.Id_Caja, c.Fecha_Apertura, seg_nombre_usuario(c.Id_User) AS Cajero
    FROM cja_cajas c
   WHERE c.Id_User = TRIM(pIdUser) AND c.Estado = 'A'
   ORDER BY c.Fecha_Apertura, c.Hora_Apertura, c.Id_Caja;
END
//

-- The movements in force of a desk, in the order taken: Fecha, Hora
-- (minutes), Documento, SerNum, Cliente, Monto, Id_Movimiento. An annulled
-- movement no longer stands and is not listed.
DROP PROCEDURE IF EXISTS cja_detalle_movimiento_x_caja//
CREATE PROCEDURE cja_detalle_movimiento_x_caja(pIdCaja CHAR(10))
BEGIN
  SELECT m.Fecha, m.Hora, IFNULL(t.Desc_Larga, '') AS Documento,
         IFNULL(CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)), '') AS SerNum,
         IFNULL(gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial), '') AS Cliente,
         m.Monto, m.Id_Movimiento
    FROM cja_movimientos_cabecera_caja m
    LEFT JOIN ctb_docemitidos_cab d ON d.Id_Documento = m.Id_Documento
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = d.Id_DocTrib
    LEFT JOIN gen_personas p ON p.Id_Persona = d.Id_Persona
   WHERE m.Id_Caja = TRIM(pIdCaja) AND m.Estado = 1
   ORDER BY m.Fecha, m.Hora, m.Id_Movimiento;
END
//

-- Every movement of a desk, annulled ones too: Id_Movimiento, Fecha, Hora,
-- TMovimiento ("INGRESO" or "EGRESO"), Documento, SerNum, Monto and
-- Est_Movimiento ("ACTIVO" or "ANULADO").
DROP PROCEDURE IF EXISTS cja_operaciones_x_caja//
CREATE PROCEDURE cja_operaciones_x_caja(pIdCaja CHAR(10))
BEGIN
  SELECT m.Id_Movimiento, m.Fecha, m.Hora,
         IF(m.Tipo_Movimiento = 'I', 'INGRESO', 'EGRESO') AS TMovimiento,
         IFNULL(t.Desc_Larga, '') AS Documento,
         IFNULL(CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)), '') AS SerNum,
         m.Monto, IF(m.Estado = 1, 'ACTIVO', 'ANULADO') AS Est_Movimiento
    FROM cja_movimientos_cabecera_caja m
    LEFT JOIN ctb_docemitidos_cab d ON d.Id_Documento = m.Id_Documento
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = d.Id_DocTrib
   WHERE m.Id_Caja = TRIM(pIdCaja)
   ORDER BY m.Fecha, m.Hora, m.Id_Movimiento;
END
//

-- The cash a desk has taken: one row, Monto, the sum of the cash lines
-- (means of kind "E") of its movements in force, outflows subtracted; 0.00
-- for a desk without any. The float is not in it: the blind count adds it.
DROP PROCEDURE IF EXISTS cja_efectivo_x_Caja//
CREATE PROCEDURE cja_efectivo_x_Caja(pIdCaja CHAR(10))
BEGIN
  SELECT CAST(IFNULL(SUM(IF(m.Tipo_Movimiento = 'E', -l.Monto, l.Monto)), 0) AS DECIMAL(14,2)) AS Monto
    FROM cja_movimientos_cabecera_caja m
    JOIN cja_movimientos_detalle_caja l ON l.Id_Transaccion = m.Id_Movimiento
    JOIN cja_medios_pago p ON p.Id_MedioPago = l.Id_Medio
   WHERE m.Id_Caja = TRIM(pIdCaja) AND m.Estado = 1 AND p.Tipo = 'E';
END
//

-- The summary of a desk before its closing: first the float, as the row
-- "MONTO DE APERTURA" of kind "E" (the money the desk began with is in the
-- drawer at the closing count, so the summary's cash must hold it), then
-- one row per means of payment of its movements in force: Descripcion,
-- Monto, Id_Medio, Tipo.
DROP PROCEDURE IF EXISTS cja_resumen_caja//
CREATE PROCEDURE cja_resumen_caja(pIdCaja CHAR(10))
BEGIN
  SELECT Descripcion, Monto, Id_Medio, Tipo
    FROM (SELECT 0 AS Orden, 'MONTO DE APERTURA' AS Descripcion,
                 CAST(IFNULL(c.Monto_Apertura, 0) AS DECIMAL(14,2)) AS Monto,
                 CAST('' AS CHAR(4)) AS Id_Medio, CAST('E' AS CHAR(2)) AS Tipo
            FROM cja_cajas c
           WHERE c.Id_Caja = TRIM(pIdCaja)
          UNION ALL
          SELECT 1, IFNULL(p.Descripcion, l.Id_Medio),
                 CAST(SUM(IF(m.Tipo_Movimiento = 'E', -l.Monto, l.Monto)) AS DECIMAL(14,2)),
                 l.Id_Medio, IFNULL(p.Tipo, '')
            FROM cja_movimientos_cabecera_caja m
            JOIN cja_movimientos_detalle_caja l ON l.Id_Transaccion = m.Id_Movimiento
            LEFT JOIN cja_medios_pago p ON p.Id_MedioPago = l.Id_Medio
           WHERE m.Id_Caja = TRIM(pIdCaja) AND m.Estado = 1
           GROUP BY l.Id_Medio, p.Descripcion, p.Tipo) r
   ORDER BY Orden, Descripcion, Id_Medio;
END
//

-- ---- Receivable documents

-- The columns every finder of receivable documents answers, in order:
-- Periodo, Documento, SerNum, Cliente (the grids show these four), then
-- Id_Periodo and Cliente as sort keys, Id_Documento, Id_DocTrib, Id_Serie,
-- Serie, Correlativo, Id_Suministro, Fec_Emision, FecVenc and Total_Saldo.
-- A document is receivable while its balance is above 0. The period of a
-- monthly receipt is its billing period; another document's is its month of
-- issue.
DROP VIEW IF EXISTS cja_vista_documentos_x_cobrar//
CREATE VIEW cja_vista_documentos_x_cobrar AS
  SELECT IFNULL(CAST(d.Id_PerFact AS CHAR), DATE_FORMAT(d.Fec_Emision, '%Y%m')) AS Periodo,
         IFNULL(t.Desc_Larga, '') AS Documento, CONCAT(TRIM(d.Serie), '-', TRIM(d.Correlativo)) AS SerNum,
         IFNULL(gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial), '') AS Cliente,
         IFNULL(CAST(d.Id_PerFact AS CHAR), DATE_FORMAT(d.Fec_Emision, '%Y%m')) AS Id_Periodo,
         d.Id_Documento, d.Id_DocTrib, d.Id_Serie, d.Serie, d.Correlativo, d.Id_Suministro,
         d.Fec_Emision, d.FecVenc, d.Total_Saldo
    FROM ctb_docemitidos_cab d
    LEFT JOIN ctb_doctributario t ON t.Id_DocTrib = d.Id_DocTrib
    LEFT JOIN gen_personas p ON p.Id_Persona = d.Id_Persona
   WHERE d.Total_Saldo > 0//

-- The receivable documents of a service connection (its eight digits; a
-- shorter code is filled with "0" on the left, as the finder fills it).
DROP PROCEDURE IF EXISTS cja_buscar_comprobante_x_suministro//
CREATE PROCEDURE cja_buscar_comprobante_x_suministro(pIdSuministro VARCHAR(20))
BEGIN
  DECLARE vSuministro VARCHAR(20) DEFAULT TRIM(IFNULL(pIdSuministro, ''));
  IF CHAR_LENGTH(vSuministro) < 8 THEN
    SET vSuministro = LPAD(vSuministro, 8, '0');
  END IF;
  SELECT * FROM cja_vista_documentos_x_cobrar
   WHERE Id_Suministro = vSuministro
   ORDER BY Id_Periodo, Cliente, Id_Documento;
END
//

-- The receivable documents of the customers whose name holds the text
-- anywhere. The text is taken as it is: "%", "_" and "\" in it are letters,
-- not patterns.
DROP PROCEDURE IF EXISTS cja_buscar_comprobante_x_cliente//
CREATE PROCEDURE cja_buscar_comprobante_x_cliente(pCliente VARCHAR(240))
BEGIN
  DECLARE vTexto VARCHAR(480) DEFAULT
    REPLACE(REPLACE(REPLACE(TRIM(IFNULL(pCliente, '')), '\\', '\\\\'), '%', '\\%'), '_', '\\_');
  SELECT * FROM cja_vista_documentos_x_cobrar
   WHERE vTexto <> '' AND Cliente LIKE CONCAT('%', vTexto, '%')
   ORDER BY Id_Periodo, Cliente, Id_Documento;
END
//

-- Every receivable document.
DROP PROCEDURE IF EXISTS fac_documentos_x_cobrar//
CREATE PROCEDURE fac_documentos_x_cobrar()
BEGIN
  SELECT * FROM cja_vista_documentos_x_cobrar
   ORDER BY Id_Periodo, Cliente, Id_Documento;
END
//

-- The receivable document of a series (its key) and number (eight digits;
-- a shorter number is filled with "0" on the left): no row when it is paid
-- or not registered.
DROP PROCEDURE IF EXISTS fac_documentos_x_cobrar_x_Serie_correla//
CREATE PROCEDURE fac_documentos_x_cobrar_x_Serie_correla(pIdSerie CHAR(10), pCorrelativo VARCHAR(20))
BEGIN
  DECLARE vNumero VARCHAR(20) DEFAULT TRIM(IFNULL(pCorrelativo, ''));
  IF CHAR_LENGTH(vNumero) < 8 THEN
    SET vNumero = LPAD(vNumero, 8, '0');
  END IF;
  SELECT * FROM cja_vista_documentos_x_cobrar
   WHERE Id_Serie = TRIM(pIdSerie) AND Correlativo = vNumero;
END
//

-- The lines of a document that still owe, in key order, each offered at its
-- whole balance (Sel 1, Pago = Saldo): the cashier unticks or lowers what is
-- not paid now. Concepto, UMedida, Afecto, IGV, Total_Concepto, Redondeo,
-- Total_Cobrar, Saldo, Pago, Sel, then Id_Registro and Id_ItemVinc.
DROP PROCEDURE IF EXISTS cja_detalle_deuda_recibo//
CREATE PROCEDURE cja_detalle_deuda_recibo(pIdDocumento CHAR(10))
BEGIN
  SELECT IFNULL(c.Desc_Larga, '') AS Concepto, IFNULL(u.Desc_Corta, '') AS UMedida,
         CAST(IFNULL(l.Afecto, 0) AS DECIMAL(14,2)) AS Afecto, CAST(IFNULL(l.IGV, 0) AS DECIMAL(14,2)) AS IGV,
         CAST(IFNULL(l.Total_Linea, 0) AS DECIMAL(14,2)) AS Total_Concepto,
         CAST(IFNULL(l.Redondeo, 0) AS DECIMAL(14,2)) AS Redondeo,
         CAST(IFNULL(l.Total, 0) AS DECIMAL(14,2)) AS Total_Cobrar,
         CAST(l.Saldo AS DECIMAL(14,2)) AS Saldo, CAST(l.Saldo AS DECIMAL(14,2)) AS Pago, 1 AS Sel,
         l.Id_Registro, COALESCE(NULLIF(TRIM(l.Id_ItemVinc), ''), l.Id_Concepto) AS Id_ItemVinc
    FROM ctb_docemitidos_det l
    LEFT JOIN fac_conceptos c ON c.Id_Concepto = COALESCE(NULLIF(TRIM(l.Id_ItemVinc), ''), l.Id_Concepto)
    LEFT JOIN alm_undmedida u ON u.Id_UnidadMedida = l.Id_UMedida
   WHERE l.Id_Documento = TRIM(pIdDocumento) AND l.Saldo > 0
   ORDER BY l.Id_Registro;
END
//

-- The active series of the monthly receipt (the document type of parameter
-- FAC06): Id_Serie, Serie, Id_Sucursal, Sucursal, Correlativo.
DROP PROCEDURE IF EXISTS cja_series_recmensual_activos//
CREATE PROCEDURE cja_series_recmensual_activos()
BEGIN
  SELECT s.Id_Serie, s.Serie, s.Id_Sucursal, IFNULL(g.Desc_Larga, '') AS Sucursal, s.Correlativo
    FROM ctb_series s
    LEFT JOIN gen_sucursal g ON g.Id_Sucursal = s.Id_Sucursal
   WHERE s.Estado = 1
     AND s.Id_Documento = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC06')
   ORDER BY s.Serie, s.Id_Serie;
END
//
-- ---- The payment of a document

-- A payment at the desk: the chosen lines of the document (a JSON array of
-- {"Id_Registro", "Pago"}) and the means of payment received (a JSON array
-- of {"Id_Medio", "Id_EntFinac", "NumOperacion", "Monto"}, in the order
-- taken). All of it or nothing: the balances of the header and of each
-- line go down, the movement and one movement line per means are written,
-- and what each line gave is recorded for the annulment. The desk, the
-- header and the lines are locked in that order (the order of the run
-- deletion), so two desks paying one document take turns, and each checks
-- against the balances it locked: a payment that no longer fits is refused
-- and writes nothing. The movement's key is the one row answered.
DROP PROCEDURE IF EXISTS cja_registrar_cobro//
CREATE PROCEDURE cja_registrar_cobro(pIdCaja CHAR(10), pIdDocumento CHAR(10), pLineas LONGTEXT, pPagos LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vClave, vLinea VARCHAR(64);
  DECLARE vI INT DEFAULT 0;
  DECLARE vSaldo DECIMAL(18,6);
  DECLARE vTotal, vRecibido DECIMAL(14,2) DEFAULT 0;
  DECLARE vLineas, vHalladas, vDistintas, vFueraDeSaldo, vBloqueadas INT DEFAULT 0;
  DECLARE vDeudaAnterior VARCHAR(20) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF JSON_VALID(IFNULL(pLineas, '')) = 0 OR JSON_VALID(IFNULL(pPagos, '')) = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No fue posible grabar el registro de pago';
  END IF;
  SELECT TRIM(Valor_Parametro) INTO vDeudaAnterior FROM prg_parametros WHERE Id_Parametro = 'FAC08';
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
  -- Every line of the document, in key order, whether paid now or not.
  SELECT COUNT(*) INTO vBloqueadas FROM ctb_docemitidos_det WHERE Id_Documento = TRIM(pIdDocumento) FOR UPDATE;

  -- The checks, against what is locked now.
  SELECT COUNT(*), COUNT(DISTINCT TRIM(l.Id_Registro)), IFNULL(SUM(l.Pago), 0)
    INTO vLineas, vDistintas, vTotal
    FROM JSON_TABLE(pLineas, '$[*]' COLUMNS (Id_Registro CHAR(10) PATH '$.Id_Registro',
                                             Pago DECIMAL(14,2) PATH '$.Pago')) l;
  SELECT COUNT(*),
         IFNULL(SUM(l.Pago <= 0 OR l.Pago > d.Saldo
                    OR (COALESCE(NULLIF(TRIM(d.Id_ItemVinc), ''), d.Id_Concepto) = vDeudaAnterior
                        AND l.Pago <> d.Saldo)), 0)
    INTO vHalladas, vFueraDeSaldo
    FROM JSON_TABLE(pLineas, '$[*]' COLUMNS (Id_Registro CHAR(10) PATH '$.Id_Registro',
                                             Pago DECIMAL(14,2) PATH '$.Pago')) l
    JOIN ctb_docemitidos_det d ON d.Id_Registro = TRIM(l.Id_Registro) AND d.Id_Documento = TRIM(pIdDocumento);
  IF vLineas = 0 OR vTotal <= 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No fue posible grabar el registro de pago';
  END IF;
  IF vHalladas <> vLineas OR vDistintas <> vLineas OR vFueraDeSaldo > 0 OR vTotal > vSaldo THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El saldo del documento ha cambiado, vuelva a cargar el documento';
  END IF;
  SELECT IFNULL(SUM(p.Monto), 0), IFNULL(SUM(p.Monto < 0), 0) INTO vRecibido, vI
    FROM JSON_TABLE(pPagos, '$[*]' COLUMNS (Monto DECIMAL(14,2) PATH '$.Monto')) p;
  IF vRecibido <> vTotal OR vI > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El Monto a pagar no coincide con lo recibido, verifique información';
  END IF;

  CALL prg_tomar_indice('CJA06', vClave);
  IF vClave IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  END IF;

  -- Only balances are written, each lowered from its locked value.
  UPDATE ctb_docemitidos_cab SET Total_Saldo = Total_Saldo - vTotal WHERE Id_Documento = TRIM(pIdDocumento);
  UPDATE ctb_docemitidos_det d
    JOIN JSON_TABLE(pLineas, '$[*]' COLUMNS (Id_Registro CHAR(10) PATH '$.Id_Registro',
                                             Pago DECIMAL(14,2) PATH '$.Pago')) l
      ON d.Id_Registro = TRIM(l.Id_Registro)
     SET d.Saldo = d.Saldo - l.Pago
   WHERE d.Id_Documento = TRIM(pIdDocumento);

  INSERT INTO cja_movimientos_cabecera_caja (Id_Movimiento, Id_Caja, Tipo_Movimiento, Fecha, Hora, Id_Documento,
                                             Tipo_Pago, Monto, Monto_Recibido, Monto_Vuelto, Id_User_AutEgreso,
                                             Sust_Egreso, Estado)
  VALUES (vClave, TRIM(pIdCaja), 'I', CURDATE(), HOUR(CURTIME()) * 60 + MINUTE(CURTIME()), TRIM(pIdDocumento),
          'P', vTotal, vTotal, 0, '', '', 1);

  SET vI = 0;
  WHILE vI < JSON_LENGTH(pPagos) DO
    CALL prg_tomar_indice('CJA07', vLinea);
    IF vLinea IS NULL THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
    END IF;
    INSERT INTO cja_movimientos_detalle_caja (Id_Pago, Id_Caja, Id_Transaccion, Id_Medio, Id_EntFinac, NumOperacion,
                                              Id_DocRefrecnia, Monto, Monto_Recibido, Monto_Vuelto, Susten_Salida,
                                              IdUser_AutEgreso)
    SELECT vLinea, TRIM(pIdCaja), vClave, TRIM(p.Id_Medio), IFNULL(NULLIF(TRIM(p.Id_EntFinac), ''), 'XXXX'),
           IFNULL(p.NumOperacion, ''), '', p.Monto, p.Monto, 0, '', ''
      FROM JSON_TABLE(JSON_EXTRACT(pPagos, CONCAT('$[', vI, ']')), '$' COLUMNS (
             Id_Medio CHAR(4) PATH '$.Id_Medio', Id_EntFinac CHAR(4) PATH '$.Id_EntFinac',
             NumOperacion VARCHAR(20) PATH '$.NumOperacion', Monto DECIMAL(14,2) PATH '$.Monto')) p;
    SET vI = vI + 1;
  END WHILE;

  INSERT INTO cja_movimientos_aplicacion (Id_Movimiento, Id_Registro, Monto)
  SELECT vClave, TRIM(l.Id_Registro), l.Pago
    FROM JSON_TABLE(pLineas, '$[*]' COLUMNS (Id_Registro CHAR(10) PATH '$.Id_Registro',
                                             Pago DECIMAL(14,2) PATH '$.Pago')) l;
  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vClave AS Id_Movimiento;
END
//
DELIMITER ;
