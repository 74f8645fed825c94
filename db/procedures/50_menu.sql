DELIMITER //
-- The menu: what a user receives, the entries of a module for the menu
-- editor, and the buttons of a user's quick-access toolbar.
--
-- The stored entries (prg_menu) carry no parent and no bar number. Parent,
-- bar number and access follow from the stored entries by one rule:
--
--   parent  MPadre is the entry's Id_Menu without its last two characters
--           ("M0102" is under "M01", "M010203" under "M0102"); a pad ("M")
--           has none and reads blank.
--   bar     OPCION is the entry's rank, 1, 2, 3 ..., among the entries of
--           its module that have the same parent, ordered by Id_Linea and
--           then Id_Menu (an empty Id_Linea, as the seeded pads have, first).
--   access  Acceso is 1 for pads and submenus; for an executable entry ("E")
--           1 when it is free (Libre_Acceso 1) or the user's profile has it
--           among its permissions (seg_perfil_menu, by Id_Registro), else 0:
--           seg_entrada_permitida, the test the toolbar set-up uses as well.
--   order   parents first, in tree order: module by module ("00", the common
--           module, first), each pad followed by its entries, each entry by
--           its own, siblings in bar order.
--
-- A user receives the entries of the common module and of the active modules
-- (Estado 1) that hang from a pad through pads and submenus: an entry whose
-- parent is not stored has no popup to go in and is left out, and so is a
-- common entry "M00" + module id that would switch to a module not active.

-- The access flag of one entry for a profile, by the rule above.
DROP FUNCTION IF EXISTS prg_menu_acceso//
CREATE FUNCTION prg_menu_acceso(pIdPerfil char(3), pIdRegistro varchar(32), pTipoMenu char(1), pLibreAcceso int)
RETURNS int
READS SQL DATA
BEGIN
  RETURN IF(pTipoMenu IN ('M', 'S') OR seg_entrada_permitida(pIdPerfil, pIdRegistro, pLibreAcceso), 1, 0);
END
//

-- The user's menu, all modules together: Id_Modulo, Id_Menu, Tipo_Menu,
-- Texto_Mostrar, Comando, Icono, OPCION (text), MPadre, Acceso (number).
DROP PROCEDURE IF EXISTS prg_menu_total_usuario//
CREATE PROCEDURE prg_menu_total_usuario(pIdUser char(5))
BEGIN
  DECLARE vPerfil char(3);
  SET vPerfil = (SELECT Id_Perfil FROM seg_usuarios WHERE Id_User = pIdUser LIMIT 1);

  WITH RECURSIVE arbol AS (
    SELECT m.Id_Registro, m.Id_Modulo, TRIM(m.Id_Menu) AS Id_Menu, m.Tipo_Menu, m.Texto_Mostrar, m.Comando,
           m.Libre_Acceso, m.Icono,
           LPAD(IFNULL(TRIM(m.Id_Linea), ''), 3, '0') AS Linea,
           CAST('' AS CHAR(30)) AS MPadre,
           CAST(CONCAT(LPAD(IFNULL(TRIM(m.Id_Linea), ''), 3, '0'), TRIM(m.Id_Menu)) AS CHAR(2000)) AS Ruta
      FROM prg_menu m
      LEFT JOIN prg_modulos d ON d.Id_Modulo = m.Id_Modulo
     WHERE m.Tipo_Menu = 'M' AND (m.Id_Modulo = '00' OR d.Estado = 1)
    UNION ALL
    SELECT h.Id_Registro, h.Id_Modulo, TRIM(h.Id_Menu), h.Tipo_Menu, h.Texto_Mostrar, h.Comando,
           h.Libre_Acceso, h.Icono,
           LPAD(IFNULL(TRIM(h.Id_Linea), ''), 3, '0'),
           p.Id_Menu,
           CONCAT(p.Ruta, '/', LPAD(IFNULL(TRIM(h.Id_Linea), ''), 3, '0'), TRIM(h.Id_Menu))
      FROM arbol p
      JOIN prg_menu h ON h.Id_Modulo = p.Id_Modulo
                     AND CHAR_LENGTH(TRIM(h.Id_Menu)) = CHAR_LENGTH(p.Id_Menu) + 2
                     AND LEFT(TRIM(h.Id_Menu), CHAR_LENGTH(p.Id_Menu)) = p.Id_Menu
     WHERE p.Tipo_Menu IN ('M', 'S') AND h.Tipo_Menu IN ('S', 'E')
  )
  SELECT a.Id_Modulo, a.Id_Menu, a.Tipo_Menu, a.Texto_Mostrar, a.Comando, a.Icono,
         CAST(ROW_NUMBER() OVER (PARTITION BY a.Id_Modulo, a.MPadre ORDER BY a.Linea, a.Id_Menu) AS CHAR) AS OPCION,
         a.MPadre,
         prg_menu_acceso(vPerfil, a.Id_Registro, a.Tipo_Menu, a.Libre_Acceso) AS Acceso
    FROM arbol a
   WHERE NOT EXISTS (SELECT 1 FROM prg_modulos x
                      WHERE a.Id_Modulo = '00' AND CHAR_LENGTH(a.Id_Menu) = 5 AND LEFT(a.Id_Menu, 3) = 'M00'
                        AND x.Id_Modulo = SUBSTRING(a.Id_Menu, 4, 2) AND IFNULL(x.Estado, 0) <> 1)
   ORDER BY a.Id_Modulo, CAST(a.Ruta AS BINARY);
END
//

-- The stored entries of a module and of the common module, for the menu
-- editor: Id_Modulo, Id_Menu, MPadre, Texto_Mostrar, Tipo_Menu, Icono,
-- Id_Linea. Every stored entry comes, whatever the module's state; parents
-- first, in the tree order above. MPadre follows the rule above when an entry
-- of that code is stored in the module, and is blank otherwise, so that an
-- entry whose parent is missing still shows (at the top) and can be mended.
DROP PROCEDURE IF EXISTS prg_menu_x_modulo//
CREATE PROCEDURE prg_menu_x_modulo(pIdModulo char(2))
BEGIN
  WITH RECURSIVE arbol AS (
    SELECT m.Id_Modulo, TRIM(m.Id_Menu) AS Id_Menu, m.Tipo_Menu, m.Texto_Mostrar, m.Icono, m.Id_Linea,
           CAST('' AS CHAR(30)) AS MPadre,
           CAST(CONCAT(LPAD(IFNULL(TRIM(m.Id_Linea), ''), 3, '0'), TRIM(m.Id_Menu)) AS CHAR(2000)) AS Ruta
      FROM prg_menu m
     WHERE m.Id_Modulo IN ('00', pIdModulo)
       AND (m.Tipo_Menu = 'M'
            OR NOT EXISTS (SELECT 1 FROM prg_menu q
                            WHERE q.Id_Modulo = m.Id_Modulo
                              AND CHAR_LENGTH(TRIM(m.Id_Menu)) > 2
                              AND TRIM(q.Id_Menu) = LEFT(TRIM(m.Id_Menu), CHAR_LENGTH(TRIM(m.Id_Menu)) - 2)))
    UNION ALL
    SELECT h.Id_Modulo, TRIM(h.Id_Menu), h.Tipo_Menu, h.Texto_Mostrar, h.Icono, h.Id_Linea,
           p.Id_Menu,
           CONCAT(p.Ruta, '/', LPAD(IFNULL(TRIM(h.Id_Linea), ''), 3, '0'), TRIM(h.Id_Menu))
      FROM arbol p
      JOIN prg_menu h ON h.Id_Modulo = p.Id_Modulo
                     AND CHAR_LENGTH(TRIM(h.Id_Menu)) = CHAR_LENGTH(p.Id_Menu) + 2
                     AND LEFT(TRIM(h.Id_Menu), CHAR_LENGTH(p.Id_Menu)) = p.Id_Menu
     WHERE IFNULL(h.Tipo_Menu, '') <> 'M'
  )
  SELECT Id_Modulo, Id_Menu, MPadre, Texto_Mostrar, Tipo_Menu, Icono, Id_Linea
    FROM arbol
   ORDER BY Id_Modulo, CAST(Ruta AS BINARY);
END
//

-- The quick-access toolbar of a user in a module: one row per entry of the
-- module or of the common module that the user placed on his toolbar
-- (prg_barra.Id_Menu holds the entry's Id_Registro), executable entries only,
-- leaving out the common entry that would switch to the module itself. Each
-- row is plain data: the button's name (unique: "btn" + Id_Registro), its
-- class, command, access flag (the rule above), picture (the entry's icon,
-- "Sistema.ico" when it has none), tooltip (the entry's text) and
-- visibility. In order of module (the common one first), then Id_Linea.
DROP PROCEDURE IF EXISTS seg_barra_user_modulo//
CREATE PROCEDURE seg_barra_user_modulo(pIdUser char(5), pIdModulo char(2))
BEGIN
  DECLARE vPerfil char(3);
  SET vPerfil = (SELECT Id_Perfil FROM seg_usuarios WHERE Id_User = pIdUser LIMIT 1);

  SELECT CONCAT('btn', TRIM(m.Id_Registro)) AS nomBton,
         'pantalla.btnbarra' AS Agrega_Boton,
         m.Comando AS Asig_Comando,
         prg_menu_acceso(vPerfil, m.Id_Registro, m.Tipo_Menu, m.Libre_Acceso) AS Asig_Acceso,
         IF(TRIM(IFNULL(m.Icono, '')) = '', 'Sistema.ico', TRIM(m.Icono)) AS Asig_Picture,
         TRIM(m.Texto_Mostrar) AS Asig_toltip,
         1 AS Visible_Boton
    FROM (SELECT DISTINCT TRIM(Id_Menu) AS Id_Registro FROM prg_barra WHERE Id_User = pIdUser) b
    JOIN prg_menu m ON m.Id_Registro = b.Id_Registro
   WHERE m.Id_Modulo IN ('00', pIdModulo)
     AND m.Tipo_Menu = 'E'
     AND NOT (m.Id_Modulo = '00' AND TRIM(m.Id_Menu) = CONCAT('M00', pIdModulo))
   ORDER BY m.Id_Modulo, m.Id_Linea, m.Id_Menu;
END
//
