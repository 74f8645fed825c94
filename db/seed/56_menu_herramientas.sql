-- Menu entries of the toolbar set-up, the menu editor and the database panel.
-- The toolbar set-up acts for whoever runs it: open to every user, in the
-- common "Sistema" pad. The menu editor and the read-only database panel are
-- the administrator's, in a pad of their own of the security module. The
-- generators (generar_entidades, generar_menu_basico) rewrite procedures and
-- menus: they are run from the development start only, never from a menu.
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '00M9903', '00', 'M9903', 'E', 'Configurar Barra Superior', ' Do Form set_barra', 1, 'Sistema.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M09', '01', 'M09', 'M', 'Programación del Sistema', '', 1, 'Modulos.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M0901', '01', 'M0901', 'E', 'Construir Menu', ' Do Form frm_construir_menu', 0, 'Modulos.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M0902', '01', 'M0902', 'E', 'Tablas de la Base de Datos', ' Do Form frm_panel_basedatos', 0, 'Catalogo.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
