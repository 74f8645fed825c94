DELIMITER //
-- The two server steps of a billing run: pre-billing fills fac_prefacturacion
-- with one row per participating connection, emission turns those rows into
-- monthly receipts. Each runs in one transaction that first locks the
-- control row of fac_control_proceso, so that only one billing job runs at a
-- time (a row lock ends with its transaction and a cluster replicates it).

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
-- zero cases of each column.
DROP PROCEDURE IF EXISTS fac_calcular_prefacturacion//
CREATE PROCEDURE fac_calcular_prefacturacion(pIdPeriodo CHAR(6), pIdCiclo CHAR(10))
BEGIN
  DECLARE vPer CHAR(6) DEFAULT TRIM(pIdPeriodo);
  DECLARE vCiclo CHAR(10) DEFAULT TRIM(pIdCiclo);
  DECLARE vRun CHAR(10);
  DECLARE vEmision, vVence DATE;
  DECLARE vFijo, vAgua, vDesag, vVma, vDeuda, vFrac, vReconx CHAR(10);
  DECLARE vMaxVol, vMaxDbo DECIMAL(9,3);
  DECLARE vPrecReconx DECIMAL(18,6);

  SET vRun = (SELECT Id_Registro FROM fac_ciclos_programacion WHERE Id_Periodo = vPer AND Id_Ciclo = vCiclo);
  SET vEmision = (SELECT Fec_Emision FROM fac_ciclos_programacion WHERE Id_Registro = vRun);
  SET vVence = (SELECT Fec_Vencm FROM fac_ciclos_programacion WHERE Id_Registro = vRun);
  SET vFijo = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC05');
  SET vAgua = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC01');
  SET vDesag = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC02');
  SET vVma = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC15');
  SET vDeuda = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC08');
  SET vFrac = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC11');
  SET vReconx = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'FAC12');
  SET vMaxVol = (SELECT CAST(TRIM(Valor_Parametro) AS DECIMAL(9,3)) FROM prg_parametros WHERE Id_Parametro = 'FAC13');
  SET vMaxDbo = (SELECT CAST(TRIM(Valor_Parametro) AS DECIMAL(9,3)) FROM prg_parametros WHERE Id_Parametro = 'FAC14');
  SET vPrecReconx = (SELECT Afecto FROM fac_conceptos_montos WHERE Id_Concepto = vReconx AND Estado = 1);

  DELETE FROM fac_prefacturacion;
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
         (SELECT IFNULL(SUM((LEAST(x.V, b.Rango_Fin) - b.Rango_Inicio) * b.Agua_Potable), 0)
            FROM fac_tarifarios_detalle_bloque b WHERE b.Id_Detalle = x.Id_Detalle AND b.Rango_Inicio < x.V),
         (SELECT IFNULL(SUM((LEAST(x.S, b.Rango_Fin) - b.Rango_Inicio) * b.Saneamiento), 0)
            FROM fac_tarifarios_detalle_bloque b WHERE b.Id_Detalle = x.Id_Detalle AND b.Rango_Inicio < x.S),
         IF(x.D > 0, ROUND(x.D * x.S * x.factor_vma, 6), 0),
         vPrecReconx * x.Reconx,
         (SELECT IFNULL(SUM(d.Total_Saldo - IFNULL(d.Total_Reclamado, 0)), 0)
            FROM ctb_docemitidos_cab d
           WHERE d.Id_Suministro = x.Id_Suministro AND d.FecVenc <= vEmision
             AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0),
         IFNULL((SELECT fd.Saldo
                   FROM fac_fraccionamiento_cab fc
                   JOIN fac_fraccionamiento_det fd ON fd.Id_Fraccionamiento = fc.Id_Fraccionamiento
                  WHERE fc.Id_Suministro = x.Id_Suministro AND fc.Estado = 1 AND fd.Id_ProgCiclo = vRun), 0),
         vEmision, vVence, IFNULL(x.Id_Medida, '0000000000'),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vFijo),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vAgua),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vDesag),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vVma),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vDeuda),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vFrac),
         (SELECT Id_UndMedida FROM fac_conceptos WHERE Id_Concepto = vReconx)
    FROM (SELECT s.Id_Suministro, s.Id_SucAtencion, s.Id_Predio, s.Id_Titular, s.Id_Tarifa, s.Agua, s.Desag,
                 pe.Id_DocIdentidad, pe.NumDocumento, tf.Id_Tarifario,
                 td.Id_Registro AS Id_Detalle, td.Cargo_Fijo, td.Vma, td.factor_vma,
                 m.Id_Registro AS Id_Medida, m.Med_Anterior, m.Med_Actual,
                 IF(m.Consumo IS NOT NULL, m.Consumo, td.mtAsigna) AS V,
                 ROUND(IF(m.Consumo IS NOT NULL, m.Consumo, td.mtAsigna) * td.Porc_desgue / 100, 3) AS S,
                 h.Valor_DBO - vMaxDbo AS D,
                 IF(EXISTS (SELECT 1 FROM ope_orden_reconexion o
                             WHERE o.Id_Suministro = s.Id_Suministro AND o.Id_PrgCiclo = vRun AND o.Ejecutada = 1),
                    1, 0) AS Reconx
            FROM gen_suministros s
            LEFT JOIN gen_personas pe ON pe.Id_Persona = s.Id_Titular
            LEFT JOIN fac_tarifarios tf ON tf.Id_Sucursal = s.Id_SucAtencion AND tf.Estado = 1
            LEFT JOIN fac_tarifarios_detalle td ON td.Id_Tarifario = tf.Id_Tarifario AND td.Id_Tarifa = s.Id_Tarifa
            LEFT JOIN ope_medidas m ON m.Id_Suministro = s.Id_Suministro AND m.Id_Periodo = vPer
            LEFT JOIN gen_suministro_dbo_vma_hist h ON h.Id_Suministro = s.Id_Suministro AND h.Estado = 1
           WHERE s.Estado = 1) x
   WHERE x.V IS NOT NULL AND x.V <= vMaxVol;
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
-- locked; header keys from pBaseDoc + 1, line keys from pBaseLin + 1.
-- Refuses, writing nothing, a run that is missing, approved or already
-- billed, rows of another run, connections already billed in the period by
-- another run and a branch without a receipt series. Each open amount that
-- the new receipt bills as previous debt is moved off its old document
-- (its header and lines, claimed part left) and the move recorded.
DROP PROCEDURE IF EXISTS fac_emitir_recibos//
CREATE PROCEDURE fac_emitir_recibos(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdSuministro CHAR(8), pIdUser CHAR(5),
                                    pBaseDoc BIGINT, pBaseLin BIGINT)
BEGIN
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
  DECLARE vAnchoDoc, vAnchoLin INT;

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

  DROP TEMPORARY TABLE IF EXISTS tmp_fac_filas;
  CREATE TEMPORARY TABLE tmp_fac_filas (Id_Registro CHAR(14) PRIMARY KEY) ENGINE=InnoDB;
  INSERT INTO tmp_fac_filas
  SELECT Id_Registro FROM fac_prefacturacion WHERE vSolo = '' OR Id_Suministro = vSolo;

  IF NOT EXISTS (SELECT 1 FROM tmp_fac_filas)
     OR EXISTS (SELECT 1 FROM fac_prefacturacion p JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
                 WHERE NOT (p.Id_Periodo <=> vPer AND p.Id_Ciclo <=> vCiclo AND p.Id_ProgCiclo <=> vRun)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La prefacturación no corresponde al ciclo y periodo elegidos; pulse Mostrar Datos.';
  END IF;

  -- A live receipt of the period for the connection, from this run (single
  -- receipt) or another one.
  SET vCuenta = (SELECT COUNT(DISTINCT p.Id_Suministro)
                   FROM fac_prefacturacion p
                   JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
                   JOIN ctb_docemitidos_cab d ON d.Id_Suministro = p.Id_Suministro AND d.Id_PerFact = vPerNum
                  WHERE IFNULL(d.Estado, 1) <> 0 AND (vSolo <> '' OR NOT (d.Id_Ciclo <=> vCiclo)));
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
   WHERE Id_Documento = vTipo AND Estado = 1
     AND Id_Sucursal IN (SELECT p.Id_Sucursal FROM fac_prefacturacion p JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro)
     FOR UPDATE;
  INSERT INTO tmp_fac_series
  SELECT s.Id_Sucursal, s.Id_Serie, s.Serie, IFNULL(s.Correlativo, 0)
    FROM ctb_series s
   WHERE s.Id_Serie IN (SELECT MIN(z.Id_Serie) FROM ctb_series z
                         WHERE z.Id_Documento = vTipo AND z.Estado = 1
                           AND z.Id_Sucursal IN (SELECT p.Id_Sucursal FROM fac_prefacturacion p
                                                   JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro)
                         GROUP BY z.Id_Sucursal);
  SET vSuc = (SELECT MIN(p.Id_Sucursal) FROM fac_prefacturacion p JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
               WHERE NOT EXISTS (SELECT 1 FROM tmp_fac_series t WHERE t.Id_Sucursal <=> p.Id_Sucursal));
  IF vSuc IS NOT NULL OR EXISTS (SELECT 1 FROM fac_prefacturacion p JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
                                  WHERE p.Id_Sucursal IS NULL) THEN
    SET vMsg = CONCAT('La sucursal ', IFNULL(vSuc, ''), ' ',
                      IFNULL((SELECT TRIM(Desc_Larga) FROM gen_sucursal WHERE Id_Sucursal = vSuc), ''),
                      ' no tiene serie activa para el recibo ', IFNULL(vTipo, ''));
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMsg;
  END IF;

  SELECT Pre_Indice, Ancho_Indice INTO vPreDoc, vAnchoDoc FROM prg_tablas WHERE Id_Tabla = 'CTB05';
  SELECT Pre_Indice, Ancho_Indice INTO vPreLin, vAnchoLin FROM prg_tablas WHERE Id_Tabla = 'CTB06';

  -- One receipt per row: its key and its number in its branch's series.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_recibos;
  CREATE TEMPORARY TABLE tmp_fac_recibos (Id_Registro CHAR(14) PRIMARY KEY, Id_Suministro CHAR(8),
                                          Id_Documento CHAR(10), Id_Serie CHAR(10), Serie CHAR(4),
                                          Numero BIGINT, Orden BIGINT, KEY (Id_Documento)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_recibos
  SELECT p.Id_Registro, p.Id_Suministro,
         prg_formatear_indice(vPreDoc, vAnchoDoc, pBaseDoc + ROW_NUMBER() OVER (ORDER BY p.Id_Registro)),
         s.Id_Serie, s.Serie,
         s.Correlativo + ROW_NUMBER() OVER (PARTITION BY s.Id_Serie ORDER BY p.Id_Registro),
         ROW_NUMBER() OVER (ORDER BY p.Id_Registro)
    FROM fac_prefacturacion p
    JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
    JOIN tmp_fac_series s ON s.Id_Sucursal = p.Id_Sucursal;

  -- The open amounts billed as previous debt, read under row locks from the
  -- current balances: a payment made after the preview is not billed again.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_deuda;
  CREATE TEMPORARY TABLE tmp_fac_deuda (Id_DocDeuda CHAR(10) PRIMARY KEY, Id_Documento CHAR(10),
                                        Monto DECIMAL(18,6), KEY (Id_Documento)) ENGINE=InnoDB;
  SELECT COUNT(*) INTO vCuenta
    FROM tmp_fac_recibos r
    JOIN ctb_docemitidos_cab d ON d.Id_Suministro = r.Id_Suministro
   WHERE d.FecVenc <= vEmision
     FOR UPDATE;
  INSERT INTO tmp_fac_deuda
  SELECT d.Id_Documento, r.Id_Documento, d.Total_Saldo - IFNULL(d.Total_Reclamado, 0)
    FROM tmp_fac_recibos r
    JOIN ctb_docemitidos_cab d ON d.Id_Suministro = r.Id_Suministro
   WHERE d.FecVenc <= vEmision AND d.Total_Saldo - IFNULL(d.Total_Reclamado, 0) > 0;

  -- The charges of every receipt, one per concept.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_cargos;
  CREATE TEMPORARY TABLE tmp_fac_cargos (Id_Registro CHAR(14), Id_Concepto CHAR(10), Cantidad DECIMAL(14,3),
                                         Id_UMedida CHAR(10), Monto DECIMAL(18,2), KEY (Id_Registro)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_cargos
  SELECT p.Id_Registro,
         CASE k.n WHEN 1 THEN p.Concp_Cfijo WHEN 2 THEN p.Concp_Agua WHEN 3 THEN p.Concp_Desag
                  WHEN 4 THEN p.Concp_vma WHEN 5 THEN p.Conc_Reconx ELSE p.Concp_Frac END,
         CASE k.n WHEN 2 THEN p.Cons_Agua WHEN 3 THEN p.Cons_Desague WHEN 4 THEN p.Cons_Vma ELSE 1 END,
         CASE k.n WHEN 1 THEN p.UMCFijo WHEN 2 THEN p.UMCAgua WHEN 3 THEN p.UMCDesag
                  WHEN 4 THEN p.UMVma WHEN 5 THEN p.UMReconx ELSE p.UMFrac END,
         ROUND(CASE k.n WHEN 1 THEN p.Cargo_Fijo WHEN 2 THEN p.Cargo_Agua WHEN 3 THEN p.Cargo_Desag
                        WHEN 4 THEN p.Cargo_Vma WHEN 5 THEN p.Cargo_Reconx ELSE p.Cargo_Fracc END, 2)
    FROM fac_prefacturacion p
    JOIN tmp_fac_filas f ON f.Id_Registro = p.Id_Registro
   CROSS JOIN (SELECT 1 AS n UNION ALL SELECT 2 UNION ALL SELECT 3 UNION ALL SELECT 4
               UNION ALL SELECT 5 UNION ALL SELECT 6) k;
  INSERT INTO tmp_fac_cargos
  SELECT r.Id_Registro, p.Conc_Deuda, 1, p.UMDeuda, ROUND(SUM(u.Monto), 2)
    FROM tmp_fac_deuda u
    JOIN tmp_fac_recibos r ON r.Id_Documento = u.Id_Documento
    JOIN fac_prefacturacion p ON p.Id_Registro = r.Id_Registro
   GROUP BY r.Id_Registro, p.Conc_Deuda, p.UMDeuda;

  -- The lines: a charge above 0, taxed by its concept, in receipt order.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_lineas;
  CREATE TEMPORARY TABLE tmp_fac_lineas (Id_Registro CHAR(10) PRIMARY KEY, Id_Documento CHAR(10),
                                         Id_Concepto CHAR(10), Cantidad DECIMAL(14,3), Id_UMedida CHAR(10),
                                         ValUnit DECIMAL(18,6), Afecto DECIMAL(18,2), Inafecto DECIMAL(18,2),
                                         IGV DECIMAL(18,2), Id_Medida CHAR(10), KEY (Id_Documento)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_lineas
  SELECT prg_formatear_indice(vPreLin, vAnchoLin,
                              pBaseLin + ROW_NUMBER() OVER (ORDER BY r.Orden, k.Orden_Recibo, c.Id_Concepto)),
         r.Id_Documento, c.Id_Concepto, c.Cantidad, c.Id_UMedida,
         IF(c.Cantidad > 0, c.Monto / c.Cantidad, c.Monto),
         IF(k.Afecto_Igv = 1, c.Monto, 0), IF(k.Afecto_Igv = 1, 0, c.Monto),
         IF(k.Afecto_Igv = 1, ROUND(c.Monto * vIgv / 100, 2), 0),
         p.Id_Medida
    FROM tmp_fac_cargos c
    JOIN tmp_fac_recibos r ON r.Id_Registro = c.Id_Registro
    JOIN fac_prefacturacion p ON p.Id_Registro = c.Id_Registro
    LEFT JOIN fac_conceptos k ON k.Id_Concepto = c.Id_Concepto
   WHERE c.Monto > 0;

  INSERT INTO ctb_docemitidos_cab (Id_Documento, Id_DocTrib, Id_Serie, Serie, Correlativo, Id_Persona, Id_DocIdenf,
         NumDoc, Fec_Emision, Total_Afecto, Total_Inafecto, Total_Exonerado, Total_Gratuito, Total_IGV,
         Total_OtroTrib, Total_Venta, Total_Redondeo, Total_Documento, Total_Reclamado, Total_Saldo, Estado,
         Envio_Sunat, FecGenera, HorGenra, UserGenera, FecVenc, Id_Medida, Id_Predio, Id_Suministro, Id_PerFact,
         Id_Ciclo)
  SELECT r.Id_Documento, vTipo, r.Id_Serie, r.Serie, LPAD(r.Numero, 8, '0'), p.Id_Titular, p.Id_DocIdentidad,
         p.NumDocumento, p.FecEmision, IFNULL(t.Afecto, 0), IFNULL(t.Inafecto, 0), 0, 0, IFNULL(t.IGV, 0),
         0, IFNULL(t.Total, 0), 0, IFNULL(t.Total, 0), 0, IFNULL(t.Total, 0), 1,
         0, CURDATE(), DATE_FORMAT(NOW(), '%H:%i:%s'), TRIM(pIdUser), p.FecVencim, p.Id_Medida, p.Id_Predio,
         p.Id_Suministro, vPerNum, vCiclo
    FROM tmp_fac_recibos r
    JOIN fac_prefacturacion p ON p.Id_Registro = r.Id_Registro
    LEFT JOIN (SELECT Id_Documento, SUM(Afecto) AS Afecto, SUM(Inafecto) AS Inafecto, SUM(IGV) AS IGV,
                      SUM(Afecto + Inafecto + IGV) AS Total
                 FROM tmp_fac_lineas GROUP BY Id_Documento) t ON t.Id_Documento = r.Id_Documento;

  INSERT INTO ctb_docemitidos_det (Id_Registro, Id_Documento, Id_Concepto, Id_ItemVinc, Cantidad, Id_UMedida,
         ValUnit, Afecto, Inafecto, Exonerado, Gratuito, IGV, OtroTrib, Venta, Total_Linea, Redondeo, Total,
         Saldo, Id_Medida)
  SELECT Id_Registro, Id_Documento, Id_Concepto, Id_Concepto, Cantidad, Id_UMedida,
         ValUnit, Afecto, Inafecto, 0, 0, IGV, 0, Afecto + Inafecto + IGV, Afecto + Inafecto + IGV, 0,
         Afecto + Inafecto + IGV, Afecto + Inafecto + IGV, Id_Medida
    FROM tmp_fac_lineas;

  UPDATE ctb_series s
    JOIN (SELECT Id_Serie, MAX(Numero) AS Ultimo FROM tmp_fac_recibos GROUP BY Id_Serie) u ON u.Id_Serie = s.Id_Serie
     SET s.Correlativo = u.Ultimo;

  UPDATE fac_prefacturacion p
    JOIN tmp_fac_recibos r ON r.Id_Registro = p.Id_Registro
     SET p.Id_Documento = r.Id_Documento, p.Id_Serie = r.Id_Serie, p.Serie = r.Serie,
         p.Correlativo = LPAD(r.Numero, 8, '0');

  -- The moves of debt: off the old lines in key order, then off the headers.
  DROP TEMPORARY TABLE IF EXISTS tmp_fac_tomas;
  CREATE TEMPORARY TABLE tmp_fac_tomas (Id_RegDet CHAR(10) PRIMARY KEY, Id_DocDeuda CHAR(10), Id_Documento CHAR(10),
                                        Monto DECIMAL(18,6)) ENGINE=InnoDB;
  INSERT INTO tmp_fac_tomas
  SELECT l.Id_Registro, l.Id_Documento, l.Nuevo, GREATEST(0, LEAST(l.Saldo, l.Mover - (l.Acumulado - l.Saldo)))
    FROM (SELECT d.Id_Registro, d.Id_Documento, u.Id_Documento AS Nuevo, IFNULL(d.Saldo, 0) AS Saldo,
                 u.Monto AS Mover,
                 SUM(IFNULL(d.Saldo, 0)) OVER (PARTITION BY d.Id_Documento ORDER BY d.Id_Registro
                                               ROWS UNBOUNDED PRECEDING) AS Acumulado
            FROM tmp_fac_deuda u
            JOIN ctb_docemitidos_det d ON d.Id_Documento = u.Id_DocDeuda
           WHERE IFNULL(d.Saldo, 0) > 0) l
   WHERE l.Mover - (l.Acumulado - l.Saldo) > 0;

  UPDATE ctb_docemitidos_det d JOIN tmp_fac_tomas t ON t.Id_RegDet = d.Id_Registro
     SET d.Saldo = d.Saldo - t.Monto;
  UPDATE ctb_docemitidos_cab d JOIN tmp_fac_deuda u ON u.Id_DocDeuda = d.Id_Documento
     SET d.Total_Saldo = d.Total_Saldo - u.Monto;
  INSERT INTO fac_doc_traslado_x_deuda (Id_Registro, Id_Documento, Id_Ciclo, Id_Periodo, Monto, Pagado)
  SELECT Id_Documento, Id_DocDeuda, vCiclo, vPer, Monto, 0 FROM tmp_fac_deuda;
  INSERT INTO fac_doc_traslado_x_deuda_det (Id_Documento, Id_DocDeuda, Id_RegDet, Monto)
  SELECT Id_Documento, Id_DocDeuda, Id_RegDet, Monto FROM tmp_fac_tomas;

  DROP TEMPORARY TABLE IF EXISTS tmp_fac_filas, tmp_fac_series, tmp_fac_recibos, tmp_fac_deuda, tmp_fac_cargos,
                                 tmp_fac_tomas, tmp_fac_lineas;
END
//

-- Emission of the run of a period and cycle (of one connection when
-- pIdSuministro is not empty) in one transaction under the control row.
-- The keys are reserved first, for as many receipts as the table holds and
-- seven lines each; rows added meanwhile by another preview send it round
-- again.
DROP PROCEDURE IF EXISTS fac_emitir_con_claves//
CREATE PROCEDURE fac_emitir_con_claves(pIdPeriodo CHAR(6), pIdCiclo CHAR(10), pIdSuministro CHAR(8), pIdUser CHAR(5))
BEGIN
  DECLARE vFilas, vBaseDoc, vBaseLin BIGINT;
  DECLARE vVuelta INT DEFAULT 0;
  DECLARE vHecho INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    ROLLBACK;
    DROP TEMPORARY TABLE IF EXISTS tmp_fac_filas, tmp_fac_series, tmp_fac_recibos, tmp_fac_deuda, tmp_fac_cargos,
                                   tmp_fac_tomas, tmp_fac_lineas;
    RESIGNAL;
  END;
  WHILE vHecho = 0 DO
    SET vVuelta = vVuelta + 1;
    SET vFilas = (SELECT COUNT(*) FROM fac_prefacturacion
                   WHERE TRIM(IFNULL(pIdSuministro, '')) = '' OR Id_Suministro = TRIM(pIdSuministro));
    CALL fac_reservar_claves('CTB05', vFilas, vBaseDoc);
    CALL fac_reservar_claves('CTB06', vFilas * 7, vBaseLin);
    START TRANSACTION;
    CALL fac_bloquear_facturacion();
    IF (SELECT COUNT(*) FROM fac_prefacturacion
         WHERE TRIM(IFNULL(pIdSuministro, '')) = '' OR Id_Suministro = TRIM(pIdSuministro)) > vFilas THEN
      ROLLBACK;
      IF vVuelta >= 3 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Otro proceso de facturación está en curso; intente nuevamente.';
      END IF;
    ELSE
      CALL fac_emitir_recibos(pIdPeriodo, pIdCiclo, pIdSuministro, pIdUser, vBaseDoc, vBaseLin);
      COMMIT;
      SET vHecho = 1;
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
