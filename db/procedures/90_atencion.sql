DELIMITER //
-- Customer service.

-- The interaction register of a branch, newest first: the eight columns the
-- register list shows (code, kind, priority, modality, service connection,
-- presenting person, registration date, state), then what it reads of every
-- row (kind "001" request, "002" claim, "003" emergency report; Estado; the
-- deadline date and its minutes after midnight).
DROP PROCEDURE IF EXISTS atc_lista_interacciones_x_Sucursal//
CREATE PROCEDURE atc_lista_interacciones_x_Sucursal(pIdSucursal CHAR(3))
BEGIN
  SELECT r.Id_Registro,
         IFNULL(k.Desc_Corta, '') AS Tipo,
         IFNULL(pr.Desc_Larga, '') AS Prioridad,
         IFNULL(mo.Desc_Larga, '') AS Modalidad,
         r.Id_Suministro,
         TRIM(IF(pe.Tipo_Personeria = 'J', pe.RazSocial, CONCAT_WS(' ', pe.ApePat, pe.ApeMat, pe.Nombres))) AS Presenta,
         r.Fec_Registro,
         IF(r.Estado = 1, 'ACTIVO', 'INACTIVO') AS Desc_Estado,
         r.Id_Interelacion, r.Estado, r.FecVcmto, r.HorVcmto
    FROM atc_interaccion_registros r
    LEFT JOIN atc_interacc_usuario k ON k.Id_Interaccion = r.Id_Interelacion
    LEFT JOIN cat_tcomun pr ON pr.Id_Registro = r.Id_Proridad
    LEFT JOIN cat_tcomun mo ON mo.Id_Registro = r.Id_Modalidad
    LEFT JOIN gen_personas pe ON pe.Id_Persona = r.Id_Per_Presenta
   WHERE r.Id_SucAtencion = TRIM(pIdSucursal)
   ORDER BY r.Fec_Registro DESC, r.Id_Registro DESC;
END
//
DELIMITER ;
