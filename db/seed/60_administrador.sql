-- The reference rows of the first administrator. The user row itself, with
-- its enciphered password, is made by the installation's program
-- virl-primer-administrador, since the pass phrase belongs to each
-- installation; it links the user US000 to these rows.
--   branch "S01"                         gen_sucursal
--   area 0000000001, position 0000000002 rhs_areas, rhs_cargos (position
--                                        0000000001 is kept for the vehicle
--                                        drivers of parameter RHS01)
--   staff 0000000001 with the active contract 0000000001
--   profile "001", which may run every entry of the menu
-- The codes whose keys these rows use have their counters moved past them.

INSERT INTO gen_sucursal (Id_Sucursal, Desc_Larga, Desc_Corta, Estado) VALUES
  ('S01', 'SEDE PRINCIPAL', 'SEDE', 1);

INSERT INTO rhs_areas (Id_Area, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', 'ADMINISTRACION DEL SISTEMA', 'SISTEMAS', 1);

INSERT INTO rhs_cargos (Id_Cargo, Id_Area, Desc_Larga, Desc_Corta, Confianza, Riesgo_SST, Estado) VALUES
  ('0000000002', '0000000001', 'ADMINISTRADOR DEL SISTEMA', 'ADMINISTRADOR', 1, '', 1);

INSERT INTO rhs_personal (Id_Personal, Id_DocIndet, NumDoc, Id_Nacionalidad, ApePat, ApeMat, Nombres, Sexo, FecNac,
                          Id_EstCivil, Id_RegPension, Id_AdmFondo) VALUES
  ('0000000001', '', '', '', 'DEL', 'SISTEMA', 'ADMINISTRADOR', '', '1900-01-01', '', '', '');

INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_SucAsigna, Id_TipContrato, Id_RegLaboral, Id_VincLaboral,
                           Id_TipoTrab, Id_Area, Id_Cargo, Fec_Inicio, Fec_Fin, Id_Contrato_Renueva, Anotacion01,
                           Anotacion02, Fec_Termino_Adela, Id_MotvBaja, Estado) VALUES
  ('0000000001', '0000000001', 'S01', '', '', '', '', '0000000001', '0000000002', CURDATE(), '1900-01-01', '',
   'CONTRATO DEL ADMINISTRADOR DEL SISTEMA', '', '1900-01-01', '', 1);

INSERT INTO seg_perfiles (Id_Perfil, Desc_Larga, Desc_Corta, Anotacion, Estado) VALUES
  ('001', 'ADMINISTRADOR DEL SISTEMA', 'ADMINISTRADOR', 'TODAS LAS OPCIONES DEL MENU', 1);

-- Every entry of the menu loaded so far.
INSERT INTO seg_perfil_menu (Id_Perfil, Id_Registro)
SELECT '001', m.Id_Registro FROM prg_menu m
 WHERE NOT EXISTS (SELECT 1 FROM seg_perfil_menu x WHERE x.Id_Perfil = '001' AND x.Id_Registro = m.Id_Registro);

UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 1) WHERE Id_Tabla IN ('SEG01', 'RHS01', 'RHS12');
