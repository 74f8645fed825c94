SET NAMES utf8mb4;
-- ---- Connection requests: the texts of the request states the lists show,
-- the users' attributes of the requests' windows, and the entry of list
-- GEN14 that parameter GEN04 names (the applicant is the property's owner).
--   States: Termina 1 ends the request; "06" waits for its budget.
INSERT INTO psp_solicitudestado (Id_Estado, Descripcion, Termina) VALUES
  ('00', 'RECHAZADA', 1),
  ('01', 'REGISTRADA', 0),
  ('02', 'ADMITIDA, FACTIBILIDAD PENDIENTE', 0),
  ('03', 'FACTIBILIDAD EN EVALUACION', 0),
  ('04', 'NO FACTIBLE', 1),
  ('06', 'FACTIBLE, REQUIERE PRESUPUESTO', 0),
  ('10', 'FACTIBLE, NO REQUIERE PRESUPUESTO', 1);

--   Attributes: SOL01 admits or rejects a request; SOL02 to SOL05 register
--   the verdict of a technical, operational, commercial or legal study.
INSERT INTO seg_atributos_usuario_cab (Id_Atributo, Descripcion, Confirma_Clave, Grupo) VALUES
  ('SOL01', 'ADMITIR O RECHAZAR SOLICITUDES', 0, 'SOLICITUDES'),
  ('SOL02', 'REGISTRAR FACTIBILIDAD TECNICA', 0, 'SOLICITUDES'),
  ('SOL03', 'REGISTRAR FACTIBILIDAD OPERATIVA', 0, 'SOLICITUDES'),
  ('SOL04', 'REGISTRAR FACTIBILIDAD COMERCIAL', 0, 'SOLICITUDES'),
  ('SOL05', 'REGISTRAR FACTIBILIDAD LEGAL', 0, 'SOLICITUDES');

--   The owner's entry of GEN14 (customer service seeds the same row: the
--   first file loaded makes it).
INSERT IGNORE INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', 'GEN14', '0001', 'PROPIETARIO', 'PROPIETARIO', 1);
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 1) WHERE Id_Tabla IN ('CAT00', 'GEN14');

-- The billing concept whose price in force is one hour of one person's
-- labour in a budget (parameter PSP01). It is never billed on a receipt.
-- Its price is each installation's: a budget cannot take a work until the
-- concept has a price in force.
INSERT INTO fac_conceptos (Id_Concepto, Desc_Larga, Desc_Corta, Anotacion, Id_UndMedida, Vinc_RecServ, Orden_Recibo,
                           Tipo_Monto, Tipo, Permite_Cero, Afecto_Igv, Estado) VALUES
  ('0000000008', 'HORA HOMBRE DE MANO DE OBRA EN PRESUPUESTOS', 'HORA HOMBRE', '', '', 'N', '', 'F', 'I', 0, 1, 1);
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 8) WHERE Id_Tabla = 'FAC03';
