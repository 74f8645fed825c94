-- The price-list synchronisation made to fail in the tests: while a
-- material's long description is listed here, no price row can be inserted
-- for it.
CREATE TABLE prueba_falla_precios (Desc_Larga VARCHAR(120) NOT NULL PRIMARY KEY)
  DEFAULT CHARSET utf8mb4 COLLATE utf8mb4_unicode_ci;

DELIMITER //
DROP TRIGGER IF EXISTS prueba_falla_precios_insertar//
CREATE TRIGGER prueba_falla_precios_insertar BEFORE INSERT ON log_precios FOR EACH ROW
BEGIN
  IF EXISTS (SELECT 1 FROM alm_materiales m JOIN prueba_falla_precios f ON f.Desc_Larga = m.Desc_Larga
              WHERE m.Id_Material = NEW.Id_Material) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla provocada de la lista de precios';
  END IF;
END//
DELIMITER ;
