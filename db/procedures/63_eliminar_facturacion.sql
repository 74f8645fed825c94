DELIMITER //
-- Deleting the billing of a run, or one receipt of it. Each runs in one
-- transaction that first locks the control row of fac_control_proceso (as
-- pre-billing and emission do), then the run, then its receipts. What the
-- emission moved is put back exactly: every old document's balance, header
-- and lines, from the debt-transfer records, which then go with the receipts.
-- Series correlatives and keys are never handed back: a deleted receipt's
-- number is not issued again.

-- Deletes the receipts listed in tmp_fac_quitar inside the caller's
-- transaction, after the control row and the run are locked. pMotivo is NULL
-- when they were deleted, else the reason they were not (nothing changed):
-- a receipt carried as debt into a later run, or one with a payment (a
-- balance below its total, on the header or on a line, or its carried debt
-- marked paid). The temporary table is named once per statement (a
-- temporary table cannot be opened twice in one statement).
DROP PROCEDURE IF EXISTS fac_quitar_recibos//
CREATE PROCEDURE fac_quitar_recibos(OUT pMotivo VARCHAR(200))
BEGIN
  DECLARE vCuenta BIGINT;
  SET pMotivo = NULL;

  -- Locked against the cash desks until the end of the transaction: a
  -- payment either is seen here or waits for the deletion.
  SELECT COUNT(*) INTO vCuenta
    FROM ctb_docemitidos_cab c JOIN tmp_fac_quitar q ON q.Id_Documento = c.Id_Documento FOR UPDATE;
  SELECT COUNT(*) INTO vCuenta
    FROM ctb_docemitidos_det d JOIN tmp_fac_quitar q ON q.Id_Documento = d.Id_Documento FOR UPDATE;

  IF EXISTS (SELECT 1 FROM fac_doc_traslado_x_deuda t JOIN tmp_fac_quitar q ON q.Id_Documento = t.Id_Documento) THEN
    SET pMotivo = 'Los recibos del proceso ya fueron trasladados como deuda a otro proceso';
  ELSEIF EXISTS (SELECT 1 FROM ctb_docemitidos_cab c JOIN tmp_fac_quitar q ON q.Id_Documento = c.Id_Documento
                  WHERE IFNULL(c.Total_Saldo, 0) < IFNULL(c.Total_Documento, 0)) THEN
    SET pMotivo = 'Existen recibos del proceso con pagos registrados';
  ELSEIF EXISTS (SELECT 1 FROM ctb_docemitidos_det d JOIN tmp_fac_quitar q ON q.Id_Documento = d.Id_Documento
                  WHERE IFNULL(d.Saldo, 0) < IFNULL(d.Total, 0)) THEN
    SET pMotivo = 'Existen recibos del proceso con pagos registrados';
  ELSEIF EXISTS (SELECT 1 FROM fac_doc_traslado_x_deuda t JOIN tmp_fac_quitar q ON q.Id_Documento = t.Id_Registro
                  WHERE IFNULL(t.Pagado, 0) <> 0) THEN
    SET pMotivo = 'Existen recibos del proceso con pagos registrados';
  END IF;
  IF pMotivo IS NULL THEN
    -- The old lines and headers get back what was moved off them.
    UPDATE ctb_docemitidos_det d
      JOIN (SELECT x.Id_RegDet, SUM(x.Monto) AS Monto
              FROM fac_doc_traslado_x_deuda_det x JOIN tmp_fac_quitar q ON q.Id_Documento = x.Id_Documento
             GROUP BY x.Id_RegDet) u ON u.Id_RegDet = d.Id_Registro
       SET d.Saldo = IFNULL(d.Saldo, 0) + u.Monto;
    UPDATE ctb_docemitidos_cab c
      JOIN (SELECT t.Id_Documento, SUM(t.Monto) AS Monto
              FROM fac_doc_traslado_x_deuda t JOIN tmp_fac_quitar q ON q.Id_Documento = t.Id_Registro
             GROUP BY t.Id_Documento) u ON u.Id_Documento = c.Id_Documento
       SET c.Total_Saldo = IFNULL(c.Total_Saldo, 0) + u.Monto;
    DELETE x FROM fac_doc_traslado_x_deuda_det x JOIN tmp_fac_quitar q ON q.Id_Documento = x.Id_Documento;
    DELETE t FROM fac_doc_traslado_x_deuda t JOIN tmp_fac_quitar q ON q.Id_Documento = t.Id_Registro;

    -- The pre-billing rows stay, without the documents they had become.
    UPDATE fac_prefacturacion p JOIN tmp_fac_quitar q ON q.Id_Documento = p.Id_Documento
       SET p.Id_Documento = DEFAULT, p.Id_Serie = DEFAULT, p.Serie = DEFAULT, p.Correlativo = DEFAULT;
    DELETE d FROM ctb_docemitidos_det d JOIN tmp_fac_quitar q ON q.Id_Documento = d.Id_Documento;
    DELETE c FROM ctb_docemitidos_cab c JOIN tmp_fac_quitar q ON q.Id_Documento = c.Id_Documento;
  END IF;
END
//

-- The billing of the run of cycle pIdCiclo and period pIdPeriodo deleted.
-- Answers one row: Estado "1" and the text to show when deleted, Estado "0"
-- and the reason when refused (nothing changed). A failure of the database
-- rolls everything back and is raised.
DROP PROCEDURE IF EXISTS fac_eliminar_proceso_facturacion//
CREATE PROCEDURE fac_eliminar_proceso_facturacion(pIdCiclo CHAR(10), pIdPeriodo CHAR(6))
BEGIN
  DECLARE vCiclo CHAR(10) DEFAULT TRIM(IFNULL(pIdCiclo, ''));
  DECLARE vPer CHAR(6) DEFAULT TRIM(IFNULL(pIdPeriodo, ''));
  DECLARE vRun CHAR(10);
  DECLARE vEstado VARCHAR(2);
  DECLARE vRecibos BIGINT DEFAULT 0;
  DECLARE vMotivo VARCHAR(200);
  DECLARE vTexto VARCHAR(250);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
    RESIGNAL;
  END;

  START TRANSACTION;
  CALL fac_bloquear_facturacion();
  SET vRun = (SELECT Id_Registro FROM fac_ciclos_programacion WHERE Id_Ciclo = vCiclo AND Id_Periodo = vPer);
  IF vRun IS NULL THEN
    SET vMotivo = 'No existe el proceso de facturación';
  ELSE
    SELECT Estado INTO vEstado FROM fac_ciclos_programacion WHERE Id_Registro = vRun FOR UPDATE;
    IF vEstado = 'C' THEN
      SET vMotivo = 'Este proceso de facturación ya ha sido aprobado, no se puede eliminar';
    END IF;
  END IF;

  IF vMotivo IS NULL THEN
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
    CREATE TEMPORARY TABLE tmp_fac_quitar (Id_Documento CHAR(10) PRIMARY KEY) ENGINE=InnoDB;
    INSERT INTO tmp_fac_quitar
    SELECT Id_Documento FROM ctb_docemitidos_cab
     WHERE Id_Ciclo = vCiclo AND Id_PerFact = CAST(vPer AS UNSIGNED) AND Id_Documento IS NOT NULL;
    SET vRecibos = (SELECT COUNT(*) FROM tmp_fac_quitar);
    IF vRecibos = 0 THEN
      SET vMotivo = 'El proceso no tiene recibos emitidos';
    ELSE
      CALL fac_quitar_recibos(vMotivo);
    END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
  END IF;

  IF vMotivo IS NOT NULL THEN
    ROLLBACK;
    SELECT '0' AS Estado, vMotivo AS Resultado;
  ELSE
    SET vTexto = CONCAT('Se eliminó la facturación del ciclo ',
                        IFNULL((SELECT TRIM(Desc_Larga) FROM fac_ciclos WHERE Id_Ciclo = vCiclo), vCiclo),
                        ', periodo ', IFNULL(fac_nombre_periodo(vPer), vPer), ': ', vRecibos, ' recibos');
    COMMIT;
    SELECT '1' AS Estado, vTexto AS Resultado;
  END IF;
END
//

-- One receipt of a run deleted by the same steps; a refusal is raised with
-- its reason and changes nothing.
DROP PROCEDURE IF EXISTS fac_eliminar_recibo_emitido//
CREATE PROCEDURE fac_eliminar_recibo_emitido(pIdDocumento CHAR(10))
BEGIN
  DECLARE vDoc CHAR(10) DEFAULT TRIM(IFNULL(pIdDocumento, ''));
  DECLARE vCiclo CHAR(10);
  DECLARE vPerNum INT;
  DECLARE vRun CHAR(10);
  DECLARE vEstado VARCHAR(2);
  DECLARE vMotivo VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
    RESIGNAL;
  END;

  START TRANSACTION;
  CALL fac_bloquear_facturacion();
  IF NOT EXISTS (SELECT 1 FROM ctb_docemitidos_cab WHERE Id_Documento = vDoc) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No existe el recibo';
  END IF;
  SET vCiclo = (SELECT Id_Ciclo FROM ctb_docemitidos_cab WHERE Id_Documento = vDoc);
  SET vPerNum = (SELECT Id_PerFact FROM ctb_docemitidos_cab WHERE Id_Documento = vDoc);
  SET vRun = (SELECT Id_Registro FROM fac_ciclos_programacion
               WHERE Id_Ciclo = vCiclo AND Id_Periodo = LPAD(vPerNum, 6, '0'));
  IF vRun IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No existe el proceso de facturación';
  END IF;
  SELECT Estado INTO vEstado FROM fac_ciclos_programacion WHERE Id_Registro = vRun FOR UPDATE;
  IF vEstado = 'C' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Este proceso de facturación ya ha sido aprobado, no se puede eliminar';
  END IF;

  DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
  CREATE TEMPORARY TABLE tmp_fac_quitar (Id_Documento CHAR(10) PRIMARY KEY) ENGINE=InnoDB;
  INSERT INTO tmp_fac_quitar VALUES (vDoc);
  CALL fac_quitar_recibos(vMotivo);
  IF vMotivo IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMotivo;
  END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_quitar;
  COMMIT;
END
//
DELIMITER ;
