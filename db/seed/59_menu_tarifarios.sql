-- The tariff schedules and their control window, in the "Catalogo de Datos"
-- pad of the billing module, after the tariff tree.
-- Id_Linea is one more than the highest, as the menu editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0110', '03', 'M0110', 'E', 'Tarifarios del Servicio', ' Do Form frm_tarifario_listado', 0, 'tarifas.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '03M0111', '03', 'M0111', 'E', 'Control de Tarifarios', ' Do Form frm_control_tarifario', 0, 'tarifas.ico',
       LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
