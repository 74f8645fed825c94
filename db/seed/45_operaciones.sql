-- Field operations and the warehouse: the reference rows every installation
-- starts with.
--   work-order types (no window maintains them): "CTR" service cut, whose
--   orders get a crew and property lines, and the other kinds of field work;
--   the work 0000000001 of every property line of a service-cut order
--   (parameter OPE02);
--   the material groups 0000000003 "tools" and 0000000004 "services" of list
--   ALM04, which the works and the budget templates never take as materials
--   (parameters ALM01 and ALM02);
--   the position 0000000001 of the vehicle drivers (parameter RHS01).
-- The codes whose keys these rows use have their counters moved past them.

INSERT INTO ope_tipo_ots (Id_Origen, Descripcion, Ancho, Titulo_Origen, Estado) VALUES
  ('CTR', 'CORTE DE SERVICIO', 0, '', 1),
  ('RCX', 'RECONEXION DE SERVICIO', 0, '', 1),
  ('INS', 'INSTALACION DE CONEXION', 0, '', 1),
  ('MNT', 'MANTENIMIENTO DE REDES Y CONEXIONES', 0, '', 1),
  ('INP', 'INSPECCION DE PREDIO', 0, '', 1);

INSERT INTO ope_trabajos (Id_Trabajo, Desc_Larga, Desc_Corta, Calc_x_Metraje, Presupuesto, Orden_Trabajo,
                          Orden_Servicio, Num_Horas_Estimadas, Num_Personas_Estimadas, Id_Tipo, Id_Servicio,
                          Requiere_material, Estado) VALUES
  ('0000000001', 'CORTE DEL SERVICIO DE AGUA POTABLE', 'CORTE DE SERVICIO', 0, 0, 1, 0, 30, 2, '', '', 0, 1);

INSERT INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000003', 'ALM04', '0001', 'HERRAMIENTAS', 'HERRAMIENTAS', 1),
  ('0000000004', 'ALM04', '0002', 'SERVICIOS', 'SERVICIOS', 1);

INSERT INTO rhs_cargos (Id_Cargo, Id_Area, Desc_Larga, Desc_Corta, Confianza, Riesgo_SST, Estado) VALUES
  ('0000000001', '', 'CONDUCTOR DE VEHICULOS', 'CONDUCTOR', 0, '', 1);

UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 1) WHERE Id_Tabla = 'OPE02';
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 2) WHERE Id_Tabla = 'ALM04';
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 4) WHERE Id_Tabla = 'CAT00';
