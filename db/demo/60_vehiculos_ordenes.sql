-- Demonstration data of the vehicle register and the work orders: the
-- vehicle catalogues (types, brands, uses, fuels and models), vehicles of
-- both branches (one at the main branch without a plate), drivers holding
-- the drivers' position of parameter RHS01 with active contracts at each
-- branch, and a few work orders of both branches, one of them a service cut
-- ("CTR"), one with a vehicle and its driver. Keys follow the counters of
-- prg_tablas found here, which move on after them.
SET @cat00 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'CAT00');
SET @veh01 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH01');
SET @veh02 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH02');
SET @veh03 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH03');
SET @veh04 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH04');
SET @veh05 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH05');
SET @veh06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'VEH06');
SET @rhs01 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'RHS01');
SET @rhs12 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'RHS12');
SET @ope06 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE06');
SET @ope09 = (SELECT IFNULL(Valor_Indice, 0) FROM prg_tablas WHERE Id_Tabla = 'OPE09');
SET @conductor = (SELECT TRIM(Valor_Parametro) FROM prg_parametros WHERE Id_Parametro = 'RHS01');

-- ---- Vehicle catalogues: each entry takes a key of CAT00 and a code of its list.
SET @camioneta = LPAD(@cat00 + 1, 10, '0'), @camion = LPAD(@cat00 + 2, 10, '0'), @moto = LPAD(@cat00 + 3, 10, '0'),
    @toyota = LPAD(@cat00 + 4, 10, '0'), @nissan = LPAD(@cat00 + 5, 10, '0'), @honda = LPAD(@cat00 + 6, 10, '0'),
    @campo = LPAD(@cat00 + 7, 10, '0'), @oficina = LPAD(@cat00 + 8, 10, '0'),
    @diesel = LPAD(@cat00 + 9, 10, '0'), @gasolina = LPAD(@cat00 + 10, 10, '0'),
    @hilux = LPAD(@cat00 + 11, 10, '0'), @cisterna = LPAD(@cat00 + 12, 10, '0'), @navara = LPAD(@cat00 + 13, 10, '0'),
    @xr150 = LPAD(@cat00 + 14, 10, '0');
INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  (@camioneta, 'VEH01', LPAD(@veh01 + 1, 4, '0'), 'CAMIONETA PICK UP', 'CAMIONETA', 1),
  (@camion, 'VEH01', LPAD(@veh01 + 2, 4, '0'), 'CAMION', 'CAMION', 1),
  (@moto, 'VEH01', LPAD(@veh01 + 3, 4, '0'), 'MOTOCICLETA', 'MOTO', 1),
  (@toyota, 'VEH02', LPAD(@veh02 + 1, 4, '0'), 'TOYOTA', 'TOYOTA', 1),
  (@nissan, 'VEH02', LPAD(@veh02 + 2, 4, '0'), 'NISSAN', 'NISSAN', 1),
  (@honda, 'VEH02', LPAD(@veh02 + 3, 4, '0'), 'HONDA', 'HONDA', 1),
  (@campo, 'VEH03', LPAD(@veh03 + 1, 4, '0'), 'OPERACIONES DE CAMPO', 'CAMPO', 1),
  (@oficina, 'VEH03', LPAD(@veh03 + 2, 4, '0'), 'GESTION ADMINISTRATIVA', 'ADMINISTRATIVO', 1),
  (@diesel, 'VEH04', LPAD(@veh04 + 1, 4, '0'), 'PETROLEO DIESEL B5', 'DIESEL', 1),
  (@gasolina, 'VEH04', LPAD(@veh04 + 2, 4, '0'), 'GASOLINA 90 OCTANOS', 'GASOLINA', 1),
  (@hilux, 'VEH05', LPAD(@veh05 + 1, 4, '0'), 'HILUX 4X4 DOBLE CABINA', 'HILUX', 1),
  (@cisterna, 'VEH05', LPAD(@veh05 + 2, 4, '0'), 'CISTERNA 3000 GALONES', 'CISTERNA', 1),
  (@navara, 'VEH05', LPAD(@veh05 + 3, 4, '0'), 'NAVARA 4X4', 'NAVARA', 1),
  (@xr150, 'VEH05', LPAD(@veh05 + 4, 4, '0'), 'XR 150 L', 'XR 150', 1);

-- ---- Vehicles: three at the main branch (the motorcycle without a plate),
-- one at the northern branch.
SET @v1 = LPAD(@veh06 + 1, 10, '0'), @v2 = LPAD(@veh06 + 2, 10, '0'), @v3 = LPAD(@veh06 + 3, 10, '0'),
    @v4 = LPAD(@veh06 + 4, 10, '0');
INSERT INTO veh_vehiculos (Id_Vehiculo, Placa, Sin_Placa, Id_Marca, Id_Tipo, Id_TipoMod, Id_Uso, Descripcion,
                           Id_Combustible, NumPasajero, Id_SucAsigna, Anio_Fabrica, Fec_Adquision, Estado) VALUES
  (@v1, 'A3F721', 0, @toyota, @camioneta, @hilux, @campo, 'CAMIONETA DE CUADRILLA DE CORTES', @diesel, 5, 'S01', 2019,
   '2019-03-14', 1),
  (@v2, 'C8K305', 0, @nissan, @camion, @cisterna, @campo, 'CAMION CISTERNA DE ABASTECIMIENTO', @diesel, 2, 'S01', 2015,
   '2015-08-02', 1),
  (@v3, '000000', 1, @honda, @moto, @xr150, @oficina, 'MOTOCICLETA DE NOTIFICADOR', @gasolina, 2, 'S01', 2022,
   '1900-01-01', 1),
  (@v4, 'B2M918', 0, @nissan, @camioneta, @navara, @campo, 'CAMIONETA DE MANTENIMIENTO DE REDES', @diesel, 5, 'S02', 2021,
   '2021-11-20', 1);

-- ---- Drivers: two at the main branch, one at the northern branch, each
-- with an active contract in the drivers' position.
SET @p1 = LPAD(@rhs01 + 1, 10, '0'), @p2 = LPAD(@rhs01 + 2, 10, '0'), @p3 = LPAD(@rhs01 + 3, 10, '0');
INSERT INTO rhs_personal (Id_Personal, Id_DocIndet, NumDoc, Id_Nacionalidad, ApePat, ApeMat, Nombres, Sexo, FecNac,
                          Id_EstCivil, Id_RegPension, Id_AdmFondo) VALUES
  (@p1, '0000000001', '41825369', '', 'QUISPE', 'HUAMAN', 'JULIO CESAR', 'M', '1983-05-21', '0000000002', '', ''),
  (@p2, '0000000001', '45102873', '', 'CONDORI', 'MAMANI', 'WILBER', 'M', '1988-10-09', '0000000001', '', ''),
  (@p3, '0000000001', '40376518', '', 'FLORES', 'TICONA', 'EDGAR', 'M', '1980-01-30', '0000000002', '', '');
INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_SucAsigna, Id_TipContrato, Id_RegLaboral, Id_VincLaboral,
                           Id_TipoTrab, Id_Area, Id_Cargo, Fec_Inicio, Fec_Fin, Id_Contrato_Renueva, Anotacion01,
                           Anotacion02, Fec_Termino_Adela, Id_MotvBaja, Estado) VALUES
  (LPAD(@rhs12 + 1, 10, '0'), @p1, 'S01', '0000000001', '0000000001', '0000000001', '0000000002', '', @conductor,
   CURDATE() - INTERVAL 400 DAY, '1900-01-01', '', 'CONDUCTOR DE CUADRILLA', '', '1900-01-01', '', 1),
  (LPAD(@rhs12 + 2, 10, '0'), @p2, 'S01', '0000000001', '0000000001', '0000000001', '0000000002', '', @conductor,
   CURDATE() - INTERVAL 150 DAY, '1900-01-01', '', 'CONDUCTOR DE CISTERNA', '', '1900-01-01', '', 1),
  (LPAD(@rhs12 + 3, 10, '0'), @p3, 'S02', '0000000001', '0000000001', '0000000001', '0000000002', '', @conductor,
   CURDATE() - INTERVAL 300 DAY, '1900-01-01', '', 'CONDUCTOR DE LA SUCURSAL NORTE', '', '1900-01-01', '', 1);

-- ---- Work orders: three at the main branch (a service cut among them, and
-- one with a vehicle and its driver), one at the northern branch.
SET @o1 = LPAD(@ope06 + 1, 10, '0'), @o2 = LPAD(@ope06 + 2, 10, '0'), @o3 = LPAD(@ope06 + 3, 10, '0'),
    @o4 = LPAD(@ope06 + 4, 10, '0');
INSERT INTO ope_ordentrabajo (Id_Orden, Origen_Orden, Suc_Atencion, Fec_Registro, Hora_Registro, UserReg, Anota01,
                              Anota02, Estado) VALUES
  (@o1, 'MNT', 'S01', CURDATE() - INTERVAL 6 DAY, 8 * 60 + 15, 'US000', 'REPARACION DE FUGA EN RED MATRIZ JR. LIMA', '', 'R'),
  (@o2, 'CTR', 'S01', CURDATE() - INTERVAL 3 DAY, 9 * 60 + 40, 'US000', 'CORTES POR DEUDA VENCIDA SECTOR 01', '', 'R'),
  (@o3, 'INP', 'S01', CURDATE() - INTERVAL 1 DAY, 15 * 60 + 5, 'US000', 'INSPECCION POR RECLAMO DE CONSUMO', '', 'R'),
  (@o4, 'INS', 'S02', CURDATE() - INTERVAL 2 DAY, 10 * 60 + 30, 'US000', 'INSTALACION DE CONEXION NUEVA', '', 'R');

INSERT INTO ope_ordentrabajo_vehiculo (Id_Registro, Id_Orden, Id_Vehiculo, Id_Operador) VALUES
  (LPAD(@ope09 + 1, 10, '0'), @o1, @v1, @p1);

UPDATE prg_tablas SET Valor_Indice = @cat00 + 14 WHERE Id_Tabla = 'CAT00';
UPDATE prg_tablas SET Valor_Indice = @veh01 + 3 WHERE Id_Tabla = 'VEH01';
UPDATE prg_tablas SET Valor_Indice = @veh02 + 3 WHERE Id_Tabla = 'VEH02';
UPDATE prg_tablas SET Valor_Indice = @veh03 + 2 WHERE Id_Tabla = 'VEH03';
UPDATE prg_tablas SET Valor_Indice = @veh04 + 2 WHERE Id_Tabla = 'VEH04';
UPDATE prg_tablas SET Valor_Indice = @veh05 + 4 WHERE Id_Tabla = 'VEH05';
UPDATE prg_tablas SET Valor_Indice = @veh06 + 4 WHERE Id_Tabla = 'VEH06';
UPDATE prg_tablas SET Valor_Indice = @rhs01 + 3 WHERE Id_Tabla = 'RHS01';
UPDATE prg_tablas SET Valor_Indice = @rhs12 + 3 WHERE Id_Tabla = 'RHS12';
UPDATE prg_tablas SET Valor_Indice = @ope06 + 4 WHERE Id_Tabla = 'OPE06';
UPDATE prg_tablas SET Valor_Indice = @ope09 + 1 WHERE Id_Tabla = 'OPE09';
