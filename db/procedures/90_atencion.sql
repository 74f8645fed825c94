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
         gen_nombre_persona(pe.Tipo_Personeria, pe.ApePat, pe.ApeMat, pe.Nombres, pe.RazSocial) AS Presenta,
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

-- The e-mail addresses and the cellphone numbers of one owner (table code and
-- key): its contacts filed under the contact means that parameters GEN02
-- (e-mail) and GEN03 (cellphone) name, in the order they were added.
DROP PROCEDURE IF EXISTS act_correos_x_vinculo//
CREATE PROCEDURE act_correos_x_vinculo(pIdTabla VARCHAR(5), pIdVinculo VARCHAR(10))
BEGIN
  SELECT c.Id_Registro, c.Valor
    FROM atc_contactos c
   WHERE c.Id_Tabla = TRIM(pIdTabla) AND c.Id_Vinculo = TRIM(pIdVinculo)
     AND c.Id_MContac = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'GEN02')
   ORDER BY c.Id_Registro;
END
//

-- Every contact of one owner, in the order they were added: the description,
-- the contact means' name and the value come first (the contact list shows them).
DROP PROCEDURE IF EXISTS atc_contactos_x_vinculo//
CREATE PROCEDURE atc_contactos_x_vinculo(pIdTabla VARCHAR(5), pIdVinculo VARCHAR(10))
BEGIN
  SELECT c.Descripcion, IFNULL(m.Desc_Larga, '') AS Medio, c.Valor, c.Id_Registro, c.Id_MContac
    FROM atc_contactos c
    LEFT JOIN atc_medconatc_set m ON m.Id_Medio = c.Id_MContac
   WHERE c.Id_Tabla = TRIM(pIdTabla) AND c.Id_Vinculo = TRIM(pIdVinculo)
   ORDER BY c.Id_Registro;
END
//

DROP PROCEDURE IF EXISTS act_celular_x_vinculo//
CREATE PROCEDURE act_celular_x_vinculo(pIdTabla VARCHAR(5), pIdVinculo VARCHAR(10))
BEGIN
  SELECT c.Id_Registro, c.Descripcion, c.Valor
    FROM atc_contactos c
   WHERE c.Id_Tabla = TRIM(pIdTabla) AND c.Id_Vinculo = TRIM(pIdVinculo)
     AND c.Id_MContac = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'GEN03')
   ORDER BY c.Id_Registro;
END
//

-- The regulator's formats (the rows of type "F" of its format tree), by id:
-- Descripcion, Formato.
DROP PROCEDURE IF EXISTS atc_lista_formatos_sunass//
CREATE PROCEDURE atc_lista_formatos_sunass()
BEGIN
  SELECT o.Descripcion, o.Formato
    FROM atc_opssunass o
   WHERE o.Tipo_Opcion = 'F'
   ORDER BY o.Id_Opcion;
END
//

-- The summary of one service connection and its property, for the connection
-- panel of the customer-service windows; no row for an unknown key.
DROP PROCEDURE IF EXISTS gen_datos_suministro_predio_x_id_suministro//
CREATE PROCEDURE gen_datos_suministro_predio_x_id_suministro(pIdSuministro VARCHAR(240))
BEGIN
  SELECT m.Id_Suministro,
         IFNULL(v.Propietario, '') AS Propietario,
         IFNULL(gen_nombre_persona(t.Tipo_Personeria, t.ApePat, t.ApeMat, t.Nombres, t.RazSocial), '') AS Titular,
         IFNULL(f.Desc_Larga, '') AS Tarifa, IFNULL(us.Descripcion, '') AS UsoInmueble,
         IFNULL(m.Agua, 0) AS Agua, IFNULL(m.Desag, 0) AS Desag, m.FecInstala_Agua, m.FecInstala_Desg,
         IFNULL(v.Calle, '') AS Via, IFNULL(v.Num_Princ, '') AS Numeracion,
         IFNULL(v.Zona, '') AS Zona, IFNULL(v.Sector, '') AS NomSector,
         IFNULL(v.Referencia, '') AS Referencia, IFNULL(tc.Desc_Larga, '') AS MatContucc,
         IFNULL(ts.Desc_Larga, '') AS TSuelo,
         IFNULL(m.Id_Predio, '') AS Id_Predio, IFNULL(m.Id_Titular, '') AS Id_Titular,
         IFNULL(v.Id_Propietario, '') AS Id_Propietario, IFNULL(m.Id_SucAtencion, '') AS Id_SucAtencion
    FROM gen_suministros m
    LEFT JOIN gen_personas t ON t.Id_Persona = m.Id_Titular
    LEFT JOIN gen_vista_predio v ON v.Id_Predio = m.Id_Predio
    LEFT JOIN gen_predios p ON p.Id_Predio = m.Id_Predio
    LEFT JOIN fac_tarifas f ON f.Id_Tarifa = m.Id_Tarifa
    LEFT JOIN cat_usopredio us ON us.Id_Registro = m.Id_UsoInmueb
    LEFT JOIN cat_tcomun tc ON tc.Id_Registro = v.Id_TConstruccion
    LEFT JOIN cat_tcomun ts ON ts.Id_Registro = p.Id_TipoSuelo
   WHERE m.Id_Suministro = TRIM(pIdSuministro);
END
//
DELIMITER ;
