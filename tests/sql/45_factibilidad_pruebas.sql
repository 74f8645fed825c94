-- The feasibility verdicts' tests: a request whose key begins with "ZFF"
-- refuses to be put under evaluation ("03"), whatever connection writes it,
-- so that a verdict fails after its document and its study were written.
DELIMITER //
DROP TRIGGER IF EXISTS prueba_falla_evaluacion//
CREATE TRIGGER prueba_falla_evaluacion BEFORE UPDATE ON psp_solicitudes FOR EACH ROW
BEGIN
  IF NEW.Id_Solicitud LIKE 'ZFF%' AND NEW.Estado = '03' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la solicitud';
  END IF;
END
//
DELIMITER ;
