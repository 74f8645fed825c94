DELIMITER //
-- Basic procedures written by hand: they take other arguments, another
-- condition or a check of their own, unlike the generated ones
-- (tools/generar_modelo.py leaves them out of 10_basicos.sql). Loaded after 10_basicos.sql.
-- Each carries the comment 'escrito a mano', so that the program's own
-- generator never replaces it.

-- Modules: the insert and the modify take the id, the description and the
-- state; the icon is not among them (a new module has none, a modified one
-- keeps its own).
DROP PROCEDURE IF EXISTS prgmodulos_insertar//
Create Procedure prgmodulos_insertar(pIdModulo char(2),pDescripcion varchar(240),pEstado int(11))
Comment 'escrito a mano'
Begin
Insert Into prg_modulos(Id_Modulo,Descripcion,Estado) Values (pIdModulo,pDescripcion,pEstado);
End;
//

DROP PROCEDURE IF EXISTS prgmodulos_modificar//
Create Procedure prgmodulos_modificar(pIdModulo char(2),pDescripcion varchar(240),pEstado int(11))
Comment 'escrito a mano'
Begin
Update prg_modulos Set 
Descripcion = pDescripcion,
Estado = pEstado
Where Id_Modulo = pIdModulo;
End;
//

-- Work-order types: the id, the description and the state; Ancho and
-- Titulo_Origen are not written.
DROP PROCEDURE IF EXISTS opetipoots_insertar//
Create Procedure opetipoots_insertar(pIdOrigen char(10),pDescripcion varchar(240),pEstado int(11))
Comment 'escrito a mano'
Begin
Insert Into ope_tipo_ots(Id_Origen,Descripcion,Estado) Values (pIdOrigen,pDescripcion,pEstado);
End;
//

DROP PROCEDURE IF EXISTS opetipoots_modificar//
Create Procedure opetipoots_modificar(pIdOrigen char(10),pDescripcion varchar(240),pEstado int(11))
Comment 'escrito a mano'
Begin
Update ope_tipo_ots Set 
Descripcion = pDescripcion,
Estado = pEstado
Where Id_Origen = pIdOrigen;
End;
//

-- Route lines: a sublot stands in one route (the unique index on Id_SubLote,
-- 20_indices.sql). The routes window looks before it inserts, but another
-- workstation may add the same sublot in between: that second line is
-- refused with the text the window shows, not the server's, and nothing is
-- written.
DROP PROCEDURE IF EXISTS operutasdet_insertar//
Create Procedure operutasdet_insertar(pIdRuta char(10),pIdSubLote char(10))
Comment 'escrito a mano'
Begin
DECLARE EXIT HANDLER FOR 1062
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El Registro del sublote ya esta registrado';
Insert Into ope_rutas_det(Id_Ruta,Id_SubLote) Values (pIdRuta,pIdSubLote);
End;
//

-- Budget lines: 21 of the 23 columns; Gratuito and OtTibuto are not written.
DROP PROCEDURE IF EXISTS psppresupuestodet_insertar//
Create Procedure psppresupuestodet_insertar(pIdRegistro char(10),pIdPresupuesto char(10),pIdPlantilla char(10),pIdTrabajo char(10),pIdMaterial char(6),pIdUndMed char(10),pCantidad decimal(14,3),pPrecioUnit decimal(14,2),pAfecto decimal(14,2),pInafecto decimal(14,2),pExonerado decimal(14,2),pImpuesto decimal(14,2),pTotallinea decimal(14,2),pCostoReal decimal(14,2),pPrecUnitReal decimal(14,2),pFxTarifario decimal(14,3),pFecRegistro date,pHorRegistro char(5),pIdUserRegistro char(5),pFecActualiza date,pIdTarifario char(10))
Comment 'escrito a mano'
Begin
Insert Into psp_presupuesto_det(Id_Registro,Id_Presupuesto,Id_Plantilla,Id_Trabajo,Id_Material,Id_UndMed,Cantidad,Precio_Unit,Afecto,Inafecto,Exonerado,Impuesto,Total_linea,Costo_Real,Prec_Unit_Real,Fx_Tarifario,Fec_Registro,Hor_Registro,Id_User_Registro,Fec_Actualiza,Id_Tarifario) Values (pIdRegistro,pIdPresupuesto,pIdPlantilla,pIdTrabajo,pIdMaterial,pIdUndMed,pCantidad,pPrecioUnit,pAfecto,pInafecto,pExonerado,pImpuesto,pTotallinea,pCostoReal,pPrecUnitReal,pFxTarifario,pFecRegistro,pHorRegistro,pIdUserRegistro,pFecActualiza,pIdTarifario);
End;
//

DROP PROCEDURE IF EXISTS psppresupuestodet_modificar//
Create Procedure psppresupuestodet_modificar(pIdRegistro char(10),pIdPresupuesto char(10),pIdPlantilla char(10),pIdTrabajo char(10),pIdMaterial char(6),pIdUndMed char(10),pCantidad decimal(14,3),pPrecioUnit decimal(14,2),pAfecto decimal(14,2),pInafecto decimal(14,2),pExonerado decimal(14,2),pImpuesto decimal(14,2),pTotallinea decimal(14,2),pCostoReal decimal(14,2),pPrecUnitReal decimal(14,2),pFxTarifario decimal(14,3),pFecRegistro date,pHorRegistro char(5),pIdUserRegistro char(5),pFecActualiza date,pIdTarifario char(10))
Comment 'escrito a mano'
Begin
Update psp_presupuesto_det Set 
Id_Presupuesto = pIdPresupuesto,
Id_Plantilla = pIdPlantilla,
Id_Trabajo = pIdTrabajo,
Id_Material = pIdMaterial,
Id_UndMed = pIdUndMed,
Cantidad = pCantidad,
Precio_Unit = pPrecioUnit,
Afecto = pAfecto,
Inafecto = pInafecto,
Exonerado = pExonerado,
Impuesto = pImpuesto,
Total_linea = pTotallinea,
Costo_Real = pCostoReal,
Prec_Unit_Real = pPrecUnitReal,
Fx_Tarifario = pFxTarifario,
Fec_Registro = pFecRegistro,
Hor_Registro = pHorRegistro,
Id_User_Registro = pIdUserRegistro,
Fec_Actualiza = pFecActualiza,
Id_Tarifario = pIdTarifario
Where Id_Registro = pIdRegistro;
End;
//

-- Vehicles: every column, found by Id_Vehiculo alone. The plate is a second
-- key column (the work order finds a vehicle by it) but it can be corrected,
-- or set to "000000" by "Sin Placa", on an existing vehicle: with the plate in
-- the condition such a change would find no row and be lost.
DROP PROCEDURE IF EXISTS vehvehiculos_modificar//
Create Procedure vehvehiculos_modificar(pIdVehiculo char(10),pPlaca varchar(6),pSinPlaca int(11),pIdMarca char(10),pIdTipo char(10),pIdTipoMod char(10),pIdUso char(10),pDescripcion varchar(240),pIdCombustible char(10),pNumPasajero int(11),pIdSucAsigna char(3),pAnioFabrica int(11),pFecAdquision date,pEstado int(11))
Comment 'escrito a mano'
Begin
Update veh_vehiculos Set 
Placa = pPlaca,
Sin_Placa = pSinPlaca,
Id_Marca = pIdMarca,
Id_Tipo = pIdTipo,
Id_TipoMod = pIdTipoMod,
Id_Uso = pIdUso,
Descripcion = pDescripcion,
Id_Combustible = pIdCombustible,
NumPasajero = pNumPasajero,
Id_SucAsigna = pIdSucAsigna,
Anio_Fabrica = pAnioFabrica,
Fec_Adquision = pFecAdquision,
Estado = pEstado
Where Id_Vehiculo = pIdVehiculo;
End;
//

-- Users: every column, found by Id_User alone. The login name is a second key
-- column (the login finds a user by it) but the user dialog may correct it on
-- an existing user: with the name in the condition such a change would find
-- no row and be lost while the call still reported success.
DROP PROCEDURE IF EXISTS segusuarios_modificar//
Create Procedure segusuarios_modificar(pIdUser char(5),pIdPerfil char(3),pNombreUser varchar(20),pClaveUser varchar(200),pSuperUsuario int(11),pCambiaClave int(11),pFechaVcmtoclave date,pTipoUser char(1),pIdPersonal char(10),pBitacora int(11),pIntFallido int(11),pIdModulo char(2),pEstado int(11))
Comment 'escrito a mano'
Begin
Update seg_usuarios Set 
Id_Perfil = pIdPerfil,
Nombre_User = pNombreUser,
Clave_User = pClaveUser,
Super_Usuario = pSuperUsuario,
Cambia_Clave = pCambiaClave,
Fecha_Vcmto_clave = pFechaVcmtoclave,
Tipo_User = pTipoUser,
Id_Personal = pIdPersonal,
Bitacora = pBitacora,
Int_Fallido = pIntFallido,
Id_Modulo = pIdModulo,
Estado = pEstado
Where Id_User = pIdUser;
End;
//

-- Contracts: a member has at most one active contract. The member's row is
-- locked first, so that two inserts for one member take turns; the check then
-- reads the latest committed rows under lock (read committed: no gap locks,
-- so inserts for other members are never held up beyond a row's own lock).
-- A second active contract is refused and nothing is written.
DROP PROCEDURE IF EXISTS rhscontratos_insertar//
Create Procedure rhscontratos_insertar(pIdContrato char(10),pIdPersonal char(10),pIdSucAsigna char(3),pIdTipContrato char(10),pIdRegLaboral char(10),pIdVincLaboral char(10),pIdTipoTrab char(10),pIdArea char(10),pIdCargo char(10),pFecInicio date,pFecFin date,pIdContratoRenueva char(10),pAnotacion01 varchar(240),pAnotacion02 varchar(240),pFecTerminoAdela date,pIdMotvBaja char(10),pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  IF pEstado = 1 THEN
    SELECT COUNT(*) INTO vFilas FROM rhs_personal WHERE Id_Personal = pIdPersonal FOR UPDATE;
    SELECT COUNT(*) INTO vFilas FROM rhs_contratos WHERE Id_Personal = pIdPersonal AND Estado = 1 FOR UPDATE;
    IF vFilas > 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El trabajador ya tiene un contrato activo';
    END IF;
  END IF;
  Insert Into rhs_contratos(Id_Contrato,Id_Personal,Id_SucAsigna,Id_TipContrato,Id_RegLaboral,Id_VincLaboral,Id_TipoTrab,Id_Area,Id_Cargo,Fec_Inicio,Fec_Fin,Id_Contrato_Renueva,Anotacion01,Anotacion02,Fec_Termino_Adela,Id_MotvBaja,Estado) Values (pIdContrato,pIdPersonal,pIdSucAsigna,pIdTipContrato,pIdRegLaboral,pIdVincLaboral,pIdTipoTrab,pIdArea,pIdCargo,pFecInicio,pFecFin,pIdContratoRenueva,pAnotacion01,pAnotacion02,pFecTerminoAdela,pIdMotvBaja,pEstado);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Persons: one person per document type and number. The type's row is locked
-- first, so that two inserts of one type take turns and the second sees the
-- first; a document already registered is refused and nothing is written.
-- A row without a number holds no document and is never refused.
DROP PROCEDURE IF EXISTS genpersonas_insertar//
Create Procedure genpersonas_insertar(pIdPersona char(10),pIdDocIdentidad char(10),pNumDocumento varchar(20),pTipoPersoneria char(1),pApePat varchar(40),pApeMat varchar(40),pNombres varchar(50),pRazSocial varchar(130),pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE vDoc VARCHAR(240) DEFAULT '';
  DECLARE vMensaje VARCHAR(128) DEFAULT '';
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT IFNULL(MAX(TRIM(Desc_Corta)), '') INTO vDoc FROM gen_docident WHERE Id_DocIdent = pIdDocIdentidad FOR UPDATE;
  SELECT COUNT(*) INTO vFilas FROM gen_personas
   WHERE Id_DocIdentidad = pIdDocIdentidad AND TRIM(NumDocumento) = TRIM(pNumDocumento) FOR UPDATE;
  IF vFilas > 0 AND TRIM(IFNULL(pNumDocumento, '')) <> '' THEN
    SET vMensaje = CONCAT('El ', vDoc, ' ', TRIM(pNumDocumento), ' ya ha sido registrado');
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = vMensaje;
  END IF;
  Insert Into gen_personas(Id_Persona,Id_DocIdentidad,NumDocumento,Tipo_Personeria,ApePat,ApeMat,Nombres,RazSocial,Estado) Values (pIdPersona,pIdDocIdentidad,pNumDocumento,pTipoPersoneria,pApePat,pApeMat,pNombres,pRazSocial,pEstado);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Concept prices: a concept has at most one price in force. The concept's row
-- is locked first, so that two inserts for one concept (two workstations)
-- take turns; a new row in force while the concept still has one is refused
-- and nothing is written.
DROP PROCEDURE IF EXISTS facconceptosmontos_insertar//
Create Procedure facconceptosmontos_insertar(pIdRegistro char(10),pIdConcepto char(10),pAfecto decimal(18,6),pInafecto decimal(18,6),pExonerado decimal(18,6),pGratuito decimal(18,6),pIGV decimal(18,6),pTotal decimal(18,6),pFecInicio date,pFecFin date,pAnotacion varchar(240),pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  IF pEstado = 1 THEN
    SELECT COUNT(*) INTO vFilas FROM fac_conceptos WHERE Id_Concepto = pIdConcepto FOR UPDATE;
    SELECT COUNT(*) INTO vFilas FROM fac_conceptos_montos WHERE Id_Concepto = pIdConcepto AND Estado = 1 FOR UPDATE;
    IF vFilas > 0 THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El concepto ya tiene un precio vigente';
    END IF;
  END IF;
  Insert Into fac_conceptos_montos(Id_Registro,Id_Concepto,Afecto,Inafecto,Exonerado,Gratuito,IGV,Total,Fec_Inicio,Fec_Fin,Anotacion,Estado) Values (pIdRegistro,pIdConcepto,pAfecto,pInafecto,pExonerado,pGratuito,pIGV,pTotal,pFecInicio,pFecFin,pAnotacion,pEstado);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Billing runs: approval is for good; a run in "C" keeps its state whatever
-- state the record written back carries (its other columns are written).
DROP PROCEDURE IF EXISTS facciclosprogramacion_modificar//
Create Procedure facciclosprogramacion_modificar(pIdRegistro char(10),pIdCiclo char(10),pIdPeriodo char(6),pFecInicio date,pFecCierre date,pFecMedInicio date,pFecMedFinal date,pFecEmision date,pFecVencm date,pFecRegistro date,pUserGenera char(5),pEstado varchar(2))
Comment 'escrito a mano'
Begin
Update fac_ciclos_programacion Set 
Id_Ciclo = pIdCiclo,
Id_Periodo = pIdPeriodo,
Fec_Inicio = pFecInicio,
Fec_Cierre = pFecCierre,
Fec_MedInicio = pFecMedInicio,
Fec_MedFinal = pFecMedFinal,
Fec_Emision = pFecEmision,
Fec_Vencm = pFecVencm,
Fec_Registro = pFecRegistro,
User_Genera = pUserGenera,
Estado = IF(Estado = 'C', 'C', pEstado)
Where Id_Registro = pIdRegistro;
End;
//

-- Tariff schedules: a branch has at most one active schedule, since
-- pre-billing prices each connection by the one schedule of its branch. The
-- branch's row is locked first, so that two saves for one branch take turns
-- and the second sees the first; a second active schedule is refused and
-- nothing is written (fac_tarifario_activo_unico, 60_facturacion.sql).
DROP PROCEDURE IF EXISTS factarifarios_insertar//
Create Procedure factarifarios_insertar(pIdTarifario char(10),pIdSucursal char(3),pDescLarga varchar(120),pDescCorta varchar(30),pResolSunass varchar(40),pFecInicio date,pFecFin date,pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL fac_tarifario_activo_unico(pIdTarifario, pIdSucursal, pEstado);
  Insert Into fac_tarifarios(Id_Tarifario,Id_Sucursal,Desc_Larga,Desc_Corta,Resol_Sunass,Fec_Inicio,Fec_Fin,Estado) Values (pIdTarifario,pIdSucursal,pDescLarga,pDescCorta,pResolSunass,pFecInicio,pFecFin,pEstado);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

DROP PROCEDURE IF EXISTS factarifarios_modificar//
Create Procedure factarifarios_modificar(pIdTarifario char(10),pIdSucursal char(3),pDescLarga varchar(120),pDescCorta varchar(30),pResolSunass varchar(40),pFecInicio date,pFecFin date,pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL fac_tarifario_activo_unico(pIdTarifario, pIdSucursal, pEstado);
  Update fac_tarifarios Set 
  Id_Sucursal = pIdSucursal,
  Desc_Larga = pDescLarga,
  Desc_Corta = pDescCorta,
  Resol_Sunass = pResolSunass,
  Fec_Inicio = pFecInicio,
  Fec_Fin = pFecFin,
  Estado = pEstado
  Where Id_Tarifario = pIdTarifario;
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Tariff details: a schedule prices a tariff once, since pre-billing takes
-- the one detail of the connection's tariff. The schedule's row is locked
-- first, so that two saves in one schedule take turns; a second detail of
-- the tariff is refused and nothing is written (fac_detalle_tarifa_unico,
-- 60_facturacion.sql).
DROP PROCEDURE IF EXISTS factarifariosdetalle_insertar//
Create Procedure factarifariosdetalle_insertar(pIdRegistro char(10),pIdTarifario char(10),pIdTarifa char(10),pCargoFijo decimal(18,6),pfactorvma decimal(18,6),pVma decimal(18,6),pPorcdesgue decimal(14,2),pmtAsigna decimal(18,6))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL fac_detalle_tarifa_unico(pIdRegistro, pIdTarifario, pIdTarifa);
  Insert Into fac_tarifarios_detalle(Id_Registro,Id_Tarifario,Id_Tarifa,Cargo_Fijo,factor_vma,Vma,Porc_desgue,mtAsigna) Values (pIdRegistro,pIdTarifario,pIdTarifa,pCargoFijo,pfactorvma,pVma,pPorcdesgue,pmtAsigna);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

DROP PROCEDURE IF EXISTS factarifariosdetalle_modificar//
Create Procedure factarifariosdetalle_modificar(pIdRegistro char(10),pIdTarifario char(10),pIdTarifa char(10),pCargoFijo decimal(18,6),pfactorvma decimal(18,6),pVma decimal(18,6),pPorcdesgue decimal(14,2),pmtAsigna decimal(18,6))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  CALL fac_detalle_tarifa_unico(pIdRegistro, pIdTarifario, pIdTarifa);
  Update fac_tarifarios_detalle Set 
  Id_Tarifario = pIdTarifario,
  Id_Tarifa = pIdTarifa,
  Cargo_Fijo = pCargoFijo,
  factor_vma = pfactorvma,
  Vma = pVma,
  Porc_desgue = pPorcdesgue,
  mtAsigna = pmtAsigna
  Where Id_Registro = pIdRegistro;
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Consumption blocks: a new block starts at or above the highest end of
-- its detail's blocks, so that no volume is charged twice. The detail's row
-- is locked first, so that two workstations adding blocks to one detail
-- take turns and the second sees the first's end.
DROP PROCEDURE IF EXISTS factarifariosdetallebloque_insertar//
Create Procedure factarifariosdetallebloque_insertar(pIdRegistro char(10),pIdDetalle char(10),pRangoInicio decimal(14,3),pRangoFin decimal(14,3),pAguaPotable decimal(18,6),pSaneamiento decimal(18,6))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE vMayor DECIMAL(14,3) DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT COUNT(*) INTO vFilas FROM fac_tarifarios_detalle WHERE Id_Registro = pIdDetalle FOR UPDATE;
  SELECT IFNULL(MAX(Rango_Fin), 0) INTO vMayor FROM fac_tarifarios_detalle_bloque WHERE Id_Detalle = pIdDetalle FOR UPDATE;
  IF IFNULL(pRangoInicio, 0) < vMayor THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Error de ingreso de inicio de rango';
  END IF;
  Insert Into fac_tarifarios_detalle_bloque(Id_Registro,Id_Detalle,Rango_Inicio,Rango_Fin,Agua_Potable,Saneamiento) Values (pIdRegistro,pIdDetalle,pRangoInicio,pRangoFin,pAguaPotable,pSaneamiento);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Service connections: the connection row and the installation of its meter
-- (gen_instalar_medidor, 55_registro.sql) are written together or not at all.
-- A new connection installs its meter; an edited one installs a meter only
-- when it differs from the one stored, and the replaced meter stays as it is.
-- A connection without a meter is written alone.
DROP PROCEDURE IF EXISTS gensuministros_insertar//
Create Procedure gensuministros_insertar(pIdSuministro char(8),pIdMedidor char(10),pIdPredio char(10),pIdTitular char(10),pIdSucAtencion char(3),pIdTipoCatTf char(10),pIdCatTf char(10),pIdTarifa char(10),pIdUsoInmueb varchar(9),pSujetoVMA int(11),pFecInstalaAgua date,pFecInstalaDesg date,pFecInicioServ date,pIdUserAlta char(5),pIdUserBaja char(5),pFecBajaServ date,pIdMovBaja char(10),pAgua int(11),pDesag int(11),pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  Insert Into gen_suministros(Id_Suministro,Id_Medidor,Id_Predio,Id_Titular,Id_SucAtencion,Id_TipoCatTf,Id_CatTf,Id_Tarifa,Id_UsoInmueb,Sujeto_VMA,FecInstala_Agua,FecInstala_Desg,FecInicio_Serv,Id_User_Alta,Id_User_Baja,Fec_Baja_Serv,Id_MovBaja,Agua,Desag,Estado) Values (pIdSuministro,pIdMedidor,pIdPredio,pIdTitular,pIdSucAtencion,pIdTipoCatTf,pIdCatTf,pIdTarifa,pIdUsoInmueb,pSujetoVMA,pFecInstalaAgua,pFecInstalaDesg,pFecInicioServ,pIdUserAlta,pIdUserBaja,pFecBajaServ,pIdMovBaja,pAgua,pDesag,pEstado);
  IF TRIM(IFNULL(pIdMedidor, '')) <> '' THEN
    CALL gen_instalar_medidor(pIdMedidor);
  END IF;
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

DROP PROCEDURE IF EXISTS gensuministros_modificar//
Create Procedure gensuministros_modificar(pIdSuministro char(8),pIdMedidor char(10),pIdPredio char(10),pIdTitular char(10),pIdSucAtencion char(3),pIdTipoCatTf char(10),pIdCatTf char(10),pIdTarifa char(10),pIdUsoInmueb varchar(9),pSujetoVMA int(11),pFecInstalaAgua date,pFecInstalaDesg date,pFecInicioServ date,pIdUserAlta char(5),pIdUserBaja char(5),pFecBajaServ date,pIdMovBaja char(10),pAgua int(11),pDesag int(11),pEstado int(11))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE vAnterior VARCHAR(10) DEFAULT '';
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  SELECT COUNT(*), IFNULL(MAX(TRIM(Id_Medidor)), '') INTO vFilas, vAnterior
    FROM gen_suministros WHERE Id_Suministro = pIdSuministro FOR UPDATE;
  IF vFilas > 0 AND TRIM(IFNULL(pIdMedidor, '')) <> '' AND TRIM(pIdMedidor) <> vAnterior THEN
    CALL gen_instalar_medidor(pIdMedidor);
  END IF;
Update gen_suministros Set 
Id_Medidor = pIdMedidor,
Id_Predio = pIdPredio,
Id_Titular = pIdTitular,
Id_SucAtencion = pIdSucAtencion,
Id_TipoCatTf = pIdTipoCatTf,
Id_CatTf = pIdCatTf,
Id_Tarifa = pIdTarifa,
Id_UsoInmueb = pIdUsoInmueb,
Sujeto_VMA = pSujetoVMA,
FecInstala_Agua = pFecInstalaAgua,
FecInstala_Desg = pFecInstalaDesg,
FecInicio_Serv = pFecInicioServ,
Id_User_Alta = pIdUserAlta,
Id_User_Baja = pIdUserBaja,
Fec_Baja_Serv = pFecBajaServ,
Id_MovBaja = pIdMovBaja,
Agua = pAgua,
Desag = pDesag,
Estado = pEstado
Where Id_Suministro = pIdSuministro;
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Meters: a meter installed at a property (state 2) stays installed; only the
-- service connection moves a meter into that state, and nothing moves it out.
-- A dialog opened before the installation and saved after it would otherwise
-- put the meter back in stock, to be installed a second time.
DROP PROCEDURE IF EXISTS catmedidores_modificar//
Create Procedure catmedidores_modificar(pIdMedidor char(10),pSerieFabricante varchar(30),pCodInterno varchar(30),pIdMarca char(10),pIdModelo char(10),pAnio int(11),pIdSucursalAlm char(3),pEstado int(11))
Comment 'escrito a mano'
Begin
Update cat_medidores Set 
Serie_Fabricante = pSerieFabricante,
Cod_Interno = pCodInterno,
Id_Marca = pIdMarca,
Id_Modelo = pIdModelo,
Anio = pAnio,
Id_Sucursal_Alm = pIdSucursalAlm,
Estado = IF(Estado = 2, 2, pEstado)
Where Id_Medidor = pIdMedidor;
End;
//

-- Series: the last correlative is the issuing procedures' alone. An edit
-- writes every other column and keeps the stored Correlativo whatever the
-- record carries, so a dialog left open while documents were issued never
-- moves the number back (the argument stays, as every modify takes all
-- columns).
DROP PROCEDURE IF EXISTS ctbseries_modificar//
Create Procedure ctbseries_modificar(pIdSerie char(10),pIdDocumento char(10),pIdSucursal char(3),pSerie char(4),pCorrelativo int(11),pDescripcion varchar(160),pEstado int(11))
Comment 'escrito a mano'
Begin
Update ctb_series Set 
Id_Documento = pIdDocumento,
Id_Sucursal = pIdSucursal,
Serie = pSerie,
Descripcion = pDescripcion,
Estado = pEstado
Where Id_Serie = pIdSerie;
End;
//

-- Regulator format tree: the whole tree in the order of its ids, so that a
-- format comes before its titles, a title before its subtitles and a
-- subtitle before its options.
DROP PROCEDURE IF EXISTS atcopssunass_listado//
Create Procedure atcopssunass_listado()
Comment 'escrito a mano'
Begin
Select * from atc_opssunass Order By Id_Opcion;
End;
//

-- Interaction counters: one row per kind and branch (unique in
-- 20_indices.sql). A pair that another workstation made meanwhile is passed
-- over, and its counter keeps its value.
DROP PROCEDURE IF EXISTS atcinteracccorrelativos_insertar//
Create Procedure atcinteracccorrelativos_insertar(pIdRegistro char(10),pIdInteraccion char(10),pIdSucursal char(3),pCorrelativo int(11))
Comment 'escrito a mano'
Begin
Insert Into atc_interacc_correlativos(Id_Registro,Id_Interaccion,Id_Sucursal,Correlativo) Values (pIdRegistro,pIdInteraccion,pIdSucursal,pCorrelativo)
  On Duplicate Key Update Id_Registro = Id_Registro;
End;
//
-- Requests: every column, but a save of the request window ("01") never
-- goes over a request that has meanwhile left "01" (admitted or rejected
-- from another workstation): that would undo the admission. Other state
-- changes (the verdicts' re-evaluation) pass. The request's row is locked
-- for the check and the write.
DROP PROCEDURE IF EXISTS pspsolicitudes_modificar//
Create Procedure pspsolicitudes_modificar(pIdSolicitud char(10),pFecPresenta date,pIdTipoSol char(10),pIdSucursal char(3),pSinPredio int(11),pIdPredio char(10),pIdPerSolicita char(10),pIdCorreo char(10),pIdCelular char(10),pIdVincSolProp char(10),pIdTServ char(10),pContenido varchar(240),pAnotacion varchar(240),pEstado varchar(2))
Comment 'escrito a mano'
Begin
DECLARE vPropia INT DEFAULT 0;
DECLARE vEstado VARCHAR(2);
DECLARE vTipo CHAR(10);
DECLARE EXIT HANDLER FOR SQLEXCEPTION
BEGIN
  IF vPropia = 1 THEN ROLLBACK; END IF;
  RESIGNAL;
END;
IF @@in_transaction = 0 THEN
  SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
  START TRANSACTION;
  SET vPropia = 1;
END IF;
CALL psp_bloquear_solicitud(pIdSolicitud, vEstado, vTipo);
IF TRIM(IFNULL(pEstado, '')) = '01' AND vEstado IS NOT NULL AND vEstado <> '01' THEN
  SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El estado de la solictud ya no permite la modificación';
END IF;
Update psp_solicitudes Set 
Fec_Presenta = pFecPresenta,
Id_TipoSol = pIdTipoSol,
Id_Sucursal = pIdSucursal,
Sin_Predio = pSinPredio,
Id_Predio = pIdPredio,
Id_Per_Solicita = pIdPerSolicita,
Id_Correo = pIdCorreo,
Id_Celular = pIdCelular,
Id_Vinc_Sol_Prop = pIdVincSolProp,
Id_TServ = pIdTServ,
Contenido = pContenido,
Anotacion = pAnotacion,
Estado = pEstado
Where Id_Solicitud = pIdSolicitud;
IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Cash desks: a user has at most one open desk, and only a cashier (a grant
-- of the attribute CJA01) opens one. The user's row is locked first, so that
-- two openings by one user (two sessions) take turns and the second sees the
-- first desk; the checks then read the latest committed rows. A refused
-- opening writes nothing. A desk inserted in another state is not checked.
DROP PROCEDURE IF EXISTS cjacajas_insertar//
Create Procedure cjacajas_insertar(pIdCaja char(10),pIdUser char(5),pFechaApertura date,pHoraApertura int(11),pMontoApertura decimal(14,2),pFechaCierre date,pHoraCierre int(11),pMontoCierre decimal(14,2),pEstado varchar(2))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vFilas INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  IF TRIM(IFNULL(pEstado, '')) = 'A' THEN
    SELECT COUNT(*) INTO vFilas FROM seg_usuarios WHERE Id_User = TRIM(pIdUser) FOR UPDATE;
    IF NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_det
                    WHERE Id_Atributo = 'CJA01' AND Id_Usuario = TRIM(pIdUser)) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'EL usuario no tiene atributo de cajero, no puede aperturar caja';
    END IF;
    IF EXISTS (SELECT 1 FROM cja_cajas WHERE Id_User = TRIM(pIdUser) AND Estado = 'A') THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El usuario actual tiene ya una caja aperturada';
    END IF;
  END IF;
  Insert Into cja_cajas(Id_Caja,Id_User,Fecha_Apertura,Hora_Apertura,Monto_Apertura,Fecha_Cierre,Hora_Cierre,Monto_Cierre,Estado) Values (pIdCaja,pIdUser,pFechaApertura,pHoraApertura,pMontoApertura,pFechaCierre,pHoraCierre,pMontoCierre,pEstado);
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Cash desks: a closed desk is never written again. The closing (the state
-- "C") takes the desk's lock as every payment does, so that a payment of the
-- cashier's other session waits for it or comes after it and is refused; the
-- closing amount must then still be the summary's total over every means of
-- payment: when a payment came in after the cashier confirmed the summary,
-- the desk stays open and the cashier closes again over the new summary.
DROP PROCEDURE IF EXISTS cjacajas_modificar//
Create Procedure cjacajas_modificar(pIdCaja char(10),pIdUser char(5),pFechaApertura date,pHoraApertura int(11),pMontoApertura decimal(14,2),pFechaCierre date,pHoraCierre int(11),pMontoCierre decimal(14,2),pEstado varchar(2))
Comment 'escrito a mano'
Begin
  DECLARE vPropia INT DEFAULT 0;
  DECLARE vEstado VARCHAR(2) DEFAULT NULL;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    RESIGNAL;
  END;
  IF @@in_transaction = 0 THEN
    SET TRANSACTION ISOLATION LEVEL READ COMMITTED;
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  IF TRIM(IFNULL(pEstado, '')) = 'C' THEN
    CALL cja_bloquear_caja(pIdCaja);
    IF cja_total_resumen_caja(pIdCaja) <> IFNULL(pMontoCierre, 0) THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El resumen de caja ha cambiado, vuelva a realizar el cierre';
    END IF;
  ELSE
    SELECT Estado INTO vEstado FROM cja_cajas WHERE Id_Caja = pIdCaja FOR UPDATE;
    IF TRIM(IFNULL(vEstado, '')) = 'C' THEN
      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La caja no se encuentra aperturada';
    END IF;
  END IF;
  Update cja_cajas Set
  Id_User = pIdUser,
  Fecha_Apertura = pFechaApertura,
  Hora_Apertura = pHoraApertura,
  Monto_Apertura = pMontoApertura,
  Fecha_Cierre = pFechaCierre,
  Hora_Cierre = pHoraCierre,
  Monto_Cierre = pMontoCierre,
  Estado = pEstado
  Where Id_Caja = pIdCaja;
  IF vPropia = 1 THEN COMMIT; END IF;
End;
//

-- Vehicle lines of a work order. A vehicle, and an operator, stands once in
-- an order (the unique keys of the table). The vehicle window checks its own
-- copy of the lines first; a line another workstation added meanwhile is
-- refused here with the same words the window uses, not the server's text.
DROP PROCEDURE IF EXISTS opeordentrabajovehiculo_insertar//
Create Procedure opeordentrabajovehiculo_insertar(pIdRegistro char(10),pIdOrden char(10),pIdVehiculo char(10),pIdOperador char(10))
Comment 'escrito a mano'
Begin
DECLARE vTexto TEXT DEFAULT '';
DECLARE EXIT HANDLER FOR 1062
BEGIN
  GET DIAGNOSTICS CONDITION 1 vTexto = MESSAGE_TEXT;
  IF LOCATE('ix_Orden_Vehiculo', vTexto) > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El vehiculo ya esta asigando en esta orden';
  ELSEIF LOCATE('ix_Orden_Operador', vTexto) > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El operario seleccionado ya esta asigando em esta orden';
  END IF;
  RESIGNAL;
END;
Insert Into ope_ordentrabajo_vehiculo(Id_Registro,Id_Orden,Id_Vehiculo,Id_Operador) Values (pIdRegistro,pIdOrden,pIdVehiculo,pIdOperador);
End;
//
-- Crew lines of a work order. A person stands once in an order's crew (the
-- unique key of the table). The cut-order window checks its own copy first;
-- a person another workstation added meanwhile is refused here with the
-- window's words, not the server's text.
DROP PROCEDURE IF EXISTS opeordentrabajopersonal_insertar//
Create Procedure opeordentrabajopersonal_insertar(pIdRegistro char(10),pIdOrden char(10),pIdRegTrabOrd char(10),pIdPersonal char(10),pJfCuadrilla int(11))
Comment 'escrito a mano'
Begin
DECLARE vTexto TEXT DEFAULT '';
DECLARE EXIT HANDLER FOR 1062
BEGIN
  GET DIAGNOSTICS CONDITION 1 vTexto = MESSAGE_TEXT;
  IF LOCATE('ix_Orden_Personal', vTexto) > 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La persona seleccionada ya esta registrado en esta orden';
  END IF;
  RESIGNAL;
END;
Insert Into ope_ordentrabajo_personal(Id_Registro,Id_Orden,Id_RegTrabOrd,Id_Personal,Jf_Cuadrilla) Values (pIdRegistro,pIdOrden,pIdRegTrabOrd,pIdPersonal,pJfCuadrilla);
End;
//
DELIMITER ;
