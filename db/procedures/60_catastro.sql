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
DELIMITER //

-- Minutes of a shift; a shift that ends before it starts runs past midnight.
DROP FUNCTION IF EXISTS cat_minutos_turno//
CREATE FUNCTION cat_minutos_turno(pInicio INT, pFin INT) RETURNS INT DETERMINISTIC
BEGIN
  RETURN MOD(IFNULL(pFin, 0) - IFNULL(pInicio, 0) + 1440, 1440);
END
//

-- Every supply schedule with its shift totals, in minutes.
DROP PROCEDURE IF EXISTS cat_listado_hora_abastecimiento//
CREATE PROCEDURE cat_listado_hora_abastecimiento()
BEGIN
  SELECT Id_Horario, Descripcion,
         Mn_HorIni, Mn_HorFin, cat_minutos_turno(Mn_HorIni, Mn_HorFin) AS `Tot_Mañana`,
         Td_HorIni, Td_HorFin, cat_minutos_turno(Td_HorIni, Td_HorFin) AS Tot_Tarde,
         Nc_HorIni, Nc_HorFin, cat_minutos_turno(Nc_HorIni, Nc_HorFin) AS Tot_Noche,
         cat_minutos_turno(Mn_HorIni, Mn_HorFin) + cat_minutos_turno(Td_HorIni, Td_HorFin)
           + cat_minutos_turno(Nc_HorIni, Nc_HorFin) AS Total_Horas,
         Estado
    FROM cat_horabast
   ORDER BY Descripcion;
END
//

-- Every sector, active or not: Id_Sector, Desc_Larga, Sucursal (the branch
-- that attends most service connections of the sector's properties; empty
-- while none), Estado.
DROP PROCEDURE IF EXISTS cat_listado_sectores//
CREATE PROCEDURE cat_listado_sectores()
BEGIN
  SELECT c.Id_Sector, c.Desc_Larga,
         IFNULL((SELECT s.Desc_Larga
                   FROM gen_predios p
                   JOIN gen_suministros m ON m.Id_Predio = p.Id_Predio
                   JOIN gen_sucursal s ON s.Id_Sucursal = m.Id_SucAtencion
                  WHERE p.Id_Sector = c.Id_Sector
                  GROUP BY s.Id_Sucursal, s.Desc_Larga
                  ORDER BY COUNT(*) DESC, s.Id_Sucursal
                  LIMIT 1), '') AS Sucursal,
         c.Estado
    FROM cat_sectores c
   ORDER BY c.Id_Sector;
END
//

-- A meter model's attributes for display; no row for an unknown model.
DROP PROCEDURE IF EXISTS cat_datos_x_modelo//
CREATE PROCEDURE cat_datos_x_modelo(pIdModelo VARCHAR(240))
BEGIN
  SELECT IFNULL(cl.Desc_Larga, '') AS Clase, IFNULL(di.Desc_Larga, '') AS Diametro,
         IFNULL(pr.Desc_Larga, '') AS Presion, IFNULL(ma.Desc_Larga, '') AS Material,
         IFNULL(nf.Desc_Larga, '') AS Norma_Fab, IFNULL(ti.Desc_Larga, '') AS Tipo,
         m.Caudal_Min, m.Caudal_Max, m.Caudal_Nom
    FROM cat_modelos_medidor m
    LEFT JOIN cat_tcomun cl ON cl.Id_Registro = m.Id_Clase
    LEFT JOIN cat_tcomun di ON di.Id_Registro = m.Id_Diametro
    LEFT JOIN cat_tcomun pr ON pr.Id_Registro = m.Id_Presion
    LEFT JOIN cat_tcomun ma ON ma.Id_Registro = m.Id_Material
    LEFT JOIN cat_tcomun nf ON nf.Id_Registro = m.Id_NormaFav
    LEFT JOIN cat_tcomun ti ON ti.Id_Registro = m.Id_Tipo
   WHERE m.Id_Modelo = TRIM(pIdModelo);
END
//

-- The name of a meter's state.
DROP FUNCTION IF EXISTS cat_estado_medidor//
CREATE FUNCTION cat_estado_medidor(pEstado INT) RETURNS VARCHAR(30) DETERMINISTIC
BEGIN
  RETURN CASE pEstado WHEN 0 THEN 'Inoperativo' WHEN 1 THEN 'Operativo Almacen'
                      WHEN 2 THEN 'Operativo en Predio' ELSE '' END;
END
//

-- Every meter, whatever its state: Id_Medidor, Serie_Fabricante, Cod_Interno,
-- Marca, Modelo, Estado (its name).
DROP PROCEDURE IF EXISTS cat_lista_medidores//
CREATE PROCEDURE cat_lista_medidores()
BEGIN
  SELECT m.Id_Medidor, m.Serie_Fabricante, m.Cod_Interno, IFNULL(b.Desc_Larga, '') AS Marca,
         IFNULL(o.Desc_Larga, '') AS Modelo, cat_estado_medidor(m.Estado) AS Estado
    FROM cat_medidores m
    LEFT JOIN cat_tcomun b ON b.Id_Registro = m.Id_Marca
    LEFT JOIN cat_modelos_medidor o ON o.Id_Modelo = m.Id_Modelo
   ORDER BY m.Cod_Interno;
END
//

-- One meter for the meter card; no row for an unknown key.
DROP PROCEDURE IF EXISTS cat_datos_medidor//
CREATE PROCEDURE cat_datos_medidor(pIdMedidor VARCHAR(240))
BEGIN
  SELECT m.Id_Medidor, m.Serie_Fabricante, m.Cod_Interno, IFNULL(b.Desc_Larga, '') AS Marca_Medidor,
         IFNULL(o.Desc_Larga, '') AS Modelo
    FROM cat_medidores m
    LEFT JOIN cat_tcomun b ON b.Id_Registro = m.Id_Marca
    LEFT JOIN cat_modelos_medidor o ON o.Id_Modelo = m.Id_Modelo
   WHERE m.Id_Medidor = TRIM(pIdMedidor);
END
//
DELIMITER ;
