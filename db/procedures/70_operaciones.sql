DELIMITER //
-- Field operations.

-- The vehicle lines of a work order as the vehicle window shows them: plate,
-- vehicle, model (an entry of the common-code list VEH05) and the name of the
-- driver or operator, then the keys the window reads.
DROP PROCEDURE IF EXISTS ope_vehics_x_orden//
CREATE PROCEDURE ope_vehics_x_orden(pIdOrden CHAR(10))
BEGIN
  SELECT v.Placa,
         v.Descripcion AS Vehiculo,
         IFNULL(m.Desc_Larga, '') AS Modelo,
         IFNULL(rhs_nombre_personal(o.Id_Operador), '') AS Chofer,
         o.Id_Registro, o.Id_Vehiculo, o.Id_Operador
    FROM ope_ordentrabajo_vehiculo o
    LEFT JOIN veh_vehiculos v ON v.Id_Vehiculo = o.Id_Vehiculo
    LEFT JOIN cat_tcomun m ON m.Id_Registro = v.Id_TipoMod
   WHERE o.Id_Orden = TRIM(pIdOrden)
   ORDER BY o.Id_Registro;
END
//
DELIMITER ;
