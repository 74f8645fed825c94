-- ---- Menu entries of the works catalogue and the budget templates, in the
-- "Catalogo de Datos" pad of the requests module. Rights of their own (not
-- open to every user). Id_Linea is one more than the highest, as the menu
-- editor numbers entries.
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0102', '06', 'M0102', 'E', 'Trabajos', ' Do Form frm_trabajos_listado', 0,
       'Operaciones.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
INSERT INTO prg_menu (Id_Registro, Id_Modulo, Id_Menu, Tipo_Menu, Texto_Mostrar, Comando, Libre_Acceso, Icono, Id_Linea)
SELECT '06M0103', '06', 'M0103', 'E', 'Plantillas de Presupuesto', ' Do Form frm_pspplantillas', 0,
       'Catalogo.ico', LPAD(IFNULL(MAX(CAST(Id_Linea AS UNSIGNED)), 0) + 1, 3, '0')
  FROM prg_menu;
