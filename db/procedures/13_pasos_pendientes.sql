DELIMITER //
-- The server steps of billing-run management and of budget invoicing,
-- which are written with those processes: until then each one refuses,
-- writing nothing, so that a caller gets a failure and the database's text.
-- The files that write them come later in name order and replace these.

DROP PROCEDURE IF EXISTS fac_eliminar_proceso_facturacion//
CREATE PROCEDURE fac_eliminar_proceso_facturacion(pIdCiclo CHAR(10), pIdPeriodo CHAR(6))
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La eliminación de la facturación no está disponible en esta versión';
END
//
DROP PROCEDURE IF EXISTS fac_eliminar_recibo_emitido//
CREATE PROCEDURE fac_eliminar_recibo_emitido(pIdDocumento CHAR(10))
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La eliminación de recibos no está disponible en esta versión';
END
//
DROP PROCEDURE IF EXISTS ctb_emitir_comprob_x_psp//
CREATE PROCEDURE ctb_emitir_comprob_x_psp(pIdPresupuesto CHAR(10), pIdDocTrib CHAR(3), pIdSerie CHAR(10),
  pIdPersona CHAR(10), pIdDocIdent CHAR(10), pNumDoc VARCHAR(20), pFecEmision DATE, pIdUser CHAR(5))
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La facturación de presupuestos no está disponible en esta versión';
END
//
DELIMITER ;
