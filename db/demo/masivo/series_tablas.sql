-- Made by scripts/bench as the server's administrator before the budget
-- invoicing benchmark: a document line written for a document whose
-- identity-document number is "FALLA PROVOCADA" is refused, so that some
-- issues fail after drawing their number and keys, with the header already
-- written.
DELIMITER //
DROP TRIGGER IF EXISTS bench_falla_emision//
CREATE TRIGGER bench_falla_emision BEFORE INSERT ON ctb_docemitidos_det FOR EACH ROW
BEGIN
  IF (SELECT NumDoc FROM ctb_docemitidos_cab WHERE Id_Documento = NEW.Id_Documento) = 'FALLA PROVOCADA' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla provocada al emitir el documento';
  END IF;
END//
DELIMITER ;
