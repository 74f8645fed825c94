-- Menu entries of the security windows that the starting menu lacks: the
-- voluntary password change, open to every user, in the common "Sistema" pad.
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '00M9909', '00', 'M9909', 'E', 'Cambio de Password', ' Do Form frm_cambia_clave', 1, 'user.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
-- The security panel, from which the administrator reaches profiles, users,
-- the profiles' menu permissions and the users' sessions and audit log.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M03', '01', 'M03', 'M', 'Usuarios y Perfiles', '', 1, 'user.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M0301', '01', 'M0301', 'E', 'Panel de Seguridad', ' Do Form frm_panel_seguridad', 0, 'seguridad.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
