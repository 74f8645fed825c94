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
-- The counters of one interaction kind, one row per branch (every branch,
-- active or not, by its id): the branch's name, the counter's current value
-- (0 while the branch has no counter of the kind: its first correlative will
-- be 1) and the branch's id.
DROP PROCEDURE IF EXISTS atc_control_correlativo//
CREATE PROCEDURE atc_control_correlativo(pIdInteraccion VARCHAR(10))
BEGIN
  SELECT s.Desc_Larga AS Sucursal, IFNULL(c.Correlativo, 0) AS Correlativo, s.Id_Sucursal
    FROM gen_sucursal s
    LEFT JOIN atc_interacc_correlativos c
      ON c.Id_Sucursal = s.Id_Sucursal AND c.Id_Interaccion = TRIM(pIdInteraccion)
   ORDER BY s.Id_Sucursal;
END
//

-- The persons of one identity document (type and number) with each of their
-- contacts, one row per contact (a person without contacts gives one row
-- with empty contact columns): the person's key and name, then the contact's
-- key, means, means' name and value.
DROP PROCEDURE IF EXISTS atc_personas_contactos_x_docidentidad//
CREATE PROCEDURE atc_personas_contactos_x_docidentidad(pIdDocIdentidad VARCHAR(10), pNumDocumento VARCHAR(20))
BEGIN
  SELECT p.Id_Persona,
         IFNULL(gen_nombre_persona(p.Tipo_Personeria, p.ApePat, p.ApeMat, p.Nombres, p.RazSocial), '') AS Nombre,
         IFNULL(c.Id_Registro, '') AS Id_Contacto, IFNULL(c.Id_MContac, '') AS Id_MContac,
         IFNULL(m.Desc_Larga, '') AS Medio, IFNULL(c.Valor, '') AS Valor
    FROM gen_personas p
    LEFT JOIN atc_contactos c ON c.Id_Tabla = 'GEN12' AND c.Id_Vinculo = p.Id_Persona
    LEFT JOIN atc_medconatc_set m ON m.Id_Medio = c.Id_MContac
   WHERE p.Id_DocIdentidad = TRIM(pIdDocIdentidad) AND TRIM(p.NumDocumento) = TRIM(pNumDocumento)
   ORDER BY p.Id_Persona, c.Id_Registro;
END
//

-- The one save of the three interaction windows (attention request, claim,
-- emergency report): the register row and its correlative in one
-- transaction. pNuevo 1 writes a new row under a key of table code ATC10
-- drawn here (whatever key was sent); 0 modifies the row of the key sent,
-- which must exist. Either way the correlative of kind pIdTipo at the row's
-- attention branch is drawn here and written into the field of that kind
-- ("001" Id_Solicitud, "002" Id_Reclamo, "003" Id_Reporte); the other
-- fields go as sent, through the basic insert or modify. Answers one row:
-- Id_Registro and Correlativo.
-- Key and correlative belong to the transaction, so a failure anywhere
-- inside gives both back: a number may be skipped by a save that failed
-- elsewhere, but never repeats (the unique rules of 20_indices.sql back
-- this). A key "X", or no key or correlative handed out, writes nothing.
-- The row is locked first for a modify (a claim, kind "002", only while the
-- row is still an open attention request); a new row reads its branch under a
-- share lock (the branch's counter row is what serialises the saves).
DROP PROCEDURE IF EXISTS atc_grabar_interaccion//
CREATE PROCEDURE atc_grabar_interaccion(pNuevo INT, pIdTipo VARCHAR(10),
    pIdRegistro char(10),
    pIdInterelacion char(10),
    pIdSolicitud char(11),
    pIdReclamo char(11),
    pIdReporte char(11),
    pIdPersonaRegistra char(10),
    pIdSucAtencion char(3),
    pFecRegistro date,
    pHorRegistro int(11),
    pIdProridad char(10),
    pIdModalidad char(10),
    pIdSuministro char(8),
    pIdPerTitular char(10),
    pIdVincPrest char(10),
    pIdPerPresenta char(10),
    pIdDescProblema char(10),
    pBrevDescProb varchar(240),
    pIdOpcionSunass varchar(8),
    pCorreo char(10),
    pCelular char(10),
    pWhatsapp char(10),
    pIdUserReclamo char(10),
    pIdDescEmerg char(10),
    pEstado int(11),
    pNomCalleEme varchar(240),
    pRefEmergencia varchar(240),
    pIdDistReporte varchar(6),
    pIdSector char(10),
    pIdZona char(10),
    pIdVia char(10),
    pIdManzana char(10),
    pFecVcmto date,
    pHorVcmto int(11),
    pFundReclamo varchar(240),
    pPrbReclamo varchar(240),
    pEntCartilla char(1),
    pSolicorueba char(1),
    pFecInspExt date,
    pHorInspExt int(11),
    pfecCita date,
    pHorCita int(11),
    pFecNotifResol date,
    pFecReclamo date,
    pHorReclamo int(11),
    pFVReclamo date,
    pHVReclamo int(11))
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE vReclamable INT DEFAULT 0;
  DECLARE vClave VARCHAR(64);
  DECLARE vCorrelativo VARCHAR(11);
  DECLARE vTipo VARCHAR(10) DEFAULT TRIM(IFNULL(pIdTipo, ''));
  DECLARE vSolicitud CHAR(11) DEFAULT pIdSolicitud;
  DECLARE vReclamo CHAR(11) DEFAULT pIdReclamo;
  DECLARE vReporte CHAR(11) DEFAULT pIdReporte;
  DECLARE vSinClave VARCHAR(128) DEFAULT 'No se obtuvo un código nuevo para el registro; no se ha guardado.';
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF vTipo NOT IN ('001', '002', '003') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Tipo de interacción no válido';
  END IF;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;

  IF pNuevo = 1 THEN
    SELECT COUNT(*) INTO vFilas FROM gen_sucursal WHERE Id_Sucursal = TRIM(pIdSucAtencion) LOCK IN SHARE MODE;
    IF vFilas = 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La sucursal de atención no está registrada';
    END IF;
    CALL prg_tomar_indice('ATC10', vClave);
  ELSE
    SET vClave = TRIM(IFNULL(pIdRegistro, ''));
    IF vClave IN ('', 'X') THEN
      SET vClave = NULL;
    ELSE
      SELECT COUNT(*), IFNULL(MAX(TRIM(Id_Interelacion) = '001' AND Estado = 1), 0) INTO vFilas, vReclamable
        FROM atc_interaccion_registros WHERE Id_Registro = vClave FOR UPDATE;
      IF vFilas = 0 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El registro de interacción no existe';
      END IF;
      -- A claim is raised once, on an open attention request: of two claim
      -- windows on one request the second waits here for the first and then
      -- finds the row already a claim, and its correlative goes back.
      IF vTipo = '002' AND vReclamable = 0 THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Este registro no puede ser procesado como reclamo';
      END IF;
    END IF;
  END IF;
  IF vClave IS NULL OR vClave IN ('', 'X') THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vSinClave;
  END IF;

  CALL atc_siguiente_correlativo(vTipo, pIdSucAtencion, vCorrelativo);
  IF TRIM(IFNULL(vCorrelativo, '')) = '' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vSinClave;
  END IF;
  CASE vTipo
    WHEN '001' THEN SET vSolicitud = vCorrelativo;
    WHEN '002' THEN SET vReclamo = vCorrelativo;
    ELSE SET vReporte = vCorrelativo;
  END CASE;

  IF pNuevo = 1 THEN
    CALL atcinteraccionregistros_insertar(vClave, pIdInterelacion, vSolicitud, vReclamo, vReporte,
        pIdPersonaRegistra, pIdSucAtencion, pFecRegistro, pHorRegistro, pIdProridad, pIdModalidad,
        pIdSuministro, pIdPerTitular, pIdVincPrest, pIdPerPresenta, pIdDescProblema, pBrevDescProb,
        pIdOpcionSunass, pCorreo, pCelular, pWhatsapp, pIdUserReclamo, pIdDescEmerg, pEstado, pNomCalleEme,
        pRefEmergencia, pIdDistReporte, pIdSector, pIdZona, pIdVia, pIdManzana, pFecVcmto, pHorVcmto,
        pFundReclamo, pPrbReclamo, pEntCartilla, pSolicorueba, pFecInspExt, pHorInspExt, pfecCita, pHorCita,
        pFecNotifResol, pFecReclamo, pHorReclamo, pFVReclamo, pHVReclamo);
  ELSE
    CALL atcinteraccionregistros_modificar(vClave, pIdInterelacion, vSolicitud, vReclamo, vReporte,
        pIdPersonaRegistra, pIdSucAtencion, pFecRegistro, pHorRegistro, pIdProridad, pIdModalidad,
        pIdSuministro, pIdPerTitular, pIdVincPrest, pIdPerPresenta, pIdDescProblema, pBrevDescProb,
        pIdOpcionSunass, pCorreo, pCelular, pWhatsapp, pIdUserReclamo, pIdDescEmerg, pEstado, pNomCalleEme,
        pRefEmergencia, pIdDistReporte, pIdSector, pIdZona, pIdVia, pIdManzana, pFecVcmto, pHorVcmto,
        pFundReclamo, pPrbReclamo, pEntCartilla, pSolicorueba, pFecInspExt, pHorInspExt, pfecCita, pHorCita,
        pFecNotifResol, pFecReclamo, pHorReclamo, pFVReclamo, pHVReclamo);
  END IF;

  IF vPropia = 1 THEN COMMIT; END IF;
  SELECT vClave AS Id_Registro, vCorrelativo AS Correlativo;
END
//
DELIMITER ;
