-- Checks of the key registry, the security procedures and the common services
-- of the database, run by the mariadb client on a loaded database: a failed
-- check stops the script with its text. Every row it makes carries a "Z" key
-- and is removed at the end; the counters it moves are put back.

DELIMITER //
DROP PROCEDURE IF EXISTS prueba_afirmar//
CREATE PROCEDURE prueba_afirmar(pCondicion INT, pTexto VARCHAR(200))
BEGIN
  IF pCondicion IS NULL OR pCondicion = 0 THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = pTexto;
  END IF;
END//

-- Whether calling a procedure fails (1) or not (0).
DROP PROCEDURE IF EXISTS prueba_falla_lista//
CREATE PROCEDURE prueba_falla_lista(pProcedimiento VARCHAR(64), pId VARCHAR(10), pLista LONGTEXT, OUT pFalla INT)
BEGIN
  DECLARE CONTINUE HANDLER FOR SQLEXCEPTION SET pFalla = 1;
  SET pFalla = 0;
  IF pProcedimiento = 'seg_actualizar_permisos' THEN
    CALL seg_actualizar_permisos(pId, pLista);
  ELSE
    CALL prg_actualizar_barra_usuario(pId, pLista);
  END IF;
END//
DELIMITER ;

-- Key registry ------------------------------------------------------------------
-- Every registered code keys a table of the database and its width fits the
-- key column; a common-code list's width fits the entries' Codigo.
SET @atc05 = (SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'ATC05');
CALL prueba_afirmar((SELECT COUNT(*) FROM prg_tablas t
                      WHERE NOT EXISTS (SELECT 1 FROM information_schema.COLUMNS c
                                         WHERE c.TABLE_SCHEMA = DATABASE() AND c.TABLE_NAME = t.NomTabla
                                           AND IF(t.NomTabla = 'cat_tcomun' AND t.Id_Tabla <> 'CAT00',
                                                  c.COLUMN_NAME = 'Codigo', c.ORDINAL_POSITION = 1)
                                           AND c.CHARACTER_MAXIMUM_LENGTH >= t.Ancho_Indice)) = 0,
                    'un código del registro no cabe en la clave de su tabla');
CALL prueba_afirmar((SELECT COUNT(*) FROM prg_tablas
                      WHERE Id_Tabla IN ('SEG01', 'SEG02', 'SEG03', 'SEG05', 'SEG06', 'SEG09', 'PRG03', 'CAT00',
                                         'CAT30', 'GEN16', 'FAC01', 'OPE09', 'PSP03', 'CJA02', 'ATC05')) = 15,
                    'faltan códigos del registro de claves');

-- Key form: prefix and zero-filled counter to the whole width; NULL when the
-- counter needs more digits than the width leaves.
CALL prueba_afirmar(prg_formatear_indice('US', 5, 1) = 'US001', 'US + 3 dígitos');
CALL prueba_afirmar(prg_formatear_indice('', 10, 42) = '0000000042', 'diez dígitos');
CALL prueba_afirmar(prg_formatear_indice('US', 5, 999) = 'US999', 'el último que cabe');
CALL prueba_afirmar(prg_formatear_indice('US', 5, 1000) IS NULL, 'desborde del ancho');
CALL prueba_afirmar(prg_formatear_indice('ABCDEF', 5, 1) IS NULL, 'prefijo más ancho que la clave');

-- A code of its own to count on.
INSERT INTO prg_tablas (Id_Tabla, Grupo, NomTabla, Ancho_Indice, Pre_Indice, Valor_Indice, Descripcion,
                        Genera_Indice, Visible_Usuario)
VALUES ('ZZZ01', 'PRUEBA', 'seg_usuarios', 4, 'Z', 997, 'PRUEBA', 1, 0);
CALL prg_generar_indice('ZZZ01');
CALL prueba_afirmar(prg_formatear_indice('Z', 4, LAST_INSERT_ID()) = 'Z998', 'la siguiente clave');
CALL prg_generar_indice('zzz01');
CALL prueba_afirmar((SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'ZZZ01') = 999,
                    'el código se reconoce en minúsculas');
-- The width used up: nothing handed out, the counter stays.
CALL prg_generar_indice('ZZZ01');
CALL prueba_afirmar((SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'ZZZ01') = 999,
                    'un código agotado no mueve su contador');
-- Inside a caller's transaction the key belongs to it: a rollback gives the
-- counter back, and the call does not commit the caller's earlier work.
UPDATE prg_tablas SET Valor_Indice = 5 WHERE Id_Tabla = 'ZZZ01';
START TRANSACTION;
UPDATE prg_tablas SET Descripcion = 'DENTRO' WHERE Id_Tabla = 'ZZZ01';
CALL prg_generar_indice('ZZZ01');
ROLLBACK;
CALL prueba_afirmar((SELECT Valor_Indice FROM prg_tablas WHERE Id_Tabla = 'ZZZ01') = 5
                    AND (SELECT Descripcion FROM prg_tablas WHERE Id_Tabla = 'ZZZ01') = 'PRUEBA',
                    'la clave no confirma la transacción de quien la pide');

-- Amount in words ---------------------------------------------------------------
CREATE TEMPORARY TABLE prueba_montos (Monto DECIMAL(24,6), Texto VARCHAR(700));
INSERT INTO prueba_montos VALUES
(123.45, 'CIENTO VEINTITRES CON 45/100 SOLES'), (0, 'CERO CON 00/100 SOLES'), (1, 'UNO CON 00/100 SOLES'),
(15, 'QUINCE CON 00/100 SOLES'), (21, 'VEINTIUNO CON 00/100 SOLES'), (100, 'CIEN CON 00/100 SOLES'),
(101, 'CIENTO UNO CON 00/100 SOLES'), (1000, 'MIL CON 00/100 SOLES'), (1001, 'MIL UNO CON 00/100 SOLES'),
(1000000, 'UN MILLON CON 00/100 SOLES'), (2000000, 'DOS MILLONES CON 00/100 SOLES'),
(21000, 'VEINTIUN MIL CON 00/100 SOLES'), (31000, 'TREINTA Y UN MIL CON 00/100 SOLES'),
(111111.11, 'CIENTO ONCE MIL CIENTO ONCE CON 11/100 SOLES'), (1100, 'MIL CIEN CON 00/100 SOLES'),
(21001021, 'VEINTIUN MILLONES MIL VEINTIUNO CON 00/100 SOLES'),
(1001000000, 'MIL UN MILLONES CON 00/100 SOLES'), (0.995, 'UNO CON 00/100 SOLES'),
(16.40, 'DIECISEIS CON 40/100 SOLES'), (-10.5, 'MENOS DIEZ CON 50/100 SOLES');
CALL prueba_afirmar((SELECT COUNT(*) FROM prueba_montos WHERE gen_monto_letras(Monto) <> Texto) = 0,
                    'monto en letras');
CALL prueba_afirmar(gen_monto_letras(1e15) IS NULL, 'monto fuera del alcance de las letras');
DROP TEMPORARY TABLE prueba_montos;

-- Correlatives of customer interactions -------------------------------------------
CALL atc_genera_correlativo_interaccion('Z01', 'Z01');
CALL atc_genera_correlativo_interaccion('Z01', 'Z01');
CALL atc_genera_correlativo_interaccion('Z02', 'Z01');
CALL prueba_afirmar((SELECT Correlativo FROM atc_interacc_correlativos
                      WHERE Id_Interaccion = 'Z01' AND Id_Sucursal = 'Z01') = 2
                    AND (SELECT Correlativo FROM atc_interacc_correlativos
                          WHERE Id_Interaccion = 'Z02' AND Id_Sucursal = 'Z01') = 1,
                    'cada tipo y sucursal numera aparte, desde 1');
-- A pair has one counter row: the insert of the program that fills the
-- missing ones at 0 passes over a pair that has one, which keeps its value.
CALL atcinteracccorrelativos_insertar('ZC00000001', 'Z01', 'Z01', 0);
CALL atc_genera_correlativo_interaccion('Z01', 'Z01');
CALL prueba_afirmar((SELECT COUNT(*) FROM atc_interacc_correlativos
                      WHERE Id_Interaccion = 'Z01' AND Id_Sucursal = 'Z01') = 1
                    AND (SELECT Correlativo FROM atc_interacc_correlativos
                          WHERE Id_Interaccion = 'Z01' AND Id_Sucursal = 'Z01') = 3,
                    'el contador del par sigue, sin otra fila');
DELETE FROM atc_interacc_correlativos WHERE Id_Interaccion IN ('Z01', 'Z02');

-- Fixture: a profile, users, staff, branches, attributes, a module with menus.
INSERT INTO seg_perfiles VALUES ('ZP1', 'PERFIL DE PRUEBA', 'PRUEBA', '', 1);
INSERT INTO seg_usuarios VALUES
('ZU001', 'ZP1', 'ZPRUEBA1', 'x', 0, 0, '2030-01-01', 'P', 'ZPE0000001', 1, 0, 'Z1', 1),
('ZU002', 'ZP1', 'ZPRUEBA2', 'x', 0, 0, '2030-01-01', 'R', 'ZPE0000004', 1, 0, 'Z1', 1);
INSERT INTO rhs_areas VALUES ('ZAR0000001', 'AREA DE PRUEBA', 'PRUEBA', 1);
INSERT INTO rhs_personal (Id_Personal, ApePat, ApeMat, Nombres) VALUES
('ZPE0000001', 'PEREZ', 'SOTO', 'JUAN'), ('ZPE0000002', 'QUISPE', 'MAMANI', 'ROSA'),
('ZPE0000003', 'ROJAS', 'VEGA', 'LUIS'), ('ZPE0000004', 'TORRES', 'DIAZ', 'ANA');
INSERT INTO rhs_contratos (Id_Contrato, Id_Personal, Id_Area, Estado) VALUES
('ZCO0000001', 'ZPE0000001', 'ZAR0000001', 1), ('ZCO0000002', 'ZPE0000002', 'ZAR0000001', 1),
('ZCO0000003', 'ZPE0000003', 'ZAR0000001', 0), ('ZCO0000004', 'ZPE0000004', 'ZAR0000001', 1);
INSERT INTO gen_sucursal VALUES ('Z01', 'SUCURSAL DE PRUEBA', 'PRUEBA', 1);
INSERT INTO seg_atributos_usuario_cab VALUES ('ZAT01', 'ATRIBUTO DE PRUEBA', 0, 'PRUEBA');

-- The person behind a user: the staff member's names, or the login name when
-- the linked record is missing.
CALL prueba_afirmar(seg_nombre_usuario('ZU001') = 'JUAN PEREZ SOTO' AND seg_nombre_usuario('ZU002') = 'ZPRUEBA2'
                    AND seg_nombre_usuario('ZU999') = '',
                    'nombre de la persona del usuario');

-- Branch and attribute grants, each once however often granted.
CALL seg_autoriza_user_sucursal('Z01', 'ZU001');
CALL seg_autoriza_user_sucursal('Z01', 'ZU001');
CALL prueba_afirmar((SELECT COUNT(*) FROM seg_suc_user WHERE Id_Sucursal = 'Z01' AND Id_User = 'ZU001') = 1,
                    'la sucursal se autoriza una vez');
CALL seg_quitar_user_sucursal('Z01', 'ZU001');
CALL prueba_afirmar(NOT EXISTS (SELECT 1 FROM seg_suc_user WHERE Id_User = 'ZU001'), 'la sucursal se quita');
CALL seg_agregar_atributo('ZAT01', 'ZU001');
CALL seg_agregar_atributo('ZAT01', 'ZU001');
CALL prueba_afirmar((SELECT COUNT(*) FROM seg_atributos_usuario_det WHERE Id_Atributo = 'ZAT01') = 1,
                    'el atributo se otorga una vez');
CALL seg_quitar_atributo('ZAT01', 'ZU001');
CALL prueba_afirmar(NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_det WHERE Id_Atributo = 'ZAT01'),
                    'el atributo se quita');

-- Failed logins add one per call.
CALL seg_registrar_ingreso_fallido_usuario('ZU001');
CALL seg_registrar_ingreso_fallido_usuario('ZU001');
CALL prueba_afirmar((SELECT Int_Fallido FROM seg_usuarios WHERE Id_User = 'ZU001') = 2, 'ingresos fallidos');

-- Entry lists: the profile's permissions and the user's toolbar become
-- exactly the listed ids, however long the list, whatever it holds.
INSERT INTO seg_perfil_menu VALUES ('ZP1', 'Z1VIEJO');
CALL seg_actualizar_permisos('ZP1', 'Z1M010101|Z1M010102|');
CALL prueba_afirmar((SELECT GROUP_CONCAT(Id_Registro ORDER BY Id_Registro) FROM seg_perfil_menu
                      WHERE Id_Perfil = 'ZP1') = 'Z1M010101,Z1M010102',
                    'los permisos son los de la lista');
-- Over 240 characters, an id twice, blanks, a last id without "|", quotes.
SET @lista = CONCAT((SELECT GROUP_CONCAT(CONCAT('Z1E', LPAD(seq, 4, '0'), '|') SEPARATOR '')
                       FROM seq_1_to_150), ' Z1E0001 |Z1''Q|Z1\\B||Z1FIN');
CALL seg_actualizar_permisos('ZP1', @lista);
CALL prueba_afirmar((SELECT COUNT(*) FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1') = 153
                    AND EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1' AND Id_Registro = 'Z1E0150')
                    AND EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1' AND Id_Registro = 'Z1''Q')
                    AND EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1' AND Id_Registro = 'Z1\\B')
                    AND EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1' AND Id_Registro = 'Z1FIN'),
                    'una lista larga llega entera');
-- A failed save changes nothing: an id too long for the column.
CALL prueba_falla_lista('seg_actualizar_permisos', 'ZP1', CONCAT('Z1M010101|', REPEAT('X', 40), '|'), @falla);
CALL prueba_afirmar(@falla = 1 AND (SELECT COUNT(*) FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1') = 153,
                    'una lista rechazada no toca los permisos');
CALL prueba_falla_lista('seg_actualizar_permisos', 'ZZZ', 'Z1M010101|', @falla);
CALL prueba_afirmar(@falla = 1 AND NOT EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZZZ'),
                    'perfil desconocido');
CALL seg_actualizar_permisos('ZP1', '');
CALL prueba_afirmar(NOT EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1'),
                    'la lista vacía deja el perfil sin permisos');

CALL prg_actualizar_barra_usuario('ZU001', 'Z1M010102|Z1M010102|');
CALL prueba_afirmar((SELECT GROUP_CONCAT(Id_Menu) FROM prg_barra WHERE Id_User = 'ZU001') = 'Z1M010102',
                    'la barra es la de la lista');
CALL prg_actualizar_barra_usuario('ZU001', '');
CALL prueba_afirmar(NOT EXISTS (SELECT 1 FROM prg_barra WHERE Id_User = 'ZU001'), 'la barra vacía');
CALL prueba_falla_lista('prg_actualizar_barra_usuario', 'ZU999', 'Z1M010102|', @falla);
CALL prueba_afirmar(@falla = 1 AND NOT EXISTS (SELECT 1 FROM prg_barra WHERE Id_User = 'ZU999'),
                    'usuario desconocido');

-- Menu trees: an entry's parent is its Id_Menu without the last two
-- characters; pads and entries without their parent hang from the root.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Libre_Acceso) VALUES
('Z1M01', 'Z1', 'M01', 'M', 'PAD', 1), ('Z1M0101', 'Z1', 'M0101', 'S', 'SUB', 1),
('Z1M010101', 'Z1', 'M010101', 'E', 'ENTRADA', 0), ('Z1M0301', 'Z1', 'M0301', 'E', 'HUERFANA', 0);
CALL prueba_afirmar(seg_padre_menu('Z1', 'M01', 'M') = 'RZ1' AND seg_padre_menu('Z1', 'M0101', 'S') = 'MZ1M01'
                    AND seg_padre_menu('Z1', 'M010101', 'E') = 'MZ1M0101'
                    AND seg_padre_menu('Z1', 'M0301', 'E') = 'RZ1',
                    'padres del árbol de menú');
CALL prueba_afirmar(seg_entrada_permitida('ZP1', 'Z1M010101', 0) = 0 AND seg_entrada_permitida('ZP1', 'Z1M0101', 1) = 1,
                    'entrada sin permiso');

-- Clean-up.
DELETE FROM prg_menu WHERE Id_Modulo = 'Z1';
DELETE FROM seg_perfil_menu WHERE Id_Perfil = 'ZP1';
DELETE FROM prg_barra WHERE Id_User LIKE 'ZU%';
DELETE FROM seg_atributos_usuario_cab WHERE Id_Atributo = 'ZAT01';
DELETE FROM gen_sucursal WHERE Id_Sucursal = 'Z01';
DELETE FROM rhs_contratos WHERE Id_Contrato LIKE 'ZCO%';
DELETE FROM rhs_personal WHERE Id_Personal LIKE 'ZPE%';
DELETE FROM rhs_areas WHERE Id_Area = 'ZAR0000001';
DELETE FROM seg_usuarios WHERE Id_User LIKE 'ZU%';
DELETE FROM seg_perfiles WHERE Id_Perfil = 'ZP1';
DELETE FROM prg_tablas WHERE Id_Tabla = 'ZZZ01';
UPDATE prg_tablas SET Valor_Indice = @atc05 WHERE Id_Tabla = 'ATC05';
DROP PROCEDURE prueba_falla_lista;
DROP PROCEDURE prueba_afirmar;
