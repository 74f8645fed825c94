-- A small document of the tests of the document editor: a header and its
-- lines, and the one procedure that saves both from the lines as one JSON
-- text. New lines come with the key "0000000000" and get theirs here; a
-- line of no quantity refuses the whole save after the writes, so that a
-- refusal shows that nothing was left half-done.
CREATE TABLE prueba_doc_cab (
  Id_Documento VARCHAR(10) NOT NULL PRIMARY KEY,
  Cliente VARCHAR(60),
  Total DECIMAL(14,2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE prueba_doc_det (
  Id_Registro VARCHAR(10) NOT NULL PRIMARY KEY,
  Id_Documento VARCHAR(10) NOT NULL,
  Descripcion VARCHAR(60),
  Cantidad DECIMAL(14,2),
  Precio DECIMAL(14,2),
  Importe DECIMAL(14,2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

DELIMITER //
DROP PROCEDURE IF EXISTS prueba_doc_lineas//
CREATE PROCEDURE prueba_doc_lineas(pId VARCHAR(10))
BEGIN
  SELECT Descripcion, Cantidad, Precio, Importe, Id_Registro, Id_Documento
    FROM prueba_doc_det WHERE Id_Documento = pId ORDER BY Id_Registro;
END//
DROP PROCEDURE IF EXISTS prueba_doc_grabar//
CREATE PROCEDURE prueba_doc_grabar(pId VARCHAR(10), pCliente VARCHAR(60), pLineas LONGTEXT)
BEGIN
  DECLARE vId VARCHAR(10) DEFAULT TRIM(pId);
  DECLARE vBase BIGINT;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION BEGIN ROLLBACK; RESIGNAL; END;
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  IF TRIM(IFNULL(pCliente, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Ingrese cliente';
  END IF;
  IF vId = '' THEN
    SELECT LPAD(IFNULL(MAX(CAST(Id_Documento AS UNSIGNED)), 0) + 1, 10, '0') INTO vId FROM prueba_doc_cab FOR UPDATE;
    INSERT INTO prueba_doc_cab (Id_Documento, Cliente, Total) VALUES (vId, pCliente, 0);
  ELSE
    SELECT Id_Documento INTO vId FROM prueba_doc_cab WHERE Id_Documento = vId FOR UPDATE;
    UPDATE prueba_doc_cab SET Cliente = pCliente WHERE Id_Documento = vId;
  END IF;
  UPDATE prueba_doc_det d
    JOIN JSON_TABLE(pLineas, '$[*]' COLUMNS (
           Id_Registro VARCHAR(10) PATH '$.Id_Registro',
           Descripcion VARCHAR(60) PATH '$.Descripcion',
           Cantidad DECIMAL(14,2) PATH '$.Cantidad',
           Precio DECIMAL(14,2) PATH '$.Precio')) j ON j.Id_Registro = d.Id_Registro
     SET d.Descripcion = j.Descripcion, d.Cantidad = j.Cantidad, d.Precio = j.Precio, d.Importe = j.Cantidad * j.Precio
   WHERE d.Id_Documento = vId;
  SELECT IFNULL(MAX(CAST(Id_Registro AS UNSIGNED)), 0) INTO vBase FROM prueba_doc_det FOR UPDATE;
  INSERT INTO prueba_doc_det (Id_Registro, Id_Documento, Descripcion, Cantidad, Precio, Importe)
    SELECT LPAD(vBase + j.n, 10, '0'), vId, j.Descripcion, j.Cantidad, j.Precio, j.Cantidad * j.Precio
      FROM JSON_TABLE(pLineas, '$[*]' COLUMNS (
             n FOR ORDINALITY,
             Id_Registro VARCHAR(10) PATH '$.Id_Registro',
             Descripcion VARCHAR(60) PATH '$.Descripcion',
             Cantidad DECIMAL(14,2) PATH '$.Cantidad',
             Precio DECIMAL(14,2) PATH '$.Precio')) j
     WHERE j.Id_Registro = '0000000000';
  UPDATE prueba_doc_cab
     SET Total = (SELECT IFNULL(SUM(Importe), 0) FROM prueba_doc_det WHERE Id_Documento = vId)
   WHERE Id_Documento = vId;
  IF EXISTS (SELECT 1 FROM prueba_doc_det WHERE Id_Documento = vId AND Cantidad <= 0) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Cantidad no valida';
  END IF;
  COMMIT;
  SELECT 1 AS Ok, vId AS Id_Documento;
END//
DELIMITER ;
