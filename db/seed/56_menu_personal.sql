-- Menu entry of the staff register in the security module, under a pad of
-- its own; the staff form, contracts and pickers open from it or from other
-- windows. Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M04', '01', 'M04', 'M', 'Recursos Humanos', '', 1, 'modrechum.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '01M0401', '01', 'M0401', 'E', 'Listado de Personal', ' Do Form frm_personal_listado', 0, 'modrechum.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
