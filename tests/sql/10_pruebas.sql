-- Objects only the test database has: a table and procedures that store and
-- return values exactly as the command builder sends them.
CREATE TABLE prueba_textos (
  Id INT AUTO_INCREMENT PRIMARY KEY,
  Texto VARCHAR(300),
  Numero DECIMAL(14,2),
  Fecha DATE,
  Largo TEXT
) DEFAULT CHARSET utf8mb4;

DELIMITER //
DROP PROCEDURE IF EXISTS prueba_guardar//
CREATE PROCEDURE prueba_guardar(pTexto VARCHAR(300), pNumero DECIMAL(14,2), pFecha DATE)
BEGIN
  INSERT INTO prueba_textos (Texto, Numero, Fecha) VALUES (pTexto, pNumero, pFecha);
  SELECT LAST_INSERT_ID() AS Id;
END//
DROP PROCEDURE IF EXISTS prueba_leer//
CREATE PROCEDURE prueba_leer(pId INT)
BEGIN
  SELECT Id, Texto, Numero, Fecha, CHAR_LENGTH(Texto) AS Largo_Texto FROM prueba_textos WHERE Id = pId;
  SELECT 'segundo' AS Resultado;
END//
DROP PROCEDURE IF EXISTS prueba_fallar//
CREATE PROCEDURE prueba_fallar()
BEGIN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla provocada';
END//
DROP PROCEDURE IF EXISTS prueba_sin_argumentos//
CREATE PROCEDURE prueba_sin_argumentos()
BEGIN
  SELECT 1 AS Uno;
END//
DELIMITER ;
