-- Made by scripts/bench as the server's administrator before the interaction
-- saves benchmark: a write of an interaction row whose brief description is
-- "FALLA PROVOCADA" is refused, so that some saves fail after drawing their
-- key and correlative.
DELIMITER //
DROP TRIGGER IF EXISTS bench_falla_interaccion//
CREATE TRIGGER bench_falla_interaccion BEFORE INSERT ON atc_interaccion_registros FOR EACH ROW
BEGIN
  IF NEW.BrevDescProb = 'FALLA PROVOCADA' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla provocada al grabar la interacción';
  END IF;
END//
DELIMITER ;
