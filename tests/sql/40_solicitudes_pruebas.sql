-- Requests: a study insert that fails half-way through an admission (the
-- admission then must leave nothing behind), and a procedure that answers
-- the whole text it was given.
DELIMITER //
-- The commercial study ("CM", the third of four) of a request whose key
-- begins with "ZFE" is refused, whatever connection inserts it; no other
-- request is touched.
DROP TRIGGER IF EXISTS prueba_falla_estudio//
CREATE TRIGGER prueba_falla_estudio BEFORE INSERT ON psp_factibilidades_solictudes FOR EACH ROW
BEGIN
  IF NEW.Id_Solicitud LIKE 'ZFE%' AND NEW.Id_Factibilidad = 'CM' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en el estudio';
  END IF;
END
//

DROP PROCEDURE IF EXISTS prueba_eco_texto//
CREATE PROCEDURE prueba_eco_texto(pTexto LONGTEXT)
BEGIN
  SELECT CHAR_LENGTH(pTexto) AS Largo, pTexto AS Texto;
END
//
DELIMITER ;
