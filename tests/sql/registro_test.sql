-- Checks of the property view and the name functions of the registry, run by
-- the mariadb client on a loaded database: a failed check stops the script
-- with its text. Every row it makes carries a "Z" key and is removed at the end.

DELIMITER //
DROP PROCEDURE IF EXISTS prueba_afirmar//
CREATE PROCEDURE prueba_afirmar(pCondicion INT, pTexto VARCHAR(200))
BEGIN
  IF pCondicion IS NULL OR pCondicion = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = pTexto;
  END IF;
END//
DELIMITER ;

INSERT INTO gen_docident (Id_DocIdent, Desc_Corta) VALUES ('ZD1', 'DNI');
INSERT INTO gen_personas (Id_Persona, Id_DocIdentidad, NumDocumento, Tipo_Personeria, ApePat, ApeMat, Nombres, RazSocial)
VALUES ('ZPN1', 'ZD1', '40404040', 'N', ' Quispe ', '', 'Rosa', 'no se usa'),
       ('ZPJ1', NULL, NULL, 'J', 'no', 'se', 'usa', ' Agua Clara SAC ');
INSERT INTO snt_vias (Id_Via, Desc_Corta) VALUES ('ZTV1', 'JR.'), ('ZTV2', '');
INSERT INTO cat_vias (Id_Via, Id_Tipo, Descripcion) VALUES ('ZV1', 'ZTV1', 'LIMA'), ('ZV2', 'ZTV2', 'SIN TIPO');
INSERT INTO snt_zonas (Id_Zona, Desc_Corta) VALUES ('ZTZ1', 'URB.');
INSERT INTO cat_zonas (Id_Zona, Id_Tipo, Descripcion) VALUES ('ZZ1', 'ZTZ1', 'LOS PINOS');
INSERT INTO cat_sectores (Id_Sector, Desc_Larga) VALUES ('ZS1', 'SECTOR Z');
INSERT INTO cat_manzanas (Id_Manzana, Descripcion) VALUES ('ZM1', 'MZ A');
INSERT INTO gen_predios (Id_Predio, Id_Sector, Id_Zona, Id_Manzana, Id_Calle, Num_Princ, Num_Sec, Id_Propietario)
VALUES ('ZPR1', 'ZS1', 'ZZ1', 'ZM1', 'ZV1', '123', 'B', 'ZPN1'),
       -- a street without a type, no number, no zone and a legal owner
       ('ZPR2', NULL, NULL, NULL, 'ZV2', NULL, NULL, 'ZPJ1'),
       -- nothing known but the key
       ('ZPR3', NULL, NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO rhs_personal (Id_Personal, ApePat, ApeMat, Nombres)
VALUES ('ZPE1', 'Huamán', NULL, ' Luis '), ('ZPE2', NULL, NULL, NULL);

-- One row per property, the address parts joined without empty parts.
CALL prueba_afirmar((SELECT COUNT(*) FROM gen_vista_predio WHERE Id_Predio LIKE 'ZPR%') = 3,
                    'la vista de predios no da una fila por predio');
CALL prueba_afirmar((SELECT Calle = 'JR. LIMA' AND Direccion = 'JR. LIMA 123' AND Numeracion = '123 - B'
                            AND Zona = 'URB. LOS PINOS' AND Direccion_Completa = 'JR. LIMA 123 URB. LOS PINOS'
                            AND Sector = 'SECTOR Z' AND Manzana = 'MZ A'
                            AND Propietario = 'Quispe Rosa' AND Doc_Propietario = 'DNI 40404040'
                       FROM gen_vista_predio WHERE Id_Predio = 'ZPR1'),
                    'dirección o propietario de un predio completo');
CALL prueba_afirmar((SELECT Calle = 'SIN TIPO' AND Direccion = 'SIN TIPO' AND Numeracion = ''
                            AND Zona = '' AND Direccion_Completa = 'SIN TIPO'
                            AND Propietario = 'Agua Clara SAC' AND Doc_Propietario = ''
                       FROM gen_vista_predio WHERE Id_Predio = 'ZPR2'),
                    'dirección sin tipo de vía ni zona, o propietario jurídico');
CALL prueba_afirmar((SELECT Direccion = '' AND Direccion_Completa = '' AND Propietario = '' AND Distrito = ''
                       FROM gen_vista_predio WHERE Id_Predio = 'ZPR3'),
                    'un predio sin datos da textos vacíos');

-- The staff name: surnames first, trimmed; NULL for an unknown key.
CALL prueba_afirmar(rhs_nombre_personal('ZPE1') = 'Huamán Luis' AND rhs_nombre_personal(' ZPE1 ') = 'Huamán Luis'
                    AND rhs_nombre_personal('ZPE2') = '' AND rhs_nombre_personal('ZPE9') IS NULL,
                    'nombre del personal');

-- Clean-up.
DELETE FROM rhs_personal WHERE Id_Personal LIKE 'ZPE%';
DELETE FROM gen_predios WHERE Id_Predio LIKE 'ZPR%';
DELETE FROM cat_manzanas WHERE Id_Manzana = 'ZM1';
DELETE FROM cat_sectores WHERE Id_Sector = 'ZS1';
DELETE FROM cat_zonas WHERE Id_Zona = 'ZZ1';
DELETE FROM snt_zonas WHERE Id_Zona = 'ZTZ1';
DELETE FROM cat_vias WHERE Id_Via LIKE 'ZV%';
DELETE FROM snt_vias WHERE Id_Via LIKE 'ZTV%';
DELETE FROM gen_personas WHERE Id_Persona IN ('ZPN1', 'ZPJ1');
DELETE FROM gen_docident WHERE Id_DocIdent = 'ZD1';
DROP PROCEDURE prueba_afirmar;
