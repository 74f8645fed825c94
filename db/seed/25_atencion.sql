-- Customer service: the interaction kinds the register windows use, the
-- contact means that parameters ATC03/GEN03 (mobile numbers) and
-- ATC04/GEN02 (e-mail addresses) name, and the row of the regulator's format
-- tree that stands for no format.
--
-- Kinds "001" attention request, "002" claim (an attention request turned
-- into one), "003" emergency report: the windows use these keys, so the
-- counter of ATC04 starts after them. A kind starts unsupervised; the
-- utility names the regulator's format once its tree is loaded.
INSERT INTO atc_interacc_usuario (Id_Interaccion, Desc_Larga, Desc_Corta, Siglas, RegSunnas, OpcSunnass, Estado) VALUES
  ('001', 'SOLICITUD DE ATENCION', 'SOL. ATENCION', 'SA', 0, 'XXX', 1),
  ('002', 'RECLAMO', 'RECLAMO', 'RC', 0, 'XXX', 1),
  ('003', 'REPORTE DE EMERGENCIA', 'REP. EMERGENCIA', 'RE', 0, 'XXX', 1);
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 3) WHERE Id_Tabla = 'ATC04';

-- The mobile and e-mail means (their keys are the parameters' values).
INSERT INTO atc_medconatc_set (Id_Medio, Desc_Larga, Desc_Corta, Ancho_Max, Solo_Numero, pemitir_minusc, Estado) VALUES
  ('0000000001', 'TELEFONO CELULAR', 'CEL', 9, 1, 0, 1),
  ('0000000002', 'CORREO ELECTRONICO', 'EMAIL', 80, 0, 1, 1);

-- No format: what an unsupervised kind names ("XXX"); the kind dialog's
-- format list shows it with the regulator's formats.
INSERT INTO atc_opssunass (Id_Opcion, Formato, Mostrar, Tipo_Opcion, Descripcion, Itinerario, DiaPlazo_Solic,
                           DiaPlazo_Recla) VALUES
  ('00', 'XXX', '', 'F', 'SIN FORMATO', 0, 0, 0);

-- The presenter's conditions that parameters ATC01 (the property owner) and
-- ATC02 (the service holder) name, in the list GEN14 (the requests area
-- seeds the owner's row too: the first file loaded makes it).
INSERT IGNORE INTO cat_tcomun (Id_Registro, Id_Tabla, Codigo, Desc_Larga, Desc_Corta, Estado) VALUES
  ('0000000001', 'GEN14', '0001', 'PROPIETARIO', 'PROPIETARIO', 1),
  ('0000000002', 'GEN14', '0002', 'TITULAR DEL SERVICIO', 'TITULAR', 1);
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 2) WHERE Id_Tabla IN ('CAT00', 'GEN14');
