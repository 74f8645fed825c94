DELIMITER //
-- Security: users of a profile, branches and attributes of a user, staff
-- without a user, failed logins, the audit log of a user, open sessions,
-- remote close orders, the profiles' menu permissions, the users' quick-access
-- toolbar, and the internal messages.

-- The name of the person behind a user: for a staff member his given names
-- and surnames ("JUAN PEREZ SOTO"), for a collection agent its business name;
-- the login name when the linked record is missing.
DROP FUNCTION IF EXISTS seg_nombre_usuario//
CREATE FUNCTION seg_nombre_usuario(pIdUser VARCHAR(10))
RETURNS VARCHAR(800) READS SQL DATA
BEGIN
  DECLARE vNombre VARCHAR(800);
  SELECT NULLIF(TRIM(IF(u.Tipo_User = 'R',
                        (SELECT a.Razon_Social FROM cja_agentes a WHERE a.Id_Agente = u.Id_Personal LIMIT 1),
                        (SELECT CONCAT_WS(' ', NULLIF(TRIM(p.Nombres), ''), NULLIF(TRIM(p.ApePat), ''),
                                          NULLIF(TRIM(p.ApeMat), ''))
                           FROM rhs_personal p WHERE p.Id_Personal = u.Id_Personal LIMIT 1))), '')
    INTO vNombre
    FROM seg_usuarios u WHERE u.Id_User = pIdUser LIMIT 1;
  IF vNombre IS NULL THEN
    SELECT TRIM(Nombre_User) INTO vNombre FROM seg_usuarios WHERE Id_User = pIdUser LIMIT 1;
  END IF;
  RETURN IFNULL(vNombre, '');
END
//

-- Users and their rights --------------------------------------------------------

-- The users of a profile (the procedure bears this name), by login name:
-- Id_User, Nombre_User, NomApe (the person's names), Super_Usuario,
-- Cambia_Clave, Fecha_Vcmto_clave, Estado. The password is not among them.
DROP PROCEDURE IF EXISTS seg_usuarios_x_periodo//
CREATE PROCEDURE seg_usuarios_x_periodo(pIdPerfil VARCHAR(10))
BEGIN
  SELECT u.Id_User, u.Nombre_User, seg_nombre_usuario(u.Id_User) AS NomApe, u.Super_Usuario,
         u.Cambia_Clave, u.Fecha_Vcmto_clave, u.Estado
    FROM seg_usuarios u
   WHERE u.Id_Perfil = TRIM(pIdPerfil)
   ORDER BY u.Nombre_User;
END
//

-- Staff members with an active contract (Estado 1) and no user linked to them
-- (a user of link type other than "R" whose Id_Personal is theirs, active or
-- not): Id_Personal, ApeNom (surnames first), Id_Area and Desc_Area of the
-- active contract's area; by area and name. Should a member hold two active
-- contracts, the latest started one counts.
DROP PROCEDURE IF EXISTS seg_personal_activo_sin_usuario//
CREATE PROCEDURE seg_personal_activo_sin_usuario()
BEGIN
  SELECT p.Id_Personal,
         gen_nombre_persona('N', p.ApePat, p.ApeMat, p.Nombres, NULL) AS ApeNom,
         c.Id_Area,
         IFNULL(a.Desc_Larga, '') AS Desc_Area
    FROM rhs_personal p
    JOIN rhs_contratos c
      ON c.Id_Contrato = (SELECT c2.Id_Contrato FROM rhs_contratos c2
                           WHERE c2.Id_Personal = p.Id_Personal AND c2.Estado = 1
                           ORDER BY c2.Fec_Inicio DESC, c2.Id_Contrato DESC LIMIT 1)
    LEFT JOIN rhs_areas a ON a.Id_Area = c.Id_Area
   WHERE NOT EXISTS (SELECT 1 FROM seg_usuarios u
                      WHERE u.Id_Personal = p.Id_Personal AND IFNULL(u.Tipo_User, '') <> 'R')
   ORDER BY Desc_Area, ApeNom;
END
//

-- Every branch with the user's access: Id_Sucursal, Desc_Larga, Acceso ("1"
-- the user may log into it, "0" not) and the branch's Estado; by branch id.
DROP PROCEDURE IF EXISTS seg_sucursales_x_usuarios//
CREATE PROCEDURE seg_sucursales_x_usuarios(pIdUser VARCHAR(10))
BEGIN
  SELECT s.Id_Sucursal, s.Desc_Larga,
         IF(EXISTS (SELECT 1 FROM seg_suc_user x
                     WHERE x.Id_Sucursal = s.Id_Sucursal AND x.Id_User = TRIM(pIdUser)), '1', '0') AS Acceso,
         s.Estado
    FROM gen_sucursal s
   ORDER BY s.Id_Sucursal;
END
//

-- The user may log into the branch (granting twice keeps one row). An unknown
-- branch or user is refused.
DROP PROCEDURE IF EXISTS seg_autoriza_user_sucursal//
CREATE PROCEDURE seg_autoriza_user_sucursal(pIdSucursal VARCHAR(10), pIdUser VARCHAR(10))
BEGIN
  IF NOT EXISTS (SELECT 1 FROM gen_sucursal WHERE Id_Sucursal = TRIM(pIdSucursal)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La sucursal no está registrada';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM seg_usuarios WHERE Id_User = TRIM(pIdUser)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El usuario no está registrado';
  END IF;
  INSERT INTO seg_suc_user (Id_Sucursal, Id_User) VALUES (TRIM(pIdSucursal), TRIM(pIdUser))
      ON DUPLICATE KEY UPDATE Id_User = Id_User;
END
//

-- The user may no longer log into the branch.
DROP PROCEDURE IF EXISTS seg_quitar_user_sucursal//
CREATE PROCEDURE seg_quitar_user_sucursal(pIdSucursal VARCHAR(10), pIdUser VARCHAR(10))
BEGIN
  DELETE FROM seg_suc_user WHERE Id_Sucursal = TRIM(pIdSucursal) AND Id_User = TRIM(pIdUser);
END
//

-- One more recorded failed login for the user, in one statement, so that
-- workstations failing at the same moment each count.
DROP PROCEDURE IF EXISTS seg_registrar_ingreso_fallido_usuario//
CREATE PROCEDURE seg_registrar_ingreso_fallido_usuario(pIdUser VARCHAR(10))
BEGIN
  UPDATE seg_usuarios SET Int_Fallido = IFNULL(Int_Fallido, 0) + 1 WHERE Id_User = TRIM(pIdUser);
END
//

-- Whether the user holds the attribute: one row, Permitir "1" or "0".
DROP PROCEDURE IF EXISTS seg_verificar_atributo_usuario//
CREATE PROCEDURE seg_verificar_atributo_usuario(pIdAtributo VARCHAR(10), pIdUser VARCHAR(10))
BEGIN
  SELECT IF(EXISTS (SELECT 1 FROM seg_atributos_usuario_det
                     WHERE Id_Atributo = TRIM(pIdAtributo) AND Id_Usuario = TRIM(pIdUser)), '1', '0') AS Permitir;
END
//

-- Every attribute with the user's grant: Id_Atributo, Descripcion, Permitido
-- ("1" granted, "0" not), Confirma_Clave, Grupo; by attribute id.
DROP PROCEDURE IF EXISTS seg_atributos_x_usuario//
CREATE PROCEDURE seg_atributos_x_usuario(pIdUser VARCHAR(10))
BEGIN
  SELECT c.Id_Atributo, c.Descripcion,
         IF(EXISTS (SELECT 1 FROM seg_atributos_usuario_det d
                     WHERE d.Id_Atributo = c.Id_Atributo AND d.Id_Usuario = TRIM(pIdUser)), '1', '0') AS Permitido,
         c.Confirma_Clave, c.Grupo
    FROM seg_atributos_usuario_cab c
   ORDER BY c.Id_Atributo;
END
//

-- Grants the attribute to the user (granting twice keeps one row). An unknown
-- attribute or user is refused.
DROP PROCEDURE IF EXISTS seg_agregar_atributo//
CREATE PROCEDURE seg_agregar_atributo(pIdAtributo VARCHAR(10), pIdUser VARCHAR(10))
BEGIN
  IF NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_cab WHERE Id_Atributo = TRIM(pIdAtributo)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El atributo no está registrado';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM seg_usuarios WHERE Id_User = TRIM(pIdUser)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El usuario no está registrado';
  END IF;
  INSERT INTO seg_atributos_usuario_det (Id_Atributo, Id_Usuario)
  SELECT TRIM(pIdAtributo), TRIM(pIdUser) FROM DUAL
   WHERE NOT EXISTS (SELECT 1 FROM seg_atributos_usuario_det
                      WHERE Id_Atributo = TRIM(pIdAtributo) AND Id_Usuario = TRIM(pIdUser));
END
//

-- Withdraws the attribute from the user.
DROP PROCEDURE IF EXISTS seg_quitar_atributo//
CREATE PROCEDURE seg_quitar_atributo(pIdAtributo VARCHAR(10), pIdUser VARCHAR(10))
BEGIN
  DELETE FROM seg_atributos_usuario_det WHERE Id_Atributo = TRIM(pIdAtributo) AND Id_Usuario = TRIM(pIdUser);
END
//

-- Audit log and sessions ----------------------------------------------------------

-- One row per audit entry written in the user's sessions, newest first, with
-- its session, the session's workstation and the entry's period (that of the
-- entry's date; the calendar names it, or the same wording when the date lies
-- outside the calendar).
DROP PROCEDURE IF EXISTS seg_bitacora_x_usuario_periodo//
CREATE PROCEDURE seg_bitacora_x_usuario_periodo(pIdUser VARCHAR(10))
BEGIN
  SELECT DATE_FORMAT(b.Fecha, '%Y%m') AS Id_Periodo,
         IFNULL((SELECT c.Per_Largo FROM prg_calendario c WHERE c.Fecha = b.Fecha LIMIT 1),
                prg_nombre_periodo(b.Fecha, 1)) AS Per_Largo,
         s.Id_Sesion, IFNULL(e.Descripcion, s.Id_Estacion) AS Descripcion,
         s.Fec_Ingreso, s.Hor_Ingreso, s.Fec_Salida, s.Hor_Salida, s.Estado AS Est_Sesion,
         b.Fecha, b.Hora,
         IFNULL((SELECT a.Descricpion FROM seg_acciones_bitacora a WHERE a.Id_Accion = b.Id_Accion LIMIT 1),
                b.Id_Accion) AS Desc_Accion,
         b.Anotacion, b.Id_Registro
    FROM seg_bitacora b
    JOIN seg_sesiones s ON s.Id_Sesion = b.Id_Sesion
    LEFT JOIN seg_estaciones e ON e.Id_Estacion = s.Id_Estacion
   WHERE s.Id_User = TRIM(pIdUser)
   ORDER BY Id_Periodo DESC, b.Id_Registro DESC;
END
//

-- The users a message can be sent to: the active ones, by name: Id_User,
-- Nombre_User, NomApe, and Estado as text, "CONECTADO" while the user has an
-- open session and "DESCONECTADO" otherwise.
DROP PROCEDURE IF EXISTS seg_usuarios_activos//
CREATE PROCEDURE seg_usuarios_activos()
BEGIN
  SELECT u.Id_User, u.Nombre_User, seg_nombre_usuario(u.Id_User) AS NomApe,
         IF(EXISTS (SELECT 1 FROM seg_sesiones s WHERE s.Id_User = u.Id_User AND s.Estado = 1),
            'CONECTADO', 'DESCONECTADO') AS Estado
    FROM seg_usuarios u
   WHERE u.Estado = 1
   ORDER BY NomApe, u.Nombre_User;
END
//

-- The open sessions (Estado 1): Id_Sesion, Id_Estacion, Id_User, the
-- workstation's Descripcion and the user's login name NomUser; by workstation.
DROP PROCEDURE IF EXISTS seg_estaciones_sesiones_activas//
CREATE PROCEDURE seg_estaciones_sesiones_activas()
BEGIN
  SELECT s.Id_Sesion, s.Id_Estacion, s.Id_User, IFNULL(e.Descripcion, s.Id_Estacion) AS Descripcion,
         IFNULL(TRIM(u.Nombre_User), s.Id_User) AS NomUser
    FROM seg_sesiones s
    LEFT JOIN seg_estaciones e ON e.Id_Estacion = s.Id_Estacion
    LEFT JOIN seg_usuarios u ON u.Id_User = s.Id_User
   WHERE s.Estado = 1
   ORDER BY Descripcion, s.Id_Sesion;
END
//

-- The close orders aimed at the session that the target has not accepted yet
-- (Vigente 1 and Estado 1), oldest first: Id_Orden.
DROP PROCEDURE IF EXISTS seg_verificar_orden_cierre//
CREATE PROCEDURE seg_verificar_orden_cierre(pIdSesion VARCHAR(10))
BEGIN
  SELECT o.Id_Orden
    FROM seg_ordencierre o
   WHERE o.Id_Sesion_Cerrar = TRIM(pIdSesion) AND o.Vigente = 1 AND o.Estado = 1
   ORDER BY o.Id_Orden;
END
//

-- One close order as its notice shows it: NomEnvia (the sender's name),
-- Mensaje_Cierre, Id_Orden.
DROP PROCEDURE IF EXISTS seg_cargar_orden_cierre//
CREATE PROCEDURE seg_cargar_orden_cierre(pIdOrden VARCHAR(10))
BEGIN
  SELECT seg_nombre_usuario(o.Id_User) AS NomEnvia, o.Mensaje_Cierre, o.Id_Orden
    FROM seg_ordencierre o
   WHERE o.Id_Orden = TRIM(pIdOrden);
END
//

-- Menu trees -------------------------------------------------------------------
-- The permissions window and the toolbar set-up show the menu as a tree, one
-- row per node, parents before their children:
--   Id_Menu      the node's key: "R" + module id for a module's root, "M" +
--                the entry's Id_Registro for a menu entry; the entry lists
--                that these windows send back are made of these Id_Registro
--                (the key without its first letter)
--   Descripcion  the module's name or the entry's Texto_Mostrar
--   tipo         "T" for a root, else the entry's Tipo_Menu
--   Id_Padre     the parent node's key (empty for a root)
--   Icono        the module's or the entry's icon file
--   Id_Linea     the row's number in the tree, 1, 2, 3 ..., so that every node
--                has an icon number of its own
-- An entry's parent is the entry of the same module whose Id_Menu is its own
-- Id_Menu without the last two characters ("M0102" hangs from "M01"); pads
-- (Tipo_Menu "M"), and entries whose parent is not stored, hang from their
-- module's root, so that every stored entry can be granted. Modules are those
-- of prg_modulos, and any module that entries name without a row there. The
-- rows come module by module, each node followed by its subtree, siblings in
-- the order of Id_Linea and then Id_Menu, as the menu bar shows them.

-- The parent node's key of a menu entry.
DROP FUNCTION IF EXISTS seg_padre_menu//
CREATE FUNCTION seg_padre_menu(pIdModulo VARCHAR(10), pIdMenu VARCHAR(30), pTipo VARCHAR(1))
RETURNS VARCHAR(40) READS SQL DATA
BEGIN
  DECLARE vPadre VARCHAR(32);
  IF pTipo <> 'M' AND CHAR_LENGTH(TRIM(pIdMenu)) > 2 THEN
    SELECT MIN(p.Id_Registro) INTO vPadre
      FROM prg_menu p
     WHERE p.Id_Modulo = pIdModulo
       AND TRIM(p.Id_Menu) = LEFT(TRIM(pIdMenu), CHAR_LENGTH(TRIM(pIdMenu)) - 2);
  END IF;
  RETURN IF(vPadre IS NULL, CONCAT('R', pIdModulo), CONCAT('M', vPadre));
END
//

-- Whether a profile may run an entry: a free-access entry, or one the
-- profile's permissions list.
DROP FUNCTION IF EXISTS seg_entrada_permitida//
CREATE FUNCTION seg_entrada_permitida(pIdPerfil VARCHAR(10), pIdRegistro VARCHAR(32), pLibre INT)
RETURNS INT READS SQL DATA
BEGIN
  RETURN IFNULL(pLibre, 0) = 1
      OR EXISTS (SELECT 1 FROM seg_perfil_menu WHERE Id_Perfil = pIdPerfil AND Id_Registro = pIdRegistro);
END
//

-- The whole menu, with Acceso "1" on the entries ("E") that the profile's
-- permissions hold and "0" on every other node.
DROP PROCEDURE IF EXISTS permisos_x_perfil//
CREATE PROCEDURE permisos_x_perfil(pIdPerfil VARCHAR(10))
BEGIN
  WITH RECURSIVE
  modulos AS (
    SELECT Id_Modulo, Descripcion, IFNULL(Icono, '') AS Icono FROM prg_modulos
    UNION
    SELECT DISTINCT e.Id_Modulo, CONCAT('MODULO ', e.Id_Modulo), '' FROM prg_menu e
     WHERE NOT EXISTS (SELECT 1 FROM prg_modulos x WHERE x.Id_Modulo = e.Id_Modulo)),
  nodos AS (
    SELECT e.Id_Registro, e.Id_Modulo, e.Tipo_Menu, e.Texto_Mostrar, IFNULL(e.Icono, '') AS Icono,
           seg_padre_menu(e.Id_Modulo, e.Id_Menu, e.Tipo_Menu) AS Id_Padre,
           CONCAT(LPAD(IFNULL(TRIM(e.Id_Linea), ''), 3, '0'), TRIM(e.Id_Menu)) AS Paso
      FROM prg_menu e),
  arbol AS (
    SELECT n.Id_Registro, n.Id_Modulo, n.Tipo_Menu, n.Texto_Mostrar, n.Icono, n.Id_Padre,
           CAST(n.Paso AS CHAR(2000)) AS Ruta
      FROM nodos n WHERE n.Id_Padre = CONCAT('R', n.Id_Modulo)
    UNION ALL
    SELECT n.Id_Registro, n.Id_Modulo, n.Tipo_Menu, n.Texto_Mostrar, n.Icono, n.Id_Padre,
           CONCAT(a.Ruta, '/', n.Paso)
      FROM nodos n JOIN arbol a ON n.Id_Padre = CONCAT('M', a.Id_Registro))
  SELECT t.Id_Menu, t.Descripcion, t.tipo, t.Id_Padre, t.Acceso, t.Icono,
         CAST(ROW_NUMBER() OVER (ORDER BY t.Modulo, CAST(t.Ruta AS BINARY)) AS CHAR) AS Id_Linea
    FROM (SELECT CONCAT('R', m.Id_Modulo) AS Id_Menu, m.Descripcion, 'T' AS tipo, '' AS Id_Padre,
                 '0' AS Acceso, m.Icono, m.Id_Modulo AS Modulo, '' AS Ruta
            FROM modulos m
          UNION ALL
          SELECT CONCAT('M', a.Id_Registro), a.Texto_Mostrar, a.Tipo_Menu, a.Id_Padre,
                 IF(a.Tipo_Menu = 'E' AND EXISTS (SELECT 1 FROM seg_perfil_menu pm
                                                   WHERE pm.Id_Perfil = TRIM(pIdPerfil)
                                                     AND pm.Id_Registro = a.Id_Registro), '1', '0'),
                 a.Icono, a.Id_Modulo, a.Ruta
            FROM arbol a) t
   ORDER BY t.Modulo, CAST(t.Ruta AS BINARY);
END
//

-- The user's visible menu, with Seleccion "1" on the entries that are on his
-- toolbar (prg_barra) and "0" on every other node. Visible are the entries
-- his profile may run (free-access or permitted), the pads and submenus
-- above them, and the roots of the modules that hold any.
DROP PROCEDURE IF EXISTS prg_barra_super_x_usuario//
CREATE PROCEDURE prg_barra_super_x_usuario(pIdUser VARCHAR(10))
BEGIN
  DECLARE vPerfil VARCHAR(10);
  SET vPerfil = (SELECT Id_Perfil FROM seg_usuarios WHERE Id_User = TRIM(pIdUser) LIMIT 1);
  WITH RECURSIVE
  modulos AS (
    SELECT Id_Modulo, Descripcion, IFNULL(Icono, '') AS Icono FROM prg_modulos
    UNION
    SELECT DISTINCT e.Id_Modulo, CONCAT('MODULO ', e.Id_Modulo), '' FROM prg_menu e
     WHERE NOT EXISTS (SELECT 1 FROM prg_modulos x WHERE x.Id_Modulo = e.Id_Modulo)),
  nodos AS (
    SELECT e.Id_Registro, e.Id_Modulo, e.Tipo_Menu, e.Texto_Mostrar, IFNULL(e.Icono, '') AS Icono,
           e.Libre_Acceso, seg_padre_menu(e.Id_Modulo, e.Id_Menu, e.Tipo_Menu) AS Id_Padre,
           CONCAT(LPAD(IFNULL(TRIM(e.Id_Linea), ''), 3, '0'), TRIM(e.Id_Menu)) AS Paso
      FROM prg_menu e),
  arbol AS (
    SELECT n.Id_Registro, n.Id_Modulo, n.Tipo_Menu, n.Texto_Mostrar, n.Icono, n.Libre_Acceso, n.Id_Padre,
           CAST(n.Paso AS CHAR(2000)) AS Ruta
      FROM nodos n WHERE n.Id_Padre = CONCAT('R', n.Id_Modulo)
    UNION ALL
    SELECT n.Id_Registro, n.Id_Modulo, n.Tipo_Menu, n.Texto_Mostrar, n.Icono, n.Libre_Acceso, n.Id_Padre,
           CONCAT(a.Ruta, '/', n.Paso)
      FROM nodos n JOIN arbol a ON n.Id_Padre = CONCAT('M', a.Id_Registro)),
  visibles AS (
    SELECT a.Id_Modulo, a.Ruta FROM arbol a
     WHERE a.Tipo_Menu = 'E' AND seg_entrada_permitida(vPerfil, a.Id_Registro, a.Libre_Acceso))
  SELECT t.Id_Menu, t.Descripcion, t.tipo, t.Id_Padre, t.Seleccion, t.Icono,
         CAST(ROW_NUMBER() OVER (ORDER BY t.Modulo, CAST(t.Ruta AS BINARY)) AS CHAR) AS Id_Linea
    FROM (SELECT CONCAT('R', m.Id_Modulo) AS Id_Menu, m.Descripcion, 'T' AS tipo, '' AS Id_Padre,
                 '0' AS Seleccion, m.Icono, m.Id_Modulo AS Modulo, '' AS Ruta
            FROM modulos m
           WHERE EXISTS (SELECT 1 FROM visibles v WHERE v.Id_Modulo = m.Id_Modulo)
          UNION ALL
          SELECT CONCAT('M', a.Id_Registro), a.Texto_Mostrar, a.Tipo_Menu, a.Id_Padre,
                 IF(a.Tipo_Menu = 'E' AND EXISTS (SELECT 1 FROM prg_barra b
                                                   WHERE b.Id_User = TRIM(pIdUser)
                                                     AND b.Id_Menu = a.Id_Registro), '1', '0'),
                 a.Icono, a.Id_Modulo, a.Ruta
            FROM arbol a
           WHERE EXISTS (SELECT 1 FROM visibles v
                          WHERE v.Id_Modulo = a.Id_Modulo
                            AND (v.Ruta = a.Ruta OR LEFT(v.Ruta, CHAR_LENGTH(a.Ruta) + 1) = CONCAT(a.Ruta, '/')))) t
   ORDER BY t.Modulo, CAST(t.Ruta AS BINARY);
END
//

-- Entry lists ------------------------------------------------------------------
-- An entry list is "id|id|...|" of any length: each id trimmed, empty pieces
-- skipped, a last id without its "|" taken too, an id listed twice kept once.
-- The ids go into the temporary table tmp_lista_entradas of this connection.
DROP PROCEDURE IF EXISTS seg_partir_lista//
CREATE PROCEDURE seg_partir_lista(pLista LONGTEXT, pLargoMaximo INT)
BEGIN
  DECLARE vLargo BIGINT DEFAULT CHAR_LENGTH(IFNULL(pLista, ''));
  DECLARE vPos BIGINT DEFAULT 1;
  DECLARE vFin BIGINT;
  DECLARE vId VARCHAR(1000);
  DROP TEMPORARY TABLE IF EXISTS tmp_lista_entradas;
  CREATE TEMPORARY TABLE tmp_lista_entradas (
    Orden INT NOT NULL,
    Id VARCHAR(255) NOT NULL,
    PRIMARY KEY (Id)
  ) DEFAULT CHARSET = utf8mb4 COLLATE = utf8mb4_bin;
  WHILE vPos <= vLargo DO
    SET vFin = LOCATE('|', pLista, vPos);
    IF vFin = 0 THEN
      SET vFin = vLargo + 1;
    END IF;
    SET vId = TRIM(SUBSTRING(pLista, vPos, vFin - vPos));
    IF vId <> '' THEN
      IF CHAR_LENGTH(vId) > pLargoMaximo THEN
        SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'La lista contiene un identificador de menú demasiado largo';
      END IF;
      INSERT IGNORE INTO tmp_lista_entradas (Orden, Id) VALUES (vPos, vId);
    END IF;
    SET vPos = vFin + 1;
  END WHILE;
END
//

-- The profile's permissions become exactly the entries of the list (an empty
-- list leaves none), all at once or not at all. An unknown profile is refused.
DROP PROCEDURE IF EXISTS seg_actualizar_permisos//
CREATE PROCEDURE seg_actualizar_permisos(pIdPerfil VARCHAR(10), pLista LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_lista_entradas;
    RESIGNAL;
  END;
  IF NOT EXISTS (SELECT 1 FROM seg_perfiles WHERE Id_Perfil = TRIM(pIdPerfil)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El perfil no está registrado';
  END IF;
  CALL seg_partir_lista(pLista, 32);
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  DELETE FROM seg_perfil_menu WHERE Id_Perfil = TRIM(pIdPerfil);
  INSERT INTO seg_perfil_menu (Id_Perfil, Id_Registro)
  SELECT TRIM(pIdPerfil), Id FROM tmp_lista_entradas ORDER BY Orden;
  IF vPropia = 1 THEN COMMIT; END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_lista_entradas;
END
//

-- The user's toolbar becomes exactly the entries of the list, over all
-- modules (an empty list leaves none), all at once or not at all. An unknown
-- user is refused.
DROP PROCEDURE IF EXISTS prg_actualizar_barra_usuario//
CREATE PROCEDURE prg_actualizar_barra_usuario(pIdUser VARCHAR(10), pLista LONGTEXT)
BEGIN
  DECLARE vPropia INT DEFAULT 0;
  DECLARE EXIT HANDLER FOR SQLEXCEPTION
  BEGIN
    IF vPropia = 1 THEN ROLLBACK; END IF;
    DROP TEMPORARY TABLE IF EXISTS tmp_lista_entradas;
    RESIGNAL;
  END;
  IF NOT EXISTS (SELECT 1 FROM seg_usuarios WHERE Id_User = TRIM(pIdUser)) THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'El usuario no está registrado';
  END IF;
  CALL seg_partir_lista(pLista, 30);
  IF @@in_transaction = 0 THEN
    START TRANSACTION;
    SET vPropia = 1;
  END IF;
  DELETE FROM prg_barra WHERE Id_User = TRIM(pIdUser);
  INSERT INTO prg_barra (Id_Menu, Id_User)
  SELECT Id, TRIM(pIdUser) FROM tmp_lista_entradas ORDER BY Orden;
  IF vPropia = 1 THEN COMMIT; END IF;
  DROP TEMPORARY TABLE IF EXISTS tmp_lista_entradas;
END
//

-- Internal messages --------------------------------------------------------------

-- One message as its reader sees it: Remitente (the sender's name),
-- User_Remite (his login name), Fec_Emision, Hor_Emision, Estacion_Origen (the
-- description of the workstation it was sent from), titulo, Mensaje.
DROP PROCEDURE IF EXISTS msj_obtener_mensaje//
CREATE PROCEDURE msj_obtener_mensaje(pIdMensaje VARCHAR(10))
BEGIN
  SELECT seg_nombre_usuario(m.Id_User_Origen) AS Remitente,
         IFNULL(TRIM(u.Nombre_User), m.Id_User_Origen) AS User_Remite,
         m.Fec_Emision, m.Hor_Emision,
         IFNULL(e.Descripcion, m.Id_Estacion_Origen) AS Estacion_Origen,
         m.Titulo AS titulo, m.Mensaje, m.Id_Mensaje
    FROM prg_mensajes m
    LEFT JOIN seg_usuarios u ON u.Id_User = m.Id_User_Origen
    LEFT JOIN seg_estaciones e ON e.Id_Estacion = m.Id_Estacion_Origen
   WHERE m.Id_Mensaje = TRIM(pIdMensaje);
END
//

-- The user's unread messages (Estado 1), oldest first: Id_Mensaje, Titulo,
-- Fec_Emision, Hor_Emision.
DROP PROCEDURE IF EXISTS mensajes_sin_leer_usuario//
CREATE PROCEDURE mensajes_sin_leer_usuario(pIdUser VARCHAR(10))
BEGIN
  SELECT m.Id_Mensaje, m.Titulo, m.Fec_Emision, m.Hor_Emision
    FROM prg_mensajes m
   WHERE m.Id_User_Destino = TRIM(pIdUser) AND m.Estado = 1
   ORDER BY m.Fec_Emision, m.Hor_Emision, m.Id_Mensaje;
END
//
DELIMITER ;
