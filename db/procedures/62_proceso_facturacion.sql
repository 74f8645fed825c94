DELIMITER //
-- The two server steps of a billing run: pre-billing fills fac_prefacturacion
-- with one row per participating connection, emission turns those rows into
-- monthly receipts. Each runs in one transaction that first locks the
-- control row of fac_control_proceso, so that only one billing job runs at a
-- time. A row lock ends with its transaction and holds on its own server
-- only: on a cluster whose nodes all take writes, a job sent through another
-- node does not wait for it (the cluster's certification at commit turns one
-- of two conflicting jobs away, after it ran). Jobs are serialised when every
-- workstation writes through one node.

-- Locks the control row inside the caller's transaction. The wait is short
-- (a session lock-wait time-out set for this statement and set back: the
-- FOR UPDATE WAIT forms are refused inside procedures); a busy row is told.
DROP PROCEDURE IF EXISTS fac_bloquear_facturacion//
CREATE PROCEDURE fac_bloquear_facturacion()
BEGIN
  DECLARE vEspera BIGINT DEFAULT @@SESSION.innodb_lock_wait_timeout;
  DECLARE vFila CHAR(3);
  DECLARE EXIT HANDLER FOR 1205
  BEGIN
    SET SESSION innodb_lock_wait_timeout = vEspera;
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Otro proceso de facturación está en curso; intente nuevamente.';
  END;
  SET SESSION innodb_lock_wait_timeout = 5;
  SELECT Id_Proceso INTO vFila FROM fac_control_proceso WHERE Id_Proceso = 'FAC' FOR UPDATE;
  SET SESSION innodb_lock_wait_timeout = vEspera;
END
//

-- The pre-billing of period pIdPeriodo and cycle pIdCiclo written into
-- fac_prefacturacion, replacing what it held; the caller owns the
-- transaction. One statement: a missing value (no reading, no detail, no
-- run, no price in force) travels as NULL, which gives the "no value" and the
-- zero cases of each column. A connection whose service began after the
-- run's closing day has no month to be billed for: it is no candidate. A
-- service the connection does not have is not charged: without water no
-- water charge, without sewer no sewer volume, sewer charge nor VMA.
-- The rules that give one row per connection are checked first, and a
-- broken one stops the call naming it and where, before anything is written.
DROP PROCEDURE IF EXISTS fac_calcular_prefacturacion//
CREATE PROCEDURE fac_calcular_prefacturacion(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  DECLARE vPer CHAR(6) DEFAULT TRIM(pIdPeriodo);
  DECLARE vCiclo CHAR(10) DEFAULT TRIM(pIdCiclo);
  DECLARE vRun CHAR(10);
  DECLARE vEmision, vVence, vCierre DATE;
  DECLARE vMsg VARCHAR(200);
  DECLARE vClave CHAR(10);
  DECLARE vFijo, vAgua, vDesag, vVma, vDeuda, vFrac, vReconx CHAR(10);
  DECLARE vMaxVol, vMaxDbo DECIMAL(9,3);
  DECLARE vPrecReconx DECIMAL(18,6);
  DECLARE vUmFijo, vUmAgua, vUmDesag, vUmVma, vUmDeuda, vUmFrac, vUmReconx CHAR(10);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_tarifarios, tmp_fac_detalles, tmp_fac_bloques, tmp_fac_dbo,
                                   tmp_fac_reconexiones, tmp_fac_cuotas;
    RESIGNAL;
  END;

  SET vRun = (SELECT Id_Registro FROM fac_ciclos_programacion WHERE Id_Periodo = vPer AND Id_Ciclo = vCiclo);
  SET vEmision = (SELECT Fec_Emision FROM fac_ciclos_programacion WHERE Id_Registro = vRun);
  SET vVence = (SELECT Fec_Vencm FROM fac_ciclos_programacion WHERE Id_Registro = vRun);
  SET vCierre = (SELECT Fec_Cierre FROM fac_ciclos_programacion WHERE Id_Registro = vRun);
  SET vFijo = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC05');
  SET vAgua = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC01');
  SET vDesag = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC02');
  SET vVma = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC15');
  SET vDeuda = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC08');
  SET vFrac = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC11');
  SET vReconx = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC12');
  SET vMaxVol = (SELECT CAST(TRIM(Valor_Parametro) AS DECIMAL(9,3)) FROM prg_parametros WHERE Id_Parametro = 'FAC13');
  SET vMaxDbo = (SELECT CAST(TRIM(Valor_Parametro) AS DECIMAL(9,3)) FROM prg_parametros WHERE Id_Parametro = 'FAC14');
  IF (SELECT COUNT(*) FROM fac_conceptos_montos WHERE Id_Concepto = vReconx AND Estado = 1) > 1 THEN
    SET vMsg = CONCAT('El concepto de reposición ', vReconx, ' tiene dos precios vigentes');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;
  SET vPrecReconx = (SELECT Afecto FROM fac_conceptos_montos WHERE Id_Concepto = vReconx AND Estado = 1);
  SET vUmFijo = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vFijo);
  SET vUmAgua = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vAgua);
  SET vUmDesag = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vDesag);
  SET vUmVma = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vVma);
  SET vUmDeuda = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vDeuda);
  SET vUmFrac = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vFrac);
  SET vUmReconx = (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vReconx);

  -- The small tables looked up once per connection (schedules in force and
  -- their details and blocks, the BOD records in force, the run's executed
  -- reconnections and instalments) are first copied into memory tables: a
  -- lookup there costs a fraction of one in the stored table. The copies keep
  -- the columns' types; their size is bounded by the tables' own (one row per
  -- connection at most).
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_tarifarios, tmp_fac_detalles, tmp_fac_bloques, tmp_fac_dbo,
                                 tmp_fac_reconexiones, tmp_fac_cuotas;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_tarifarios (KEY (Id_Sucursal)) ENGINE=MEMORY
  SELECT Id_Sucursal, Id_Tarifario FROM fac_tarifarios WHERE Estado = 1;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_detalles (KEY (Id_Tarifario, Id_Tarifa)) ENGINE=MEMORY
  SELECT td.Id_Registro, td.Id_Tarifario, td.Id_Tarifa, td.Cargo_Fijo, td.factor_vma, td.Vma, td.Porc_desgue,
         td.mtAsigna
    FROM fac_tarifarios_detalle td JOIN tmp_fac_tarifarios tf ON tf.Id_Tarifario = td.Id_Tarifario;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_bloques (KEY (Id_Detalle)) ENGINE=MEMORY
  SELECT b.Id_Detalle, b.Rango_Inicio, b.Rango_Fin, b.Agua_Potable, b.Saneamiento
    FROM fac_tarifarios_detalle_bloque b JOIN tmp_fac_detalles td ON td.Id_Registro = b.Id_Detalle;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_dbo (KEY (Id_Suministro)) ENGINE=MEMORY
  SELECT Id_Suministro, Valor_DBO FROM gen_suministro_dbo_vma_hist WHERE Estado = 1;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_reconexiones (KEY (Id_Suministro)) ENGINE=MEMORY
  SELECT Id_Suministro FROM ope_orden_reconexion WHERE Id_PrgCiclo = vRun AND Ejecutada = 1;
  SET STATEMENT max_heap_table_size = 1073741824 FOR
  CREATE TEMPORARY TABLE tmp_fac_cuotas (KEY (Id_Suministro)) ENGINE=MEMORY
  SELECT fc.Id_Suministro, fd.Saldo
    FROM fac_fraccionamiento_cab fc
    JOIN fac_fraccionamiento_det fd ON fd.Id_Fraccionamiento = fc.Id_Fraccionamiento
   WHERE fc.Estado = 1 AND fd.Id_ProgCiclo = vRun;

  -- Each rule only where a candidate meets it (a broken rule elsewhere, a
  -- branch without connections, does not stop the run); the candidates are
  -- looked up only for the groups that break a rule.
  SET vClave = (SELECT t.Id_Sucursal FROM tmp_fac_tarifarios t
                 WHERE t.Id_Sucursal IS NOT NULL
                 GROUP BY t.Id_Sucursal
                HAVING COUNT(*) > 1
                   AND EXISTS (SELECT 1 FROM gen_suministros s
                                WHERE s.Id_SucAtencion = t.Id_Sucursal AND s.Estado = 1
                                  AND NOT IFNULL(s.FecInicio_Serv > vCierre, FALSE))
                 ORDER BY t.Id_Sucursal LIMIT 1);
  IF vClave IS NOT NULL THEN
    SET vMsg = CONCAT('La sucursal ', TRIM(vClave), ' tiene dos tarifarios vigentes');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;
  SET vMsg = (SELECT CONCAT('El tarifario ', TRIM(d.Id_Tarifario), ' tiene dos detalles de la tarifa ', TRIM(d.Id_Tarifa))
                FROM tmp_fac_detalles d
               GROUP BY d.Id_Tarifario, d.Id_Tarifa
              HAVING COUNT(*) > 1
                 AND EXISTS (SELECT 1 FROM fac_tarifarios t JOIN gen_suministros s ON s.Id_SucAtencion = t.Id_Sucursal
                              WHERE t.Id_Tarifario = d.Id_Tarifario AND s.Id_Tarifa = d.Id_Tarifa AND s.Estado = 1
                                AND NOT IFNULL(s.FecInicio_Serv > vCierre, FALSE))
               ORDER BY d.Id_Tarifario, d.Id_Tarifa LIMIT 1);
  IF vMsg IS NOT NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;
  SET vClave = (SELECT h.Id_Suministro FROM tmp_fac_dbo h
                 GROUP BY h.Id_Suministro
                HAVING COUNT(*) > 1
                   AND EXISTS (SELECT 1 FROM gen_suministros s
                                WHERE s.Id_Suministro = h.Id_Suministro AND s.Estado = 1
                                  AND NOT IFNULL(s.FecInicio_Serv > vCierre, FALSE))
                 ORDER BY h.Id_Suministro LIMIT 1);
  IF vClave IS NOT NULL THEN
    SET vMsg = CONCAT('El suministro ', TRIM(vClave), ' tiene dos registros de DBO vigentes');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;
  SET vClave = (SELECT c.Id_Suministro FROM tmp_fac_cuotas c
                 GROUP BY c.Id_Suministro
                HAVING COUNT(*) > 1
                   AND EXISTS (SELECT 1 FROM gen_suministros s
                                WHERE s.Id_Suministro = c.Id_Suministro AND s.Estado = 1
                                  AND NOT IFNULL(s.FecInicio_Serv > vCierre, FALSE))
                 ORDER BY c.Id_Suministro LIMIT 1);
  IF vClave IS NOT NULL THEN
    SET vMsg = CONCAT('El suministro ', TRIM(vClave), ' tiene dos cuotas de fraccionamiento en la programación ',
                      TRIM(vRun));
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;

  DELETE FROM fac_prefacturacion;
  -- Without the subquery cache: most subqueries below look up one
  -- connection's own rows, so caching their results costs more than it saves.
  -- Each connection's figures (its volumes above all) are worked out once,
  -- into a work table the server keeps in memory up to 1 GB: merged into
  -- this statement, the inner query would work a volume out again at each
  -- of its uses, twice for every block of the tariff.
  SET STATEMENT optimizer_switch = 'subquery_cache=off,derived_merge=off', tmp_table_size = 1073741824,
                max_heap_table_size = 1073741824 FOR
  INSERT INTO fac_prefacturacion (Id_Registro, Id_Periodo, Id_Sucursal, Id_Suministro, Id_Predio, Id_Titular,
         Id_DocIdentidad, NumDocumento, Id_Tarifa, Id_Tarifario, Id_Ciclo, Id_ProgCiclo, Agua, Desag,
         Prec_CFijo, Prec_Agua, Prec_Desg, Prec_Vma, Prec_Reconx,
         Concp_Cfijo, Concp_Agua, Concp_Desag, Concp_vma, Concp_Frac, Conc_Deuda, Conc_Reconx,
         Med_Anterior, Med_Actual, Cons_Agua, Cons_Desague, Cons_Vma, Cons_Reconx,
         Cargo_Fijo, Cargo_Agua, Cargo_Desag, Cargo_Vma, Cargo_Reconx, Cargo_Deuda, Cargo_Fracc,
         FecEmision, FecVencim, Id_Medida, UMCFijo, UMCAgua, UMCDesag, UMVma, UMDeuda, UMFrac, UMReconx)
  SELECT CONCAT(vPer, x.Id_Suministro), vPer, x.Id_SucAtencion, x.Id_Suministro, x.Id_Predio, x.Id_Titular,
         x.Id_DocIdentidad, x.NumDocumento, x.Id_Tarifa, x.Id_Tarifario, vCiclo, vRun, x.Agua, x.Desag,
         x.Cargo_Fijo, 0, 0, x.Vma, vPrecReconx,
         vFijo, vAgua, vDesag, vVma, vFrac, vDeuda, vReconx,
         IFNULL(x.Med_Anterior, 0), IFNULL(x.Med_Actual, 0), x.V, x.S, IFNULL(x.D, 0), x.Reconx,
         x.Cargo_Fijo,
         IF(x.Agua = 0, 0,
            (SELECT IFNULL(SUM((LEAST(x.V, b.Rango_Fin) - b.Rango_Inicio) * b.Agua_Potable), 0)
               FROM tmp_fac_bloques b WHERE b.Id_Detalle = x.Id_Detalle AND b.Rango_Inicio < x.V)),
         (SELECT IFNULL(SUM((LEAST(x.S, b.Rango_Fin) - b.Rango_Inicio) * b.Saneamiento), 0)
            FROM tmp_fac_bloques b WHERE b.Id_Detalle = x.Id_Detalle AND b.Rango_Inicio < x.S),
         IF(x.D > 0, ROUND(x.D * x.S * x.factor_vma, 6), 0),
         vPrecReconx * x.Reconx,
         (SELECT IFNULL(SUM(d.Total_Saldo - IFNULL(d.Total_Reclamado, 0)), 0)
            FROM ctb_docemitidos_cab d
           WHERE d.Id_Suministro = x.Id_Suministro AND d.FecVenc <= vEmision
             AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0),
         IFNULL((SELECT c.Saldo FROM tmp_fac_cuotas c WHERE c.Id_Suministro = x.Id_Suministro), 0),
         vEmision, vVence, IFNULL(x.Id_Medida, '0000000000'),
         vUmFijo, vUmAgua, vUmDesag, vUmVma, vUmDeuda, vUmFrac, vUmReconx
    FROM (SELECT s.Id_Suministro, s.Id_SucAtencion, s.Id_Predio, s.Id_Titular, s.Id_Tarifa, s.Agua, s.Desag,
                 pe.Id_DocIdentidad, pe.NumDocumento, tf.Id_Tarifario,
                 td.Id_Registro AS Id_Detalle, td.Cargo_Fijo, td.Vma, td.factor_vma,
                 m.Id_Registro AS Id_Medida, m.Med_Anterior, m.Med_Actual,
                 IF(m.Consumo IS NOT NULL, m.Consumo, td.mtAsigna) AS V,
                 ROUND(IF(m.Consumo IS NOT NULL, m.Consumo, td.mtAsigna) * td.Porc_desgue / 100, 3)
                   * IF(s.Desag = 0, 0, 1) AS S,
                 h.Valor_DBO - vMaxDbo AS D,
                 IF(EXISTS (SELECT 1 FROM tmp_fac_reconexiones o WHERE o.Id_Suministro = s.Id_Suministro), 1, 0)
                   AS Reconx
            FROM gen_suministros s
            LEFT JOIN gen_personas pe ON pe.Id_Persona = s.Id_Titular
            LEFT JOIN tmp_fac_tarifarios tf ON tf.Id_Sucursal = s.Id_SucAtencion
            LEFT JOIN tmp_fac_detalles td ON td.Id_Tarifario = tf.Id_Tarifario AND td.Id_Tarifa = s.Id_Tarifa
            LEFT JOIN ope_medidas m ON m.Id_Suministro = s.Id_Suministro AND m.Id_Periodo = vPer
            LEFT JOIN tmp_fac_dbo h ON h.Id_Suministro = s.Id_Suministro
           WHERE s.Estado = 1 AND NOT IFNULL(s.FecInicio_Serv > vCierre, FALSE)) x
   WHERE x.V IS NOT NULL AND x.V <= vMaxVol;
  DROP TEMPORARY TABLE tmp_fac_tarifarios, tmp_fac_detalles, tmp_fac_bloques, tmp_fac_dbo, tmp_fac_reconexiones,
                       tmp_fac_cuotas;
END
//

-- Pre-billing: replaces the rows of fac_prefacturacion and returns them.
-- Read at READ COMMITTED, so that reading every connection and document
-- does not lock them against the cash desks.
DROP PROCEDURE IF EXISTS fac_generar_prefacturacion//
CREATE PROCEDURE fac_generar_prefacturacion(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  CALL fac_bloquear_facturacion();
  CALL fac_calcular_prefacturacion(pIdPeriodo, pIdCiclo);
  COMMIT;
  SELECT * FROM fac_prefacturacion ORDER BY Id_Registro;
END
//

-- pCantidad keys of a table code reserved in a short transaction of its own
-- (a long emission must not hold the registry row that every other writer
-- of the code needs): the keys are the counter values pBase + 1 to
-- pBase + pCantidad. A rolled-back emission leaves a gap, never a repeat.
DROP PROCEDURE IF EXISTS fac_reservar_claves//
CREATE PROCEDURE fac_reservar_claves(pIdTabla VARCHAR(10), pCantidad BIGINT, OUT pBase BIGINT)
BEGIN
  DECLARE vMsg VARCHAR(200);
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  SET pBase = 0;
  IF pCantidad > 0 THEN
    START TRANSACTION;
    UPDATE prg_tablas
       SET Valor_Indice = LAST_INSERT_ID(IFNULL(Valor_Indice, 0) + pCantidad)
     WHERE Id_Tabla = pIdTabla
       AND prg_formatear_indice(Pre_Indice, Ancho_Indice, IFNULL(Valor_Indice, 0) + pCantidad) IS NOT NULL;
    IF ROW_COUNT() <> 1 THEN
      ROLLBACK;
      SET vMsg = CONCAT('El código ', pIdTabla, ' no tiene claves suficientes para la facturación');
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
    END IF;
    SET pBase = LAST_INSERT_ID() - pCantidad;
    COMMIT;
  END IF;
END
//

-- The receipts of the pre-billing rows (of one connection when pIdSuministro
-- is not empty), inside the caller's transaction, after the control row is
-- locked; header keys from pBaseDoc + 1, line keys from pBaseLin + 1 (the
-- caller reserved as many as the rows and seven lines each, so every key
-- fits its width). Without keys (NULL) it stops after its checks, having
-- written nothing. Refuses, writing nothing, a run that is missing, approved
-- or already billed, rows of another run, connections already billed in the
-- period by another run and a branch without a receipt series. Each open
-- amount that the new receipt bills as previous debt is moved off its old
-- document (its header and lines, claimed part left) and the move recorded.
-- Set-based throughout: the pre-billing rows are read once into a work table
-- of receipts, from which the lines and the headers are written.
DROP PROCEDURE IF EXISTS fac_emitir_recibos//
CREATE PROCEDURE fac_emitir_recibos(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdSuministro CHAR(8), pIdUser CHAR(5),
                                    pBaseDoc BIGINT, pBaseLin BIGINT)
cuerpo: BEGIN
  DECLARE vPer CHAR(6) DEFAULT TRIM(pIdPeriodo);
  DECLARE vCiclo CHAR(10) DEFAULT TRIM(pIdCiclo);
  DECLARE vSolo CHAR(8) DEFAULT TRIM(IFNULL(pIdSuministro, ''));
  DECLARE vPerNum INT DEFAULT CAST(TRIM(pIdPeriodo) AS UNSIGNED);
  DECLARE vRun CHAR(10);
  DECLARE vEstado CHAR(1);
  DECLARE vEmision DATE;
  DECLARE vTipo CHAR(3);
  DECLARE vIgv DECIMAL(9,4);
  DECLARE vCuenta BIGINT;
  DECLARE vSuc CHAR(3);
  DECLARE vMsg VARCHAR(250);
  DECLARE vPreDoc, vPreLin VARCHAR(10);
  DECLARE vDigDoc, vDigLin INT;
  DECLARE vC1, vC2, vC3, vC4, vC5, vC6, vC7, vU1, vU2, vU3, vU4, vU5, vU6, vU7 CHAR(10);
  DECLARE vP1, vP2, vP3, vP4, vP5, vP6, vP7, vF1, vF2, vF3, vF4, vF5, vF6, vF7 INT;
  DECLARE vFecha DATE DEFAULT CURDATE();
  DECLARE vHora CHAR(5) DEFAULT DATE_FORMAT(NOW(), '%H:%i');

  SET vRun = (SELECT Id_Registro FROM fac_ciclos_programacion WHERE Id_Periodo = vPer AND Id_Ciclo = vCiclo);
  IF vRun IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No existe programación del ciclo para el periodo';
  END IF;
  SELECT Estado, Fec_Emision INTO vEstado, vEmision FROM fac_ciclos_programacion WHERE Id_Registro = vRun FOR UPDATE;
  IF vEstado = 'C' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Este proceso de facturación ya ha sido aprobado';
  END IF;
  IF vSolo = '' AND EXISTS (SELECT 1 FROM ctb_docemitidos_cab WHERE Id_Ciclo = vCiclo AND Id_PerFact = vPerNum) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El ciclo ya fue facturado en el periodo';
  END IF;

  -- The rows to bill by branch, with those of another period, cycle or run.
  -- A preview writes the same seven concepts and units on every row: rows
  -- that differ from the first do not come from one preview.
  SELECT Concp_Cfijo, Concp_Agua, Concp_Desag, Concp_vma, Conc_Reconx, Concp_Frac, Conc_Deuda,
         UMCFijo, UMCAgua, UMCDesag, UMVma, UMReconx, UMFrac, UMDeuda
    INTO vC1, vC2, vC3, vC4, vC5, vC6, vC7, vU1, vU2, vU3, vU4, vU5, vU6, vU7
    FROM fac_prefacturacion WHERE vSolo = '' OR Id_Suministro = vSolo LIMIT 1;
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_sucursales;
  CREATE TEMPORARY TABLE tmp_fac_sucursales (Id_Sucursal CHAR(3), Filas BIGINT, Ajenas BIGINT,
                                             Distintas BIGINT) ENGINE=InnoDB;
  INSERT INTO tmp_fac_sucursales
  SELECT Id_Sucursal, COUNT(*),
         SUM(NOT (Id_Periodo <=> vPer AND Id_Ciclo <=> vCiclo AND Id_ProgCiclo <=> vRun
                  AND Id_Registro <=> CONCAT(vPer, Id_Suministro))),
         SUM(NOT (Concp_Cfijo <=> vC1 AND Concp_Agua <=> vC2 AND Concp_Desag <=> vC3 AND Concp_vma <=> vC4
                  AND Conc_Reconx <=> vC5 AND Concp_Frac <=> vC6 AND Conc_Deuda <=> vC7
                  AND UMCFijo <=> vU1 AND UMCAgua <=> vU2 AND UMCDesag <=> vU3 AND UMVma <=> vU4
                  AND UMReconx <=> vU5 AND UMFrac <=> vU6 AND UMDeuda <=> vU7))
    FROM fac_prefacturacion
   WHERE vSolo = '' OR Id_Suministro = vSolo
   GROUP BY Id_Sucursal;
  IF NOT EXISTS (SELECT 1 FROM tmp_fac_sucursales)
     OR EXISTS (SELECT 1 FROM tmp_fac_sucursales WHERE Ajenas > 0 OR Distintas > 0) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La prefacturación no corresponde al ciclo y periodo elegidos; pulse Mostrar Datos.';
  END IF;

  -- A live receipt of the period for the connection, from this run (single
  -- receipt) or another one. Each row looks up its connection among the
  -- period's receipts in their index by period and connection, and a receipt
  -- is read only where one is found: the cost follows the run, not the
  -- period, whose other cycles may hold many times its receipts (read from
  -- the receipts' side, every one of them was read twice an emission). The
  -- index is named: the optimizer takes the one by connection and due date,
  -- which reads every old receipt of the connection. The first run of a
  -- period has nothing to look up.
  SET vCuenta = 0;
  IF EXISTS (SELECT 1 FROM ctb_docemitidos_cab WHERE Id_PerFact = vPerNum) THEN
    SET vCuenta = (SELECT COUNT(DISTINCT p.Id_Suministro)
                     FROM fac_prefacturacion p
                     STRAIGHT_JOIN ctb_docemitidos_cab d FORCE INDEX (ix_PerFact_Suministro)
                        ON d.Id_PerFact = vPerNum AND d.Id_Suministro = p.Id_Suministro
                    WHERE (vSolo = '' OR p.Id_Suministro = vSolo)
                      AND IFNULL(d.Estado, 1) <> 0 AND (vSolo <> '' OR NOT (d.Id_Ciclo <=> vCiclo)));
  END IF;
  IF vCuenta > 0 THEN
    IF vSolo <> '' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El suministro ya tiene recibo del periodo';
    END IF;
    SET vMsg = CONCAT(vCuenta, ' suministros ya tienen recibo del periodo en otro ciclo');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;

  SET vTipo = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC06');
  SET vIgv = IFNULL((SELECT CAST(TRIM(Valor_Parametro) AS DECIMAL(9,4)) FROM prg_parametros WHERE Id_Parametro = 'CTB01'), 0);

  -- The series of each branch, locked: its correlative moves in this transaction.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_series;
  CREATE TEMPORARY TABLE tmp_fac_series (Id_Sucursal CHAR(3) PRIMARY KEY, Id_Serie CHAR(10), Serie CHAR(4),
                                         Correlativo BIGINT) ENGINE=InnoDB;
  SELECT COUNT(*) INTO vCuenta FROM ctb_series
   WHERE Id_Documento = vTipo AND Estado = 1 AND Id_Sucursal IN (SELECT Id_Sucursal FROM tmp_fac_sucursales)
     FOR UPDATE;
  INSERT INTO tmp_fac_series
  SELECT s.Id_Sucursal, s.Id_Serie, s.Serie, IFNULL(s.Correlativo, 0)
    FROM ctb_series s
   WHERE s.Id_Serie IN (SELECT MIN(z.Id_Serie) FROM ctb_series z
                         WHERE z.Id_Documento = vTipo AND z.Estado = 1
                           AND z.Id_Sucursal IN (SELECT Id_Sucursal FROM tmp_fac_sucursales)
                         GROUP BY z.Id_Sucursal);
  SET vSuc = (SELECT MIN(u.Id_Sucursal) FROM tmp_fac_sucursales u
               WHERE NOT EXISTS (SELECT 1 FROM tmp_fac_series t WHERE t.Id_Sucursal <=> u.Id_Sucursal));
  IF vSuc IS NOT NULL OR EXISTS (SELECT 1 FROM tmp_fac_sucursales WHERE Id_Sucursal IS NULL) THEN
    SET vMsg = CONCAT('La sucursal ', IFNULL(vSuc, ''), ' ',
                      IFNULL((SELECT TRIM(Desc_Larga) FROM gen_sucursal WHERE Id_Sucursal = vSuc), ''),
                      ' no tiene serie activa para el recibo ', IFNULL(vTipo, ''));
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;
  -- Without keys the call only checks: the run can be emitted as it stands.
  IF pBaseDoc IS NULL OR pBaseLin IS NULL THEN
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_sucursales, tmp_fac_series;
    LEAVE cuerpo;
  END IF;

  SELECT TRIM(IFNULL(Pre_Indice, '')), Ancho_Indice - CHAR_LENGTH(TRIM(IFNULL(Pre_Indice, '')))
    INTO vPreDoc, vDigDoc FROM prg_tablas WHERE Id_Tabla = 'CTB05';
  SELECT TRIM(IFNULL(Pre_Indice, '')), Ancho_Indice - CHAR_LENGTH(TRIM(IFNULL(Pre_Indice, '')))
    INTO vPreLin, vDigLin FROM prg_tablas WHERE Id_Tabla = 'CTB06';

  -- The seven charges of a receipt (1 fixed charge, 2 water, 3 sewer, 4 VMA,
  -- 5 reconnection, 6 instalment, 7 previous debt): each one's concept, unit,
  -- tax flag and place among the lines (the concepts' receipt order). A
  -- memory table, its rows in that order: the lines read it once for every
  -- receipt.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_cargos;
  CREATE TEMPORARY TABLE tmp_fac_cargos (n INT PRIMARY KEY, Id_Concepto CHAR(10), Id_UMedida CHAR(10), Afecto_Igv INT,
                                         Lugar INT) ENGINE=MEMORY;
  INSERT INTO tmp_fac_cargos
  SELECT c.n, c.Id_Concepto, c.Id_UMedida, k.Afecto_Igv,
         ROW_NUMBER() OVER (ORDER BY k.Orden_Recibo, c.Id_Concepto, c.n) AS Lugar
    FROM (SELECT 1 AS n, vC1 AS Id_Concepto, vU1 AS Id_UMedida UNION ALL SELECT 2, vC2, vU2
          UNION ALL SELECT 3, vC3, vU3 UNION ALL SELECT 4, vC4, vU4 UNION ALL SELECT 5, vC5, vU5
          UNION ALL SELECT 6, vC6, vU6 UNION ALL SELECT 7, vC7, vU7) c
    LEFT JOIN fac_conceptos k ON k.Id_Concepto = c.Id_Concepto
   ORDER BY Lugar;
  SELECT MAX(IF(n = 1, Lugar, NULL)), MAX(IF(n = 2, Lugar, NULL)), MAX(IF(n = 3, Lugar, NULL)),
         MAX(IF(n = 4, Lugar, NULL)), MAX(IF(n = 5, Lugar, NULL)), MAX(IF(n = 6, Lugar, NULL)),
         MAX(IF(n = 7, Lugar, NULL)),
         MAX(IF(n = 1, Afecto_Igv, NULL)), MAX(IF(n = 2, Afecto_Igv, NULL)), MAX(IF(n = 3, Afecto_Igv, NULL)),
         MAX(IF(n = 4, Afecto_Igv, NULL)), MAX(IF(n = 5, Afecto_Igv, NULL)), MAX(IF(n = 6, Afecto_Igv, NULL)),
         MAX(IF(n = 7, Afecto_Igv, NULL))
    INTO vP1, vP2, vP3, vP4, vP5, vP6, vP7, vF1, vF2, vF3, vF4, vF5, vF6, vF7
    FROM tmp_fac_cargos;

  -- The open amounts billed as previous debt, read under row locks from the
  -- current balances: a payment made after the preview is not billed again.
  -- Only the connections whose preview showed a debt are read (the preview is
  -- what was checked before emitting); they are listed first, so that the
  -- locking read locks the documents alone.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_deudores;
  CREATE TEMPORARY TABLE tmp_fac_deudores (Nro_Fila BIGINT PRIMARY KEY, Id_Suministro CHAR(8)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_deudores
  SELECT Nro_Fila, Id_Suministro FROM fac_prefacturacion WHERE (vSolo = '' OR Id_Suministro = vSolo) AND Cargo_Deuda > 0;
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_deuda;
  CREATE TEMPORARY TABLE tmp_fac_deuda (Id_DocDeuda CHAR(10) PRIMARY KEY, Nro_Fila BIGINT,
                                        Monto DECIMAL(18,6), KEY (Nro_Fila)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_deuda
  SELECT d.Id_Documento, p.Nro_Fila, d.Total_Saldo - IFNULL(d.Total_Reclamado, 0)
    FROM tmp_fac_deudores p
    STRAIGHT_JOIN ctb_docemitidos_cab d ON d.Id_Suministro = p.Id_Suministro AND d.FecVenc <= vEmision
   WHERE d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0
     FOR UPDATE;

  -- One receipt per row with what its header and lines need: its key, its
  -- number in its branch's series, its charges to the cent and its totals, the
  -- tax of each charge (rounded on its own) and a mask of the charges above
  -- 0 (bit k - 1 for the charge placed k-th among the lines): only those
  -- make lines. The rows are numbered, their charges rounded and taxed in
  -- one pass, which the server keeps in memory up to 1 GB: each line then
  -- picks its figures instead of working them out again (the server repeats
  -- an expression at every use, and decimal arithmetic over every line cost
  -- more than writing the lines). The branch's series is looked up last
  -- (read first, it would read every row once per branch), by its key (a
  -- join buffer would compare every row with every branch).
  -- The work table itself is a memory table (written, read and looked up by
  -- row number at a fraction of the cost of a stored one) as long as the run
  -- fits well within 1 GB, at about 640 bytes a receipt; a larger run keeps
  -- it on disk. Its rows go in in receipt order, which a memory table keeps,
  -- so that the lines and headers are written in key order.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_recibos, tmp_fac_recibos_forma;
  CREATE TEMPORARY TABLE tmp_fac_recibos_forma (
    Nro_Fila BIGINT PRIMARY KEY, Id_Registro CHAR(14), Id_Documento CHAR(10), Id_Serie CHAR(10), Serie CHAR(4), Numero BIGINT,
    Orden BIGINT, Id_Suministro CHAR(8), Id_Titular CHAR(10), Id_DocIdentidad CHAR(10), NumDocumento VARCHAR(20),
    FecEmision DATE, FecVencim DATE, Id_Medida CHAR(10), Id_Predio CHAR(10),
    Cons_Agua DECIMAL(14,3), Cons_Desague DECIMAL(14,3), Cons_Vma DECIMAL(14,3),
    Cargo_Fijo DECIMAL(18,2), Cargo_Agua DECIMAL(18,2), Cargo_Desag DECIMAL(18,2), Cargo_Vma DECIMAL(18,2),
    Cargo_Reconx DECIMAL(18,2), Cargo_Fracc DECIMAL(18,2), Deuda DECIMAL(18,2),
    Afecto DECIMAL(18,2), Inafecto DECIMAL(18,2), IGV DECIMAL(18,2), Cargos INT,
    Igv1 DECIMAL(18,2), Igv2 DECIMAL(18,2), Igv3 DECIMAL(18,2), Igv4 DECIMAL(18,2), Igv5 DECIMAL(18,2),
    Igv6 DECIMAL(18,2), Igv7 DECIMAL(18,2)) ENGINE=InnoDB;
  IF (SELECT SUM(Filas) FROM tmp_fac_sucursales) <= 1000000 THEN
    SET STATEMENT max_heap_table_size = 1073741824 FOR
    CREATE TEMPORARY TABLE tmp_fac_recibos (PRIMARY KEY (Nro_Fila)) ENGINE=MEMORY SELECT * FROM tmp_fac_recibos_forma;
  ELSE
    CREATE TEMPORARY TABLE tmp_fac_recibos LIKE tmp_fac_recibos_forma;
  END IF;
  DROP TEMPORARY TABLE tmp_fac_recibos_forma;
  SET STATEMENT optimizer_switch = 'subquery_cache=off', tmp_table_size = 1073741824,
                max_heap_table_size = 1073741824, join_cache_level = 0 FOR
  INSERT INTO tmp_fac_recibos
  SELECT x.Nro_Fila, x.Id_Registro, CONCAT(vPreDoc, LPAD(pBaseDoc + x.Orden, vDigDoc, '0')),
         s.Id_Serie, s.Serie, s.Correlativo + x.Numero, x.Orden,
         x.Id_Suministro, x.Id_Titular, x.Id_DocIdentidad, x.NumDocumento, x.FecEmision, x.FecVencim, x.Id_Medida,
         x.Id_Predio, x.Cons_Agua, x.Cons_Desague, x.Cons_Vma,
         x.Cargo_Fijo, x.Cargo_Agua, x.Cargo_Desag, x.Cargo_Vma, x.Cargo_Reconx, x.Cargo_Fracc, x.Deuda,
           IF(vF1 = 1, x.Cargo_Fijo, 0) + IF(vF2 = 1, x.Cargo_Agua, 0) + IF(vF3 = 1, x.Cargo_Desag, 0)
           + IF(vF4 = 1, x.Cargo_Vma, 0) + IF(vF5 = 1, x.Cargo_Reconx, 0) + IF(vF6 = 1, x.Cargo_Fracc, 0)
           + IF(vF7 = 1, x.Deuda, 0),
           IF(vF1 = 1, 0, x.Cargo_Fijo) + IF(vF2 = 1, 0, x.Cargo_Agua) + IF(vF3 = 1, 0, x.Cargo_Desag)
           + IF(vF4 = 1, 0, x.Cargo_Vma) + IF(vF5 = 1, 0, x.Cargo_Reconx) + IF(vF6 = 1, 0, x.Cargo_Fracc)
           + IF(vF7 = 1, 0, x.Deuda),
           x.Igv1 + x.Igv2 + x.Igv3 + x.Igv4 + x.Igv5 + x.Igv6 + IF(vF7 = 1, ROUND(x.Deuda * vIgv / 100, 2), 0),
         ((x.Cargo_Fijo > 0) << (vP1 - 1)) | ((x.Cargo_Agua > 0) << (vP2 - 1)) | ((x.Cargo_Desag > 0) << (vP3 - 1))
         | ((x.Cargo_Vma > 0) << (vP4 - 1)) | ((x.Cargo_Reconx > 0) << (vP5 - 1)) | ((x.Cargo_Fracc > 0) << (vP6 - 1))
         | ((x.Deuda > 0) << (vP7 - 1)),
         x.Igv1, x.Igv2, x.Igv3, x.Igv4, x.Igv5, x.Igv6, IF(vF7 = 1, ROUND(x.Deuda * vIgv / 100, 2), 0)
    FROM (SELECT ROW_NUMBER() OVER (ORDER BY p.Id_Registro) AS Orden,
                 ROW_NUMBER() OVER (PARTITION BY p.Id_Sucursal ORDER BY p.Id_Registro) AS Numero,
                 p.Nro_Fila, p.Id_Registro, p.Id_Sucursal, p.Id_Suministro, p.Id_Titular,
                 p.Id_DocIdentidad, p.NumDocumento, p.FecEmision, p.FecVencim, p.Id_Medida, p.Id_Predio,
                 p.Cons_Agua, p.Cons_Desague, p.Cons_Vma,
                 GREATEST(ROUND(IFNULL(p.Cargo_Fijo, 0), 2), 0) AS Cargo_Fijo,
                 GREATEST(ROUND(IFNULL(p.Cargo_Agua, 0), 2), 0) AS Cargo_Agua,
                 GREATEST(ROUND(IFNULL(p.Cargo_Desag, 0), 2), 0) AS Cargo_Desag,
                 GREATEST(ROUND(IFNULL(p.Cargo_Vma, 0), 2), 0) AS Cargo_Vma,
                 GREATEST(ROUND(IFNULL(p.Cargo_Reconx, 0), 2), 0) AS Cargo_Reconx,
                 GREATEST(ROUND(IFNULL(p.Cargo_Fracc, 0), 2), 0) AS Cargo_Fracc,
                 -- The taxes repeat each charge's rounding: a column of this level
                 -- cannot be read by another of the same level.
                 IF(vF1 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Fijo, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv1,
                 IF(vF2 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Agua, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv2,
                 IF(vF3 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Desag, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv3,
                 IF(vF4 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Vma, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv4,
                 IF(vF5 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Reconx, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv5,
                 IF(vF6 = 1, ROUND(GREATEST(ROUND(IFNULL(p.Cargo_Fracc, 0), 2), 0) * vIgv / 100, 2), 0) AS Igv6,
                 IF(p.Cargo_Deuda > 0,
                    GREATEST(IFNULL((SELECT ROUND(SUM(u.Monto), 2) FROM tmp_fac_deuda u
                                      WHERE u.Nro_Fila = p.Nro_Fila), 0), 0), 0) AS Deuda
            FROM fac_prefacturacion p
           WHERE vSolo = '' OR p.Id_Suministro = vSolo) x
    STRAIGHT_JOIN tmp_fac_series s ON s.Id_Sucursal = x.Id_Sucursal
   ORDER BY x.Orden;

  -- Each row knows its receipt (while its pages are still at hand). The
  -- work tables follow a row by its number (Nro_Fila), not by its text key:
  -- an integer is looked up at a fraction of the cost of a key compared under
  -- the database's collation. A whole run reads the rows in order and finds
  -- each receipt; a single receipt finds its one row.
  IF vSolo = '' THEN
    UPDATE fac_prefacturacion p
      STRAIGHT_JOIN tmp_fac_recibos r ON r.Nro_Fila = p.Nro_Fila
       SET p.Id_Documento = r.Id_Documento, p.Id_Serie = r.Id_Serie, p.Serie = r.Serie,
           p.Correlativo = LPAD(r.Numero, 8, '0');
  ELSE
    UPDATE tmp_fac_recibos r
      STRAIGHT_JOIN fac_prefacturacion p ON p.Nro_Fila = r.Nro_Fila
       SET p.Id_Documento = r.Id_Documento, p.Id_Serie = r.Id_Serie, p.Serie = r.Serie,
           p.Correlativo = LPAD(r.Numero, 8, '0');
  END IF;

  -- The lines: each charge above 0, taxed by its concept, in the concepts'
  -- receipt order. A receipt's lines take consecutive keys from its block of
  -- seven: a line's number counts the charges above 0 placed up to it.
  -- Without a join buffer each receipt is joined with the seven charges in
  -- turn, so the lines go in in key order. A join buffer would copy a block
  -- of receipts aside and give the first charge of them all, then the second:
  -- lines out of key order split the table's pages.
  SET STATEMENT join_cache_level = 0 FOR
  INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Id_Concepto, Id_ItemVinc, Cantidad, Id_UMedida,
         ValUnit, Afecto, Inafecto, Exonerado, Gratuito, IGV, OtroTrib, Venta, Total_Linea, Redondeo, Total,
         Saldo, Id_Medida)
  SELECT CONCAT(vPreLin, LPAD(pBaseLin + (l.Orden - 1) * 7 + BIT_COUNT(l.Cargos & ((1 << l.Lugar) - 1)), vDigLin, '0')),
         l.Id_Documento, l.Id_Concepto, l.Id_Concepto, l.Cantidad, l.Id_UMedida,
         IF(l.Cantidad > 0, l.Monto / l.Cantidad, l.Monto), IF(l.Afecto_Igv = 1, l.Monto, 0),
         IF(l.Afecto_Igv = 1, 0, l.Monto), 0, 0, l.Igv, 0, l.Total, l.Total, 0, l.Total, l.Total, l.Id_Medida
    FROM (SELECT r.Orden, r.Id_Documento, r.Id_Medida, r.Cargos, n.Lugar, n.Id_Concepto, n.Id_UMedida, n.Afecto_Igv,
                 CASE n.n WHEN 2 THEN r.Cons_Agua WHEN 3 THEN r.Cons_Desague WHEN 4 THEN r.Cons_Vma ELSE 1 END
                   AS Cantidad,
                 CASE n.n WHEN 1 THEN r.Cargo_Fijo WHEN 2 THEN r.Cargo_Agua WHEN 3 THEN r.Cargo_Desag
                          WHEN 4 THEN r.Cargo_Vma WHEN 5 THEN r.Cargo_Reconx WHEN 6 THEN r.Cargo_Fracc
                          ELSE r.Deuda END AS Monto,
                 CASE n.n WHEN 1 THEN r.Igv1 WHEN 2 THEN r.Igv2 WHEN 3 THEN r.Igv3 WHEN 4 THEN r.Igv4
                          WHEN 5 THEN r.Igv5 WHEN 6 THEN r.Igv6 ELSE r.Igv7 END AS Igv,
                 CASE n.n WHEN 1 THEN r.Cargo_Fijo + r.Igv1 WHEN 2 THEN r.Cargo_Agua + r.Igv2
                          WHEN 3 THEN r.Cargo_Desag + r.Igv3 WHEN 4 THEN r.Cargo_Vma + r.Igv4
                          WHEN 5 THEN r.Cargo_Reconx + r.Igv5 WHEN 6 THEN r.Cargo_Fracc + r.Igv6
                          ELSE r.Deuda + r.Igv7 END AS Total
            FROM tmp_fac_recibos r STRAIGHT_JOIN tmp_fac_cargos n
           WHERE r.Cargos & (1 << (n.Lugar - 1))) l;

  INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo, Id_Persona, Id_DocIdenf,
         NumDoc, Fec_Emision, Total_Afecto, Total_Inafecto, Total_Exonerado, Total_Gratuito, Total_IGV,
         Total_OtroTrib, Total_Venta, Total_Redondeo, Total_Documento, Total_Reclamado, Total_Saldo, Estado,
         Envio_Sunat, FecGenera, HorGenra, UserGenera, FecVenc, Id_Medida, Id_Predio, Id_Suministro, Id_PerFact,
         Id_Ciclo)
  SELECT Id_Documento, vTipo, Id_Serie, Serie, LPAD(Numero, 8, '0'), Id_Titular, Id_DocIdentidad,
         NumDocumento, FecEmision, Afecto, Inafecto, 0, 0, IGV,
         0, Afecto + Inafecto + IGV, 0, Afecto + Inafecto + IGV, 0, Afecto + Inafecto + IGV, 1,
         0, vFecha, vHora, TRIM(pIdUser), FecVencim, Id_Medida, Id_Predio, Id_Suministro, vPerNum, vCiclo
    FROM tmp_fac_recibos;

  UPDATE ctb_series s
    JOIN tmp_fac_series t ON t.Id_Serie = s.Id_Serie
    JOIN tmp_fac_sucursales u ON u.Id_Sucursal = t.Id_Sucursal
     SET s.Correlativo = t.Correlativo + u.Filas;

  -- The moves of debt: off the old lines in key order (each line locked as
  -- it is read, its balance summed with those before it), then off the
  -- headers. A line gives its balance, up to what is still to move. The few
  -- moved documents drive the joins with the receipts.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_tomas;
  CREATE TEMPORARY TABLE tmp_fac_tomas (Id_RegDet CHAR(10) PRIMARY KEY, Id_DocDeuda CHAR(10), Id_Documento CHAR(10),
                                        Saldo DECIMAL(18,6), Mover DECIMAL(18,6), Acumulado DECIMAL(18,6),
                                        Monto DECIMAL(18,6) AS (GREATEST(0, LEAST(Saldo, Mover - (Acumulado - Saldo)))))
                                        ENGINE=InnoDB;
  INSERT INTO tmp_fac_tomas (Id_RegDet, Id_DocDeuda, Id_Documento, Saldo, Mover, Acumulado)
  SELECT d.Id_Registro, d.Id_Documento, r.Id_Documento, d.Saldo, u.Monto,
         SUM(d.Saldo) OVER (PARTITION BY d.Id_Documento ORDER BY d.Id_Registro ROWS UNBOUNDED PRECEDING)
    FROM tmp_fac_deuda u
    JOIN ctb_docemitidos_det d ON d.Id_Documento = u.Id_DocDeuda
    STRAIGHT_JOIN tmp_fac_recibos r ON r.Nro_Fila = u.Nro_Fila
   WHERE d.Saldo > 0
     FOR UPDATE;

  UPDATE ctb_docemitidos_det d JOIN tmp_fac_tomas t ON t.Id_RegDet = d.Id_Registro
     SET d.Saldo = d.Saldo - t.Monto
   WHERE t.Monto > 0;
  UPDATE ctb_docemitidos_cab d JOIN tmp_fac_deuda u ON u.Id_DocDeuda = d.Id_Documento
     SET d.Total_Saldo = d.Total_Saldo - u.Monto;
  INSERT INTO fac_doc_traslado_x_deuda (Id_Registro, Id_Documento, Id_Ciclo, Id_Periodo, Monto, Pagado)
  SELECT r.Id_Documento, u.Id_DocDeuda, vCiclo, vPer, u.Monto, 0
    FROM tmp_fac_deuda u STRAIGHT_JOIN tmp_fac_recibos r ON r.Nro_Fila = u.Nro_Fila;
  INSERT INTO fac_doc_traslado_x_deuda_det (Id_Documento, Id_DocDeuda, Id_RegDet, Monto)
  SELECT Id_Documento, Id_DocDeuda, Id_RegDet, Monto FROM tmp_fac_tomas WHERE Monto > 0;

  DROP TEMPORARY TABLE IF EXISTS tmp_fac_sucursales, tmp_fac_series, tmp_fac_cargos, tmp_fac_recibos,
                                 tmp_fac_deudores, tmp_fac_deuda, tmp_fac_tomas;
END
//

-- Emission of the run of a period and cycle (of one connection when
-- pIdSuministro is not empty) in one transaction under the control row.
-- The keys (as many receipts as the table holds and seven lines each) are
-- reserved only once the run passed its checks under the control row, so a
-- refused call spends none; the reservation commits on its own (a long
-- emission must not hold the key counters), so the emission takes the lock
-- again and checks again. Rows added meanwhile by another preview send it
-- round again.
DROP PROCEDURE IF EXISTS fac_emitir_con_claves//
CREATE PROCEDURE fac_emitir_con_claves(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdSuministro CHAR(8), pIdUser CHAR(5))
BEGIN
  DECLARE vFilas, vBaseDoc, vBaseLin BIGINT;
  DECLARE vReservadas BIGINT DEFAULT -1;
  DECLARE vVuelta INT DEFAULT 0;
  DECLARE vHecho INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_sucursales, tmp_fac_series, tmp_fac_cargos, tmp_fac_recibos,
                                 tmp_fac_recibos_forma, tmp_fac_deudores, tmp_fac_deuda, tmp_fac_tomas;
    RESIGNAL;
  END;
  WHILE vHecho = 0 DO
    SET vVuelta = vVuelta + 1;
    -- The rows are read without locks (the control row keeps them still);
    -- the old balances that move are locked as they are read.
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    CALL fac_bloquear_facturacion();
    SET vFilas = (SELECT COUNT(*) FROM fac_prefacturacion
                   WHERE TRIM(IFNULL(pIdSuministro, '')) = '' OR Id_Suministro = TRIM(pIdSuministro));
    IF vFilas <= vReservadas THEN
      CALL fac_emitir_recibos(pIdPeriodo, pIdCiclo, pIdSuministro, pIdUser, vBaseDoc, vBaseLin);
      COMMIT;
      SET vHecho = 1;
    ELSE
      IF vVuelta > 3 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Otro proceso de facturación está en curso; intente nuevamente.';
      END IF;
      CALL fac_emitir_recibos(pIdPeriodo, pIdCiclo, pIdSuministro, pIdUser, NULL, NULL);
      ROLLBACK;
      CALL fac_reservar_claves('CTB05', vFilas, vBaseDoc);
      CALL fac_reservar_claves('CTB06', vFilas * 7, vBaseLin);
      SET vReservadas = vFilas;
    END IF;
  END WHILE;
END
//

-- Emission of the run: the receipts of every pre-billing row.
DROP PROCEDURE IF EXISTS fac_generar_recibos_mensuales//
CREATE PROCEDURE fac_generar_recibos_mensuales(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdUser CHAR(5))
BEGIN
  CALL fac_emitir_con_claves(pIdPeriodo, pIdCiclo, '', pIdUser);
END
//

-- The whole run in one call: pre-billing, then emission; answers the
-- receipts written (Recibos).
DROP PROCEDURE IF EXISTS fac_procesar_facturacion_periodo_ciclo//
CREATE PROCEDURE fac_procesar_facturacion_periodo_ciclo(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdUser CHAR(5))
BEGIN
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    RESIGNAL;
  END;
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  CALL fac_bloquear_facturacion();
  CALL fac_calcular_prefacturacion(pIdPeriodo, pIdCiclo);
  COMMIT;
  CALL fac_emitir_con_claves(pIdPeriodo, pIdCiclo, '', pIdUser);
  SELECT CAST(COUNT(*) AS CHAR) AS Recibos
    FROM ctb_docemitidos_cab
   WHERE Id_Ciclo = TRIM(pIdCiclo) AND Id_PerFact = CAST(TRIM(pIdPeriodo) AS UNSIGNED);
END
//

-- The receipt of one connection from its pre-billing row, which must be of
-- the run pIdProgCiclo; the other arguments are what the row already holds.
DROP PROCEDURE IF EXISTS fac_genera_recibo_servicio//
CREATE PROCEDURE fac_genera_recibo_servicio(pIdSuministro CHAR(8), pIdProgCiclo CHAR(10), pIdPeriodo CHAR(6),
  pIdMedida CHAR(10), pIdPredio CHAR(10), pTarifaAgua DECIMAL(18,6), pTarifaDesague DECIMAL(18,6), pIdUser CHAR(5))
BEGIN
  DECLARE vCiclo CHAR(10);
  SET vCiclo = (SELECT Id_Ciclo FROM fac_ciclos_programacion
                 WHERE Id_Registro = TRIM(pIdProgCiclo) AND Id_Periodo = TRIM(pIdPeriodo));
  IF vCiclo IS NULL THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'No existe programación del ciclo para el periodo';
  END IF;
  IF TRIM(IFNULL(pIdSuministro, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Indique el suministro';
  END IF;
  CALL fac_emitir_con_claves(pIdPeriodo, vCiclo, pIdSuministro, pIdUser);
END
//
DELIMITER ;
