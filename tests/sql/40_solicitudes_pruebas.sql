-- Requests: a study insert that fails when the session asks for it (the
-- admission then must leave nothing behind), and a procedure that answers
-- the whole text it was given.
DELIMITER //
-- @prueba_falla_estudio = n: the n-th study this session inserts from then
-- on is refused (@prueba_estudios counts them). Other sessions are untouched.
DROP TRIGGER IF EXISTS prueba_falla_estudio//
CREATE TRIGGER prueba_falla_estudio BEFORE INSERT ON psp_factibilidades_solictudes FOR EACH ROW
BEGIN
  IF @prueba_falla_estudio IS NOT NULL THEN
    SET @prueba_estudios = IFNULL(@prueba_estudios, 0) + 1;
    IF @prueba_estudios = @prueba_falla_estudio THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en el estudio';
    END IF;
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
