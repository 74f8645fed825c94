-- A failure at the write of an interaction row, on demand: a row whose brief
-- description is "FALLA PROVOCADA" is refused, so that the tests see what a
-- save that fails after drawing its key and correlative leaves behind.
DELIMITER //
DROP TRIGGER IF EXISTS prueba_falla_interaccion//
CREATE TRIGGER prueba_falla_interaccion BEFORE INSERT ON atc_interaccion_registros FOR EACH ROW
BEGIN
  IF NEW.BrevDescProb = 'FALLA PROVOCADA' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla provocada al grabar la interacción';
  END IF;
END//
DELIMITER ;
