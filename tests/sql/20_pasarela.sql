-- Objects only the test database has: calls that fail as a deadlock victim
-- fails, or lose their connection, after counting themselves.
CREATE TABLE IF NOT EXISTS prueba_intentos (
  Clave VARCHAR(20) PRIMARY KEY,
  Veces INT NOT NULL
);

DELIMITER //
-- Refused as a deadlock victim the first pFallos times it is called with pClave.
DROP PROCEDURE IF EXISTS prueba_interbloqueo//
CREATE PROCEDURE prueba_interbloqueo(pClave VARCHAR(20), pFallos INT)
BEGIN
  INSERT INTO prueba_intentos (Clave, Veces) VALUES (pClave, 1) ON DUPLICATE KEY UPDATE Veces = Veces + 1;
  IF (SELECT Veces FROM prueba_intentos WHERE Clave = pClave) <= pFallos THEN
    SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,
      MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction';
  END IF;
  SELECT Veces FROM prueba_intentos WHERE Clave = pClave;
END//
-- Counts itself, then the server drops the connection while the call runs.
DROP PROCEDURE IF EXISTS prueba_perder_conexion//
CREATE PROCEDURE prueba_perder_conexion(pClave VARCHAR(20))
BEGIN
  INSERT INTO prueba_intentos (Clave, Veces) VALUES (pClave, 1) ON DUPLICATE KEY UPDATE Veces = Veces + 1;
  KILL CONNECTION CONNECTION_ID();
END//
-- Refused as the server refuses a commit it undid: 1 an error during the
-- commit, 2 a cluster node without its primary component, 3 a certification
-- conflict (read as a deadlock), 4 an ordinary refusal of a procedure.
DROP PROCEDURE IF EXISTS prueba_anular_al_confirmar//
CREATE PROCEDURE prueba_anular_al_confirmar(pCaso INT)
BEGIN
  CASE pCaso
    WHEN 1 THEN SIGNAL SQLSTATE 'HY000' SET MYSQL_ERRNO = 1180,
                  MESSAGE_TEXT = 'Got error 6 "No such device or address" during COMMIT';
    WHEN 2 THEN SIGNAL SQLSTATE '08S01' SET MYSQL_ERRNO = 1047,
                  MESSAGE_TEXT = 'WSREP has not yet prepared node for application use';
    WHEN 3 THEN SIGNAL SQLSTATE '40001' SET MYSQL_ERRNO = 1213,
                  MESSAGE_TEXT = 'Deadlock found when trying to get lock; try restarting transaction';
    ELSE SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Rechazo propio';
  END CASE;
END//
-- Leaves a transaction open with an insert of its own inside it.
DROP PROCEDURE IF EXISTS prueba_dejar_transaccion//
CREATE PROCEDURE prueba_dejar_transaccion(pClave VARCHAR(20))
BEGIN
  START TRANSACTION;
  INSERT INTO prueba_intentos (Clave, Veces) VALUES (pClave, 1) ON DUPLICATE KEY UPDATE Veces = Veces + 1;
END//
DELIMITER ;
DELIMITER //
-- The numbers 1 to pHasta, in order.
DROP PROCEDURE IF EXISTS prueba_serie//
CREATE PROCEDURE prueba_serie(pHasta INT)
BEGIN
  SELECT seq AS N FROM seq_1_to_1000000 WHERE seq <= pHasta ORDER BY seq;
END//
DELIMITER ;
