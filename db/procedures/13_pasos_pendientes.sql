DELIMITER //
-- Server steps written with the process they belong to: until then each
-- refuses, writing nothing, so that a caller gets a failure and the
-- database's text. The file that writes one comes later in name order and
-- replaces it here.

-- Budget invoicing.
DROP PROCEDURE IF EXISTS ctb_emitir_comprob_x_psp//
CREATE PROCEDURE ctb_emitir_comprob_x_psp(pIdPresupuesto CHAR(10), pIdDocTrib CHAR(3), pIdSerie CHAR(10),
  pIdPersona CHAR(10), pIdDocIdent CHAR(10), pNumDoc VARCHAR(20), pFecEmision DATE, pIdUser CHAR(5))
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La facturación de presupuestos no está disponible en esta versión';
END
//
DELIMITER ;
