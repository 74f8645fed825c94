DELIMITER //
-- Cadastre.

-- Every entry of one common-code list, active or not, by key.
DROP PROCEDURE IF EXISTS cat_tcomun_listado_x_idtabla//
CREATE PROCEDURE cat_tcomun_listado_x_idtabla(pIdTabla VARCHAR(5))
BEGIN
  SELECT t.Id_Registro, t.Id_Tabla, t.Codigo, t.Desc_Larga, t.Desc_Corta, t.Estado
    FROM cat_tcomun t
   WHERE t.Id_Tabla = TRIM(pIdTabla)
   ORDER BY t.Id_Registro;
END
//
DELIMITER ;
